#pragma once

#include <cstdint>
#include <vector>

namespace vex {

/// The device's vibrator. A device without one simply stays still.
class VibrationService {
public:
    static VibrationService& Get();
    virtual ~VibrationService() = default;

    /// `pattern` holds milliseconds of rest and of vibration in turn. It goes on from index
    /// `repeat` until it is cancelled, or plays once when that is -1.
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

} // namespace vex
