/*
 * Sets user properties in analytics, one fixed key per function. Values are texts, so callers
 * convert numbers first, as the win screen does with its gold. Setting a property again replaces
 * its value.
 */
#include "game/tracking/UserPropertyManager.h"

#include "services/AnalyticsService.h"

namespace vex::UserPropertyManager {

void LevelReach(const std::string& level) {
    AnalyticsService::Get().SetUserProperty("level_reach", level);
}

void TotalEarn(const std::string& coin) {
    AnalyticsService::Get().SetUserProperty("total_earn", coin);
}

void DaysPlaying(const std::string& day) {
    AnalyticsService::Get().SetUserProperty("days_playing", day);
}

void TotalSpent(const std::string& coin) {
    AnalyticsService::Get().SetUserProperty("total_spent", coin);
}

} // namespace vex::UserPropertyManager
