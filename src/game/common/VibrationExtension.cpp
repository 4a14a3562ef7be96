/*
 * Hands vibration requests to the shared `VibrationService`; a single length becomes a pattern of
 * no rest and one unrepeated pulse.
 */
#include "game/common/VibrationExtension.h"

#include "services/VibrationService.h"

namespace vex {

void VibrationExtension::Vibrate(std::int64_t milliseconds) {
    Vibrate({0, milliseconds}, -1);
}

void VibrationExtension::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    VibrationService::Get().Vibrate(pattern, repeat);
}

void VibrationExtension::Cancel() {
    VibrationService::Get().Cancel();
}

} // namespace vex
