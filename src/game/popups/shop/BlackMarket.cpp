/*
 * Keeps a page of troop offers in step with the list in the model. Enabling restores the stored
 * offers, or draws new ones where none fit, and starts a countdown to the next midnight. Midnight
 * and the refresh event both end in ForceRefresh. Any change of stock or troop passes through
 * StoreItems, which hands the whole list over again.
 */
#include "game/popups/shop/BlackMarket.h"

#include "engine/animation/Tween.h"
#include "engine/core/Numbers.h"
#include "engine/render/Label.h"
#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/popups/shop/ItemOffer.h"
#include "game/popups/shop/ShopRules.h"
#include "game/state/MainModel.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

namespace {

constexpr float kFlipSeconds = 0.3f;
constexpr float kFlipStagger = 0.06f;

} // namespace

VEX_COMPONENT(BlackMarket);

void BlackMarket::Describe(Fields& fields) {
    fields("items", _items);
    fields("countTimeRefresh", _countTimeRefresh);
    fields.Handler("RefreshOnClick", this, &BlackMarket::RefreshOnClick);
}

void BlackMarket::OnCreated() {
    Listen(MainController::onRefreshShopOffer, &BlackMarket::ForceRefresh);
    // Each purchase stores the full list, not just the offer that was bought.
    for (ItemOffer* item : _items)
        Listen(item->onStockTaken, [this] { StoreItems(); });
}

void BlackMarket::OnEnabled() {
    LoadItems();
    StartRoutine(CountTimeRemain());
}

void BlackMarket::LoadItems() {
    const auto& stored = MainModel::listItemOffer;
    for (int i = 0; i < Count(_items); ++i) {
        // An offer is restored by its position in the list. A missing list, a list shorter than
        // the page or an entry without a troop gives that card a fresh draw.
        if (stored && i < Count(*stored) && (*stored)[i].unitInfo)
            _items[i]->Init((*stored)[i]);
        else
            _items[i]->Init();
    }
    StoreItems();
    MainModel::SaveGame();
}

void BlackMarket::StoreItems() const {
    std::vector<ItemOfferConfig> configs;
    for (const ItemOffer* item : _items)
        configs.push_back(item->Config());
    MainController::CloseShopOffer(configs);
}

/// Follows the wall clock, since an ad stops game time. A clock set back does not bring the game's
/// midnight sooner.
Routine BlackMarket::CountTimeRemain() {
    for (;;) {
        // Worked out anew after each refresh, so the routine goes on to the next day without being
        // restarted.
        const DateTime midnight = MainModel::Today().AddDays(1);
        do {
            ShowTimeRemain(midnight);
            co_await NextFrame();
        } while (DateTime::Now() < midnight);
        ForceRefresh();
    }
}

void BlackMarket::ShowTimeRemain(DateTime midnight) {
    const int seconds = Truncate(midnight.SecondsSince(DateTime::Now()));
    _countTimeRefresh->text = ShopRules::RefreshTimeText(seconds);
}

void BlackMarket::ForceRefresh() {
    // Starts at 1 to leave the first offer as it is, with its stock.
    for (int i = 1; i < Count(_items); ++i) {
        _items[i]->Init();
        Node& card = _items[i]->Self();
        card.SetScale({0, 1});
        // Cards open from zero width one after another: card 3 waits 0.18 seconds and then takes
        // 0.3 to unfold.
        Tween::ScaleX(card, 1, kFlipSeconds)
            .SetEase(Ease::OutBack)
            .SetDelay(kFlipStagger * static_cast<float>(i));
    }
    AudioManager::Instance().Play("card-flip");
    StoreItems();
    MainModel::SaveGame();
}

void BlackMarket::RefreshOnClick() {
    AudioManager::Click();
    // The callback captures nothing of this page, so it does not depend on the page still being
    // there when the ad ends.
    AdsManager::Instance().ShowVideoReward("ads-refresh-shop-offer", [] {
        MainController::RefreshShopOffer();
        TrackingManager::WatchAdsRefreshShopOffer();
    });
}

} // namespace vex
