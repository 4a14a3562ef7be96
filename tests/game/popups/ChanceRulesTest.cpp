/*
 * Draws packs, wheel spins and treasure boards from a seeded random source and compares the share
 * of each outcome with its configured chance. The draws read and advance the counters, level and
 * unlock tables in the static MainModel, so a test sets those before it draws. The shipped tables
 * are checked for shape as well, and prices, odds texts and guarantees are checked against fixed
 * numbers.
 */
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "game/popups/recruit/PackRules.h"
#include "game/popups/recruit/RecruitPack.h"
#include "game/popups/spin/SpinRules.h"
#include "game/popups/treasure/TreasureRules.h"
#include "game/state/UnitRarityData.h"
#include "support/GameTest.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace vex {
namespace {

using enum PackType;
using enum Rarity;

// With a pity of 10 this leaves 10,800 ordinary draws and 1,200 sure ones.
constexpr int kDraws = 12000;

/// A share of seeded draws lies within four standard deviations of its chance, so that a chance of
/// one in a hundred that comes twice as often fails as surely as a common one that is off by a
/// tenth.
void ExpectShare(double seen, double draws, double chance) {
    // The tolerance shrinks with the chance: 15% over 10,800 draws may be off by about 1.4 points.
    // At a chance of 0 or 1 it is zero, so a single draw of a rarity listed at 0% fails the test.
    EXPECT_NEAR(seen / draws, chance, 4 * std::sqrt(chance * (1 - chance) / draws))
        << seen << " of " << draws;
}

/// A player past the first pack, at a level that has opened every class.
class ChanceRulesTest : public GameTest {
protected:
    // The first-pack flag has to be cleared, because that pack gives an archer whatever the odds
    // say. The level is set before Update, so that the rarity data is refreshed for level 100.
    ChanceRulesTest() {
        Random::Seed(7);
        MainModel::isFirstTimeOpenUnitPack = false;
        MainModel::level = 100;
        UnitRarityData::Update();
    }

    using Draw = const UnitGroupInfo* (*)(PackType);

    /// Every `pity`th draw has the sure rarity, and the others follow the percentages.
    static void ExpectOdds(Draw draw, PackType type, RarityConfig percent, int pity, Rarity sure) {
        // Sure draws are left out of both counts, as they would push the shares away from the
        // percentages. The pack's open counter must stand at a multiple of `pity` on entry, or
        // `open` runs out of step with the draws. A pity of 0 means that no draw is sure, and
        // testing it first keeps the modulo from dividing by zero.
        std::map<Rarity, double> seen;
        double ordinary = 0;
        for (int open = 1; open <= kDraws; ++open) {
            const Rarity rarity = draw(type)->rarity;
            if (pity > 0 && open % pity == 0) {
                ASSERT_EQ(rarity, sure) << "open " << open;
                continue;
            }
            ++seen[rarity];
            ++ordinary;
        }
        // A rarity that never came is added here with a count of 0, so all four chances are
        // checked.
        ExpectShare(seen[Common], ordinary, percent.common / 100);
        ExpectShare(seen[Rare], ordinary, percent.rare / 100);
        ExpectShare(seen[Epic], ordinary, percent.epic / 100);
        ExpectShare(seen[Legendary], ordinary, percent.legendary / 100);
    }

