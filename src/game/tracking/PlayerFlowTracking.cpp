/*
 * Keeps one optional record that TrackingLose opens, the actions in between add to, and a play or
 * a retry reports and closes. With no record open, the other calls fall through, so a play without
 * a loss before it reports nothing.
 */
#include "game/tracking/PlayerFlowTracking.h"

#include "engine/core/RunValue.h"
#include "engine/core/Text.h"
#include "game/tracking/TrackingManager.h"

#include <algorithm>
#include <array>

namespace vex::PlayerFlowTracking {
namespace {

VEX_ENUM(ActionFlow, lose, gacha, barrack, changeinfo, watch_ads, retry, play);

struct FlowRecord {
    int level = 0;
    std::optional<ActionFlow> action;
    std::vector<std::string> placements;
};

std::optional<FlowRecord>& record = RunValue();

// The position in the array is the strength: changeinfo is 0 and watch_ads is 3. An action missing
// from the array would get 4 and beat them all.
auto StrengthOf(ActionFlow action) {
    using enum ActionFlow;
    static constexpr std::array weakestFirst{changeinfo, barrack, gacha, watch_ads};
    return std::ranges::find(weakestFirst, action) - weakestFirst.begin();
}

void Note(ActionFlow action) {
    // A gacha after a barrack replaces it, but a barrack after a gacha changes nothing.
    if (record && (!record->action || StrengthOf(action) > StrengthOf(*record->action)))
        record->action = action;
}

std::string FlowThrough(ActionFlow action) {
    return Join({ToString(ActionFlow::lose), ToString(action), ToString(ActionFlow::play)}, "|");
}

} // namespace

void TrackingLose(int level) {
    // A second loss replaces the whole record, dropping its action and placements.
    record.emplace().level = level;
}

void TrackingWatchAds(const std::string& location) {
    if (record)
        record->placements.push_back(location);
    Note(ActionFlow::watch_ads);
}

void TrackingGacha() {
    Note(ActionFlow::gacha);
}

void TrackingBarrack() {
    Note(ActionFlow::barrack);
}

void TrackingChangeInfo() {
    Note(ActionFlow::changeinfo);
}

void TrackingPlay() {
    if (!record)
        return;
    const std::string flow = record->action ? FlowThrough(*record->action) : "undefined";
    TrackingManager::TrackingPlayerFlow(record->level, flow, Join(record->placements, "|"));
    Reset();
}

void TrackingRetry() {
    if (!record)
        return;
    // A retry reports itself as the action and leaves out whatever was noted before.
    TrackingManager::TrackingPlayerFlow(record->level, FlowThrough(ActionFlow::retry), "");
    Reset();
}

void Reset() {
    record.reset();
}

} // namespace vex::PlayerFlowTracking
