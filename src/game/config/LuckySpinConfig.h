#pragma once

#include "game/config/RarityRatios.h"

namespace vex {

/// One random troop of a wheel's slot.
struct LuckySpinTroopReward : RarityRatios {
    int level = 1;
    /// Whether the level follows the player's own troops of the drawn class.
    bool isRandomLevel = false;

    void Describe(Fields& fields);
};

/// One slot of a wheel. It pays its gold, or else its diamonds, or else its troops.
struct LuckySpinRewardData {
    int weight = 0;
    int gold = 0;
    int diamond = 0;
    std::vector<LuckySpinTroopReward> troopRewards;

    void Describe(Fields& fields);
};

/// One wheel.
struct LuckySpinData {
    int index = 0;
    int levelUnlock = 0;
    std::vector<LuckySpinRewardData> spinElements;

    void Describe(Fields& fields);
};

struct LuckySpinConfig {
    /// The common, the rare and the epic wheel.
    std::vector<LuckySpinData> luckySpinData;

    void Describe(Fields& fields);
};

} // namespace vex
