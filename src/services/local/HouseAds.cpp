/*
 * Implements the ad service with child nodes of one singleton, a node for each ad created. The
 * fault flags are shared: the ads read them from here at the moment they act, so a change also
 * affects ads that already exist. Ads describe themselves through `InfoOf` and come back through
 * `ReportImpression`, which raises the service-wide event.
 */
#include "services/local/HouseAds.h"

#include "engine/core/Flags.h"
#include "engine/core/Log.h"
#include "services/local/AnswerLater.h"
#include "services/local/HouseBanner.h"
#include "services/local/HouseFullScreenAd.h"

namespace vex {

HouseAds::Faults HouseAds::faults;
VEX_FLAG("ads.failInitialize", HouseAds::faults.failInitialize);
VEX_FLAG("ads.failLoads", HouseAds::faults.failLoads);
VEX_FLAG("ads.notReady", HouseAds::faults.notReady);
VEX_FLAG("ads.failShows", HouseAds::faults.failShows);
VEX_FLAG("ads.withholdReward", HouseAds::faults.withholdReward);
VEX_FLAG("ads.bannerHeight", HouseAds::faults.bannerHeight);

AdService& AdService::Get() {
    return HouseAds::Instance();
}

void HouseAds::SetMetadata(const std::string& key, const std::string& value) {
    Log::Info("House ads: {} is {}", key, value);
}

void HouseAds::Initialize(const std::string& /*appKey*/) {
    // The flag is read when the wait ends, not when `Initialize` is called.
    AnswerLater(*this, [this] {
        if (faults.failInitialize)
            onInitializeFailed.Raise("Told to fail");
        else
            onInitialized.Raise();
    });
}

void HouseAds::LaunchTestSuite() {
    Log::Info("House ads have no test suite");
}

FullScreenAd& HouseAds::CreateRewarded(const std::string& /*unitId*/) {
    return CreateFullScreen("rewarded");
}

FullScreenAd& HouseAds::CreateInterstitial(const std::string& /*unitId*/) {
    return CreateFullScreen("interstitial");
}

FullScreenAd& HouseAds::CreateFullScreen(const std::string& format) {
    // Each call adds a new node, so two ads of one format keep separate loaded states.
    auto& ad = Self().AddChild(format).Add<HouseFullScreenAd>();
    // Must be set before the ad is shown, as its screen's name is built from it: "rewarded" gives
    // "rewarded-ad".
    ad.format = format;
    return ad;
}

BannerAd& HouseAds::CreateBanner(const std::string& /*unitId*/, BannerSize /*size*/) {
    return Self().AddChild("banner-ad").Add<HouseBanner>();
}

AdInfo HouseAds::InfoOf(const std::string& format, const std::string& placement) {
    return {.format = format, .placement = placement, .network = kNetwork};
}

void HouseAds::ReportImpression(const AdInfo& info) {
    // `revenue` is not named here and so keeps its default of 0.
    onImpression.Raise({.platform = kNetwork,
                        .network = info.network,
                        .instanceName = info.format,
                        .precision = "exact",
                        .country = "",
                        .placement = info.placement});
}

} // namespace vex
