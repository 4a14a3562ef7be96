#pragma once

#include "game/common/Popup.h"

namespace vex {

/// Offers the premium pass, which opens the second track of rewards for good.
class PopupActivePremiumPass : public Popup {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override { Display(); }
    void Display();
    void ActivateOnClick();

    Handle<Node> _btnActivate;
    Handle<Node> _iconTick;
};

} // namespace vex
