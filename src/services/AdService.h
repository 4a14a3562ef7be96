#pragma once

#include "engine/scene/Component.h"
#include "services/AdInfo.h"

namespace vex {

/// A rewarded ad or an interstitial. Each showing needs a load of its own.
class FullScreenAd : public Component {
public:
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    /// Ends in `onClosed` or `onDisplayFailed`. An empty placement means none.
    virtual void Show(const std::string& placement) = 0;

    Event<> onLoaded;
    Event<> onLoadFailed;
    Event<> onDisplayFailed;
    /// Comes before `onClosed`.
    Event<> onRewarded;
    Event<const AdInfo&> onClosed;
};

/// A strip at the bottom centre of the screen. Destroy its node to be rid of it.
class BannerAd : public Component {
public:
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    Event<const AdInfo&> onLoaded;
    Event<const std::string&> onLoadFailed;
    Event<const AdInfo&> onDisplayed;
};

/// The ad mediation service. It and its ads outlive scenes, and never answer inside a call.
class AdService {
public:
    static AdService& Get();
    virtual ~AdService() = default;

    virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
    virtual void Initialize(const std::string& appKey) = 0;
    virtual void LaunchTestSuite() = 0;

    virtual FullScreenAd& CreateRewarded(const std::string& unitId) = 0;
    virtual FullScreenAd& CreateInterstitial(const std::string& unitId) = 0;
    virtual BannerAd& CreateBanner(const std::string& unitId, BannerSize size) = 0;

    Event<> onInitialized;
    Event<const std::string&> onInitializeFailed;
    Event<const AdImpression&> onImpression;
};

} // namespace vex
