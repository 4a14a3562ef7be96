/*
 * Binds the lucky wheels to their keys, level by level: the config lists wheels, a wheel its
 * slots, a slot its troops.
 */
#include "game/config/LuckySpinConfig.h"

#include "engine/core/Fields.h"

namespace vex {

void LuckySpinTroopReward::Describe(Fields& fields) {
    // This `Describe` hides the base one, so the four ratios must be passed on explicitly; left at
    // 0 they would make each draw `Common`.
    RarityRatios::Describe(fields);
    fields("level", level);
    fields("isRandomLevel", isRandomLevel);
}

void LuckySpinRewardData::Describe(Fields& fields) {
    fields("weight", weight);
    fields("gold", gold);
    fields("diamond", diamond);
    fields("troopRewards", troopRewards);
}

void LuckySpinData::Describe(Fields& fields) {
    fields("index", index);
    fields("levelUnlock", levelUnlock);
    fields("spinElements", spinElements);
}

void LuckySpinConfig::Describe(Fields& fields) {
    fields("luckySpinData", luckySpinData);
}

} // namespace vex
