/*
 * Attaches a logger to four events of the attribution service, then starts the service with keys
 * from the settings and two flags that the component's data can override.
 */
#include "engine/core/Log.h"
#include "engine/scene/Singleton.h"
#include "engine/storage/Settings.h"
#include "services/AttributionService.h"

namespace vex {

/// Starts the attribution service, and logs what it finds out.
class AttributionManager : public Singleton<AttributionManager> {
public:
    void Describe(Fields& fields) override {
        fields("isDebug", _isDebug);
        fields("getConversionData", _getConversionData);
    }

private:
    void OnStarted() override {
        AttributionService& service = AttributionService::Get();
        // The listeners go in before Start, so that an answer given at once is logged too.
        LogAs("didReceiveConversionData", service.onConversionData);
        LogAs("didReceiveConversionDataWithError", service.onConversionDataFailed);
        LogAs("onAppOpenAttribution", service.onAppOpenAttribution);
        LogAs("onAppOpenAttributionFailure", service.onAppOpenAttributionFailed);
        const Settings& settings = Settings::Current();
        service.Start({.devKey = settings.ServiceKey("attributionDevKey"),
                       .appId = settings.ServiceKey("attributionAppId"),
                       .isDebug = _isDebug,
                       .reportConversions = _getConversionData});
    }

    // The listener keeps only the tag's pointer, so the text must outlive it, as the string
    // literals passed above do.
    void LogAs(const char* tag, Event<const std::string&>& event) {
        Listen(event, [tag](const std::string& data) { Log::Info("{}: {}", tag, data); });
    }

    bool _isDebug = false;
    bool _getConversionData = true;
};

VEX_COMPONENT(AttributionManager);

} // namespace vex
