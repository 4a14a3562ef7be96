/*
 * Builds the cost-center events, which go to analytics alone and without the daily and login
 * indexes. Every sender ends in SendToCostCenter, which puts the play mode and level in front of
 * the event's own parameters. Level ends and resource changes pass through a helper each, so that
 * both variants of an event carry the same set of keys.
 */
#include "game/state/MainModel.h"
#include "game/state/Shared.h"
#include "game/tracking/TrackingManager.h"
#include "services/AnalyticsService.h"

#include <fmt/core.h>

namespace vex::TrackingManager {
namespace {

void SendToCostCenter(const std::string& name, const std::string& playMode, int level,
                      EventParameters parameters = {}) {
    // Inserted at the front, so a level end reads play_mode, level, success, reason, ad_duration.
    parameters.insert(parameters.begin(),
                      {{"play_mode", playMode}, {"level", std::to_string(level)}});
    AnalyticsService::Get().LogEvent(name, parameters);
}

void SendLevelEnd(const std::string& playMode, int level, bool success, const std::string& reason) {
    SendToCostCenter(
        "level_end", playMode, level,
        {{"success", success ? "true" : "false"}, {"reason", reason}, {"ad_duration", "0"}});
}

// Reads the live total, which is why the balance has to change before the event is sent. With 500
// gold and a gain of 100 booked first, the event says amount 100 and balance 600.
int BalanceOf(const std::string& currency) {
    if (currency == PARAM_GOLD)
        return MainModel::totalGold;
    return currency == PARAM_DIAMOND ? MainModel::totalDiamond : 0;
}

void SendResource(const std::string& event, const std::string& currency, double amount,
                  const std::string& item, const std::string& itemType) {
    // Mode and level are those of the moment of sending, not values handed in by the caller.
    SendToCostCenter(event, PlayMode(), MainModel::level,
                     {{"name", currency},
                      {"amount", fmt::format("{}", amount)},
                      {"balance", std::to_string(BalanceOf(currency))},
                      {"item", item},
                      {"item_type", itemType},
                      {"booster", "0"}});
}

} // namespace

std::string PlayMode() {
    // Every mode other than Normal is reported as "boss".
    return GamePlaySceneShared::gameMode == GameMode::Normal ? "normal" : "boss";
}

void TrackingLevelStartCostCenter(const std::string& playMode, int level) {
    SendToCostCenter("level_start", playMode, level);
}

// The reason is "0" for a win, so the key is present in both outcomes.
void LevelEndCompleteCostCenter(const std::string& playMode, int level) {
    SendLevelEnd(playMode, level, true, "0");
}

void LevelEndFailCostCenter(const std::string& playMode, int level, const std::string& reason) {
    SendLevelEnd(playMode, level, false, reason);
}

void ResourceSourceCostCenter(const std::string& name, double amount, const std::string& item,
                              CostCenterSourceType itemType) {
    SendResource("resource_source", name, amount, item, ToString(itemType));
}

void ResourceSinkCostCenter(const std::string& name, double amount, const std::string& item,
                            CostCenterSinkType itemType) {
    SendResource("resource_sink", name, amount, item, ToString(itemType));
}

// The ad's own format and network are reported here. The overload below sends the same event and
// keys, so both kinds of ad can be read together.
void AdRevenueCostCenter(const std::string& playMode, int level, const std::string& placement,
                         const AdInfo& adInfo) {
    SendToCostCenter("ad_revenue_sdk", playMode, level,
                     {{"ad_format", adInfo.format},
                      {"value", fmt::format("{}", adInfo.revenue)},
                      {"location", placement},
                      {"ad_network", adInfo.network}});
}

void AdRevenueCostCenter(const std::string& playMode, int level, const AdValue& adValue) {
    SendToCostCenter("ad_revenue_sdk", playMode, level,
                     {{"ad_format", "app_open"},
                      {"value", std::to_string(adValue.value)},
                      {"location", ""},
                      {"ad_network", ""}});
}

} // namespace vex::TrackingManager
