#pragma once

/// The frame loop's body. It knows nothing of windows, so the game and the tests share it.
namespace vex::Engine {

inline constexpr float kFrameSeconds = 1.0f / 60;

/// Runs one frame, which came `seconds` of real time after the last. Draws nothing.
void Step(float seconds = kFrameSeconds);
/// Destroys every node and puts the clocks back: the end of a run, or of a test.
void Reset();

} // namespace vex::Engine
