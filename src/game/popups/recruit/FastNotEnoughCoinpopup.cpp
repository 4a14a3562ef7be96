/*
 * Offers a player who is short of gold a way to the shop or 1000 gold for an ad. The component
 * stays in the scene and just its `_box` is switched on and off. The ad's callback goes through
 * `MainController`, and `OnClaimCoin`, listening to `onWatchAdsGetCoinNotEnough`, does the paying.
 */
#include "game/popups/recruit/FastNotEnoughCoinpopup.h"

#include "engine/scene/World.h"
#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/common/MoneyManager.h"
#include "game/config/names/Sounds.h"
#include "game/hubs/MainController.h"
#include "game/hubs/ShopTab.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

namespace {

constexpr int kGoldForAd = 1000;
// The number of coins in the animation; the amount paid is `kGoldForAd`.
constexpr int kFlyingCoins = 10;

} // namespace

VEX_COMPONENT(FastNotEnoughCoinpopup);

void FastNotEnoughCoinpopup::Show(Callback beforeShop) {
    // Without the component in the scene, nothing happens and `beforeShop` is dropped.
    if (auto* offer = World::Find<FastNotEnoughCoinpopup>()) {
        // Overwrites the callback of the previous caller, also with an empty one, so that a stale
        // step does not run on the way to the shop.
        offer->_beforeShop = std::move(beforeShop);
        offer->_box->SetActive(true);
    }
}

void FastNotEnoughCoinpopup::Describe(Fields& fields) {
    using Box = FastNotEnoughCoinpopup;
    fields("box", _box);
    fields.Handler("NotEnoughCoinCloseOnClick", this, &Box::NotEnoughCoinCloseOnClick);
    fields.Handler("ShowShopOnClick", this, &Box::ShowShopOnClick);
    fields.Handler("GetCoinNotEnough", this, &Box::GetCoinNotEnough);
}

void FastNotEnoughCoinpopup::OnCreated() {
    Listen(MainController::onWatchAdsGetCoinNotEnough, &FastNotEnoughCoinpopup::OnClaimCoin);
}

void FastNotEnoughCoinpopup::NotEnoughCoinCloseOnClick() {
    AudioManager::Click();
    _box->SetActive(false);
}

void FastNotEnoughCoinpopup::ShowShopOnClick() {
    NotEnoughCoinCloseOnClick();
    // The callback is optional, and calling an empty one would be an error. It runs after the box
    // is hidden and before the shop opens.
    if (_beforeShop)
        _beforeShop();
    MainController::OpenPopup(PopupType::Shop, ShopTab::kGold);
}

void FastNotEnoughCoinpopup::GetCoinNotEnough() {
    AudioManager::Click();
    AdsManager::Instance().ShowVideoReward("ads-get-coin-not-enough", [] {
        MainController::WatchAdsGetCoinNotEnough();
        TrackingManager::WatchAdsGetCoinNotEnough();
    });
}

void FastNotEnoughCoinpopup::OnClaimCoin() {
    _box->SetActive(false);
    MainController::GainMoney(kGoldForAd, 0, "gold_not_enough", CostCenterSourceType::rewarded_ad);
    MoneyManager::Instance().PlayBonusGoldAnim(kFlyingCoins);
    AudioManager::Instance().Play(GameConstant::AUDIO_UI_BONUS);
    // The popup is given the same constant that was just paid, so the two amounts cannot drift
    // apart.
    MainController::OpenPopup(PopupType::Congratulation,
                              RewardList{RewardConfig::OfGold(kGoldForAd)});
}

} // namespace vex
