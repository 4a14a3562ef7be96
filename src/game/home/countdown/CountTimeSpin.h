#pragma once

#include "game/home/countdown/Countdown.h"

namespace vex {

/// Shows the shortest wait of the lucky spin's wheels, or "SPIN".
class CountTimeSpin : public Countdown {
public:
    CountTimeSpin() : Countdown("SPIN") {}

    /// Starts that wheel's wait, after its free spin. Saves.
    void ResetSpinCD(int page);

private:
    int CatchUp() override;
    void OnAvailable() override;
    void OnDisabled() override;
};

} // namespace vex
