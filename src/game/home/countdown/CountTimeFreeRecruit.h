#pragma once

#include "game/home/countdown/Countdown.h"

namespace vex {

/// Shows the wait until a recruit pack can be opened for an ad again.
class CountTimeFreeRecruit : public Countdown {
public:
    CountTimeFreeRecruit() : Countdown("Watch Ads Recruit") {}

    /// Starts the wait, when the free pack is taken.
    void Reset();

private:
    int CatchUp() override;
    void OnAvailable() override;
};

} // namespace vex
