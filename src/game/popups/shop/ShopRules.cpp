/*
 * Holds the shop's small calculations, most of them plain functions of their arguments. The daily
 * diamond take is the exception: it keeps two stored entries per item, a day and a flag, which
 * IsFirstTakeOpen and CloseFirstTake share.
 */
#include "game/popups/shop/ShopRules.h"

#include "engine/core/Numbers.h"
#include "engine/storage/Store.h"
#include "game/state/save/StoredTime.h"

#include <cmath>
#include <fmt/core.h>

namespace vex::ShopRules {

namespace {

/// For each rarity, the chances of level 1, 2 and so on.
using LevelChances = std::vector<std::vector<float>>;

// Rows run common, rare, epic, legendary. The first row gives a novice common troop level 2 at 85%
// and level 3 at 15%, and never level 1.
const LevelChances kNoviceLevels = {{0, 0.85f, 0.15f}, {0.85f, 0.15f}, {0.9f, 0.1f}, {1}};
const LevelChances kAdeptLevels = {{0, 0, 0.2f, 0.8f}, {0, 0.3f, 0.7f}, {0.5f, 0.5f}, {1}};

// The cast comes before the division, so 15 gives 0.15 and not an integer 0.
float Ratio(int percent) {
    return static_cast<float>(percent) / 100;
}

std::string FirstTakeKey(int itemId) {
    return fmt::format("is-free-first-time-in-day-{}", itemId);
}

} // namespace

std::string FreeTakesText(int taken) {
    return fmt::format("{}/{}", kFreeTakes - std::clamp(taken, 0, kFreeTakes), kFreeTakes);
}

// Turns negative once the sale has run out: 60 seconds at the start and 75 running give -15.
int SaleSecondsLeft(int secondsAtStart, double secondsRunning) {
    return Truncate(secondsAtStart - std::nearbyint(secondsRunning));
}

// Hours wrap at 24, so 90000 seconds, which is 25 hours, reads "01 : 00 : 00".
std::string RefreshTimeText(int seconds) {
    return fmt::format("{:02} : {:02} : {:02}", seconds / 3600 % 24, seconds / 60 % 60,
                       seconds % 60);
}

RandomTroop ChestTroop(const RateConfig& rates, bool isAdept) {
    RandomTroop troop;
    troop.commonRatio = Ratio(rates.common);
    troop.rareRatio = Ratio(rates.rare);
    troop.epicRatio = Ratio(rates.epic);
    troop.legendRatio = Ratio(rates.legendary);
    troop.isRandomLevel = true;
    troop.levelProbs = isAdept ? kAdeptLevels : kNoviceLevels;
    return troop;
}

// Asking also writes: the first call on a later day stores that day and sets the flag back to 1. A
// take must therefore be closed after the day's first call, or that call would open it again.
bool IsFirstTakeOpen(int itemId) {
    const std::string dayKey = fmt::format("free-first-time-in-day-{}", itemId);
    const DateTime now = DateTime::Now();
    if (now.Date() > StoredTime::Load(dayKey).value_or(DateTime()).Date()) {
        StoredTime::Save(dayKey, now);
        Store::SetInt(FirstTakeKey(itemId), 1);
    }
    return Store::GetInt(FirstTakeKey(itemId)) == 1;
}

void CloseFirstTake(int itemId) {
    Store::SetInt(FirstTakeKey(itemId), 0);
}

} // namespace vex::ShopRules
