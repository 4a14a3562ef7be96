#pragma once

#include "services/AdService.h"

namespace vex {

/// A slim strip of tips. It keeps its own size, whatever was asked for, and so covers no control.
class HouseBanner : public BannerAd {
public:
    void Load() override;
    void Show() override;
    void Hide() override;

private:
    Handle<Node> _strip;
};

} // namespace vex
