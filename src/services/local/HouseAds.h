#pragma once

#include "engine/scene/Singleton.h"
#include "services/AdService.h"

namespace vex {

/// The ad service's stand-in: the game's own tips in the place of ads. They earn nothing.
class HouseAds : public Singleton<HouseAds>, public AdService {
public:
    /// How the stand-in can be told to misbehave.
    struct Faults {
        bool failInitialize = false;
        bool failLoads = false;
        bool notReady = false;
        bool failShows = false;
        bool withholdReward = false;
        /// The height that a banner claims, in place of its own.
        std::optional<int> bannerHeight;
    };

    static constexpr char kNetwork[] = "House";
    static Faults faults;

    void SetMetadata(const std::string& key, const std::string& value) override;
    void Initialize(const std::string& appKey) override;
    void LaunchTestSuite() override;
    FullScreenAd& CreateRewarded(const std::string& unitId) override;
    FullScreenAd& CreateInterstitial(const std::string& unitId) override;
    BannerAd& CreateBanner(const std::string& unitId, BannerSize size) override;

    static AdInfo InfoOf(const std::string& format, const std::string& placement = "");
    void ReportImpression(const AdInfo& info);

private:
    FullScreenAd& CreateFullScreen(const std::string& format);
};

} // namespace vex
