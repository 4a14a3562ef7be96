// What the battle scene does differently in a boss fight.
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "game/battle/BattleField.h"
#include "game/battle/GamePlayScene.h"
#include "game/battle/boss/BossFormation.h"
#include "game/battle/boss/BossProgress.h"
#include "game/battle/boss/BossStage.h"
#include "game/battle/hud/FightProgress.h"
#include "game/hubs/GameController.h"
#include "game/state/MainModel.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

namespace {

/// Lets the last chest land and open.
constexpr float kChestDelay = 1;

void ReportStage(int stage) {
    using namespace TrackingManager;
    constexpr std::array events{BossStage1Completed, BossStage2Completed, BossStage3Completed,
                                BossStage4Completed};
    // Stages count from 1, so stage 1 calls entry 0 and stage 4 calls entry 3. A stage outside 1
    // to 4 makes at() throw.
    events.at(stage - 1)();
}

} // namespace

void GamePlayScene::LoadBoss() {
    Log::Info("THIS IS BOSS MODE!!");
    BossFormation& boss = BossFormation::Create(_level, Self());
    // DisplayBossUI and EndBossFight reach the boss through this handle, so it has to be set
    // before either runs.
    BattleField::Instance->bossFormation = &boss;
    BattleField::Instance->chestCorner = &GetRightConnorPos();
    // The retry's reward factor is applied before the groups and units are defined, as
    // LoadLevelArmy also scales rewards before defining its units.
    boss.SuperRetryScaleReward(_boost.rewardFactor);
    boss.DefineUnitGroups();
    boss.DefineAllUnits(Team::Bot);
}

void GamePlayScene::DisplayBossUI() {
    _btnPause->SetActive(true);
    _textLevel->text = BattleField::Instance->bossFormation->BossName();
    _fightProgressBar->SetActive(false);
    _bossProgressBar->Init();
}

Routine GamePlayScene::EndBossFight(Team winner) {
    const BossFormation& boss = *BattleField::Instance->bossFormation;
    // Wounds and stage are taken from the boss as the fight ends, before the wait for the chests.
    boss.RecordWounds();
    ReportStage(BossStage::ToReport(boss.HealthShare()));
    co_await Seconds(kChestDelay);

    // The wounds dealt are paid for, so even a lost attempt ends as a win.
    battleResult = BattleResult::Win;
    MainModel::ResetCountLoseTime();
    GameController::OpenPopup(PopupType::Win);
    MainModel::ResetPickUpKey();
    MainModel::SaveGame();
    // The failure is still tracked although battleResult says Win. It uses _level because the
    // model's own number may have moved on once the popup opened.
    if (winner == Team::Bot)
        TrackingManager::LevelEndFailCostCenter("boss", _level, "bot_win");
}

} // namespace vex
