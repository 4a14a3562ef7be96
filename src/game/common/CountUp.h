#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"

namespace vex {

class Label;

/// Passes `show` the numbers after `from` up to `to` over about `seconds` of game time, the first
/// at once. It takes larger steps than `step` when the frames are too few for them.
Routine CountUp(int from, int to, int step, float seconds, std::function<void(int)> show);
/// The same, but it also counts down.
Routine CountTo(int from, int to, int step, float seconds, std::function<void(int)> show);

/// Counts a label from "x<from>" up to "x<to>": `StartRoutine(CountUpAmount(_gold, 0, 120, 1))`.
Routine CountUpAmount(Handle<Label> label, int from, int to, float seconds);

} // namespace vex
