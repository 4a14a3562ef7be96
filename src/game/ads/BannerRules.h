#pragma once

#include "engine/core/Geometry.h"
#include "game/config/RemoteRecords.h"
#include "services/AdInfo.h"

namespace vex {

/// How large a banner is and may be on one screen.
class BannerRules {
public:
    /// A screen that reports no density counts as having the base one.
    BannerRules(Vec2 screenPixels, float dpi);

    /// A length in density-independent pixels; halves round to even.
    int ScreenSizeToBannerSize(int pixels) const;
    BannerSize SizeFor(const BannerMode& mode) const;
    /// Whether the banner is low enough. One of unknown height is.
    bool CheckBannerHeight(const AdInfo& adInfo) const;

private:
    Vec2 _screen;
    float _dpi;
};

} // namespace vex