    /// Whether the bronze open of that number ever gives a common class that the player lacks.
    static bool GivesStrangers(Draw draw, int open) {
        // With Archer as the only owned class, any other common class is a stranger. Each draw
        // advances the bronze counter, so it is put back before every try. Troops of other
        // rarities are passed over, and false means that 100 tries showed no common stranger.
        MainModel::unitsUnlocked = {{"Archer", 1}};
        for (int i = 0; i < 100; ++i) {
            MainModel::nTimeOpenPackBronze = open - 1;
            const UnitGroupInfo* troop = draw(COMMON);
            if (troop->rarity == Common && troop->unitClass != UnitClass::Archer)
                return true;
        }
        return false;
    }
};

TEST_F(ChanceRulesTest, CampPacksFollowTheirOddsAndPityAtEveryChestLevel) {
    RecruitCampConfig& camp = MainModel::recruitCampConfig;
    // These names are references into the live config, so the unlock levels written below are the
    // ones that the draws read.
    const auto& [levels, bronze, silver, gold] = camp;
    const int chests = Count(levels);
    const Draw draw = PackRules::DrawCampTroop;
    // For chest 1 the unlock levels become 0, 1, 102, 103 and so on. The index of a later chest is
    // at least 1, so its level always lies above the player's 100.
    for (int chest = 0; chest < chests; ++chest) {
        SCOPED_TRACE(chest);
        // Only the chests up to this one have opened at the player's level.
        for (int i = 0; i < chests; ++i)
            camp.levelUnlock[i] = i <= chest ? i : MainModel::level + i;
        ASSERT_EQ(PackRules::ChestLevel(), chest);
        // The 12,000 draws at the previous chest level moved these counters on, and a different
        // pity would then start out of step. Bronze is passed a pity of 0 and needs no reset.
        MainModel::nTimeOpenPackSilver = MainModel::nTimeOpenPackGold = 0;
        ExpectOdds(draw, COMMON, bronze.rarityConfig.at(chest), 0, Common);
        ExpectOdds(draw, RARE, silver.rarityConfig.at(chest), silver.pity.at(chest), Epic);
        ExpectOdds(draw, EPIC, gold.rarityConfig.at(chest), gold.pity.at(chest), Legendary);
    }
}

TEST_F(ChanceRulesTest, TheShippedPacksAndWheelsKeepTheirShape) {
    const RecruitCampConfig& camp = MainModel::recruitCampConfig;
    // The silver pack's odds change their wording at the third chest level.
    ASSERT_GE(camp.levelUnlock.size(), 3u);
    EXPECT_EQ(camp.levelUnlock.front(), 0);
    EXPECT_TRUE(std::ranges::is_sorted(camp.levelUnlock));
    for (const auto* chest : {&camp.bronzeChest, &camp.silverChest, &camp.goldChest}) {
        EXPECT_THAT(chest->pity, testing::Each(testing::Gt(0)));
        for (const RecruitCampChestLevelConfig& levels : chest->levelConfig) {
            for (const Rarity rarity : {Common, Rare, Epic, Legendary}) {
                const auto [lowest, highest] = levels.Of(rarity);
                EXPECT_TRUE(1 <= lowest && lowest <= highest &&
                            highest <= GameConstant::MAX_UNIT_LEVEL)
                    << lowest << ".." << highest;
            }
        }
    }
    const ListPricePackConfig& prices = MainModel::listPricePackConfig;
    for (const auto* rows : {&prices.bronzePackConfigs, &prices.silverPackConfigs}) {
        ASSERT_FALSE(rows->empty());
        // Rows start at the first open and rise from there, so every open has a row at or before
        // it.
        EXPECT_EQ(rows->front().nTimeOpen, 1);
        EXPECT_TRUE(std::ranges::is_sorted(*rows, {}, &PackPrice::nTimeOpen));
        EXPECT_TRUE(std::ranges::all_of(*rows, [](const PackPrice& row) { return row.price > 0; }));
    }

    const std::vector<LuckySpinData>& wheels = MainModel::luckySpinConfig.luckySpinData;
    ASSERT_EQ(wheels.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(wheels, {}, &LuckySpinData::levelUnlock));
    for (const LuckySpinData& wheel : wheels) {
        ASSERT_EQ(wheel.spinElements.size(), 6u);
        // A wheel with no weight at all still stops, on slot 5, as WheelAnglesWrap shows; a
        // positive sum makes the weights decide.
        int weights = 0;
        for (const LuckySpinRewardData& slot : wheel.spinElements) {
            weights += slot.weight;
            EXPECT_GT(SpinRules::GetItemAmount(slot), 0);
            for (const LuckySpinTroopReward& troop : slot.troopRewards)
                EXPECT_FLOAT_EQ(
                    troop.commonRatio + troop.rareRatio + troop.epicRatio + troop.legendRatio, 1);
        }
        EXPECT_GT(weights, 0);
    }
}

TEST_F(ChanceRulesTest, QuickPacksFollowTheirOddsAndPityAtFixedLevels) {
    ExpectOdds(PackRules::DrawQuickTroop, COMMON, {85, 15, 0, 0}, 10, Rare);
    ExpectOdds(PackRules::DrawQuickTroop, RARE, {75, 25, 0, 0}, 10, Epic);
    // Twenty draws include two sure ones, so the fixed level is checked for the guaranteed troop
    // too.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(PackRules::DrawQuickTroop(COMMON)->level, 1);
        EXPECT_EQ(PackRules::DrawQuickTroop(RARE)->level, 2);
    }
}

TEST_F(ChanceRulesTest, TheFirstPackOfAllIsAnArcherAndCounts) {
    // The draw clears the flag, so it is set again for the second kind of pack. Both kinds advance
    // the same silver counter, which is why it ends at 2.
    for (const Draw draw : {PackRules::DrawCampTroop, PackRules::DrawQuickTroop}) {
        MainModel::isFirstTimeOpenUnitPack = true;
        EXPECT_EQ(draw(RARE), Troop("Archer-1"));
        EXPECT_FALSE(MainModel::isFirstTimeOpenUnitPack);
    }
    EXPECT_EQ(MainModel::nTimeOpenPackSilver, 2);
}

