#pragma once

#include "game/common/Popup.h"

namespace vex {

/// Offers the `NewbieGift` to a player who has seen many ads, and closes once it is granted.
class PopupNewbieGift : public Popup {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
};

} // namespace vex
