#pragma once

#include "engine/core/DateTime.h"

namespace vex {

/// One currency of the mine while its popup is open: what had accrued at the opening, and the
/// steps since. A seam made without arguments yields nothing and stores nothing.
class IdleSeam {
public:
    IdleSeam() = default;
    /// Starts the clock under `key` if it does not run yet. Nothing here flushes the store.
    IdleSeam(const char* key, int perHour);

    /// In whole coins or diamonds.
    int Amount() const;
    /// Adds one step's yield, or all that accrued while the game was in the background.
    void Step();
    /// Starts the clock over; a fraction that had accrued is lost. The clock never goes back, not
    /// even to a clock set back.
    void Empty();

private:
    const char* _key = nullptr;
    int _perHour = 0;
    DateTime _lastTime;
    double _seconds = 0;
};

} // namespace vex
