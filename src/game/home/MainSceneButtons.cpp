/*
 * Answers the home screen's buttons. A press plays the click and is then reported, shown a popup,
 * or sent on its way to a fight through the loading mask. The normal and boss buttons write the
 * game mode before the mask starts its transition, so the mode is already set while the screen
 * changes. The popup buttons go through MainController and, except for the settings, also end the
 * tutorial's pointer with StopPointer, which does nothing outside a tutorial.
 */
#include "engine/animation/Tween.h"
#include "game/common/AudioManager.h"
#include "game/common/LoadingScreen.h"
#include "game/home/MainScene.h"
#include "game/home/menu/MainUI.h"
#include "game/hubs/GameController.h"
#include "game/hubs/MainController.h"
#include "game/hubs/ShopTab.h"
#include "game/state/MainModel.h"
#include "game/state/Shared.h"
#include "game/tracking/PlayerFlowTracking.h"
#include "game/tracking/TrackingManager.h"

#include <algorithm>

namespace vex {

namespace {

constexpr int kLastLevelWithOwnEvent = 100;

} // namespace

void MainScene::LevelInfoOnClick() {
    AudioManager::Click();
    // The camp holds one pointer for each slot, null where the slot is empty. With std::identity
    // the pointer itself is the condition, so this is true when no slot has a troop, and for an
    // empty list as well.
    if (std::ranges::none_of(MainModel::campData, std::identity())) {
        RefuseEmptyCamp();
        return;
    }
    GamePlaySceneShared::gameMode = GameMode::Normal;
    _mask->TransiteOutGame();
    const int level = MainModel::level;
    // Levels up to and including 100 send an event of their own besides the general one: level 100
    // sends both, level 101 only the general one.
    if (level <= kLastLevelWithOwnEvent)
        TrackingManager::StartLevelXX(level);
    TrackingManager::StartLevel(level);
    TrackingManager::TrackingLevelStartCostCenter(TrackingManager::PlayMode(), level);
    PlayerFlowTracking::TrackingPlay();
    StopPointer();
}

void MainScene::RefuseEmptyCamp() {
    // The end of the shake puts the button back at its parent's origin, so that must be its place
    // at rest in the layout.
    Tween::ShakePosition(_levelInfoButtonRect, {10, 0}, 0.5f, {.vibrato = 20}).OnComplete([this] {
        _levelInfoButtonRect->SetLocalPosition({});
    });
    MainController::ShowMessage("Your camp is empty");
}

void MainScene::LevelBossOnClick() {
    AudioManager::Click();
    TrackingManager::ImpressionBtnBossFight();
    // Without attempts the press ends in a popup, and neither the game mode nor the count changes.
    if (MainModel::attemptBossTurnLeft <= 0) {
        MainController::OpenPopup(PopupType::OutOfAttemp);
        return;
    }
    GamePlaySceneShared::gameMode = GameMode::Boss;
    _mask->TransiteOutGame();
    // The attempt is spent on setting out, not when the fight ends.
    MainController::UpdateAttemptBossFightCount(-1);
}

// Sets out for the boss like LevelBossOnClick, but neither checks nor spends an attempt.
void MainScene::LevelBossOnClickWatchAds() {
    AudioManager::Click();
    GamePlaySceneShared::gameMode = GameMode::Boss;
    _mask->TransiteOutGame();
}

void MainScene::LevelTHInfoOnClick() {
    AudioManager::Click();
    TrackingManager::ImpressionPlayModeTower();
    TransiteToTowerHeroMode();
}

void MainScene::StartLevel() {
    MainController::GoToIngame(MainModel::levelTH);
    GameController::PlayLevelNormal();
}

void MainScene::TransiteToTowerHeroMode() {
    _mask->TransiteOutGameTH();
}

void MainScene::SettingOnClick() {
    AudioManager::Click();
    MainController::OpenPopup(PopupType::Setting);
}

void MainScene::IdleRewardOnClick() {
    AudioManager::Click();
    TrackingManager::ImpressionIdleReward();
    StopPointer();
    MainController::OpenPopup(PopupType::IdleReward);
}

void MainScene::BarrackOnClick() {
    AudioManager::Click();
    // Has to come before the popup opens: PopupBarrack may start its own tutorial as soon as it is
    // enabled, and the old pointer should be gone by then.
    StopPointer();
    MainController::OpenPopup(PopupType::Barrack);
    PlayerFlowTracking::TrackingBarrack();
    _mainUI->HideNotiBarrack();
}

void MainScene::CampOnClick() {
    AudioManager::Click();
    TrackingManager::ImpressionBtnCamp();
    StopPointer();
    MainController::OpenPopup(PopupType::RecruitCamp);
    _mainUI->NotiCamp(false);
}

void MainScene::ShopOnClick() {
    AudioManager::Click();
    TrackingManager::ImpressionBtnShop();
    // The tab is chosen before StopPointer runs, while the flag still tells whether a tutorial led
    // the player here.
    const bool showsTroops = TutorialShared::isOn || MainModel::isRemoveAds;
    MainController::OpenPopup(PopupType::Shop, showsTroops ? ShopTab::kTroops : ShopTab::kOffers);
    StopPointer();
}

void MainScene::SpinOnClick() {
    AudioManager::Click();
    TrackingManager::ImpressionBtnSpin();
    MainController::OpenPopup(PopupType::Spin);
    _mainUI->NotiSpin(false);
    StopPointer();
}

void MainScene::DailyRewardOnClick() {
    AudioManager::Click();
    TrackingManager::ImpressionBtnDaily();
    MainController::OpenPopup(PopupType::DailyReward);
    _mainUI->NotiDailyReward(false);
    StopPointer();
}

void MainScene::TroopsBookOnClick() {
    AudioManager::Click();
    TrackingManager::ImpressionBtnTroop();
    MainController::OpenPopup(PopupType::TroopsBook);
    _mainUI->NotiTroopsBook(false);
    StopPointer();
}

void MainScene::MissionOnClick() {
    AudioManager::Click();
    TrackingManager::ImpressionBtnMission();
    MainController::OpenPopup(PopupType::Mission);
    StopPointer();
}

void MainScene::SkinOnClick() {
    AudioManager::Click();
    TrackingManager::ImpressionBtnJinglet();
    MainController::OpenPopup(PopupType::SkinJinglet);
    StopPointer();
}

void MainScene::StopPointer() {
    if (TutorialShared::isOn)
        MainController::StopTutorialPointButtonFeature();
}

} // namespace vex
