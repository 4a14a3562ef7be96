#pragma once

namespace vex {

/// Asks the system to give this thread, and every thread that it starts from now on, a short turn
/// on a core, at the niceness that it has. On a busy machine a thread that wakes waits for a core
/// until the one running there has used up its turn, up to a scheduler tick; the rasteriser's
/// threads wake three times a frame, and each frame waits for the last of them. A short turn lets
/// a waking thread take a core at once, and costs nothing on an idle machine. Systems that have no
/// such turns ignore it.
void AskForShortSlices();

} // namespace vex
