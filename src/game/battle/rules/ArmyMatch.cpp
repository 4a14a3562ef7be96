/*
 * Both matchers take the room that the fixed troops leave below the player's sum, divide it among
 * the open groups and turn the quotient into a level. They differ in what happens when that level
 * no longer fits.
 */
#include "game/battle/rules/ArmyMatch.h"

#include "game/config/GameConstant.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vex {

namespace {

using GameConstant::MAX_UNIT_LEVEL;

std::int64_t WorthOf(int level) {
    return std::int64_t{1} << level;
}

/// The level whose worth is nearest to `sum` on a scale of doublings.
int NearestLevel(std::int64_t sum) {
    // Rounds the exponent, not the sum: 5 has a log of 2.32 and gives level 2, while 6 has 2.58
    // and gives level 3.
    return sum < 1 ? 0 : static_cast<int>(std::nearbyint(std::log2(static_cast<float>(sum))));
}

} // namespace

std::vector<int> MatchLevels(int playerSum, int fixedSum, int openGroups) {
    std::vector<int> levels;
    // Widened before subtracting, so that the difference of two large sums cannot overflow an
    // `int`.
    std::int64_t room = std::int64_t{playerSum} - fixedSum;
    const int share = std::clamp(NearestLevel(room / std::max(openGroups, 1)), 1, MAX_UNIT_LEVEL);
    for (int group = 0; group < openGroups; ++group) {
        int level = share;
        // Lowers the level until it fits in what is left. A room of 20 for 3 groups starts from 20
        // / 3 = 6, so level 3 if the cap allows it: 8 leaves 12, 8 leaves 4, and the last group
        // drops to level 2. With too little room for level 1, the group gets 0.
        while (level > 0 && WorthOf(level) > room)
            --level;
        if (level > 0)
            room -= WorthOf(level);
        levels.push_back(level);
    }
    return levels;
}

std::vector<int> MatchLevelsRoughly(int playerSum, int fixedSum, int openGroups) {
    std::vector<int> levels;
    std::int64_t room = std::int64_t{playerSum} - fixedSum;
    // Past this check the quotient is at least 2, so the level is at least 1 and no group is left
    // empty.
    if (openGroups < 1 || room <= 2 * openGroups)
        return levels;
    int level = std::min(NearestLevel(room / openGroups), MAX_UNIT_LEVEL);
    for (int group = 0; group < openGroups; ++group) {
        levels.push_back(level);
        room -= WorthOf(level);
        // Drops straight to level 1 for the remaining groups instead of searching for a level that
        // fits: a room of 20 for 3 groups gives 3, 3 and 1.
        if (WorthOf(level) > room)
            level = 1;
    }
    return levels;
}

} // namespace vex
