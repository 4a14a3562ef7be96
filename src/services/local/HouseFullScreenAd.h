#pragma once

#include "services/AdService.h"

namespace vex {

/// A house ad over the whole screen.
class HouseFullScreenAd : public FullScreenAd {
public:
    /// "rewarded" or "interstitial", which also names its screen.
    std::string format;

    void Load() override;
    bool IsReady() const override;
    void Show(const std::string& placement) override;

private:
    void OnAnswered(const AdInfo& info, bool earned);

    bool _loaded = false;
};

} // namespace vex
