#pragma once

#include "engine/core/Event.h"

namespace vex {

/// An attack whose blow is yet to land.
struct TrackerAttack {
    float timeDelayEvent = 0;
};

namespace AnimationExtension {

/// After that many seconds of game time, calls the `onEvent` that was given last: all attacks
/// share one slot.
TrackerAttack Attack(float timeDelayEvent, Callback onEvent);

} // namespace AnimationExtension

} // namespace vex
