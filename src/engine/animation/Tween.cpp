/*
 * Makes timers and passes settings and commands from `Tween` handles to the runs behind them. A
 * handle holds its run weakly, and `Run` yields nothing once the run has ended, so late calls have
 * no effect.
 */
#include "engine/animation/TweenRun.h"

namespace vex {
namespace {

void SetAllPaused(bool paused) {
    for (const auto& run : TweenRun::All())
        if (!run->isTimer)
            run->paused = paused;
}

} // namespace

Tween Tween::Delay(Owner owner, float seconds, Callback action) {
    auto run = std::make_shared<TweenRun>();
    // Marks it for `KillAll` and `SetAllPaused` to pass over. The action is simply its completion
    // callback.
    run->isTimer = true;
    run->onComplete = std::move(action);
    return TweenRun::Start(std::move(run), owner.object, seconds);
}

void Tween::KillAll(Owner target, bool complete) {
    for (const auto& run : TweenRun::All())
        if (run->target == target.object && !run->isTimer)
            run->Kill(complete);
}

void Tween::PauseAll() {
    SetAllPaused(true);
}

void Tween::PlayAll() {
    SetAllPaused(false);
}

std::shared_ptr<TweenRun> Tween::Run() const {
    auto run = _run.lock();
    // A run may still be held somewhere after its end, so a successful lock is not enough.
    return run && run->IsAlive() ? run : nullptr;
}

template <class T>
Tween Tween::With(T TweenRun::*setting, T value) const {
    // The handle is returned even when the run is gone, so a chain carries on harmlessly.
    if (const auto run = Run())
        (*run).*setting = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With(&TweenRun::ease, ease);
}

Tween Tween::SetDelay(float seconds) const {
    return With(&TweenRun::delay, std::max(0.0f, seconds));
}

Tween Tween::SetLoops(int count, Loop loop) const {
    // A negative count means forever, and 0 is raised to 1.
    return With(&TweenRun::loops, count < 0 ? kForever : std::max(count, 1))
        .With(&TweenRun::loop, loop);
}

Tween Tween::SetRelative() const {
    return With(&TweenRun::relative, true);
}

Tween Tween::From() const {
    if (const auto run = Run())
        run->Reverse();
    return *this;
}

Tween Tween::SetUnscaled() const {
    return With(&TweenRun::unscaled, true);
}

Tween Tween::OnStart(Callback action) const {
    return With(&TweenRun::onStart, std::move(action));
}

Tween Tween::OnUpdate(Callback action) const {
    return With(&TweenRun::onUpdate, std::move(action));
}

Tween Tween::OnComplete(Callback action) const {
    return With(&TweenRun::onComplete, std::move(action));
}

Tween Tween::Pause() const {
    return With(&TweenRun::paused, true);
}

Tween Tween::Play() const {
    return With(&TweenRun::paused, false);
}

void Tween::Restart() const {
    if (const auto run = Run())
        run->Rewind();
    // Clears a pause too, so a paused tween runs again.
    Play();
}

void Tween::Kill(bool complete) const {
    if (const auto run = Run())
        run->Kill(complete);
}

bool Tween::IsActive() const {
    return Run() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto run = Run();
    // True during the delay as well, as only the pause flag is asked.
    return run && !run->paused;
}

} // namespace vex
