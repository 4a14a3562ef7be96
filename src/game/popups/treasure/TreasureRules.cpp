/*
 * Draws the best prize of a visit and mixes it with random gold and diamonds into one list, a
 * prize for each chest.
 */
#include "game/popups/treasure/TreasureRules.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"

namespace vex::TreasureRules {

namespace {

constexpr int kGoldChests = 6;
constexpr int kDiamondChests = 2;

} // namespace

const UnitGroupInfo* DrawBestPrize() {
    RandomTroop prize;
    prize.rareRatio = 1;
    prize.level = 2;
    return prize.Generate(false, true);
}

RewardList RandomRewardsToChests(const UnitGroupInfo* bestPrize) {
    RewardList prizes{RewardConfig::OfTroop(bestPrize)};
    // Range leaves out its upper bound, as the shuffle below needs to stay inside the list, so
    // gold comes as 100 to 500 and diamonds as 5 to 10.
    for (int i = 0; i < kGoldChests; ++i)
        prizes.push_back(RewardConfig::OfGold(100 * Random::Range(1, 6)));
    for (int i = 0; i < kDiamondChests; ++i)
        prizes.push_back(RewardConfig::OfDiamond(Random::Range(5, 11)));
    for (int chest = 0; chest < Count(prizes); ++chest)
        std::swap(prizes[chest], prizes[Random::Range(chest, Count(prizes))]);
    return prizes;
}

} // namespace vex::TreasureRules
