/*
 * Pins down the arithmetic of army building with small numbers that can be checked by hand: level
 * sums, role placement, the draw of troops for a share of power, whole generated armies, the
 * reference power and the records. The calls go straight to the rule functions, with no scene
 * loaded. The generator tests start from one shared order and change single fields of it. Random
 * armies are checked by bounds over many seeds, and the rest by exact results.
 */
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/battle/rules/ArmyGenerator.h"
#include "game/battle/rules/ArmyMatch.h"
#include "game/battle/rules/ArmyPower.h"
#include "game/battle/rules/ArmyRecords.h"
#include "game/battle/rules/ArmyStats.h"
#include "game/state/TroopPower.h"
#include "support/GameTest.h"

#include <set>

namespace vex {
namespace {

using testing::ElementsAre;

class ArmyRulesTest : public GameTest {
protected:
    /// The first letter of each slot's class, and a dot for an empty slot.
    static std::string Initials(const TroopList& grid) {
        std::string text;
        for (const UnitGroupInfo* troop : grid)
            text += troop ? ToString(troop->unitClass).front() : '.';
        return text;
    }

    // Count takes in the empty slots too, so the null entries are subtracted to leave the real
    // troops.
    static int TroopsIn(const TroopList& grid) {
        return Count(grid) - static_cast<int>(std::ranges::count(grid, nullptr));
    }

