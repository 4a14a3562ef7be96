// The battle scene once a side is gone.
#include "game/battle/BattleField.h"
#include "game/battle/GamePlayScene.h"
#include "game/hubs/GameController.h"
#include "game/state/MainModel.h"
#include "game/state/MissionManager.h"
#include "game/tracking/PlayerFlowTracking.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

namespace {

/// Lets the last unit fall before a popup covers the field.
constexpr float kResultDelay = 1.5f;

} // namespace

// The winner is read now and passed by value, so nothing that happens on the field during the
// delay can change the outcome. The play mission advances by one at once, for a win, a loss and a
// boss fight alike.
void GamePlayScene::SummarizeResult() {
    StartRoutine(ShowLevelResult(BattleField::Instance->Winner()));
    MissionManager::DoMission(GameConstant::MISSION_KEY_PLAY, 1);
}

Routine GamePlayScene::ShowLevelResult(Team winner) {
    co_await Seconds(kResultDelay);
    // The mode is tested before the winner, because a boss fight ends through its own routine
    // whichever side has won.
    if (gameMode == GameMode::Boss)
        co_await EndBossFight(winner);
    else if (winner == Team::Player)
        WinLevel();
    else
        LoseLevel();
}

void GamePlayScene::WinLevel() {
    battleResult = BattleResult::Win;
    MainModel::ResetCountLoseTime();
    GameController::OpenPopup(PopupType::Win);
    MainModel::UpdateLevelCountShowInter();
    MainModel::ResetPickUpKey();
    // A level above the total skips only this event; the two reports below go out for every level.
    if (_level <= GameConstant::COUNT_TOTAL_LEVEL)
        TrackingManager::CompleteLevelXX(_level);
    TrackingManager::CompleteLevel(_level);
    TrackingManager::LevelEndCompleteCostCenter("normal", _level);
    // Comes after the model calls above, so that their changes are in place when the game is
    // saved.
    MainModel::SaveGame();
}

void GamePlayScene::LoseLevel() {
    PlayerFlowTracking::TrackingLose(_level);
    battleResult = BattleResult::Lose;
    MainModel::IncreaseCountLoseTime();
    GameController::OpenPopup(PopupType::Lose);
    MainModel::SaveGame();
    TrackingManager::LevelEndFailCostCenter("normal", _level, "bot_win");
}

} // namespace vex
