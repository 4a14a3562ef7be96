#pragma once

#include "game/common/Popup.h"

namespace vex {

/// Dresses every troop in the second skin line, for good, for one ad.
class PopupSkinJinglet : public Popup {
public:
    void Describe(Fields& fields) override;

private:
    void WatchAdsOnClick();
};

} // namespace vex
