/*
 * Redraws a wait four times a second while enabled, asking the subclass for the seconds left.
 * `OnAvailable` is called on the change from waiting to free, not at each redraw.
 */
#include "game/home/countdown/Countdown.h"

#include "engine/render/Label.h"
#include "game/state/Cooldowns.h"

namespace vex {

namespace {

/// Well under a second, so that the label skips none.
constexpr float kRedrawSeconds = 0.25f;

} // namespace

void Countdown::Describe(Fields& fields) {
    fields("textCount", _textCount);
}

void Countdown::OnEnabled() {
    // Forgotten at each enabling, so that a wait which is already over is announced again.
    _isFree = false;
    StopAllRoutines();
    StartRoutine(ICountTime());
}

Routine Countdown::ICountTime() {
    for (;;) {
        OnDisplay();
        co_await Seconds(kRedrawSeconds);
    }
}

void Countdown::OnDisplay() {
    const int seconds = CatchUp();
    const bool wasFree = std::exchange(_isFree, seconds <= 0);
    if (_textCount)
        _textCount->text = _isFree ? _freeText : Cooldowns::ClockText(seconds);
    if (_isFree && !wasFree)
        OnAvailable();
}

} // namespace vex
