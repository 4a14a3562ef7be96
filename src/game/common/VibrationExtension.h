#pragma once

#include <cstdint>
#include <vector>

/// Makes the device vibrate. Callers check `MainModel::vibraState` first.
namespace vex::VibrationExtension {

void Vibrate(std::int64_t milliseconds = 400);
/// Milliseconds of rest and of vibration in turn, repeated from index `repeat` unless that is -1.
void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
void Cancel();
constexpr bool HasVibrator() {
    return true;
}

} // namespace vex::VibrationExtension
