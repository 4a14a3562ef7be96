/*
 * Covers the shop's sale clock, chest draws, flash offers, merge prices and the starter pack's end
 * time. Random results are gathered over many draws and compared as sets or counts, and the rest
 * is compared with exact values. Stored times go through Store, which the starter pack test relies
 * on to outlast a restart.
 */
#include "game/popups/shop/ShopRules.h"

#include "engine/storage/Store.h"
#include "game/hubs/MainController.h"
#include "game/popups/offers/OfferRules.h"
#include "game/popups/offers/PopupStarterPack.h"
#include "game/state/rewards/FlashTroopOffers.h"
#include "game/state/save/StoredTime.h"
#include "support/GameTest.h"

#include <set>

namespace vex {

class ShopRulesTest : public GameTest {
protected:
    using Draws = std::set<std::pair<Rarity, int>>;

    // A thousand draws are enough for every likely pair to turn up, so comparing the set exactly
    // catches a missing pair as well as an extra one.
    static Draws RaritiesAndLevelsOf(RandomTroop chest) {
        Draws draws;
        for (int i = 0; i < 1000; ++i) {
            const UnitGroupInfo* troop = chest.Generate(false, false);
            draws.emplace(troop->rarity, troop->level);
        }
        return draws;
    }
};

TEST_F(ShopRulesTest, SaleSecondsRoundHalvesToEven) {
    // The elapsed time is rounded, not the remainder: 2.5 becomes 2 and leaves 99, while 3.5
    // becomes 4 and leaves 97.
    EXPECT_EQ(ShopRules::SaleSecondsLeft(101, 2.5), 99);
    EXPECT_EQ(ShopRules::SaleSecondsLeft(101, 3.5), 97);
}

TEST_F(ShopRulesTest, SpecialChestsKeepToTheLevelsOfTheirGrade) {
    using enum Rarity;
    const RateChestConfig rates;
    // Each step up in rarity lowers both levels by one, and novice chests hold no epics.
    EXPECT_EQ(RaritiesAndLevelsOf(ShopRules::ChestTroop(rates.novice, false)),
              (Draws{{Common, 2}, {Common, 3}, {Rare, 1}, {Rare, 2}}));
    EXPECT_EQ(RaritiesAndLevelsOf(ShopRules::ChestTroop(rates.adept, true)),
              (Draws{{Common, 3}, {Common, 4}, {Rare, 2}, {Rare, 3}, {Epic, 1}, {Epic, 2}}));
}

TEST_F(ShopRulesTest, AnUnreadableStoredTimeCountsAsAbsent) {
    // The long number still fits in 64 bits, so it has to be refused for its size as a time and
    // not for failing to parse.
    for (const char* text : {"", "soon", "-5", "9000000000000000000", "13/45/2030"}) {
        Store::SetString("when", text);
        EXPECT_FALSE(StoredTime::Load("when")) << text;
    }
}

TEST_F(ShopRulesTest, TheBestRewardOfAMysteryChestIsAsLikelyAsAnyOther) {
    ChestConfig chest{"test", *RewardConfig::OfGold(3), {"1-gold", "2-gold"}};
    std::map<int, int> drawn;
    for (int i = 0; i < 3000; ++i)
        ++drawn[OfferRules::RandomChestReward(chest)->gold];
    // Three rewards share 3000 draws, and 120 is more than four standard deviations, each being
    // about 26.
    for (const int gold : {1, 2, 3})
        EXPECT_NEAR(drawn[gold], 1000, 120) << gold;
}

TEST_F(ShopRulesTest, AChestsRandomTroopKeepsItsFirstDraw) {
    // The chest is not const, because the first draw is written into its best reward. With no
    // other rewards listed, each of the five draws must return that same troop.
    ChestConfig chest{"test", *RewardConfig::OfRandomTroop(RandomTroop{{1}}), {}};
    for (int i = 0; i < 5; ++i)
        MainController::HitReward(OfferRules::RandomChestReward(chest), "test",
                                  CostCenterSourceType::free);
    ASSERT_TRUE(chest.bestReward.UnitInfo());
    const auto isDrawn = [&](const UnitGroupInfo* troop) {
        return troop == chest.bestReward.UnitInfo();
    };
    // A reward may land in the camp or the barrack, so both are counted. The player may already
    // hold this troop, hence at least five and not exactly five.
    EXPECT_GE(std::ranges::count_if(MainModel::campData, isDrawn) +
                  std::ranges::count_if(MainModel::barrackData, isDrawn),
              5);
}

TEST_F(ShopRulesTest, AFlashTroopIsOneOfTheFirstTwoOffersThatHaveATroop) {
    const ItemOfferConfig orc{1, Troop("Orc-1")};
    EXPECT_TRUE(FlashTroopOffers().empty());
    MainModel::SetListItemOffer({orc});
    EXPECT_EQ(FlashTroopOffers(), std::vector{0});
    // The result holds indexes into the offer list. Index 0 has no troop and index 2 lies beyond
    // the first two, which leaves 1.
    MainModel::SetListItemOffer({{}, orc, orc});
    EXPECT_EQ(FlashTroopOffers(), std::vector{1});
}

TEST_F(ShopRulesTest, AMergedTroopsPriceDoublesWithEachLevel) {
    // Four levels above the first double 2000 four times to 32000; Ninja starts at 5000 and
    // doubles three times.
    EXPECT_EQ(OfferRules::MergedTroopPrice(*Troop("Archer-5")), 32000);
    EXPECT_EQ(OfferRules::MergedTroopPrice(*Troop("Ninja-4")), 40000);
}

TEST_F(ShopRulesTest, TimeLeftShowsItsTwoLargestUnits) {
    // A smaller unit of zero is still shown after a larger one, and whatever lies below the second
    // unit is cut off, not rounded: 86399 seconds do not become a day.
    const std::pair<int, const char*> cases[] = {
        {86400, "1d0h"}, {86399, "23h59m"}, {3599, "59m59"}, {59, "59s"}, {0, "0s"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(OfferRules::TimeLeftText(seconds), text);
}

TEST_F(ShopRulesTest, ARunningStarterPackIsNotExtended) {
    RestartAt("2030-03-12T09:00:00");
    PopupStarterPack::ActiveStarterPack();
    // Six hours later the pack still runs, so the second activation must keep the end at 24 hours
    // after the first.
    RestartAt("2030-03-12T15:00:00");
    PopupStarterPack::ActiveStarterPack();
    EXPECT_EQ(StoredTime::Load("starter_pack_end_time"), DateTime::Parse("2030-03-13T09:00:00"));
}

} // namespace vex
