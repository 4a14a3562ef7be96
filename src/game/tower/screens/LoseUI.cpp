/*
 * Runs the lose screen's buttons. Going home and reloading both pass through FadeOut, which covers
 * the screen and then runs its callback, while a normal replay and a skip go to GameController
 * without that fade. Whether an interstitial is requested depends on the mode first, and then on
 * the level being played.
 */
#include "game/tower/screens/LoseUI.h"

#include "engine/animation/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/hubs/GameController.h"
#include "game/state/MainModel.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

VEX_COMPONENT(LoseUI);

void LoseUI::Describe(Fields& fields) {
    ResultScreen::Describe(fields);
    fields("fadeDuration", _fadeDuration);
    fields("btnReplay", _btnReplay);
    fields.Handler("HomeOnClick", this, &LoseUI::HomeOnClick);
    fields.Handler("ReplayOnClick", this, &LoseUI::ReplayOnClick);
    fields.Handler("SkipLevelOnClick", this, &LoseUI::SkipLevelOnClick);
    fields.Handler("SkipArena", this, &LoseUI::FadeAndReload);
    fields.Handler("SkipLinkGame", this, &LoseUI::FadeAndReload);
}

void LoseUI::OnStarted() {
    Open(MainModel::levelPlaying, GameConstant::AUDIO_LOSE);
    _btnHome->SetActive(!MainModel::IsTutorial());
    // Turns milliseconds into seconds: 3000 brings the replay button after 3.
    After(static_cast<float>(MainModel::timeWaitShowReplayButton / 1000),
          [this] { _btnReplay->SetActive(true); });
}

void LoseUI::HomeOnClick() {
    AudioManager::Click();
    FadeOut([this] {
        // After the ad: home opens with the input off, which would leave no way to close it.
        const Callback goHome = [] { World::LoadScene("Home"); };
        // Link mode requests its ad at any level, the other modes only from the threshold on. With
        // a threshold of 5, level 4 goes straight home.
        if (_modePlaying == ModeType::ModeLink)
            AdsManager::Instance().ShowInterstitial("ads_back_home-mode-link", goHome);
        else if (MainModel::levelPlaying >= MainModel::levelShowInterBackLose)
            AdsManager::Instance().ShowInterstitial("ads-back-home", goHome);
        else
            goHome();
    });
}

void LoseUI::ReplayOnClick() {
    AudioManager::Click();
    // A normal level returns here, so the ads and the reload below concern the other modes only.
    if (_modePlaying == ModeType::Normal) {
        GameController::ReplayLevel();
        return;
    }
    if (_modePlaying == ModeType::ModeLink)
        AdsManager::Instance().ShowInterstitial("ads-replay-level-mode-link");
    else if (MainModel::levelPlaying >= MainModel::levelShowInterReplay)
        AdsManager::Instance().ShowInterstitial("ads-replay-level");
    FadeAndReload();
}

void LoseUI::SkipLevelOnClick() {
    AudioManager::Click();
    // The skip and its tracking sit in the callback, so the click alone does not skip the level.
    AdsManager::Instance().ShowVideoReward("ads-skip-level", [] {
        GameController::SkipLevel();
        TrackingManager::WatchAdsSkipLevel();
    });
}

void LoseUI::FadeAndReload() {
    FadeOut([] { World::LoadScene(World::SceneName()); });
}

void LoseUI::FadeOut(Callback then) {
    // Set before the tween starts, so that a second tap during the fade cannot choose another way
    // out.
    _fading->blocksPointer = true;
    Tween::Fade(_fading, 1, _fadeDuration).SetEase(Ease::Linear).OnComplete(std::move(then));
}

} // namespace vex
