#pragma once

#include "engine/scene/Singleton.h"
#include "services/AdService.h"

namespace vex {

/// The game's one gateway to rewarded ads, interstitials and the banner. It starts the ad service
/// once the remote values are in place; until then no ad is ready.
///
/// A continuation may run after the screen that gave it is gone: see `Component::WhileAlive`.
class AdsManager : public Singleton<AdsManager> {
public:
    /// Interstitials shown since the home screen last offered to remove them.
    int interCountToTired = 0;

    void Describe(Fields& fields) override;

    /// Runs `doAction` later, once, if the player earns the reward. When no ad is ready it tells
    /// the player so and returns false.
    bool ShowVideoReward(const std::string& placement, Callback doAction);
    /// Runs `doAction` when the ad is over, or at once when the pacing allows none.
    void ShowInterstitial(const std::string& location, Callback doAction = {});
    /// Whether the last interstitial closed long enough ago, in game time.
    bool CanShowInter() const;
    void LoadRewardedAd();
    void LoadInterstitial();
    /// Forgets the requests in progress and their continuations.
    void Reset();

    /// Does nothing once ads are removed.
    void LoadBanner();
    /// Loads the banner unless one has loaded already.
    void CheckingShowBanner();
    void ShowBanner();
    void HideBanner();

private:
    /// One kind of full-screen ad, with the request for it that is in progress.
    struct Slot {
        Handle<FullScreenAd> ad;
        bool showing = false;
        Callback doAction;

        bool IsReady() const { return ad && ad->IsReady(); }
        void Show(const std::string& placement, Callback continuation);
        /// Ends the request, and gives its continuation; that is never empty.
        Callback Finish();
    };

    void OnCreated() override;
    void OnApplicationPause(bool paused) override;

    void Init();
    void OnInitialized();
    void ConnectRewarded(FullScreenAd& ad);
    void ConnectInterstitial(FullScreenAd& ad);
    /// Counts a failed load, and gives the seconds to wait before the next.
    float NextBackOff();
    void OnRewardedClosed(const AdInfo& info);
    void OnInterstitialClosed(const AdInfo& info);
    static void ReportRevenue(const AdInfo& info);

    void InitBanner();
    void OnBannerLoaded(const AdInfo& info);
    void OnBannerLoadFailed(const std::string& message);
    void DestroyTallBanner();

    /// Runs the service's own test suite.
    bool _activeTest = false;

    Slot _rewardedAd;
    Slot _interstitialAd;
    Handle<BannerAd> _bannerAd;
    bool _loadRemoteConfig = false;
    bool _rewarded = false;
    bool _isBannerLoaded = false;
    /// Load failures in a row, of either full-screen ad.
    int _retryAttempt = 0;
    /// The game time at which the last interstitial closed.
    std::optional<double> _timeWatchAdInter;
};

} // namespace vex
