// What the shop, the offers and the book do with content or saves that no scenario has.

#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/hubs/MainController.h"
#include "game/hubs/ShopTab.h"
#include "game/popups/offers/PopupFlashTroop.h"
#include "game/popups/shop/ItemOffer.h"
#include "game/popups/shop/ItemShopGem.h"
#include "game/state/MissionManager.h"
#include "support/GameTest.h"

namespace vex {
namespace {

void Press(Node& button) {
    button.Require<Button>().Click();
}

const std::string& TextOf(Node& label) {
    return label.Require<Label>().text;
}

class ShopScreensTest : public GameTest {
protected:
    // Opens the popup and plays 0.3 seconds before looking it up, so that tests see it after its
    // first frames have run. The node is found by the text form of its type, so the template has
    // to name it the same way.
    Node& Open(PopupType type, PopupData data = {}) {
        MainController::OpenPopup(type, std::move(data));
        RunSeconds(0.3f);
        return _scene.At(ToString(type));
    }

private:
    Node& _scene = Spawn(R"({"children": [{"template": "common/popups"}]})");
};

// Two free gold takes are already counted, so one more puts out the dot. The troops tab loses its
// dot after a single take, while the gems dot stays lit because nothing was taken there.
TEST_F(ShopScreensTest, ATabsDotGoesWithItsLastFreeTake) {
    MainModel::freeCountShopGold = 2;
    Node& shop = Open(PopupType::Shop, ShopTab::kTroops);
    EXPECT_TRUE(shop.At("tab-gold/icon-notice").IsActive());
    MainController::GetMoneyInShop(RewardConfig::OfGold(1), CostCenterSourceType::free);
    EXPECT_FALSE(shop.At("tab-gold/icon-notice").IsActive());

    EXPECT_TRUE(shop.At("tab-troops/icon-notice").IsActive());
    Press(shop.At("offer-0/btn-free"));
    EXPECT_FALSE(shop.At("tab-troops/icon-notice").IsActive());
    EXPECT_TRUE(shop.At("tab-gems/icon-notice").IsActive());
}

// The first entry has no troop and gets one as the shop opens; the complete second entry is left
// as it was.
TEST_F(ShopScreensTest, TheMarketDrawsAnewForAnEntryWithoutATroop) {
    MainModel::SetListItemOffer({{}, {0, Troop("Orc-1")}});
    Open(PopupType::Shop, ShopTab::kTroops);
    EXPECT_TRUE(MainModel::listItemOffer->at(0).unitInfo);
    EXPECT_EQ(MainModel::listItemOffer->at(1).ToString(), "0-Orc-1");
}

TEST_F(ShopScreensTest, AFlashTroopFollowsTheShopOnlyAfterItsRest) {
    MainModel::SetListItemOffer({{0, Troop("Orc-1")}, {0, Troop("Archer-1")}});
    EXPECT_TRUE(PopupFlashTroop::CanFollowShop());
    Open(PopupType::FlashTroop);
    EXPECT_FALSE(PopupFlashTroop::CanFollowShop());
}

TEST_F(ShopScreensTest, AFreeOfferCostsGoldFromItsSecondTakeOn) {
    MainModel::totalGold = 2500;
    Node& card = Spawn(R"({"template": "shop/offer", "args": {"stock": 3},
                           "ItemOffer": {"adIcon": "btn-buy/icon"}})");
    auto& offer = card.Require<ItemOffer>();
    offer.Init();
    // The first take is free and leaves 2500, the second costs 2000 and leaves 500, and the third
    // costs more than is left, so it changes nothing. Two of three pieces are gone, hence the 1/3
    // below.
    for (const int goldLeft : {2500, 500, 500}) {
        Press(card.At("btn-buy"));
        EXPECT_EQ(MainModel::totalGold, goldLeft);
    }
    EXPECT_EQ(TextOf(card.At("stock")), "Instock: 1/3");

    offer.DisplayAdIcon(false);
    EXPECT_FALSE(card.At("btn-buy/icon").IsActive());
}

TEST_F(ShopScreensTest, DiamondsPricedInDiamondsNeedTheirPrice) {
    Node& card = Spawn(R"({"template": "shop/gem-item", "args": {"id": 1, "value": 80},
                           "ItemShopGem": {"price": 50},
                           "PageShop": {"textFreeQuantity": "time"}})");
    auto& item = card.Require<ItemShopGem>();
    // With 49 the price of 50 is out of reach and nothing changes. With 50 the purchase ends at 50
    // - 50 + 80 = 80.
    for (const auto& [before, after] : {std::pair{49, 49}, {50, 80}}) {
        MainModel::totalDiamond = before;
        item.Buy();
        EXPECT_EQ(MainModel::totalDiamond, after);
    }

    item.SoldOut();
    EXPECT_FALSE(card.At("price").IsActive());
}

TEST_F(ShopScreensTest, AMysteryChestShowsNoRandomOrUnknownBestTroop) {
    MainModel::listChestConfig.chestConfigs = {{"test", {.randomTroop = RandomTroop{{1}}}, {}}};
    Node& popup = Open(PopupType::MysteryChest);
    EXPECT_FALSE(popup.At("best-reward").IsActive());

    // The popup is off while the config is replaced, and turning it on again makes it read the new
    // chest. The unknown troop is reported as an error, and the reward stays hidden as it does for
    // a random one.
    popup.SetActive(false);
    MainModel::listChestConfig.chestConfigs = {{"test", {.troop = "Elf-1"}, {}}};
    popup.SetActive(true);
    EXPECT_FALSE(popup.At("best-reward").IsActive());
    ExpectErrors({"value of troop is invalid"});
}

// A level takes 1000 here, so 900 + 2200 = 3100 gains three levels and leaves 100, a tenth of the
// bar. The three levels still show as two restarts.
TEST_F(ShopScreensTest, ThePassBarRunsFullTwiceHoweverManyLevelsWereGained) {
    MissionManager::missionLevel = 1;
    MissionManager::missionExp = 900;
    const Slider& bar =
        *Spawn(R"({"template": "popups/mission/progress"})").GetInChildren<Slider>();
    MainController::ClaimMissionReward({.id = 1, .exp = 2200, .type = "daily"});

    int restarts = 0;
    for (int frame = 0; frame < 150; ++frame) {
        const float before = bar.Value();
        RunFrames();
        // A value lower than the one a frame before marks a restart of the bar.
        restarts += bar.Value() < before;
    }
    EXPECT_EQ(restarts, 2);
    EXPECT_NEAR(bar.Value(), 0.1f, 1e-4f);
}

} // namespace
} // namespace vex
