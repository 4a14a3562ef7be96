#pragma once

#include <string>

/// The waits for the free spins and the free recruit. The model holds the seconds left as of a
/// base time; catching up takes off what has passed since and moves the base by just as much.
namespace vex::Cooldowns {

void CatchUpSpins();
/// Also sets whether the free pack is available.
void CatchUpFreeRecruit();

/// Seconds until the first of the wheels spun so far is free again; 0 when none was spun.
int ShortestSpinWait();

/// "HH:MM:SS".
std::string ClockText(int seconds);

} // namespace vex::Cooldowns
