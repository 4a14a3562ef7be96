#include "game/loading/LoadingScene.h"

#include "engine/animation/RigData.h"
#include "engine/animation/RigModel.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Sound.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/common/AudioManager.h"
#include "game/state/MainModel.h"
#include "game/state/MissionManager.h"
#include "game/tracking/TrackingManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace vex {

namespace {

constexpr float kTitleSeconds = 2;
constexpr float kLeaveSeconds = 0.25f;
constexpr int kFirstHomeLevel = 2;
/// The templates that a battle makes its armies from.
constexpr const char* kBattleTemplates[] = {"unit-groups", "projectiles", "effects", "heroes",
                                            "skills"};
constexpr int kFramesBeforeReading = 2;

void CollectTexts(const Json& json, std::set<std::string, std::less<>>& texts) {
    if (json.IsText())
        texts.insert(json.AsText());
    else if (json.IsArray())
        for (const Json& item : json.Items())
            CollectTexts(item, texts);
    else if (json.IsObject())
        for (const auto& [key, value] : json.Members())
            CollectTexts(value, texts);
}

/// Finds the sprites that the tree names, and moves the rigs that it names to the front. Returns
/// the end of those.
std::vector<std::string>::iterator ReadNamed(const Json& tree, std::vector<std::string>& rigs) {
    std::set<std::string, std::less<>> texts;
    CollectTexts(tree, texts);
    for (const std::string& text : texts)
        if (text.find('/') != std::string::npos)
            Sprite::Exists(text);
    return std::ranges::stable_partition(
               rigs, [&](const std::string& rig) { return texts.contains(rig); })
        .begin();
}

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
    StartReading();
    for (bool prepared = false; !prepared || !ReadAll();) {
        co_await NextFrame();
        if (!prepared && (prepared = SceneRead()))
            World::PrepareScene(FirstScene());
        while (MakeUpReadRig()) {
        }
    }
}

void LoadingScene::StartReading() {
    std::vector<std::string> rigs;
    for (const char* folder : {"troops", "heroes", "fx", "bosses", "props", "tower"})
        for (const std::string& name : Assets::List(fmt::format("rigs/{}", folder)))
            rigs.push_back(fmt::format("{}/{}", folder, name));
    // Read while a rig waits to be taken.
    std::vector<std::function<void()>> aside;
    for (const char* folder : kBattleTemplates)
        for (const std::string& name : Assets::List(fmt::format("templates/{}", folder)))
            aside.emplace_back(
                [path = fmt::format("{}/{}", folder, name)] { Template::Load(path); });
    for (const std::string& name : Assets::List("sounds", ".ogg"))
        aside.emplace_back([name] { Sound::Named(name); });
    _reader =
        std::jthread([this, rigs = std::move(rigs), aside = std::move(aside),
                      scene = std::string(FirstScene())](const std::stop_token& stop) mutable {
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
            // The scene's own rigs come first, so that preparing it reads none. A fault in it is
            // for the scene's load to report.
            auto sceneRigs = rigs.begin();
            try {
                sceneRigs = ReadNamed(Template::LoadScene(scene).Data(), rigs);
            } catch (const DataError&) {
            }
            auto next = aside.begin();
            for (auto rig = rigs.begin(); rig != rigs.end() && !stop.stop_requested(); ++rig) {
                if (rig == sceneRigs) {
                    const std::scoped_lock lock(_read.mutex);
                    _read.sceneRead = true;
                }
                guarded([&] {
                    RigModel read = RigData::Read(*rig);
                    const std::scoped_lock lock(_read.mutex);
                    _read.rigs.emplace_back(*rig, std::move(read));
                });
                _read.changed.notify_all();
                for (; next != aside.end() && !stop.stop_requested() && !taken(); ++next)
                    guarded(*next);
                std::unique_lock lock(_read.mutex);
                _read.changed.wait(lock, stop, [this] { return _read.rigs.empty(); });
            }
            for (; next != aside.end() && !stop.stop_requested(); ++next)
                guarded(*next);
            {
                const std::scoped_lock lock(_read.mutex);
                _read.sceneRead = true;
                _read.done = true;
            }
            _read.changed.notify_all();
        });
}

bool LoadingScene::MakeUpReadRig() {
    std::optional<std::pair<std::string, RigModel>> rig;
    std::vector<std::string> faults;
    {
        const std::scoped_lock lock(_read.mutex);
        if (!_read.rigs.empty()) {
            rig = std::move(_read.rigs.front());
            _read.rigs.pop_front();
        }
        faults = std::exchange(_read.faults, {});
    }
    _read.changed.notify_all();
    for (const std::string& fault : faults)
        Log::Error("{}", fault);
    if (!rig)
        return false;
    // Added on this thread, where the scenes look rigs up.
    Log::Guarded([&] { RigData::Named(rig->first, std::move(rig->second)); });
    return true;
}

bool LoadingScene::SceneRead() {
    const std::scoped_lock lock(_read.mutex);
    return _read.sceneRead;
}

bool LoadingScene::ReadAll() {
    const std::scoped_lock lock(_read.mutex);
    return _read.done && _read.rigs.empty() && _read.faults.empty();
}

void LoadingScene::ReadRest() {
    if (!_reader.joinable())
        return;
    while (!ReadAll()) {
        if (MakeUpReadRig())
            continue;
        std::unique_lock lock(_read.mutex);
        _read.changed.wait(lock, [this] { return _read.done || !_read.rigs.empty(); });
    }
}

void LoadingScene::OnDestroyed() {
    // Should the title go before the reading is done, what was read is kept all the same.
    if (_reader.joinable()) {
        _reader.request_stop();
        _reader.join();
    }
    while (MakeUpReadRig()) {
    }
}

void LoadingScene::OpenIrisOverCanvas() {
    // Round, so it must reach the corners of a window of any shape.
    _iris->SetSize(Vec2(glm::length(_iris->Parent()->Size())));
}

void LoadingScene::Leave() {
    OpenIrisOverCanvas();
    Tween::Size(_iris, {0, 0}, kLeaveSeconds);
    Tween::Scale(_circleLoading, 0, kLeaveSeconds).OnComplete([this] { Finish(); });
}

void LoadingScene::Finish() {
    // On a slow machine the reading may not be done yet: the rest is made now, while the title
    // still covers the screen, rather than in the first frames of the next scene.
    ReadRest();
    World::LoadScene(FirstScene());
    if (MainModel::isFirstAccessInDay) {
        MissionManager::IncreaseLoginIndex();
        MissionManager::DoMission(GameConstant::MISSION_KEY_LOGIN, 1);
    }
    TrackingManager::LoadingFinish();
    AppOpenAdManager::Instance().LoadingComplete();
}

} // namespace vex
