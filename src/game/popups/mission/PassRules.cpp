/*
 * Works out what a claim would pay without changing any state. It walks the levels in order, adds
 * up the money and lists everything else, and leaves recording and granting to the caller.
 */
#include "game/popups/mission/PassRules.h"

#include "engine/core/Numbers.h"

namespace vex {

PassHaul OpenPassRewards(const ListRewardMissionConfig& track, const NumberList& received,
                         int missionLevel) {
    PassHaul haul;
    int gold = 0;
    int diamond = 0;
    // Levels count from 1 and rows from 0. The `min` stops at the end of the track: level 35 on 30
    // rows goes no further than 30.
    for (int level = 1; level <= std::min(missionLevel, Count(track.listRewardMission)); ++level) {
        if (HoldsNumber(received, level))
            continue;
        haul.levels.push_back(level);
        const RewardMissionConfig& row = track.listRewardMission[level - 1];
        // A row pays once per copy: 50 diamonds with a quantity of 3 add 150. The sums stop at
        // their limit instead of overflowing.
        for (int copy = 0; copy < row.quantity; ++copy) {
            if (row.Type() == RewardType::Gold)
                gold = SaturatingAdd(gold, row.gold);
            else if (row.Type() == RewardType::Diamond)
                diamond = SaturatingAdd(diamond, row.diamond);
            else
                haul.rewards.push_back(row.Copy());
        }
    }
    if (gold > 0)
        haul.rewards.push_back(RewardConfig::OfGold(gold));
    if (diamond > 0)
        haul.rewards.push_back(RewardConfig::OfDiamond(diamond));
    return haul;
}

} // namespace vex
