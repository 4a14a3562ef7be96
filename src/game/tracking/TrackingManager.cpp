/*
 * Builds the events in capitals and hands them to both services. Public senders only choose a name
 * and parameters; the helpers add the common parameters, and turn the values into texts for
 * attribution alone. Send carries one event to both services, SendNumbered puts a number into the
 * name, and SendPair reports one moment under two names.
 */
#include "game/tracking/TrackingManager.h"

#include "engine/core/Log.h"
#include "game/state/MainModel.h"
#include "game/state/MissionManager.h"
#include "services/AnalyticsService.h"
#include "services/AttributionService.h"

namespace vex::TrackingManager {
namespace {

// Takes its parameters by value, so each service gets its own extended copy and the common pair is
// never added twice to the same list.
EventParameters WithCommon(EventParameters parameters) {
    parameters.emplace_back(PARAM_DAILY_INDEX, std::to_string(MainModel::DailyIndex()));
    parameters.emplace_back(PARAM_LOGIN_INDEX, std::to_string(MissionManager::loginIndex));
    return parameters;
}

void SendToAnalytics(const std::string& name, const EventParameters& own = {}) {
    AnalyticsService::Get().LogEvent(name, WithCommon(own));
}

void SendToAttribution(const std::string& name, const EventParameters& own = {}) {
    AttributionService::Get().SendEvent(name, AsTexts(WithCommon(own)));
}

void Send(const std::string& name, const EventParameters& own = {}) {
    SendToAnalytics(name, own);
    SendToAttribution(name, own);
}

void SendNumbered(const std::string& prefix, int number) {
    Send(prefix + std::to_string(number));
}

// Both names reach analytics before either reaches attribution, an order that two calls of Send
// would not keep.
void SendPair(const std::string& first, const std::string& second) {
    SendToAnalytics(first);
    SendToAnalytics(second);
    SendToAttribution(first);
    SendToAttribution(second);
}

} // namespace

void PlainEvent::operator()() const {
    Send(name);
}

void StartLevel(int level) {
    // The power is read at the time of the call and sent as text, while the level goes to
    // analytics as a number.
    const std::string power = fmt::format("{}", MainModel::GetCurrentFormationPower());
    Send("LEVEL_START", {{"game_level", level}, {"game_level_g", power}});
}

void StartLevelXX(int level) {
    SendNumbered("LEVEL_START_", level);
}

void CompleteLevel(int level) {
    Send("LEVEL_COMPLETE", {{"game_level", level}});
}

void CompleteLevelXX(int level) {
    SendNumbered("LEVEL_COMPLETE_", level);
}

void PassMissionLevel(int level) {
    SendNumbered("MISSION_PASS_LEVEL_", level);
}

void TrackingPlayerFlow(int level, const std::string& flow, const std::string& detail) {
    Log::Info("player flow: {} -- {} -- {}", level, flow, detail);
    Send("PLAYER_FLOW",
         {{"game_level", std::to_string(level)}, {"flow", flow}, {"detail", detail}});
}

void BuyUnitPack(const std::string& type) {
    // Shares its second name with WatchAdsGetFreeUnitPack, so "OPEN_UNIT_PACK_RARE" counts rare
    // packs opened by either route.
    SendPair("BUY_UNIT_PACK_" + type, "OPEN_UNIT_PACK_" + type);
}

void BuyGold(int id) {
    SendNumbered("BUY_COIN_", id);
}

void BuyDiamond(int id) {
    SendNumbered("BUY_GEM_", id);
}

void WatchAdsGetFreeUnitPack(const std::string& type) {
    SendPair("WATCH_AD_GET_FREE_PACK_" + type, "OPEN_UNIT_PACK_" + type);
}

void WatchAdsOpenMysteryChest(const std::string& id) {
    // Only the first name carries the id; the second counts openings across all chests.
    SendPair("DETAIL_AD_OPEN_MYSTERY_CHEST_" + id, "WATCH_AD_OPEN_MYSTERY_CHEST");
}

void WatchAdsOpenMysteryChestAppOpen(const std::string& id) {
    SendPair("DETAIL_AD_OPEN_MYSTERY_CHEST_APP_OPEN_" + id, "WATCH_AD_OPEN_MYSTERY_CHEST_APP_OPEN");
}

void WatchAdsGetFlashTroop(int id) {
    Send("WATCH_AD_GET_FLASH_TROOP", {{"id", id}});
}

void ShowInters(const std::string& eventName) {
    Send(eventName);
}

void ShowIntersFailLevel(int level) {
    Send("INTERSTITIAL_FAIL_LEVEL", {{"value", level}});
}

void Impression9Chest() {
    SendToAnalytics("IMPRESSION_9_CHEST");
    // The attribution reports know this event by its trailing blank.
    SendToAttribution("IMPRESSION_9_CHEST ");
}

} // namespace vex::TrackingManager
