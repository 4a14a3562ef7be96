#pragma once

#include <cstdint>

namespace vex {

/// Asks the system to give this thread, and every thread that it starts from now on, turns of so
/// many nanoseconds on a core, or of the system's own length for zero, at the niceness that it
/// has. Systems that have no such turns ignore it.
void AskForSlices(std::uint64_t nanoseconds);
/// The shortest turns. On a busy machine a thread that wakes waits for a core until the one
/// running there has used up its turn, up to a scheduler tick; the rasteriser's threads wake three
/// times a frame, and each frame waits for the last of them. A thread with a shorter turn than the
/// running one's takes the core as it wakes. On an idle machine nothing waits, and nothing changes.
void AskForShortSlices();

} // namespace vex
