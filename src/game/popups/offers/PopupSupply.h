#pragma once

#include "game/common/Popup.h"

namespace vex {

/// The coin supply and the gem supply: two `SupplyPack`s for a player who cannot pay for a recruit,
/// and the way from the recruit camp to that money's page of the shop.
class PopupSupply : public Popup {
public:
    void Describe(Fields& fields) override;

private:
    void MoreOnClick();
};

} // namespace vex
