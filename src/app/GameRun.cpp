#include "app/GameRun.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Store.h"
#include "engine/ui/Input.h"

namespace vex {

GameRun::GameRun(const std::string& scene, std::uint64_t seed) {
    Log::OpenFile(Profile::PathOf("vexmarch.log"));
    Random::Seed(seed);
    if (scene.empty())
        return;
    // A failed load of a later scene keeps the one before; here there is none to fall back on.
    Template::LoadScene(scene);
    World::LoadScene(scene);
    World::EndFrame();
}

GameRun::~GameRun() {
    SetBackground(true);
    World::Clear();
    Store::Flush();
    Engine::Reset();
}

void GameRun::SetBackground(bool background) {
    if (std::exchange(_background, background) == background)
        return;
    if (background) {
        Input::Cancel();
        Input::Dispatch();
    }
    Audio::SetPaused(background);
    World::ApplicationPause(background);
    if (background)
        Store::Flush();
}

} // namespace vex
