#pragma once

#include "game/common/Popup.h"
#include "game/hubs/ShopTab.h"

namespace vex {

/// Two `SupplyPack`s for a player who cannot pay for a recruit, and the way from the recruit camp
/// to that money's page of the shop.
class PopupSupply : public Popup {
public:
    void Describe(Fields& fields) override;

private:
    virtual int TabInShop() const = 0;
    void MoreOnClick();
};

class PopupCoinSupply : public PopupSupply {
    int TabInShop() const override { return ShopTab::kGold; }
};

class PopupGemSupply : public PopupSupply {
    int TabInShop() const override { return ShopTab::kDiamonds; }
};

} // namespace vex
