/*
 * Derives the mine's earnings from the time since a stored collection, so they grow without
 * anything running. `Accrued` does the arithmetic, `Collectable` adds the eight-hour cap, and the
 * animation works from the uncapped amount.
 */
#include "game/home/mine/IdleMine.h"

#include "engine/core/Text.h"
#include "engine/storage/Store.h"
#include "game/state/model/ConfigModel.h"
#include "game/state/save/StoredTime.h"

#include <cmath>

namespace vex::IdleMine {

namespace {

constexpr char kVisitKey[] = "idle-reward-last-time-open-popup";
constexpr int kQuietSeconds = 30 * 60;
constexpr int kReminderGold = 5000;

} // namespace

DateTime LastCollected(const char* key) {
    return StoredTime::Load(key).value_or(DateTime::Now());
}

void SetLastCollected(const char* key, DateTime time) {
    StoredTime::Save(key, time);
}

// Only whole steps pay: at 3600 an hour, 25 seconds make two steps and give 20. A negative time,
// as after the clock is set back, gives 0.
double Accrued(int perHour, double seconds) {
    const double steps = std::floor(std::max(seconds, 0.0) / kStepSeconds);
    return perHour * steps * kStepSeconds / 3600;
}

double Collectable(int perHour, DateTime lastCollected) {
    const double seconds = DateTime::Now().SecondsSince(lastCollected);
    return Accrued(perHour, std::min<double>(seconds, kMaxSeconds));
}

std::string GetDataAnim() {
    const IdleRewardConfg& config = ConfigModel::idleRewardConfig;
    const DateTime last = LastCollected(kGoldKey);
    // Without a stored time `last` is now; writing it back fixes that start, or each call would
    // begin again at zero.
    SetLastCollected(kGoldKey, last);
    const double gold = Accrued(config.gold, DateTime::Now().SecondsSince(last));
    if (gold < config.goldDisplayAnimFull)
        return "idle";
    return gold < config.goldDisplayAnimMax ? "idle_full" : "idle_max";
}

void RecordVisit() {
    Store::SetString(kVisitKey, DateTime::Now().ToString());
}

bool NeedsReminder() {
    const DateTime visit = DateTime::Parse(Store::GetString(kVisitKey)).value_or(DateTime());
    // The cap applies here, so a rate below 625 an hour never reaches the 5000 gold.
    return visit.AddSeconds(kQuietSeconds) <= DateTime::Now() &&
           Collectable(ConfigModel::idleRewardConfig.gold, LastCollected(kGoldKey)) >=
               kReminderGold;
}

} // namespace vex::IdleMine
