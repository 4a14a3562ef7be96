#pragma once

#include "engine/core/Event.h"
#include "services/AdInfo.h"

namespace vex {

/// The network of the ads that greet a returning player. It holds one ad at a time, and never
/// answers inside a call.
class AppOpenAdService {
public:
    static AppOpenAdService& Get();
    virtual ~AppOpenAdService() = default;

    virtual void Initialize() = 0;
    virtual void Load(const std::string& unitId) = 0;
    /// Shows the loaded ad, which uses it up.
    virtual void Show() = 0;

    Event<> onInitialized;
    Event<> onLoaded;
    Event<const std::string&> onLoadFailed;
    Event<> onOpened;
    Event<> onImpression;
    Event<const AdValue&> onPaid;
    Event<> onClosed;
    Event<const std::string&> onPresentFailed;
};

} // namespace vex
