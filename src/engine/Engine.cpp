/*
 * Runs one frame in a fixed order: clock, network and storage, pending starts and input, then
 * physics, updates and tweens, then animation, late updates and the frame's end.
 */
#include "engine/Engine.h"

#include "engine/animation/TweenRun.h"
#include "engine/audio/Audio.h"
#include "engine/core/Flags.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "engine/ui/Input.h"

namespace vex {

void Engine::Step(float seconds) {
    Time::Advance(seconds);
    WebRequest::Update();
    Store::Poll();
    World::StartPending();
    Input::Dispatch();

    Physics::Step();
    World::Update();
    Routines::Resume();
    TweenRun::StepAll();

    // Before LateUpdate, where a BoneFollower reads its bone's place.
    World::Animate();
    World::LateUpdate();

    Routines::ResumeAtEndOfFrame();
    World::EndFrame();
    Audio::Update();
}

void Engine::Reset() {
    // Nodes go first, while the other systems still have their state for the destroy hooks.
    World::Clear();
    TweenRun::Clear();
    Physics::Reset();

    Input::Reset();
    Time::Reset();
    Audio::Reset();
    Flags::Reset();
    Application::Reset();
    Screen::Reset();
}

} // namespace vex
