#pragma once

#include "engine/scene/Singleton.h"
#include "services/AdInfo.h"
#include "services/Reply.h"

namespace vex {

/// Asks for consent and then keeps one app-open ad at hand. One that arrives while the game still
/// starts is shown at once; a later one waits for the player's return from the background.
class AppOpenAdManager : public Singleton<AppOpenAdManager> {
public:
    /// Set by every other full-screen ad: that is enough of them for one run.
    bool resumeFromAds = false;

    /// Runs the consent flow, with game time stopped, and starts the ad network if it allows.
    void InitGDPR();
    void LoadAd();
    /// Runs the consent flow in its place while the ad network has not started.
    void ShowAdIfAvailable();
    void OnReturnFromBackground();
    /// The first scene opens.
    void LoadingComplete() { _showFirstOpen = true; }
    /// Whether an ad is held that is not stale.
    bool IsAdAvailable() const;

private:
    void OnConsentInfoUpdated(const ServiceError& error);
    void OnConsentFormDismissed(const ServiceError& error);
    void StartNetwork();
    void OnLoaded();
    void OnLoadFailed(const std::string& message);
    void OnClosed();
    void OnPresentFailed(const std::string& message);
    void OnPaid(const AdValue& value);

    bool _askingConsent = false;
    float _timeScaleBeforeConsent = 1;
    bool _networkRequested = false;
    bool _initStatus = false;
    bool _showFirstOpen = false;
    bool _isShowingAd = false;
    /// Which attempt in a row the current load is, from 1.
    int _tierIndex = 1;
    /// When the held ad loaded, by the wall clock; none while no ad is held.
    std::optional<std::int64_t> _loadTime;
};

} // namespace vex
