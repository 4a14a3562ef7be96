#include "game/loading/LoadingScene.h"

#include "engine/animation/RigData.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Sound.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/common/AudioManager.h"
#include "game/state/MainModel.h"
#include "game/state/MissionManager.h"
#include "game/tracking/TrackingManager.h"

#include <fmt/core.h>

namespace vex {

namespace {

constexpr float kTitleSeconds = 2;
constexpr float kLeaveSeconds = 0.25f;
constexpr int kFirstHomeLevel = 2;
/// Each frame of the title reads one rig and this many sounds.
constexpr std::size_t kSoundsAFrame = 2;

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
    StartRoutine(ReadAhead());
}

Routine LoadingScene::ReadAhead() {
    std::vector<std::string> rigs;
    for (const char* folder : {"troops", "heroes", "fx", "bosses", "props", "tower"})
        for (const std::string& name : Assets::List(fmt::format("rigs/{}", folder)))
            rigs.push_back(fmt::format("{}/{}", folder, name));
    const std::vector<std::string> sounds = Assets::List("sounds", ".ogg");
    co_await NextFrame();
    World::PrepareScene(FirstScene());
    for (std::size_t rig = 0, sound = 0; rig < rigs.size() || sound < sounds.size();) {
        co_await NextFrame();
        Log::Guarded([&] {
            if (rig < rigs.size())
                RigData::Named(rigs[rig++]);
            for (const std::size_t last = std::min(sound + kSoundsAFrame, sounds.size());
                 sound < last;)
                Sound::Named(sounds[sound++]);
        });
    }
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
