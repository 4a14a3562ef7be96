/*
 * Runs the home screen from creation to destruction. `OnCreated` subscribes to the game's events
 * and publishes the canvas measures, `OnStarted` settles battle rewards, fills the screen and
 * starts the popups, and leaving or pausing saves the game. Deploying a unit and the merge
 * tutorial both use the one black panel, with the text set each time it is shown.
 */
#include "game/home/MainScene.h"

#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Screen.h"
#include "engine/ui/Input.h"
#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/common/LoadingScreen.h"
#include "game/common/MoneyManager.h"
#include "game/home/arrival/ArrivalSequence.h"
#include "game/home/camp/CampRules.h"
#include "game/home/menu/MainUI.h"
#include "game/home/tutorial/Tutorial.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"

namespace vex {

namespace {

constexpr float kBottomPadding = 190;

// Settles the troops left over from a battle. The first entry decides for the whole list: if its
// name is empty, everything is cleared and nothing is paid out.
void PayTroopsWonInBattle() {
    if (MainModel::unitRewardIngame.empty())
        return;
    if (MainModel::unitRewardIngame.front().first.empty())
        MainModel::ClearAllRewardUnitIngame();
    else
        MainController::GetRewardUnitFromIngame();
}

// Runs for any type of popup; only the flag in `MainModel` decides whether an interstitial is
// shown.
void OnClosePopup(PopupType) {
    if (MainModel::setInterPopupBack)
        AdsManager::Instance().ShowInterstitial("ads-interstitial-popup-back");
}

} // namespace

VEX_COMPONENT(MainScene);

// Besides the fields, this binds handler names to methods. The names are strings, so renaming a
// method does not rename what refers to it; both sides must be kept in step.
void MainScene::Describe(Fields& fields) {
    fields("textLevel", _textLevel);
    fields("mainUI", _mainUI);
    fields("blackPanel", _blackPanel);
    fields("tutorial", _tutorial);
    fields("mask", _mask);
    fields("backgroundImage", _backgroundImage);
    fields("levelInfoButtonRect", _levelInfoButtonRect);
    fields.Handler("BackOnClick", this, &MainScene::BackOnClick);
    fields.Handler("LevelInfoOnClick", this, &MainScene::LevelInfoOnClick);
    fields.Handler("LevelBossOnClick", this, &MainScene::LevelBossOnClick);
    fields.Handler("LevelTHInfoOnClick", this, &MainScene::LevelTHInfoOnClick);
    fields.Handler("StartLevel", this, &MainScene::StartLevel);
    fields.Handler("SettingOnClick", this, &MainScene::SettingOnClick);
    fields.Handler("IdleRewardOnClick", this, &MainScene::IdleRewardOnClick);
    fields.Handler("BarrackOnClick", this, &MainScene::BarrackOnClick);
    fields.Handler("CampOnClick", this, &MainScene::CampOnClick);
    fields.Handler("ShopOnClick", this, &MainScene::ShopOnClick);
    fields.Handler("SpinOnClick", this, &MainScene::SpinOnClick);
    fields.Handler("DailyRewardOnClick", this, &MainScene::DailyRewardOnClick);
    fields.Handler("TroopsBookOnClick", this, &MainScene::TroopsBookOnClick);
    fields.Handler("MissionOnClick", this, &MainScene::MissionOnClick);
    fields.Handler("SkinOnClick", this, &MainScene::SkinOnClick);
}

void MainScene::OnCreated() {
    // The event brings a group and a number that the panel has no use for, so the lambda drops
    // them.
    Listen(MainController::onDeployUnit, [this](const UnitGroupInfo*, int) { ShowDeployUI(); });
    Listen(MainController::onDoneDeployUnit, &MainScene::HideDeployUI);
    // Done and cancelled deployments end alike here: the panel just goes away.
    Listen(MainController::onCancelDeployUnit, &MainScene::HideDeployUI);
    Listen(Tutorial::onPlayMerge, [this](const std::vector<int>&) { ShowTutorialMergeUI(); });
    Listen(MainController::onPassTutorialMerge, &MainScene::HideTutorialMergeUI);
    Listen(MainController::onPlayBossFreeAttempt, &MainScene::LevelBossOnClickWatchAds);
    Listen(MainController::onPlayBossCostAttempt, &MainScene::LevelBossOnClick);
    Listen(MainController::closePopupEvent, OnClosePopup);
    Listen(MainController::onGoToIngame, &MainScene::TransiteToTowerHeroMode);

    MainModel::canvasBottomPadding = kBottomPadding;
    // The screen's height over that of the main UI: a screen 1920 high and a UI 960 high give 2.
    // `_mainUI` must be set and have a height by now.
    MainModel::canvasHeightScale = Screen::Size().y / _mainUI->Self().Size().y;
    AdsManager::Instance().CheckingShowBanner();
}

void MainScene::OnStarted() {
    // Puts time back to normal speed, whatever scale was in force before this scene.
    Time::SetScale(1);
    // Comes before the popups and the search for a pair, so both start after the won troops have
    // been dealt with.
    PayTroopsWonInBattle();
    // There may be no background for the level. The pointer is then null, and the image gets an
    // empty sprite instead of keeping its old one.
    const BackgroundData* land = MainModel::backgroundConfig.GetBackground(MainModel::level);
    _backgroundImage->sprite = land ? Sprite(land->campSprite) : Sprite();
    _mask->TransiteIn();
    MoneyManager::Instance().ShowMoneyBox();
    _textLevel->text = "LV. " + std::to_string(MainModel::level);
    // Started before the tutorial check below, so the popup routine is begun whether or not the
    // tutorial plays.
    StartRoutine(IEShowPopup());
    // Only a merge ends that tutorial, so it must not begin without a pair.
    if (MainModel::level == GameConstant::LEVEL_TUTORIAL_MERGE && FindPair(MainModel::campData))
        _tutorial->PlayMerge();
    AdsManager::Instance().LoadBanner();
    // The old music is stopped before the home track is asked for; the other way round, the stop
    // could silence the new track.
    AudioManager::Instance().StopMusic();
    AudioManager::Instance().Play("bg-home");
}

void MainScene::OnDestroyed() {
    // Input is switched for the whole program, so if it was off when this scene ends, the next one
    // would otherwise start without it.
    Input::SetEnabled(true);
    MainModel::SaveGame();
}

// The flag is ignored, so the game is saved whichever value arrives.
void MainScene::OnApplicationPause(bool) {
    MainModel::SaveGame();
}

// Replaces the text at each showing, since the previous one may belong to the other use of the
// panel.
void MainScene::ShowBlackPanel(const char* text) {
    _blackPanel->SetActive(true);
    _blackPanel->GetInChildren<Label>()->text = text;
}

void MainScene::ShowDeployUI() {
    ShowBlackPanel("SELECT A SLOT TO DEPLOY THE UNIT!");
}

void MainScene::HideDeployUI() {
    _blackPanel->SetActive(false);
}

// Only asks for the cancellation. The panel is hidden by the `onCancelDeployUnit` listener, so a
// cancellation from elsewhere closes it too.
void MainScene::BackOnClick() {
    AudioManager::Click();
    MainController::CancelDeployUnit();
}

void MainScene::ShowTutorialMergeUI() {
    ShowBlackPanel("MOVE IDENTICAL TROOPS TOGETHER TO MERGE THEM!");
    _blackPanel->At("btn-back").SetActive(false);
    // The main UI stays hidden until `HideTutorialMergeUI` brings it back, so its buttons are out
    // of the way during the tutorial.
    _mainUI->SetActive(false);
}

// Answers `onPassTutorialMerge`: it restores the main UI and also stops the tutorial that
// `OnStarted` set going.
void MainScene::HideTutorialMergeUI() {
    _blackPanel->SetActive(false);
    _mainUI->SetActive(true);
    _tutorial->StopMerge();
}

} // namespace vex
