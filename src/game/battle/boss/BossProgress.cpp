/*
 * Redraws the boss's health bar and releases chests in answer to two game events. A health update
 * releases at most one chest, while the end of the battle loops until none is owed. Both go
 * through `DropNextChest`, where `BossFormation` decides whether a chest is due and this class
 * only shows and announces it.
 */
#include "game/battle/boss/BossProgress.h"

#include "engine/core/Numbers.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Slider.h"
#include "game/battle/BattleField.h"
#include "game/battle/boss/BossFormation.h"
#include "game/battle/boss/BossStage.h"
#include "game/common/SkeletonWidgetController.h"
#include "game/config/UnitImageData.h"
#include "game/hubs/GameController.h"

namespace vex {

VEX_COMPONENT(BossProgress);

void BossProgress::Describe(Fields& fields) {
    fields("progress", _progress);
    fields("textCurHP", _textCurHP);
    fields("textMaxHP", _textMaxHP);
    fields("bossAvatar", _bossAvatar);
    fields("chests", _chests);
}

void BossProgress::OnCreated() {
    // The health passed along is ignored, because `OnDisplay` and the stage check read it from the
    // formation.
    Listen(GameController::onBossHpUpdate, [this](int) { UpdateProgress(); });
    Listen(GameController::onEndBattle, &BossProgress::CatchUp);
}

void BossProgress::Init() {
    SetActive(true);
    const BossFormation& boss = *BattleField::Instance->bossFormation;
    _bossAvatar->sprite = UnitImageData::Get().BossAvatar(boss.BossClass());
    for (int chest = 0; chest < Count(_chests); ++chest) {
        // A resumed fight shows earlier chests as open: at silver, stage 3, the first two are
        // opened and the third is idle.
        const bool isTaken = boss.Stage() >= BossStage::kBronze + chest;
        _chests[chest]->PlayAnimationWithName(isTaken ? "opened" : "idle", true);
    }
    OnDisplay();
}

void BossProgress::UpdateProgress() {
    DropNextChest();
    OnDisplay();
}

void BossProgress::CatchUp() {
    // Ends because each success raises the stage by one, up to the stage that the health has
    // earned.
    while (DropNextChest()) {
    }
    OnDisplay();
}

bool BossProgress::DropNextChest() {
    BossFormation& boss = *BattleField::Instance->bossFormation;
    if (!boss.AdvanceStage())
        return false;
    // The boss's death has no chest on the bar. Its index would be 3, beyond the three widgets,
    // and `at` would throw.
    if (boss.Stage() != BossStage::kSlain)
        _chests.at(boss.Stage() - BossStage::kBronze)->PlayAnimationWithName("open");
    // Must follow `AdvanceStage`, since the boss reads the new stage to choose the chest it drops.
    GameController::DropChestFromBoss();
    return true;
}

void BossProgress::OnDisplay() {
    const BossFormation& boss = *BattleField::Instance->bossFormation;
    _progress->SetValue(boss.HealthShare());
    _textCurHP->text = std::to_string(boss.BossCurrentHP());
    _textMaxHP->text = std::to_string(boss.BossMaxHP());
}

} // namespace vex
