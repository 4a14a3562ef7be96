/*
 * Handles the HUD's buttons and the end of a level. A win or a loss first goes through
 * ClaimResult, which lets just one through and locks the buttons, and after a short delay the
 * matching result is shown. What follows depends on the mode: challenge mode returns home, while
 * other levels show a screen, a popup or a replay.
 */
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/ui/IdleMotions.h"
#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/hubs/GameController.h"
#include "game/state/MainModel.h"
#include "game/tower/THGamePlayScene.h"
#include "game/tower/hero/BluePlayer.h"
#include "game/tower/hud/KeyCount.h"
#include "game/tower/hud/SwordButton.h"
#include "game/tracking/TrackingManager.h"
#include "game/tracking/UserPropertyManager.h"

namespace vex {

bool THGamePlayScene::AcceptClick() const {
    // Sounds even when the buttons are locked and the click is then refused.
    AudioManager::Click();
    return !_lockClickButton;
}

void THGamePlayScene::HomeOnClick() {
    if (!AcceptClick())
        return;
    // The time scale is global, so a changed one would otherwise carry over to the home scene.
    Time::SetScale(1);
    GameController::LoadSceneHome();
    AdsManager::Instance().ShowInterstitial("ads-back-home");
}

void THGamePlayScene::ReplayOnClick() {
    if (!AcceptClick())
        return;
    if (MainModel::IsShowInterReplayLevel())
        AdsManager::Instance().ShowInterstitial("ads-replay-level");
    GameController::ReplayLevel();
}

void THGamePlayScene::SkipLevelOnClick() {
    if (!AcceptClick())
        return;
    if (MainModel::IsLevelChallenge()) {
        GameController::SkipLevel();
        return;
    }
    // The skip sits in the reward callback, so asking for the video does not skip the level by
    // itself.
    AdsManager::Instance().ShowVideoReward("ads-skip-level", [] {
        GameController::SkipLevel();
        TrackingManager::WatchAdsInGameSkipLevel();
    });
}

bool THGamePlayScene::ClaimResult() {
    // Sets the flag and tests its old value in one step. If the hero wins and a loss arrives
    // during the two seconds before ShowWin, the loss gets false and is dropped.
    if (std::exchange(_hasResult, true))
        return false;
    _lockClickButton = true;
    return true;
}

void THGamePlayScene::WinGame() {
    if (!ClaimResult())
        return;
    // The hero may be hidden at this point; the win counts all the same, without his animation.
    if (s_player->Self().IsActive())
        s_player->Win();
    After(2, [this] { ShowWin(); });
}

void THGamePlayScene::LoseGame() {
    if (ClaimResult())
        After(1, [this] { ShowLose(); });
}

void THGamePlayScene::ShowWin() {
    if (GameController::isPlayChallenge) {
        GameController::PassLevelChallenge(_levelPlaying);
        World::LoadScene("Home");
    } else {
        SetActive(false);
        GameController::s_goldEarned = _goldEarned;
        MainModel::SetKeyCount(MainModel::remoteConfigValue.setUpX2Key9Chest ? _keyCount->Value()
                                                                             : 1);
        _screenWin->SetActive(true);
    }
    UserPropertyManager::LevelReach(std::to_string(_levelPlaying));
    Log::Info("TRACKING: Complete level {}", _levelPlaying);
    Log::Info("[DEBUG] - Time playing game win = {}", SecondsPlayed());
}

void THGamePlayScene::ShowLose() {
    if (GameController::isPlayChallenge) {
        GameController::FailLevelChallenge();
        World::LoadScene("Home");
    } else if (MainModel::IsLevelChallenge()) {
        // The board stays up behind this popup, so its buttons must work again. _hasResult remains
        // set, so no second result can follow.
        _lockClickButton = false;
        _btnReplay->Require<Pulse>().SetEnabled(true);
        _swordButton->Withdraw();
        GameController::OpenPopup(PopupType::TryAgain);
    } else if (MainModel::isSkipLoseScreen) {
        GameController::ReplayLevel();
    } else {
        SetActive(false);
        _screenLose->SetActive(true);
    }
    Log::Info("[DEBUG] - Time playing game lose = {}", SecondsPlayed());
}

int THGamePlayScene::SecondsPlayed() const {
    // Whole seconds, rounded towards zero: 59.9 gives 59.
    return Truncate(Time::Now() - _timeStarted);
}

} // namespace vex
