#pragma once

#include "game/config/NumberList.h"
#include "game/state/rewards/RewardTables.h"

namespace vex {

/// What one claim takes from a track of the pass.
struct PassHaul {
    std::vector<int> levels;
    /// Each troop on its own, then all the gold, then all the diamonds.
    RewardList rewards;
};

/// Every reward up to `missionLevel` that is not among the `received` levels.
PassHaul OpenPassRewards(const ListRewardMissionConfig& track, const NumberList& received,
                         int missionLevel);

} // namespace vex
