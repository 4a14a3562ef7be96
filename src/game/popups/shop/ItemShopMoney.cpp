/*
 * Runs the three ways to get money from a shop item, with subclasses naming the currency and doing
 * the reports. Buy either asks the store for a pack or spends diamonds, and both end in Grant;
 * GetFree hands out the money at once or after an ad. Enabling the item refreshes its button and
 * ad icon and, for a sale item, starts the countdown.
 */
#include "game/popups/shop/ItemShopMoney.h"

#include "engine/core/Time.h"
#include "engine/render/Label.h"
#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/config/StringExtensions.h"
#include "game/hubs/MainController.h"
#include "game/popups/shop/BuyButton.h"
#include "game/popups/shop/ShopRules.h"
#include "game/state/Cooldowns.h"
#include "game/state/MainModel.h"
#include "services/PurchaseService.h"

#include <fmt/core.h>

namespace vex {

void ItemShopMoney::Describe(Fields& fields) {
    fields("id", _id);
    fields("value", _value);
    fields("currencyUnit", _currencyUnit);
    fields("price", _price);
    fields("dummyPrice", _dummyPrice);
    fields("isSaleOff", _isSaleOff);
    fields("picture", _picture);
    fields("textValue", _textValue);
    fields("textPrice", _textPrice);
    fields("textDummyPrice", _textDummyPrice);
    fields("textCountTime", _textCountTime);
    fields("btnBuy", _btnBuy);
    fields("panelSoldOut", _panelSoldOut);
    fields("adsIcon", _adsIcon);
}

void ItemShopMoney::OnCreated() {
    Listen(MainController::onUpdateMoneyInfo, &ItemShopMoney::SetButtonBuyState);
    _textValue->text = StringExtensions::FormatBigNumber(_value);
    // Packs and the free item have no diamond price to write, so their price labels stay
    // untouched.
    if (IsPack() || _price <= 0)
        return;
    _textPrice->text = std::to_string(_price);
    _textDummyPrice->text = fmt::format("<s>{}</s>", _dummyPrice);
}

void ItemShopMoney::OnEnabled() {
    SetButtonBuyState();
    ActiveIconAds(!IsFirstTakeOpen());
    if (_isSaleOff)
        ActiveUISaleOff();
}

void ItemShopMoney::SetButtonBuyState() {
    // A pack is paid for in the store, so the diamonds held do not affect its button.
    if (!IsPack())
        BuyButton::SetAffordable(*_btnBuy, MainModel::totalDiamond >= _price);
}

void ItemShopMoney::ActiveIconAds(bool active) {
    if (_adsIcon)
        _adsIcon->SetActive(active);
}

void ItemShopMoney::SoldOut() {
    _btnBuy->SetActive(false);
    if (_panelSoldOut)
        _panelSoldOut->SetActive(true);
}

void ItemShopMoney::ActiveUISaleOff() {
    // The model holds the seconds left at game start, so the real time is passed along to work out
    // what remains now.
    StartRoutine(CountTimeSaleOff(ShopRules::SaleSecondsLeft(TimeRemainSaleOff(), Time::Real())));
}

Routine ItemShopMoney::CountTimeSaleOff(int seconds) {
    ShowSale(true);
    // With 0 seconds left the loop is skipped and the sale parts are hidden again straight away.
    for (; seconds > 0; --seconds) {
        _textCountTime->text = Cooldowns::ClockText(seconds);
        co_await Seconds(1);
    }
    ShowSale(false);
}

void ItemShopMoney::ShowSale(bool isShown) {
    _textDummyPrice->Self().Parent()->SetActive(isShown);
    _textCountTime->Self().Parent()->SetActive(isShown);
}

void ItemShopMoney::Buy() {
    if (IsPack()) {
        // With _id 2 the diamond item asks for "shop_diamond_2". The title reuses the text that
        // OnCreated put in _textValue.
        const PurchasePack pack{fmt::format("{}_{}", ItemName(), _id),
                                fmt::format("{} {}", _textValue->text, MoneyName()), _picture};
        // The answer comes later and uses this item, hence WhileAlive around the callback.
        PurchaseService::Get().Request(pack,
                                       WhileAlive([this] { Grant(CostCenterSourceType::iap); }));
    } else if (MainModel::totalDiamond >= _price) {
        MainController::SpendMoney(0, _price, ItemName(), CostCenterSinkType::buy_shop_item);
        Grant(CostCenterSourceType::exchange_diamond);
    }
}

void ItemShopMoney::Grant(CostCenterSourceType source) {
    const Reward money = AsReward();
    MainController::GainMoney(money->gold, money->diamond, ItemName(), source);
    // One save covers both the diamonds spent in Buy and the money gained, and it comes before
    // sound and animation.
    MainModel::SaveGame();
    AudioManager::Instance().Play("ui-bonus");
    OnBought();
}

void ItemShopMoney::GetFree() {
    AudioManager::Click();
    if (IsFirstTakeOpen()) {
        // First, so that the save which holds the money also holds that it was taken.
        CloseFirstTake();
        MainController::GetMoneyInShop(AsReward(), CostCenterSourceType::free);
        // The next take needs an ad, so the icon appears without waiting for the item to be
        // enabled again.
        ActiveIconAds(true);
        return;
    }
    const auto grant = [this] {
        MainController::GetMoneyInShop(AsReward(), CostCenterSourceType::rewarded_ad);
        ReportAdTake();
    };
    AdsManager::Instance().ShowVideoReward("ads-free-money-shop", WhileAlive(grant));
}

} // namespace vex
