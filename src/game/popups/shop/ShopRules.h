#pragma once

#include "game/config/RemoteRecords.h"
#include "game/state/rewards/RandomTroop.h"

namespace vex::ShopRules {

/// The free takes a day that each money page advertises. Further ones are still granted.
inline constexpr int kFreeTakes = 3;

/// "2/3" after one take; it stops at 0.
std::string FreeTakesText(int taken);
/// Whole seconds left of a sale that had `secondsAtStart` left when the game started.
int SaleSecondsLeft(int secondsAtStart, double secondsRunning);
/// The time of day that a span stands for: "07 : 05 : 09".
std::string RefreshTimeText(int seconds);
/// What a special chest of that grade draws.
RandomTroop ChestTroop(const RateConfig& rates, bool isAdept);

/// Whether today's first diamond take of that item is still there. A later day than any seen so
/// far brings it back; setting the clock back does not.
bool IsFirstTakeOpen(int itemId);
void CloseFirstTake(int itemId);

} // namespace vex::ShopRules
