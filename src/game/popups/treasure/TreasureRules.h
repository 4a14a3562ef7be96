#pragma once

#include "game/state/rewards/RewardConfig.h"

/// What one visit to the treasure holds.
namespace vex::TreasureRules {

/// A rare troop of level 2, of a class that the player owns if there is one.
const UnitGroupInfo* DrawBestPrize();
/// The nine chests' prizes, shuffled: six of gold, two of diamonds and the best prize.
RewardList RandomRewardsToChests(const UnitGroupInfo* bestPrize);

} // namespace vex::TreasureRules
