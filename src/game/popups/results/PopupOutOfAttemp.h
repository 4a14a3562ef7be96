#pragma once

#include "game/common/Popup.h"

namespace vex {

/// Starts a boss fight: for an attempt if one is left, else for an ad.
class PopupOutOfAttemp : public Popup {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void ShowPrice();
    void OnClickBattleBoss();

    Handle<Node> _adsIcon;
};

} // namespace vex
