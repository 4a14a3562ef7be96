/*
 * Checks the daily gifts, the idle mine's seam and the mission pass with small inputs whose
 * results can be worked out by hand. A last test walks the shipped reward tables and holds them to
 * what the screens are able to show.
 */
#include "game/home/mine/IdleMine.h"
#include "game/popups/daily/DailyGifts.h"
#include "game/popups/idle/IdleSeam.h"
#include "game/popups/mission/PassRules.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace vex {
namespace {

using testing::ElementsAre;

using GiftRulesTest = GameTest;

/// A letter for each day: passed, current, next or void.
std::string Week(int attendanceDay, bool checkedIn) {
    std::string letters;
    for (int day = 0; day < 7; ++day)
        letters += ToString(DailyGifts::StateOf(day, attendanceDay, checkedIn)).front();
    return letters;
}

IdleSeam SeamLeftFor(double seconds, int perHour) {
    // Negative seconds put the last collection into the future, as after a clock that was set
    // back.
    IdleMine::SetLastCollected(IdleMine::kGoldKey, DateTime::Now().AddSeconds(-seconds));
    return {IdleMine::kGoldKey, perHour};
}

TEST_F(GiftRulesTest, TheWeekMarksTodayAndTomorrow) {
    EXPECT_EQ(Week(0, false), "CNVVVVV");
    // Once the player has checked in, the attendance day already points at the following gift. Day
    // 3 is therefore next, not current, and days 0 to 2 are passed.
    EXPECT_EQ(Week(3, true), "PPPNVVV");
    // On the last day nothing is left to be next.
    EXPECT_EQ(Week(6, false), "PPPPPPC");
    EXPECT_EQ(Week(7, true), "PPPPPPP");
}

TEST_F(GiftRulesTest, TheLastDaysSurpriseIsAStrongCommonOrARareTroop) {
    const Reward surprise = DailyGifts::RewardOf(6)->Copy();
    for (int draw = 0; draw < 100; ++draw) {
        const UnitGroupInfo* troop = surprise->randomTroop->Generate(false, false);
        ASSERT_LE(troop->rarity, Rarity::Rare);
        // Commons come at level 3 or 4 and rares at 2 or 3, so the rarer troop starts one level
        // lower.
        const int lowest = troop->rarity == Rarity::Common ? 3 : 2;
        EXPECT_THAT(troop->level, testing::AnyOf(lowest, lowest + 1));
    }
}

// Time counts in whole steps of ten seconds. At 720 an hour a step is worth 2, so 9317 seconds
// make 931 steps and 1862 gold. Eight hours cap it at 5760, where a further step adds nothing, and
// a collection time in the future counts as no time. At 4 an hour the fraction is dropped only
// from the total: 179 steps give 1.98, shown as 1, and step 180 makes it 2.
TEST_F(GiftRulesTest, ASeamYieldsWholeStepsBetweenNothingAndEightHours) {
    const struct {
        double seconds;
        int perHour, opened, stepped;
    } cases[] = {
        {9317, 720, 1862, 1864},  {-7200, 720, 0, 2}, {28795, 720, 5758, 5760},
        {90000, 720, 5760, 5760}, {1795, 4, 1, 2},
    };
    for (const auto& c : cases) {
        IdleSeam seam = SeamLeftFor(c.seconds, c.perHour);
        EXPECT_EQ(seam.Amount(), c.opened) << c.seconds;
        seam.Step();
        EXPECT_EQ(seam.Amount(), c.stepped) << c.seconds;
    }
}

TEST_F(GiftRulesTest, APassClaimSumsMoneyAndStopsAtTheLastRow) {
    const ListRewardMissionConfig track{{
        {{.gold = 100}},
        {{.gold = 5000}},
        {{.diamond = 10}, 2},
        {{.randomTroop = RandomTroop{{1}}}, 2},
        {{.gold = 200}},
    }};
    // Row 2 is already claimed, the empty entry claims nothing, and level 20 stops at row 5. The
    // gold of rows 1 and 5 adds up to 300 and the 10 diamonds count twice, while the two troops
    // stay separate rewards ahead of the money.
    const PassHaul haul = OpenPassRewards(track, {"", "2"}, 20);
    EXPECT_THAT(haul.levels, ElementsAre(1, 3, 4, 5));
    ASSERT_EQ(haul.rewards.size(), 4u);
    EXPECT_NE(haul.rewards[0], haul.rewards[1]) << "each troop is drawn on its own";
    EXPECT_EQ(haul.rewards[2]->gold, 300);
    EXPECT_EQ(haul.rewards[3]->diamond, 20);
    EXPECT_THAT(OpenPassRewards(track, {}, 1).levels, ElementsAre(1));
}

/// What a pass row shows is what it pays, the mine's popup is never empty, and every mystery
/// chest has a best reward to show.
TEST_F(GiftRulesTest, TheShippedRewardsShowWhatTheyPay) {
    for (const auto* track :
         {&MainModel::listMissionRewardFreeConfig, &MainModel::listMissionRewardPremiumConfig}) {
        for (const RewardMissionConfig& row : track->listRewardMission) {
            ASSERT_TRUE(row.troop.empty()) << row.troop << " has no picture on the track";
            if (!row.randomTroop) {
                EXPECT_GT(row.gold + row.diamond, 0);
                EXPECT_EQ(row.quantity, 1) << "the label shows one amount";
                continue;
            }
            const RandomTroop& troop = *row.randomTroop;
            const std::vector<float> ratios{troop.commonRatio, troop.rareRatio, troop.epicRatio};
            // Legendary is left out of this list, so a row that gives only legendary troops fails
            // here. Together with the sum of 1 below, a single full ratio forces the others to 0.
            EXPECT_EQ(std::ranges::count(ratios, 1.0f), 1) << "the icon shows one rarity";
            EXPECT_EQ(troop.commonRatio + troop.rareRatio + troop.epicRatio + troop.legendRatio, 1);
            EXPECT_FALSE(troop.isRandomLevel);
        }
    }

    const IdleRewardConfg& mine = MainModel::idleRewardConfig;
    // 360 an hour is exactly 1 for ten seconds; 359 would give 0.997, which is cut to 0.
    EXPECT_GE(mine.gold, 360) << "less pays nothing for a step of ten seconds";
    EXPECT_LT(mine.goldDisplayAnimFull, mine.goldDisplayAnimMax);

    ASSERT_FALSE(MainModel::listChestConfig.chestConfigs.empty());
    for (const ChestConfig& chest : MainModel::listChestConfig.chestConfigs)
        EXPECT_FALSE(chest.bestReward.randomTroop) << chest.id << " would show no best reward";
}

} // namespace
} // namespace vex
