#include "engine/core/RunValue.h"
#include "services/VibrationService.h"

namespace vex {
namespace {

/// A desktop has no vibrator.
class LocalVibration final : public VibrationService {
public:
    void Vibrate(const std::vector<std::int64_t>& /*pattern*/, int /*repeat*/) override {}
    void Cancel() override {}
};

} // namespace

VibrationService& VibrationService::Get() {
    static LocalVibration& service = RunValue();
    return service;
}

} // namespace vex
