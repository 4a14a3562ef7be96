#pragma once

#include <chrono>

namespace vex {

/// How long a frame lasts on a display with that refresh rate: the most whole refreshes that still
/// give 60 frames a second. Frames that lasted now two refreshes and now three would judder.
constexpr std::chrono::nanoseconds FrameTime(int refreshRate) {
    constexpr int least = 60;
    constexpr std::chrono::nanoseconds second = std::chrono::seconds(1);
    if (refreshRate < least)
        return second / least;
    // A display that calls itself 119 Hz is one of 119.88.
    return second * ((refreshRate + 1) / least) / refreshRate;
}

} // namespace vex
