#pragma once

#include "game/common/Popup.h"

namespace vex {

/// Pays a VIP's diamonds. They are the ones of the missions' VIP row, so either pays once a day.
class PopupVIPReward : public Popup {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled() override { Display(); }
    void Display();
    void ClaimOnClick();

    Handle<Node> _btnClaim;
    /// Takes the button's place.
    Handle<Node> _claimed;
};

} // namespace vex