    // Baseline for the draw and generator tests. gtest builds a new fixture for each test, so a
    // test may change the order freely, but later calls in the same test see the change.
    ArmyOrder order{.power = 60,
                    .ratios = {40, 30, 20, 10},
                    .specialUnit = "",
                    .unlocked = {{"IronGuard", 1}, {"SwordMan", 1}, {"Archer", 1}},
                    .activeSlots = 9};
};

TEST_F(ArmyRulesTest, TalliesTroopsByClassAndLevel) {
    ArmyStats stats;
    EXPECT_EQ(stats.StatsLevel(), "");
    stats.AddTroop(UnitClass::Archer, 3);
    stats.AddTroop(UnitClass::Archer, 1);
    stats.AddTroop(UnitClass::Null, 1);
    stats.AddTroop(UnitClass::Orc, 3);
    // The sum agrees with a troop of level n weighing 2^n: 8 + 2 + 8 = 18. The Null entry adds
    // nothing here or to the level tally below, although it was given level 1.
    EXPECT_EQ(stats.CountSum(), 18);
    EXPECT_EQ(stats.StatsLevel(), "lv3-2,lv1-1");
    EXPECT_EQ(stats.TroopStats().at(UnitClass::Archer).highestLevel, 3);
}

TEST_F(ArmyRulesTest, MatchesOpenGroupsToThePlayersLevelSum) {
    EXPECT_THAT(MatchLevels(100, 0, 3), ElementsAre(5, 5, 5));
    EXPECT_THAT(MatchLevels(100, 60, 2), ElementsAre(4, 4));
    EXPECT_THAT(MatchLevels(50, 0, 1), ElementsAre(5));
    // The expected levels are the ones whose weights of 2^n fit the open sum, spread evenly with
    // the higher levels first: 4 + 4 + 2 = 10. Level 0 stands for a group that gets nothing, as
    // when 2 is enough for one group of three.
    EXPECT_THAT(MatchLevels(10, 0, 3), ElementsAre(2, 2, 1));
    EXPECT_THAT(MatchLevels(2, 0, 3), ElementsAre(1, 0, 0));
    EXPECT_THAT(MatchLevels(61, 60, 2), ElementsAre(0, 0));
    EXPECT_THAT(MatchLevels(-4, 0, 2), ElementsAre(0, 0));
    EXPECT_EQ(MatchLevels(15360, 0, 15), std::vector(15, 10));

    // The rough variant may leave a rest: 32 + 32 + 2 = 66 of 72. When the sum is too small it
    // returns an empty list, not a list of zeros.
    EXPECT_THAT(MatchLevelsRoughly(72, 0, 3), ElementsAre(5, 5, 1));
    EXPECT_THAT(MatchLevelsRoughly(6, 0, 3), ElementsAre());
}

TEST_F(ArmyRulesTest, PlacesTanksInFrontAndSupportsBehind) {
    const auto place = [](int tanks, int dealers) {
        return Initials(
            PlaceRoles({TroopList(tanks, Troop("Orc-1")), TroopList(dealers, Troop("SwordMan-1")),
                        TroopList(1, Troop("Witch-1")), TroopList(1, Troop("Angel-1"))}));
    };
    EXPECT_EQ(place(2, 1), "OOS.WA.........");
    EXPECT_EQ(place(3, 2), "OOO..SSWA......");
    // Seven tanks, six dealers and the two others fill all 15 slots, so no gap can remain between
    // the roles as it does in the smaller armies.
    EXPECT_EQ(place(7, 6), "OOOOOOOSSSSSSWA");
}

TEST_F(ArmyRulesTest, DrawsTheHighestLevelBelowEachTroopsShare) {
    // A common troop's power is 0.75, 1.125 and 1.6875 at levels 1 to 3.
    EXPECT_EQ(GetListUnitWithQuantity(order, kDps, 3.375f, 2), TroopList(2, Troop("SwordMan-2")));
    // A share of 1.6 / 4 = 0.4 buys nothing, so fewer troops come back: 1.6 / 2 = 0.8 is the first
    // share above 0.75. The share must be strictly greater, which is why exactly 0.75 yields an
    // empty list.
    EXPECT_EQ(GetListUnitWithQuantity(order, kDps, 1.6f, 4), TroopList(2, Troop("SwordMan-1")));
    EXPECT_THAT(GetListUnitWithQuantity(order, kDps, 0.75f, 3), ElementsAre());

    order.specialUnit = "Ninja";
    // The special unit comes although it is not among the unlocked classes and the same power
    // bought no common troop. It joins the damage dealers only; the tank draw is unaffected.
    EXPECT_THAT(GetListUnitWithQuantity(order, kDps, 0.75f, 3), ElementsAre(Troop("Ninja-1")));
    EXPECT_THAT(GetListUnitWithQuantity(order, kTank, 1, 1), ElementsAre(Troop("IronGuard-1")));
}

TEST_F(ArmyRulesTest, GeneratedArmiesFitTheCampUseItsClassesAndSpendMostOfThePower) {
    for (const int slots : {9, 12, 15}) {
        order.activeSlots = slots;
        std::set<int> sizes;
        for (int seed = 0; seed < 60; ++seed) {
            Random::Seed(seed);
            const TroopList army = GenerateArmy(order);
            sizes.insert(TroopsIn(army));
            EXPECT_EQ(Initials(army).find_first_not_of("ISA."), std::string::npos);
            // The leftover of the role that is drawn again counts twice, so it may overspend.
            EXPECT_NEAR(PowerOf(army), order.power, order.power * 0.3f) << "seed " << seed;
            // The same seed must give the same army, so the generator may draw its chance from
            // nothing but Random.
            Random::Seed(seed);
            EXPECT_EQ(GenerateArmy(order), army);
        }
        // The set is sorted, so its ends are the smallest and the largest army over the 60 seeds.
        EXPECT_GE(*sizes.begin(), 4);
        EXPECT_THAT(*sizes.rbegin(), testing::AllOf(testing::Le(slots), testing::Ge(slots - 2)));
    }
}

TEST_F(ArmyRulesTest, TrimsToTheCampAndMayComeOutEmpty) {
    // These ratios ask for four times the power, more troops than nine slots can hold.
    order.ratios = {200, 200, 0, 0};
    EXPECT_EQ(TroopsIn(GenerateArmy(order)), 9);
    order.power = 0.1f;
    EXPECT_EQ(TroopsIn(GenerateArmy(order)), 0);
    order.power = 60;
    order.unlocked = {};
    EXPECT_EQ(TroopsIn(GenerateArmy(order)), 0);
}

TEST_F(ArmyRulesTest, TheReferencePowerMovesOnceEveryTenLevels) {
    EXPECT_FLOAT_EQ(UpdateReferencePower(15, 100), 90) << "a save that skipped level 11";
    // The reference is kept in the model between calls, so the order of the lines below matters.
    // Level 20 still belongs to the ten levels begun at 11 and moves nothing. Level 21 moves 20 to
    // 30, and a second call there changes nothing, even with a power of 500.
    MainModel::newPlayerPowerTemp = 20;
    EXPECT_FLOAT_EQ(UpdateReferencePower(11, 10), 20);
    EXPECT_FLOAT_EQ(UpdateReferencePower(20, 500), 20);
    EXPECT_FLOAT_EQ(UpdateReferencePower(21, 70), 30);
    EXPECT_FLOAT_EQ(UpdateReferencePower(21, 500), 30);
}

TEST_F(ArmyRulesTest, AnUnusableRecordCountsAsAbsentAndIsReplaced) {
    const TroopList army{Troop("Orc-2"), nullptr};
    // The unusable records are an empty one, an unknown name, a level above 10, a boss, and 16
    // entries for a grid of 15 slots.
    for (const CountList& broken : {CountList{}, CountList{{"Dragon", 1}}, CountList{{"Orc", 11}},
                                    CountList{{"Thor", 1}}, CountList(16, {"Orc", 1})}) {
        ArmiesByLevel records{{7, broken}};
        EXPECT_EQ(FindRecordedArmy(records, 7), std::nullopt);
        RecordArmy(records, 7, army);
        // The new record takes the place of the broken one under the same level, and an empty slot
        // is written as Null so that the later slots keep their positions.
        EXPECT_EQ(records, (ArmiesByLevel{{7, {{"Orc", 2}, {"Null", 1}}}}));
        EXPECT_EQ(FindRecordedArmy(records, 7), army);
    }
}

} // namespace
} // namespace vex