TEST_F(ChanceRulesTest, SomeOpensKeepToOwnedClasses) {
    // Opens 1 to 3 keep to owned classes in both packs, and the quick pack does so again at 6 and
    // 9. The loop ends at 9 because quick open 10 is the sure rare, which GivesStrangers never
    // counts.
    for (int open = 1; open <= 9; ++open) {
        EXPECT_EQ(GivesStrangers(PackRules::DrawCampTroop, open), open > 3) << open;
        EXPECT_EQ(GivesStrangers(PackRules::DrawQuickTroop, open), open > 3 && open % 3 != 0)
            << open;
    }
}

TEST_F(ChanceRulesTest, OnlyOwnedClassesComeAtTheChestsLevels) {
    MainModel::unitsUnlocked = {{"Archer", 1}};
    // The last entry belongs to the chest of a level 100 player. Its range reaches 12, yet owned
    // troops stop at level 10, and a class the player lacks comes at level 1 whatever the range.
    MainModel::recruitCampConfig.bronzeChest.levelConfig.back().common = {8, 12};
    std::set<int> owned;
    std::set<int> others;
    for (int i = 0; i < 1000; ++i) {
        const UnitGroupInfo* troop = PackRules::DrawCampTroop(COMMON);
        (troop->unitClass == UnitClass::Archer ? owned : others).insert(troop->level);
    }
    EXPECT_EQ(owned, (std::set{8, 9, 10}));
    EXPECT_EQ(others, std::set{1});
}

TEST_F(ChanceRulesTest, PacksTellTheirPriceOddsAndPity) {
    // Each open adds 5 to the price until it reaches 100. The huge count checks the cap: 5 times
    // 2^30 does not fit in a 32-bit int.
    for (const auto& [opens, price] : {std::pair{0, 50}, {1, 55}, {10, 100}, {1 << 30, 100}}) {
        MainModel::nTimeOpenPackGold = opens;
        EXPECT_EQ(PackRules::CampPrice(EPIC), price);
    }
    EXPECT_EQ(PackRules::CampOddsText(EPIC), "72.5% EPIC / 12.5% LEGENDARY");
    MainModel::level = MainModel::recruitCampConfig.levelUnlock[2];
    EXPECT_EQ(PackRules::CampOddsText(RARE), "19% EPIC / 1% LEGENDARY");
    // One level below the third unlock the text names the rare and epic odds instead.
    --MainModel::level;
    EXPECT_EQ(PackRules::CampOddsText(RARE), "50% RARE / 15% EPIC");
    // With a pity of 10, 7 opens leave 3. At 10 opens the guarantee has just been used, so the
    // count starts again at 10 and not at 0.
    for (const auto& [opens, left] : {std::pair{7, 3}, {9, 1}, {10, 10}}) {
        MainModel::nTimeOpenPackSilver = opens;
        EXPECT_EQ(PackRules::OpensUntilGuarantee(RARE), left);
    }
}

TEST_F(ChanceRulesTest, NoPriceTableMakesAPackFree) {
    ListPricePackConfig& prices = MainModel::listPricePackConfig;
    // One open is behind the player, so the next is the second. In the third table that open meets
    // the row with -50, not the one with 300, and a price that is not positive gives way to the
    // default.
    MainModel::nTimeOpenPackBronze = MainModel::nTimeOpenPackSilver = 1;
    using Rows = std::vector<PackPrice>;
    for (const Rows& rows : {Rows{}, Rows{{2, 0}}, Rows{{1, 300}, {2, -50}}, Rows{{1, 0}}}) {
        prices.bronzePackConfigs = prices.silverPackConfigs = rows;
        EXPECT_EQ(PackRules::CampPrice(COMMON), 2000) << rows.size();
        EXPECT_EQ(PackRules::CampPrice(RARE), 5000) << rows.size();
    }
}

TEST_F(ChanceRulesTest, APackRefusesToSellWhileLockedOrTooDear) {
    auto& pack = Template::Load("recruit/quick-pack").Instantiate().Require<RecruitPack>();
    const int price = pack.Price();
    // Gold is enough here, so the lock alone can cause the refusal.
    MainModel::totalGold = price;
    pack.OnInit(MainModel::level + 1);
    EXPECT_FALSE(pack.Buy());

    pack.OnInit(MainModel::level);
    MainModel::totalGold = price - 1;
    EXPECT_FALSE(pack.Buy());

    // This reaches the price only if the refused purchase took no gold.
    ++MainModel::totalGold;
    EXPECT_TRUE(pack.Buy());
    EXPECT_EQ(MainModel::totalGold, 0);
}

