/*
 * Carries out the hub's actions that do more than raise one event, mostly by pairing an event with
 * a change in `MainModel`. The order within each method decides whether listeners meet the old
 * state or the new one, so it should not be swapped casually.
 */
#include "game/hubs/GameController.h"

#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"
#include "game/state/Shared.h"
#include "game/state/UnitRarityData.h"

namespace vex {

void GameController::OpenPopup(PopupType popupType, PopupData data) {
    openPopupEvent.Raise(popupType, data);
}

void GameController::FreezeBattle() {
    onFreezeBattle.Raise();
    BattleFieldShared::isFreeze = true;
}

void GameController::UnFreezeBattle() {
    onUnFreezeBattle.Raise();
    BattleFieldShared::isFreeze = false;
}

void GameController::PickUpKey(ObjectKey* key) {
    MainModel::AddKey();
    onPickUpKey.Raise(key);
}

void GameController::DoSkillTeamate(const std::string& unitClass) {
    onDoSkillTeamate.Raise(unitClass);
    MainModel::ShowSkillFirstTime();
}

void GameController::ClaimBonusReward(int reward, CostCenterSourceType type) {
    // The gold is paid through the other hub before either event announces it.
    MainController::GainMoney(reward, 0, "win_bonus_reward", type);
    onClaimBonusReward.Raise(reward);
    onBonusGold.Raise();
}

void GameController::NextLevel() {
    // The level has to rise first, since the classes are opened for the new one.
    MainModel::UnlockNewLevel();
    UnitRarityData::Update();
}

void GameController::Retry(bool isRetry) {
    MainModel::SetRetry(isRetry);
}

void GameController::SuperRetry(bool isSuperRetry) {
    MainModel::SetSuperRetry(isSuperRetry);
    onSuperRetry.Raise(isSuperRetry);
}

void GameController::SuperGodRetry(bool isSuperGodRetry) {
    MainModel::SetSuperGodRetry(isSuperGodRetry);
    onSuperGodRetry.Raise(isSuperGodRetry);
}

void GameController::WinGameTH() {
    MainModel::UpdateLevelCountShowInterTH();
    onShowSliderTimer.Raise(false);
    onWinGame.Raise();
}

void GameController::LoseGameTH() {
    onShowSliderTimer.Raise(false);
    onLoseGame.Raise();
}

void GameController::UnlockNewLevelTH() {
    onUnlockNewLevel.Raise();
    MainModel::UnlockNewLevelTH();
}

void GameController::PassLevelTH() {
    // Kept because passing a bonus level moves `levelTH`. With 12 unlocked, replaying bonus level
    // 5 must leave it at 12, so it is put back below.
    const int unlocked = MainModel::levelTH;
    const bool firstPlay = MainModel::levelPlaying == unlocked;
    if (MainModel::IsLevelBonus()) {
        MainModel::PassLevelBonus();
        if (!firstPlay)
            MainModel::levelTH = unlocked;
    } else if (firstPlay) {
        UnlockNewLevelTH();
    }
}

void GameController::SkipLevel() {
    // Must come first, so that `levelTH` already names the next level when it is chosen below.
    PassLevelTH();
    // Levels count from 0: of 50, number 49 is the last, and skipping it goes back to 0.
    const bool wasLast = MainModel::levelPlaying == MainModel::levelConfig.Count() - 1;
    MainModel::SetLevelPlaying(wasLast ? 0 : MainModel::levelTH);
    // Raised last, so that listeners find the new level already set.
    onSkipLevel.Raise();
}

void GameController::PassLevelChallenge(int level) {
    MainModel::PassLevelChallenge(level);
    challengeResult = ChallengeResult::Win;
}

} // namespace vex
