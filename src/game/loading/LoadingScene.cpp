#include "game/loading/LoadingScene.h"

#include "engine/animation/RigData.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Sound.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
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
/// The templates that a battle makes its armies from, made up a few a frame beside the rigs.
constexpr const char* kBattleTemplates[] = {"unit-groups", "projectiles", "effects", "heroes",
                                            "skills"};
constexpr std::size_t kTemplatesAFrame = 3;
constexpr int kFramesBeforeReading = 2;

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
    // None of this shows in the title's first frame, which would wait for it on this thread and for
    // the cores that the reading takes. The title is made before the game's first frame, so it
    // waits for the next.
    co_await Frames(kFramesBeforeReading);
    std::vector<std::string> rigs;
    for (const char* folder : {"troops", "heroes", "fx", "bosses", "props", "tower"})
        for (const std::string& name : Assets::List(fmt::format("rigs/{}", folder)))
            rigs.push_back(fmt::format("{}/{}", folder, name));
    _reader = std::jthread(
        [this, rigs, sounds = Assets::List("sounds", ".ogg")](const std::stop_token& stop) {
            const auto guarded = [this](const auto& read) {
                try {
                    read();
                } catch (const DataError& fault) {
                    const std::scoped_lock lock(_read.mutex);
                    _read.faults.emplace_back(fault.what());
                }
            };
            const auto taken = [this] {
                const std::scoped_lock lock(_read.mutex);
                return _read.rigs.empty();
            };
            auto sound = sounds.begin();
            for (auto rig = rigs.begin(); rig != rigs.end() && !stop.stop_requested(); ++rig) {
                guarded([&] {
                    Json file = RigData::FileOf(*rig);
                    const std::scoped_lock lock(_read.mutex);
                    _read.rigs.emplace_back(*rig, std::move(file));
                });
                for (; sound != sounds.end() && !stop.stop_requested() && !taken(); ++sound)
                    guarded([&] { Sound::Named(*sound); });
                std::unique_lock lock(_read.mutex);
                _read.taken.wait(lock, stop, [this] { return _read.rigs.empty(); });
            }
            for (; sound != sounds.end() && !stop.stop_requested(); ++sound)
                guarded([&] { Sound::Named(*sound); });
            const std::scoped_lock lock(_read.mutex);
            _read.done = true;
        });
    std::vector<std::string> templates;
    for (const char* folder : kBattleTemplates)
        for (const std::string& name : Assets::List(fmt::format("templates/{}", folder)))
            templates.push_back(fmt::format("{}/{}", folder, name));
    World::PrepareScene(FirstScene());
    for (auto next = templates.begin();;) {
        co_await NextFrame();
        for (std::size_t i = 0; i < kTemplatesAFrame && next != templates.end(); ++i, ++next)
            Log::Guarded([&] { Template::Load(*next); });
        if (MakeUpReadRig() && next == templates.end())
            break;
    }
}

bool LoadingScene::MakeUpReadRig() {
    std::optional<std::pair<std::string, Json>> rig;
    std::vector<std::string> faults;
    bool done = false;
    {
        const std::scoped_lock lock(_read.mutex);
        if (!_read.rigs.empty()) {
            rig = std::move(_read.rigs.front());
            _read.rigs.pop_front();
            _read.taken.notify_one();
        }
        faults = std::exchange(_read.faults, {});
        done = _read.done && _read.rigs.empty();
    }
    for (const std::string& fault : faults)
        Log::Error("{}", fault);
    // Made up here, as its skins find their sprites.
    if (rig)
        Log::Guarded([&] { RigData::Named(rig->first, rig->second); });
    return done;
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
