#pragma once

#include "engine/scene/Component.h"
#include "game/state/rewards/ItemOfferConfig.h"

namespace vex {

class ItemUnitInfo;
class Label;

/// One troop for sale in the black market. An offer whose price is 0 is free once; the unlimited
/// one is free once a day.
class ItemOffer : public Component {
public:
    /// Raised inside a purchase, when the stock has changed and the game is about to be saved.
    Event<> onStockTaken;

    void Describe(Fields& fields) override;

    /// Draws a new troop, with a full stock.
    void Init();
    /// Takes up a stored offer, which must have a troop.
    void Init(const ItemOfferConfig& data);
    const ItemOfferConfig& Config() const { return _config; }
    void DisplayAdIcon(bool active);

private:
    void OnCreated() override;
    int Price() const;
    bool IsAffordable() const;
    void Display();
    void DisplayButtonState();
    void BuyOnClick();

    int _maxInstock = 1;
    int _price = 0;
    Rarity _troopRarity = Rarity::Common;
    int _level = 1;
    CurrencyUnit _currencyUnit = CurrencyUnit::Gold;
    bool _unlimitedBuy = false;
    /// Whether it prefers the classes that the player has.
    bool _isBaseOnCamp = false;

    Handle<ItemUnitInfo> _itemUnitInfo;
    Handle<Label> _textUnitName;
    Handle<Label> _textRarity;
    Handle<Label> _textInstock;
    Handle<Label> _textPrice;
    Handle<Node> _panelSoldOut;
    Handle<Node> _btnBuy;
    Handle<Node> _btnFree;
    Handle<Node> _iconNoti;
    /// May be unset.
    Handle<Node> _adIcon;

    ItemOfferConfig _config;
};

} // namespace vex
