// The battle scene's hero, and the lesson in team skills.
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/battle/BattleField.h"
#include "game/battle/GamePlayScene.h"
#include "game/battle/formation/Formation.h"
#include "game/battle/heroes/Hero.h"
#include "game/battle/skills/PanelSkill.h"
#include "game/hubs/GameController.h"
#include "game/state/MainModel.h"

namespace vex {

namespace {

constexpr int kColumns = GameConstant::MAX_COLUMN_CAMP;
/// Where the hero stands behind an army that fills every column, and the view that shows him.
constexpr Vec2 kBeyondTheGrid{-2, -0.2f};
constexpr float kWideView = 7.2f;
constexpr float kTutorialDelay = 1;

int RearmostColumn(const TroopList& camp) {
    int column = 0;
    for (int slot = 0; slot < Count(camp); ++slot)
        if (camp[slot])
            column = std::max(column, slot % kColumns);
    return column;
}

} // namespace

void GamePlayScene::LoadHero() {
    if (MainModel::heroData == HeroClass::None)
        return;
    const int column = RearmostColumn(MainModel::campData);
    const int middleSlot = kColumns + column;
    const bool hasRoom = column + 1 < kColumns;
    const Vec2 place = hasRoom ? _myFormation->GetSlotPosition(middleSlot + 1)
                               : _myFormation->GetSlotPosition(middleSlot) + kBeyondTheGrid;
    if (!hasRoom)
        Camera::Main().size = kWideView;
    Hero::Enlist(MainModel::heroData, place, *_heroPosition)
        .Retry(_boost.heroPercentage, _boost.heroPercentage);
}

void GamePlayScene::StartBattle() {
    if (_panelSkill->IsTutorialDue())
        StartRoutine(TeachSkills());
    StartRoutine(ZoomIn());
}

Routine GamePlayScene::ZoomIn() {
    while (Camera::Main().size > Camera::kDefaultSize) {
        co_await NextFrame();
        Camera::Main().size = std::max(Camera::Main().size - Time::Delta(), Camera::kDefaultSize);
    }
}

Routine GamePlayScene::TeachSkills() {
    EnablePause(false);
    co_await Seconds(kTutorialDelay);
    // With no skill left to fire, nothing could end the freeze. A later battle teaches it.
    if (!BattleField::Instance->End() && _panelSkill->ActiveTutorial())
        GameController::FreezeBattle();
    else
        EnablePause(true);
}

void GamePlayScene::EnablePause(bool enabled) {
    _btnPause->Require<Button>().interactable = enabled;
}

} // namespace vex
