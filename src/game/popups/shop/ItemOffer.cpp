/*
 * Sells one troop out of a config that holds the troop and the stock left. Both Init overloads end
 * in Display, which fills the texts and then sets the buttons; a change of money repeats only the
 * button part. A purchase lowers the stock, redraws, lets listeners store the new stock and only
 * then hands the troop and price to MainController.
 */
#include "game/popups/shop/ItemOffer.h"

#include "engine/core/Text.h"
#include "engine/render/Label.h"
#include "game/common/AudioManager.h"
#include "game/common/ItemUnitInfo.h"
#include "game/config/UnitClasses.h"
#include "game/hubs/MainController.h"
#include "game/popups/shop/BuyButton.h"
#include "game/state/model/PlayerModel.h"

#include <fmt/core.h>

namespace vex {

namespace {

constexpr int kPriceAfterFreeTake = 2000;

} // namespace

VEX_COMPONENT(ItemOffer);

void ItemOffer::Describe(Fields& fields) {
    fields("maxInstock", _maxInstock);
    fields("price", _price);
    fields("troopRarity", _troopRarity);
    fields("level", _level);
    fields("currencyUnit", _currencyUnit);
    fields("unlimitedBuy", _unlimitedBuy);
    fields("isBaseOnCamp", _isBaseOnCamp);
    fields("itemUnitInfo", _itemUnitInfo);
    fields("textUnitName", _textUnitName);
    fields("textRarity", _textRarity);
    fields("textInstock", _textInstock);
    fields("textPrice", _textPrice);
    fields("panelSoldOut", _panelSoldOut);
    fields("btnBuy", _btnBuy);
    fields("btnFree", _btnFree);
    fields("iconNoti", _iconNoti);
    fields("adIcon", _adIcon);
    fields.Handler("BuyOnClick", this, &ItemOffer::BuyOnClick);
}

void ItemOffer::OnCreated() {
    Listen(MainController::onUpdateMoneyInfo, &ItemOffer::DisplayButtonState);
}

void ItemOffer::Init() {
    RandomTroop troop;
    // Each comparison yields 1 or 0, so the whole weight falls on the offer's own rarity.
    troop.commonRatio = _troopRarity == Rarity::Common;
    troop.rareRatio = _troopRarity == Rarity::Rare;
    troop.epicRatio = _troopRarity == Rarity::Epic;
    troop.legendRatio = _troopRarity == Rarity::Legendary;
    troop.level = _level;
    Init({_maxInstock, troop.Generate(false, _isBaseOnCamp)});
}

void ItemOffer::Init(const ItemOfferConfig& data) {
    _config = data;
    Display();
}

int ItemOffer::Price() const {
    // The unlimited offer ignores _price: it costs nothing while freeShopTroop is 1, and 2000
    // otherwise.
    if (_unlimitedBuy)
        return PlayerModel::freeShopTroop == 1 ? 0 : kPriceAfterFreeTake;
    return _price;
}

bool ItemOffer::IsAffordable() const {
    const bool isGold = _currencyUnit == CurrencyUnit::Gold;
    // Any unit other than Gold is checked against the diamonds.
    return Price() <= (isGold ? PlayerModel::totalGold : PlayerModel::totalDiamond);
}

void ItemOffer::Display() {
    // Stock below the maximum means the free take is gone. An offer set up with price 0 and a
    // stock of 3 is free at 3/3 and costs 2000 from 2/3 on.
    if (_price == 0 && _config.instock < _maxInstock)
        _price = kPriceAfterFreeTake;
    _itemUnitInfo->Init(_config.unitInfo);
    _textUnitName->text = ToUpper(UnitClassExtensions::GetName(_config.unitInfo->unitClass));
    _textRarity->text = ToString(_config.unitInfo->rarity);
    _textInstock->text = fmt::format("Instock: {}/{}", _config.instock, _maxInstock);
    // A free offer shows the price it will have later, not a 0.
    _textPrice->text = std::to_string(Price() > 0 ? Price() : kPriceAfterFreeTake);
    DisplayButtonState();
}

void ItemOffer::DisplayButtonState() {
    const bool isInStock = _config.instock > 0;
    const bool isFree = isInStock && Price() == 0;
    // A limited offer that is free keeps the ordinary buy button and is marked by the dot alone.
    const bool showsFreeButton = isFree && _unlimitedBuy;
    _btnFree->SetActive(showsFreeButton);
    _btnBuy->SetActive(isInStock && !showsFreeButton);
    _iconNoti->SetActive(isFree);
    _panelSoldOut->SetActive(!isInStock);
    BuyButton::SetAffordable(*_btnBuy, IsAffordable());
}

void ItemOffer::DisplayAdIcon(bool active) {
    if (_adIcon)
        _adIcon->SetActive(active);
}

void ItemOffer::BuyOnClick() {
    AudioManager::Click();
    if (_config.instock <= 0 || !IsAffordable())
        return;
    // Read before the stock changes, since Display may raise the price. For a free offer with a
    // stock of 1, _price becomes 2000 below, yet this purchase still passes on 0.
    const int price = Price();
    if (_unlimitedBuy)
        MainController::GetFreeTroopInShop();
    else
        --_config.instock;
    Display();
    // Raised before the purchase is carried out, so that the stored list already has the lower
    // stock.
    onStockTaken.Raise();
    MainController::BuyItemOffer(price, _currencyUnit, _config.unitInfo);
}

} // namespace vex
