#include "game/common/TrackerAttack.h"

#include "engine/core/RunValue.h"
#include "game/common/RoutineHost.h"

namespace vex {

namespace {

Callback& pendingEvent = RunValue();

Routine RaiseAfter(float seconds) {
    co_await Seconds(seconds);
    // A copy, since the call may start the next attack.
    if (const Callback event = pendingEvent)
        event();
}

} // namespace

TrackerAttack AnimationExtension::Attack(float timeDelayEvent, Callback onEvent) {
    pendingEvent = std::move(onEvent);
    if (pendingEvent)
        RoutineHost::NewRoutine(RaiseAfter(timeDelayEvent));
    return {timeDelayEvent};
}

} // namespace vex
