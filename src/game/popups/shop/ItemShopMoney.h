#pragma once

#include "engine/scene/Component.h"
#include "game/state/rewards/RewardConfig.h"

namespace vex {

class Label;

/// One amount of money on a page of the shop: free, priced in diamonds, or a pack of the store.
/// While a sale runs it shows a former price and a countdown; what it charges never changes.
class ItemShopMoney : public Component {
public:
    void Describe(Fields& fields) override;

    /// Pays the price, if the player has it, or asks the store for the pack.
    void Buy();
    /// Takes the free item, which needs an ad unless it is the day's first take.
    void GetFree();
    /// Takes the button away, and shows the sold-out panel if there is one.
    void SoldOut();

protected:
    static constexpr int kFlyingIcons = 10;

    /// "Gold", as the player reads it.
    virtual const char* MoneyName() const = 0;
    /// What analytics call a purchase.
    virtual const char* ItemName() const = 0;
    virtual Reward AsReward() const = 0;
    /// Seconds left when the game started.
    virtual int TimeRemainSaleOff() const = 0;
    virtual bool IsFirstTakeOpen() const = 0;
    virtual void CloseFirstTake() {}
    /// Sends the money flying to its box, and reports the purchase.
    virtual void OnBought() const = 0;
    virtual void ReportAdTake() const = 0;

    int _id = 0;
    int _value = 0;

private:
    void OnCreated() override;
    void OnEnabled() override;

    bool IsPack() const { return _currencyUnit == CurrencyUnit::IAP; }
    void SetButtonBuyState();
    void ActiveIconAds(bool active);
    void ActiveUISaleOff();
    Routine CountTimeSaleOff(int seconds);
    void ShowSale(bool isShown);
    void Grant(CostCenterSourceType source);

    CurrencyUnit _currencyUnit = CurrencyUnit::Diamond;
    int _price = 0;
    int _dummyPrice = 0;
    bool _isSaleOff = false;
    /// The sprite that the store shows for a pack.
    std::string _picture;
    Handle<Label> _textValue;
    Handle<Label> _textPrice;
    /// Of a sale. Each is shown and hidden through its parent.
    Handle<Label> _textDummyPrice;
    Handle<Label> _textCountTime;
    Handle<Node> _btnBuy;
    /// May be unset.
    Handle<Node> _panelSoldOut;
    /// Only the free item has one.
    Handle<Node> _adsIcon;
};

} // namespace vex
