#pragma once

#include "game/common/Popup.h"

namespace vex {

/// Offers the `NewbieGift` to a player who has seen many ads, and closes once it is granted.
class PopupNewbieGift : public Popup {
private:
    void OnCreated() override;
};

} // namespace vex
