/*
 * Carries out the actions for popups, missions, the pass, tutorials and the way into battle. Most
 * change `MainModel` first and raise an event after, so that listeners read the new state. The
 * popup actions work the other way round, with the save last, so it includes what listeners
 * changed.
 */
#include "game/hubs/MainController.h"

#include "engine/core/Numbers.h"
#include "game/state/MainModel.h"
#include "game/state/MissionManager.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

// The hand guide flag is cleared before the raise, so it is already off for the popup and in the
// save.
void MainController::OpenPopup(PopupType popupType, PopupData data) {
    MainModel::ishandGuideShow = false;
    openPopupEvent.Raise(popupType, data);
    MainModel::SaveGame();
}

void MainController::ClosePopup(PopupType popupType) {
    closePopupEvent.Raise(popupType);
    MainModel::SaveGame();
}

// One claim can pass several levels. Each is reported by itself, and then the event is raised once
// with the whole experience.
void MainController::ClaimMissionReward(const MissionConfig& mission) {
    for (const int level :
         MissionManager::ClaimMissionReward(mission.id, mission.type, mission.exp))
        TrackingManager::PassMissionLevel(level);
    onClaimMissionReward.Raise(mission.exp);
}

void MainController::ClaimVIPReward(const Reward& reward) {
    MissionManager::ClaimVIPReward();
    // This opens the congratulation and saves, so the event below comes after that save.
    HitReward(reward, "vip_reward", CostCenterSourceType::free);
    onClaimMissionReward.Raise(0);
}

void MainController::ClaimFreePassReward() {
    onClaimAllFreeReward.Raise();
    onClaimPassReward.Raise();
}

void MainController::ClaimPremiumPassReward() {
    onClaimAllPremiumReward.Raise();
    onClaimPassReward.Raise();
}

void MainController::UnlockPremiumPass() {
    MainModel::UnlockPremiumPass();
    onUnlockPremiumPass.Raise();
}

void MainController::UnlockNewFeature() {
    MainModel::UnlockNewFeature();
    onUnlockNewFeature.Raise();
}

void MainController::PassTutorialMerge() {
    onPassTutorialMerge.Raise();
    PlayTutorialPointButtonFeature(FeatureType::LevelInfo);
}

void MainController::PlayTutorialIdleReward(bool active) {
    // The first opening is recorded whatever `active` is, even when the event carries false.
    MainModel::OpenFirstTimeIdleReward();
    onPlayTutorialIdleReward.Raise(active);
}

void MainController::PlayTutorialBarrack() {
    MainModel::OpenBarrackFirstTime();
    onPlayTutorialBarrack.Raise();
}

void MainController::UpdateAttemptBossFightCount(int quantity) {
    MainModel::attemptBossTurnLeft = SaturatingAdd(MainModel::attemptBossTurnLeft, quantity);
    MainModel::SaveGame();
    onUpdateBossAttemptEvent.Raise();
}

void MainController::GetFreeKeys() {
    // Sets the count and does not add to it: a player who already holds a key ends with
    // `MAX_KEY_COUNT`, not one more.
    MainModel::SetKeyCount(GameConstant::MAX_KEY_COUNT);
    onGetFreeKeys.Raise();
}

void MainController::GoToIngame(int level) {
    MainModel::SetLevelPlaying(level);
    onGoToIngame.Raise();
}

void MainController::UpdateSkin(SkinType skinType) {
    MainModel::UpdateSkin(skinType);
    onChangeSkin.Raise();
}

} // namespace vex
