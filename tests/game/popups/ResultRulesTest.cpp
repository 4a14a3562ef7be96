/*
 * Pins the arithmetic behind the result screens: the gold for levels and bosses, the width of
 * reward grids, where a troop's card flies and the level of a chest's troop. The cases include
 * sums that would overflow an int and a boss without health.
 */
#include "game/popups/results/ResultRules.h"

#include "game/popups/chest/PopupChestLevelProgressOpen.h"
#include "game/popups/reward/RewardRules.h"
#include "support/GameTest.h"

#include <climits>

namespace vex {
namespace {

using ResultRulesTest = GameTest;

TEST_F(ResultRulesTest, LevelsPayForTheirEnemies) {
    // Each enemy adds 10 gold, so 500 + 12 * 10 = 620, and the last argument multiplies the whole
    // sum.
    EXPECT_EQ(VictoryGold(500, 12, 1), 620);
    EXPECT_EQ(VictoryGold(500, 12, 2), 1240);
    // The sum passes INT_MAX before it is doubled, and the result stays at INT_MAX instead of
    // wrapping.
    EXPECT_EQ(VictoryGold(INT_MAX - 5, 12, 2), INT_MAX);
    // A defeat pays 33% of the gold plus 10 for each enemy: 330 + 40.
    EXPECT_EQ(DefeatGold(1000, 4), 370);
    EXPECT_EQ(DefeatGold(0, 4), 40);
}

TEST_F(ResultRulesTest, BossesPayForWholePercents) {
    // The boss fell from 800 to 545 of 1000, which is 25.5% and counts as 26, so 26 * 50 is added
    // to 2000.
    EXPECT_EQ(BossGold({1000, 800, 545}, 2000, 50, 1), 3300);
    // A full health of 0 counts as no damage, and the base is still doubled.
    EXPECT_EQ(BossGold({0, 800, 545}, 2000, 50, 2), 4000);
    EXPECT_EQ((BossDamage{INT_MAX, INT_MAX, 0}.PercentTaken()), 100);
}

TEST_F(ResultRulesTest, RewardGridsWidenWithTheirLength) {
    EXPECT_EQ(RewardColumns(1), 5);
    EXPECT_EQ(RewardColumns(12), 6);
    EXPECT_EQ(RewardColumns(30), 9);
}

TEST_F(ResultRulesTest, ACardFliesToItsTroopOrToTheBarrack) {
    const UnitGroupInfo* orc = Troop("Orc-1");
    MainModel::activeSlots = {"0", "1", "2"};
    MainModel::campData.assign(15, nullptr);
    EXPECT_EQ(FindCardDestination(orc), std::nullopt);
    MainModel::campData[1] = orc;
    EXPECT_EQ(FindCardDestination(orc), 1);
    // The same class at another level is no match.
    EXPECT_EQ(FindCardDestination(Troop("Orc-2")), std::nullopt);
    MainModel::campData[0] = MainModel::campData[2] = orc;
    EXPECT_EQ(FindCardDestination(orc), kToBarrack);
}

TEST_F(ResultRulesTest, AChestsTroopLagsTwoLevelsBehindTheBest) {
    MainModel::unitsUnlocked = {{"Archer", 3}, {"Ninja", 4}, {"Orc", 7}};
    using enum UnitClass;
    // Orc 7 gives 5, but Archer 3 gives 1, and a class that the player lacks gives 1 too, so the
    // level never falls below 1.
    for (const auto& [unitClass, level] : {std::pair{Witch, 1}, {Archer, 1}, {Ninja, 2}, {Orc, 5}})
        EXPECT_EQ(PopupChestLevelProgressOpen::GetUnitLevel(unitClass), level);
}

} // namespace
} // namespace vex
