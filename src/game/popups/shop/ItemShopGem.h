#pragma once

#include "game/popups/shop/ItemShopMoney.h"

namespace vex {

/// Diamonds in the shop.
class ItemShopGem : public ItemShopMoney {
public:
    void Describe(Fields& fields) override;

private:
    const char* MoneyName() const override { return "Diamonds"; }
    const char* ItemName() const override { return "shop_diamond"; }
    Reward AsReward() const override { return RewardConfig::OfDiamond(_value); }
    int TimeRemainSaleOff() const override;
    bool IsFirstTakeOpen() const override;
    void CloseFirstTake() override;
    void OnBought() const override;
    void ReportAdTake() const override;

    /// Whether the day's first take needs no ad.
    bool _freeFirstTimeInDay = false;
};

} // namespace vex
