#pragma once

#include "engine/scene/Singleton.h"

namespace vex {

/// Lets downloads watch real time pass, in the frame loop and in a wait that blocks it.
class DownloadClock : public Singleton<DownloadClock> {
public:
    /// Raised with the seconds since the last time.
    Event<float> onTick;

    /// Sleeps, moves every transfer on and ticks.
    void Sleep(int milliseconds);

private:
    void OnUpdate() override;
};

} // namespace vex
