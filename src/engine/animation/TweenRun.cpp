/*
 * Keeps the list of tweens and turns passing time into calls on them. StepAll advances each one
 * that is neither paused nor nested through Seek, which finds the round and the share of it and
 * passes them to the virtual Show. Callbacks may kill or rewind the very tween that is running, so
 * IsAlive and `_shown` are checked again after they return.
 */
#include "engine/animation/TweenRun.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"

namespace vex {
namespace {

/// Sixty frames of a sixtieth must make a second, however they round.
constexpr double kSlack = 1e-5;

// A killed run stays listed until the end of StepAll, which drops it.
std::vector<std::shared_ptr<TweenRun>> runs;

/// Takes a copy, as the callback may replace itself.
void Call(Callback action) {
    if (action)
        Log::Guarded(action);
}

} // namespace

Tween TweenRun::Start(std::shared_ptr<TweenRun> run, Object* owner, float seconds) {
    run->target = owner;
    run->duration = std::max(0.0f, seconds);
    return Tween(runs.emplace_back(std::move(run)));
}

void TweenRun::StepAll() {
    // A tween that a callback starts waits for the next frame.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        // Refers to the run and not to its slot, as a callback that starts a tween may make the
        // list move its slots.
        TweenRun& run = *runs[i];
        if (!run.IsAlive())
            run.Kill(false);
        else if (!run.nested && !run.paused)
            run.Seek(run._time + (run.unscaled ? Time::RealDelta() : Time::Delta()));
    }
    std::erase_if(runs, [](const auto& run) { return run->killed; });
}

void TweenRun::Clear() {
    runs.clear();
}

std::vector<std::shared_ptr<TweenRun>> TweenRun::All() {
    return runs;
}

double TweenRun::Length() const {
    return delay + double{duration} * std::max(loops, 1);
}

void TweenRun::Seek(double time) {
    if (!IsAlive())
        return;
    // The slack lets a tween of one second end on its sixtieth frame even if the sum falls just
    // short.
    const bool atEnd = loops != kForever && time + kSlack >= Length();
    if (time + kSlack < delay || (atEnd && _complete)) {
        if (!atEnd)
            Rewind();
        // Stored after Rewind, which sets the time to 0.
        _time = time;
        return;
    }

    _time = time;
    _shown = true;
    // Rewind leaves `_begun` set, so a replay neither calls onStart nor reads the start value
    // again.
    if (!std::exchange(_begun, true)) {
        Call(onStart);
        if (IsAlive())
            Begin();
    }
    ShowRounds(std::max(0.0, time - delay), atEnd);
    if (IsAlive())
        Call(onUpdate);

    // A callback may have restarted or ended it by now.
    _complete = atEnd && _shown;
    if (!_complete || !IsAlive())
        return;
    // Ended before onComplete runs, so the callback finds it finished. A nested one lives on for
    // its sequence to replay.
    if (!nested)
        Kill(false);
    Call(onComplete);
}

void TweenRun::ShowRounds(double time, bool atEnd) {
    const double rounds = duration > 0 ? time / duration : 0;
    // At the end, the time divided by the duration would name a round past the last, so the last
    // is shown in full instead.
    const int round = atEnd ? loops - 1 : Truncate(rounds);
    while (_round < round && IsAlive() && _shown) {
        ShowRound(1);
        if (!IsAlive() || !_shown)
            return;
        if (loop != Loop::Yoyo)
            Wrap();
        ++_round;
    }
    _round = round;
    ShowRound(atEnd || duration == 0 ? 1 : static_cast<float>(rounds - round));
}

void TweenRun::ShowRound(float t) {
    const bool backwards = loop == Loop::Yoyo && _round % 2 == 1;
    if (IsAlive())
        Log::Guarded([&] { Show(backwards ? 1 - t : t, loop == Loop::Incremental ? _round : 0); });
}

void TweenRun::Rewind() {
    _time = 0;
    _round = 0;
    _complete = false;
    if (!std::exchange(_shown, false) || !IsAlive())
        return;
    Log::Guarded([this] { Show(-1, 0); });
}

void TweenRun::Kill(bool complete) {
    // Completing already kills a run that is not nested; the exchange below keeps KillParts to a
    // single call.
    if (complete && loops != kForever)
        Seek(Length());
    if (!std::exchange(killed, true))
        KillParts();
}

} // namespace vex
