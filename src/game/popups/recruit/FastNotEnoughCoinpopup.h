#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// The box that offers the shop, or some gold for an ad. Both recruits use the home scene's one
/// box, and it alone pays for that ad.
class FastNotEnoughCoinpopup : public Component {
public:
    /// `beforeShop` runs if the player goes on to the shop.
    static void Show(Callback beforeShop = {});

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void NotEnoughCoinCloseOnClick();
    void ShowShopOnClick();
    void GetCoinNotEnough();
    void OnClaimCoin();

    Handle<Node> _box;
    Callback _beforeShop;
};

} // namespace vex
