#pragma once

#include <cstdint>

/// The game's clocks. All of them move only with `Advance`, so a run can be repeated exactly.
namespace vex::Time {

/// A longer frame counts as this long in game time, so a hitch never makes anything jump.
inline constexpr float kMaxStep = 0.1f;

/// Seconds of game time in this frame: the real step times the scale.
float Delta();
/// Seconds of real time in this frame.
float RealDelta();
/// Seconds of game time since the start.
double Now();
/// Seconds of real time since the start.
double Real();
std::int64_t Frame();

/// How fast game time runs: 0 stops it. A change holds from the next frame; it never goes below 0.
float Scale();
void SetScale(float scale);

/// Stops game time, whatever the scale, while something outside the game covers the screen.
/// Calls nest.
void Suspend();
void Resume();

/// Begins a frame that came `seconds` after the last.
void Advance(float seconds);
/// Back to the state at the start.
void Reset();

} // namespace vex::Time

/// The date and time of day: the system's, until it is set.
namespace vex::WallClock {

/// Microseconds since 1970 began, UTC.
std::int64_t UnixMicroseconds();
/// How far local time is ahead of UTC at that moment. A set clock lives in UTC.
int UtcOffsetSeconds(std::int64_t unixSeconds);
/// From now on the clock starts at this moment and moves with the frames.
void Set(std::int64_t unixMicroseconds);

} // namespace vex::WallClock