TEST_F(ChanceRulesTest, WheelsStopOnEachSlotByItsWeight) {
    for (const LuckySpinData& wheel : MainModel::luckySpinConfig.luckySpinData) {
        std::map<int, double> stops;
        for (int i = 0; i < kDraws; ++i)
            ++stops[SpinRules::SlotAt(SpinRules::DrawStopAngle(wheel))];
        // A double total keeps the division below from truncating: a weight of 10 in 40 must give
        // 0.25.
        double total = 0;
        for (const LuckySpinRewardData& slot : wheel.spinElements)
            total += slot.weight;
        for (int slot = 0; slot < 6; ++slot)
            ExpectShare(stops[slot], kDraws, wheel.spinElements.at(slot).weight / total);
    }
}

TEST_F(ChanceRulesTest, WheelAnglesWrap) {
    LuckySpinData wheel;
    wheel.spinElements.resize(6);
    // Without any weight the draw falls through to the last slot.
    EXPECT_EQ(SpinRules::SlotAt(SpinRules::DrawStopAngle(wheel)), 5);
    wheel.spinElements[2].weight = 10;
    // Slots lie 60 degrees apart, so slot 2 rests at 120, and seven full turns back give 120 -
    // 2520 = -2400.
    EXPECT_EQ(SpinRules::DrawStopAngle(wheel), -2400);
    // 359.9 is nearest to 360, which must wrap to slot 0 instead of giving a slot 6.
    EXPECT_EQ(SpinRules::SlotAt(359.9f), 0);
}

TEST_F(ChanceRulesTest, TheSpinOpensOnItsFirstFreeUnlockedPage) {
    // Page 2 has no entry yet, and the answer is page 0 even though page 1 has less time left.
    MainModel::timeRemainSpins = {{0, 50}, {1, 9}};
    EXPECT_EQ(SpinRules::FirstPage(), 0);
    MainModel::timeRemainSpins[2] = 0;
    EXPECT_EQ(SpinRules::FirstPage(), 2);
    // At level 20 page 2 is passed over although its time is 0, and page 1 with 9 left comes
    // before page 0 with 50.
    MainModel::level = 20;
    EXPECT_EQ(SpinRules::FirstPage(), 1);
}

TEST_F(ChanceRulesTest, EveryTreasureHoldsSixGoldTwoDiamondsAndItsBestPrizeEvenlyDealt) {
    constexpr int kVisits = 2000;
    MainModel::unitsUnlocked = {{"Archer", 1}, {"Orc", 1}};
    std::map<int, double> golds;
    std::map<int, double> diamonds;
    std::map<int, double> bestPlaces;
    for (int visit = 0; visit < kVisits; ++visit) {
        // Orc comes from the player's two classes, one level above the level owned.
        const UnitGroupInfo* best = TreasureRules::DrawBestPrize();
        ASSERT_EQ(best, Troop("Orc-2"));
        std::map<RewardType, int> kinds;
        int place = 0;
        for (const Reward& prize : TreasureRules::RandomRewardsToChests(best)) {
            ++kinds[prize->Type()];
            if (prize->Type() == RewardType::Gold)
                ++golds[prize->gold];
            if (prize->Type() == RewardType::Diamond)
                ++diamonds[prize->diamond];
            if (prize->UnitInfo() == best)
                ++bestPlaces[place];
            ++place;
        }
        ASSERT_EQ(kinds,
                  (std::map<RewardType, int>{
                      {RewardType::Gold, 6}, {RewardType::Diamond, 2}, {RewardType::Troop, 1}}));
    }
    // These sizes matter with the shares below: five amounts in all, and each of the five expected
    // ones present, leave no room for a stray value.
    ASSERT_EQ(golds.size(), 5u);
    ASSERT_EQ(diamonds.size(), 6u);
    ASSERT_EQ(bestPlaces.size(), 9u);
    for (int gold = 100; gold <= 500; gold += 100)
        ExpectShare(golds[gold], 6 * kVisits, 1.0 / 5);
    for (int diamond = 5; diamond <= 10; ++diamond)
        ExpectShare(diamonds[diamond], 2 * kVisits, 1.0 / 6);
    for (int place = 0; place < 9; ++place)
        ExpectShare(bestPlaces[place], kVisits, 1.0 / 9);
}

} // namespace
} // namespace vex
