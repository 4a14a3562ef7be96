#include "game/loading/LoadingScene.h"

#include "engine/animation/Tween.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/common/AudioManager.h"
#include "game/state/MainModel.h"
#include "game/state/MissionManager.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

namespace {

constexpr float kTitleSeconds = 2;
constexpr float kLeaveSeconds = 0.25f;
constexpr int kFirstHomeLevel = 2;

} // namespace

VEX_COMPONENT(LoadingScene);

const char* LoadingScene::FirstScene() {
    if (MainModel::level >= kFirstHomeLevel)
        return GameConstant::SCENE_HOME;
    return MainModel::levelTH < MainModel::levelToPlayTHBeforeBackToMainMenu
               ? GameConstant::SCENE_GAME_TOWER_HERO
               : GameConstant::SCENE_GAME;
}

void LoadingScene::Describe(Fields& fields) {
    fields("circleLoading", _circleLoading);
    fields("iris", _iris);
}

void LoadingScene::OnCreated() {
    MainModel::LoadResources();
    After(kTitleSeconds, [this] { Leave(); });
    TrackingManager::LoadingStart();
}

void LoadingScene::OnStarted() {
    AudioManager::Instance().HandleAudioData();
    OpenIrisOverCanvas();
}

void LoadingScene::OpenIrisOverCanvas() {
    // Round, so it must reach the corners of a window of any shape.
    _iris->SetSize(Vec2(glm::length(_iris->Parent()->Size())));
}

void LoadingScene::Leave() {
    OpenIrisOverCanvas();
    Tween::Size(_iris, {0, 0}, kLeaveSeconds);
    Tween::Scale(_circleLoading, 0, kLeaveSeconds).OnComplete(Finish);
}

void LoadingScene::Finish() {
    World::LoadScene(FirstScene());
    if (MainModel::isFirstAccessInDay) {
        MissionManager::IncreaseLoginIndex();
        MissionManager::DoMission(GameConstant::MISSION_KEY_LOGIN, 1);
    }
    TrackingManager::LoadingFinish();
    AppOpenAdManager::Instance().LoadingComplete();
}

} // namespace vex
