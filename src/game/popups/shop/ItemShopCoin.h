/*
 * Fills the hooks of ItemShopMoney for gold, so that buying and free takes run through the base
 * class.
 */
#pragma once

#include "game/popups/shop/ItemShopMoney.h"

namespace vex {

/// Gold in the shop.
class ItemShopCoin : public ItemShopMoney {
private:
    const char* MoneyName() const override { return "Gold"; }
    // Also the stem of a pack's store id: _id 3 would give "shop_gold_3".
    const char* ItemName() const override { return "shop_gold"; }
    Reward AsReward() const override { return RewardConfig::OfGold(_value); }
    int TimeRemainSaleOff() const override;
    bool IsFirstTakeOpen() const override;
    void OnBought() const override;
    void ReportAdTake() const override;
};

} // namespace vex
