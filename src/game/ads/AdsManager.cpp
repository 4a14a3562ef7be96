/*
 * Waits for the remote values, starts the ad service, and then creates, loads and shows a rewarded
 * ad and an interstitial. Each has a slot with the ad, whether it is showing and the caller's
 * continuation: Show fills it, and closing or a failure to display empties it. Closing also loads
 * the next ad. Failed loads are tried again after a growing delay, whose counter both ads share.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/config/GameConstant.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"
#include "game/state/RemoteConfig.h"
#include "game/tracking/AnalyticsRevenueAds.h"
#include "game/tracking/PlayerFlowTracking.h"
#include "game/tracking/TrackingManager.h"

namespace vex {
namespace {

constexpr float kFirstRewardedLoadSeconds = 1;
constexpr float kFirstInterstitialLoadSeconds = 2;
// Caps the wait between loads at 2 to the power of 6, which is 64 seconds.
constexpr int kMaxBackOffPower = 6;

/// What showing an interstitial at one of these placements means besides.
void NotePlacement(const std::string& location) {
    // These three placements restart the level count; the popup placement further down is tracked
    // without touching it.
    if (location == "ads-back-home" || location == "ads-next-level" || location == "ads-retry")
        MainModel::ResetLevelCountShowInter();
    if (location == "ads-back-home")
        TrackingManager::ShowInters("INTERSTITIAL_BACK_HOME");
    else if (location == "ads-retry")
        TrackingManager::ShowInters("INTERSTITIAL_RESTART_LEVEL");
    else if (location == "ads-interstitial-popup-back")
        TrackingManager::ShowInterPopupBack();
}

} // namespace

VEX_COMPONENT(AdsManager);

void AdsManager::Describe(Fields& fields) {
    fields("activeTest", _activeTest);
}

void AdsManager::OnCreated() {
    Singleton::OnCreated();
    // An instance that the base call leaves doomed subscribes to nothing, so it does not start the
    // ad service.
    if (Self().IsDoomed())
        return;
    Listen(MainController::onHideBanner, &AdsManager::HideBanner);
    Listen(RemoteConfig::loadRemoteConfigComplete, [this] {
        // The event may be raised again, but a second Init would add every listener twice.
        if (!std::exchange(_loadRemoteConfig, true))
            Init();
    });
}

void AdsManager::OnApplicationPause(bool paused) {
    if (!paused)
        AppOpenAdManager::Instance().OnReturnFromBackground();
}

void AdsManager::Init() {
    Log::Info("Init ads manager");
    AdService& service = AdService::Get();
    const auto initialize = [] {
        AdService::Get().Initialize(Settings::Current().ServiceKey("adsAppKey"));
    };
    Listen(service.onInitialized, &AdsManager::OnInitialized);
    Listen(service.onInitializeFailed, [initialize](const std::string& message) {
        Log::Info("Initialize mediation failed - {}", message);
        initialize();
    });
    Listen(service.onImpression, AnalyticsRevenueAds::SendEventRealtime);
    if (_activeTest)
        service.SetMetadata("is_test_suite", "enable");
    // Comes last, so that the listeners and the metadata are in place before the service can
    // answer.
    initialize();
}

void AdsManager::OnInitialized() {
    AdService& service = AdService::Get();
    const Settings& settings = Settings::Current();
    if (_activeTest)
        service.LaunchTestSuite();
    ConnectRewarded(service.CreateRewarded(settings.ServiceKey("adRewardId")));
    ConnectInterstitial(service.CreateInterstitial(settings.ServiceKey("adInterId")));
    InitBanner();
    // Has to precede LoadBanner, which reads isRemoveAds to decide whether to load.
    MainModel::LoadRemoveAds();
    After(kFirstRewardedLoadSeconds, [this] { LoadRewardedAd(); });
    After(kFirstInterstitialLoadSeconds, [this] { LoadInterstitial(); });
    LoadBanner();
}

void AdsManager::ConnectRewarded(FullScreenAd& ad) {
    _rewardedAd.ad = &ad;
    // The counter is shared, so a load of either ad also shortens the next wait of the other.
    Listen(ad.onLoaded, [this] { _retryAttempt = 0; });
    Listen(ad.onLoadFailed, [this] { After(NextBackOff(), [this] { LoadRewardedAd(); }); });
    Listen(ad.onDisplayFailed, [this] {
        // The continuation is dropped without being run, since no reward was earned.
        _rewardedAd.Finish();
        LoadRewardedAd();
    });
    // Only noted here; the continuation waits until the ad has closed.
    Listen(ad.onRewarded, [this] { _rewarded = true; });
    Listen(ad.onClosed, &AdsManager::OnRewardedClosed);
}

void AdsManager::ConnectInterstitial(FullScreenAd& ad) {
    _interstitialAd.ad = &ad;
    Listen(ad.onLoaded, [this] { _retryAttempt = 0; });
    Listen(ad.onLoadFailed, [this] {
        // The caller's continuation is passed on even though no ad was seen, because the game may
        // be waiting for it to proceed. With no request in progress, Finish gives a callback that
        // does nothing.
        Log::Guarded(_interstitialAd.Finish());
        After(NextBackOff(), [this] { LoadInterstitial(); });
    });
    Listen(ad.onDisplayFailed, [this] {
        Log::Guarded(_interstitialAd.Finish());
        LoadInterstitial();
    });
    Listen(ad.onClosed, &AdsManager::OnInterstitialClosed);
}

float AdsManager::NextBackOff() {
    // The count rises before it is used, so failures in a row wait 2, 4, 8, 16, 32 and then 64
    // seconds, where it stays.
    _retryAttempt = std::min(_retryAttempt + 1, kMaxBackOffPower);
    return static_cast<float>(1 << _retryAttempt);
}

void AdsManager::LoadRewardedAd() {
    // The slot has no ad until the service is initialized; a load asked for earlier does nothing.
    if (_rewardedAd.ad)
        _rewardedAd.ad->Load();
}

void AdsManager::LoadInterstitial() {
    if (_interstitialAd.ad)
        _interstitialAd.ad->Load();
}

bool AdsManager::ShowVideoReward(const std::string& placement, Callback doAction) {
    if (!_rewardedAd.IsReady()) {
        MainController::ShowMessage(GameConstant::MESSAGE_NO_ADS);
        return false;
    }
    PlayerFlowTracking::TrackingWatchAds(placement);
    // Clears any reward left over from an earlier ad, so that it cannot pay for this one.
    _rewarded = false;
    _rewardedAd.Show(placement, std::move(doAction));
    return true;
}

void AdsManager::OnRewardedClosed(const AdInfo& info) {
    // Emptying the slot first lets the continuation ask for another ad without its request being
    // wiped afterwards.
    const Callback doAction = _rewardedAd.Finish();
    LoadRewardedAd();
    // Without a reward the continuation is discarded here.
    if (!std::exchange(_rewarded, false))
        return;
    doAction();
    ReportRevenue(info);
}

bool AdsManager::CanShowInter() const {
    // No interstitial has closed yet, so there is no delay to wait out.
    if (!_timeWatchAdInter)
        return true;
    const RemoteConfigValue& remote = MainModel::remoteConfigValue;
    return Time::Now() - *_timeWatchAdInter >=
           remote.showInterConfig.GetTimeDelay(MainModel::level, remote.timeShowInter);
}

void AdsManager::ShowInterstitial(const std::string& location, Callback doAction) {
    // Neither full-screen ad may be showing: a second Show on the same slot would overwrite the
    // continuation that is still waiting.
    const bool allowed = !_rewardedAd.showing && !_interstitialAd.showing &&
                         _interstitialAd.IsReady() &&
                         MainModel::IsShowInterstitial(MainModel::level) && CanShowInter();
    if (!allowed) {
        if (doAction)
            doAction();
        return;
    }
    NotePlacement(location);
    Log::Info("inter count to show popup tired ads: {}", ++interCountToTired);
    _interstitialAd.Show(location, std::move(doAction));
    TrackingManager::ShowInters("INTERSTITIAL_SHOW");
}

void AdsManager::OnInterstitialClosed(const AdInfo& info) {
    LoadInterstitial();
    // The delay counts from the closing. It is set before the continuation runs, so an
    // interstitial requested there is already measured against it.
    _timeWatchAdInter = Time::Now();
    _interstitialAd.Finish()();
    TrackingManager::ShowInters("INTERSTITIAL_SHOW_COMPLETED");
    ReportRevenue(info);
}

void AdsManager::Reset() {
    // Both continuations are thrown away unrun. The ads themselves stay connected, and one that is
    // still open will close onto a callback that does nothing.
    _rewardedAd.Finish();
    _interstitialAd.Finish();
}

void AdsManager::ReportRevenue(const AdInfo& info) {
    TrackingManager::AdRevenueCostCenter(TrackingManager::PlayMode(), MainModel::level,
                                         info.placement, info);
}

void AdsManager::Slot::Show(const std::string& placement, Callback continuation) {
    // Set before the ad opens, because closing it may resume the app from a pause, and
    // OnReturnFromBackground could then show an app-open ad on top.
    AppOpenAdManager::Instance().resumeFromAds = true;
    showing = true;
    doAction = std::move(continuation);
    ad->Show(placement);
}

Callback AdsManager::Slot::Finish() {
    showing = false;
    // The exchange empties the slot, so a continuation is handed out at most once, and callers can
    // run the result without a check.
    return doAction ? std::exchange(doAction, {}) : [] {};
}

} // namespace vex
