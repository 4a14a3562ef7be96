/*
 * Leads from consent through starting the network to loading and showing one app-open ad, each
 * step begun by the answer to the one before. _loadTime marks an ad as held; closing it or failing
 * to present it clears the mark and loads the next. Game time stands still from the consent update
 * until the form is dismissed.
 */
#include "game/ads/AppOpenAdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "game/hubs/GameController.h"
#include "game/state/MainModel.h"
#include "game/tracking/TrackingManager.h"
#include "services/AppOpenAdService.h"
#include "services/ConsentService.h"

namespace vex {
namespace {

constexpr int kTierCount = 3;
// Four hours, in the microseconds that the wall clock counts.
constexpr std::int64_t kStaleMicroseconds = 4LL * 60 * 60 * 1'000'000;

} // namespace

void AppOpenAdManager::InitGDPR() {
    // A second flow would take the stopped time of the first for the scale to restore.
    if (std::exchange(_askingConsent, true))
        return;
    ConsentService::Get().UpdateInformation(
        [self = Handle(this)](const ServiceError& error) { self->OnConsentInfoUpdated(error); });
}

void AppOpenAdManager::OnConsentInfoUpdated(const ServiceError& error) {
    if (error) {
        // Lets a later call ask again. Time has not been stopped yet, so there is no scale to
        // restore.
        _askingConsent = false;
        Log::Error("{}", *error);
        return;
    }
    _timeScaleBeforeConsent = Time::Scale();
    Time::SetScale(0);
    ConsentService::Get().ShowFormIfRequired(
        [self = Handle(this)](const ServiceError& fault) { self->OnConsentFormDismissed(fault); });
}

void AppOpenAdManager::OnConsentFormDismissed(const ServiceError& error) {
    _askingConsent = false;
    // Restored before the error is looked at, so that a failed form does not leave the game
    // stopped.
    Time::SetScale(_timeScaleBeforeConsent);
    if (error)
        Log::Error("{}", *error);
    else if (ConsentService::Get().CanRequestAds() && !MainModel::isRemoveAds)
        StartNetwork();
}

void AppOpenAdManager::StartNetwork() {
    // The consent flow can finish more than once before the network is ready; a second pass would
    // add every listener again.
    if (std::exchange(_networkRequested, true))
        return;
    AppOpenAdService& network = AppOpenAdService::Get();
    Listen(network.onInitialized, [this] {
        _initStatus = true;
        LoadAd();
    });
    Listen(network.onLoaded, &AppOpenAdManager::OnLoaded);
    Listen(network.onLoadFailed, &AppOpenAdManager::OnLoadFailed);
    Listen(network.onOpened, [this] {
        Log::Info("Displayed app open ad");
        _isShowingAd = true;
    });
    Listen(network.onImpression, [] { Log::Info("Recorded ad impression"); });
    Listen(network.onPaid, &AppOpenAdManager::OnPaid);
    Listen(network.onClosed, &AppOpenAdManager::OnClosed);
    Listen(network.onPresentFailed, &AppOpenAdManager::OnPresentFailed);
    // Started only after all listeners are in place, so that no early answer is lost.
    network.Initialize();
}

void AppOpenAdManager::LoadAd() {
    Log::Info("Start request Open App Ads Tier {}", _tierIndex);
    AppOpenAdService::Get().Load(Settings::Current().ServiceKey("adAppOpenId"));
}

void AppOpenAdManager::OnLoaded() {
    // Gives the next load its full number of attempts again.
    _tierIndex = 1;
    _loadTime = WallClock::UnixMicroseconds();
    // The flag is set by the first load or by LoadingComplete, whichever comes first, so at most
    // one ad is shown straight from loading.
    if (!std::exchange(_showFirstOpen, true))
        ShowAdIfAvailable();
}

void AppOpenAdManager::OnLoadFailed(const std::string& message) {
    Log::Info("Failed to load the ad. (reason: {0}), tier {1}", message, _tierIndex);
    // Failures of attempts 1 and 2 load again at once; the third puts the index back to 1 and
    // starts no further load.
    if (++_tierIndex > kTierCount)
        _tierIndex = 1;
    else
        LoadAd();
}

bool AppOpenAdManager::IsAdAvailable() const {
    // An ad exactly four hours old already counts as stale.
    return _loadTime && WallClock::UnixMicroseconds() - *_loadTime < kStaleMicroseconds;
}

void AppOpenAdManager::OnReturnFromBackground() {
    if (!resumeFromAds)
        ShowAdIfAvailable();
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!_initStatus)
        InitGDPR();
    else if (IsAdAvailable() && !_isShowingAd && !MainModel::isRemoveAds)
        AppOpenAdService::Get().Show();
}

void AppOpenAdManager::OnClosed() {
    Log::Info("Closed app open ad");
    // The ad is used up, so IsAdAvailable has to say no until the next one has loaded.
    _loadTime.reset();
    _isShowingAd = false;
    LoadAd();
    GameController::SetTimeScale();
}

void AppOpenAdManager::OnPresentFailed(const std::string& message) {
    Log::Info("Failed to present the ad (reason: {0})", message);
    _loadTime.reset();
    LoadAd();
}

void AppOpenAdManager::OnPaid(const AdValue& value) {
    Log::Info("Received paid event. (currency: {0}, value: {1}", value.currencyCode, value.value);
    TrackingManager::AdRevenueCostCenter(TrackingManager::PlayMode(), MainModel::level, value);
}

} // namespace vex
