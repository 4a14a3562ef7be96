#pragma once

#include "engine/audio/Sound.h"

#include <algorithm>

namespace vex {

/// One playing of a sound. Its state follows the game's real-time clock, never the device, so it
/// is the same with and without one.
struct Playback {
    enum class State { Playing, Paused, Ended, Stopped };

    Sound sound;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    State state = State::Playing;
    /// Seconds of the sound that have passed.
    float position = 0;

    float Speed() const { return std::max(pitch, 0.01f); }
};

} // namespace vex
