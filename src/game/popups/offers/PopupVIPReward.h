#pragma once

#include "game/common/Popup.h"

namespace vex {

/// Pays a VIP's diamonds.
class PopupVIPReward : public Popup {
public:
    void Describe(Fields& fields) override;

private:
    void ClaimOnClick();

    Handle<Node> _btnClaim;
    /// Takes the button's place.
    Handle<Node> _claimed;
};

} // namespace vex
