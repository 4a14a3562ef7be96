#include "game/state/Cooldowns.h"

#include "engine/core/Numbers.h"
#include "game/state/Shared.h"
#include "game/state/model/ClockModel.h"

#include <fmt/core.h>

namespace vex::Cooldowns {

namespace {

/// The whole seconds since `base`, which moves on by as many. Until this run has set it, it is
/// the time of the last save. A clock set back counts no time, and the base follows it, so that
/// no wait grows beyond what it was.
std::int64_t TakeElapsed(std::int64_t& base) {
    if (base == 0)
        base = ClockModel::lastTimeAccess;
    const std::int64_t now = DateTime::Now().Ticks();
    if (now < base) {
        base = now;
        return 0;
    }
    const std::int64_t seconds = (now - base) / DateTime::kTicksPerSecond;
    base += seconds * DateTime::kTicksPerSecond;
    return seconds;
}

void Lower(int& remainder, std::int64_t elapsed) {
    remainder = std::max(0, Saturate(remainder - elapsed));
}

} // namespace

void CatchUpSpins() {
    const std::int64_t elapsed = TakeElapsed(PopupSpinShared::lastTimeAlive);
    for (auto& [page, remainder] : ClockModel::timeRemainSpins)
        Lower(remainder, elapsed);
}

void CatchUpFreeRecruit() {
    Lower(ClockModel::timeRemainFreeRecruit, TakeElapsed(UnitPackShared::lastTimeAlive));
    UnitPackShared::isAvailable = ClockModel::timeRemainFreeRecruit == 0;
}

int ShortestSpinWait() {
    std::optional<int> shortest;
    for (const auto& [page, remainder] : ClockModel::timeRemainSpins)
        shortest = std::min(shortest.value_or(remainder), remainder);
    return shortest.value_or(0);
}

std::string ClockText(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace vex::Cooldowns
