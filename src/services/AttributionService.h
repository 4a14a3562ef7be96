#pragma once

#include "engine/core/Event.h"
#include "services/EventParameters.h"

namespace vex {

/// What one ad earned.
struct AdRevenueRecord {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currency;
    double revenue = 0;
    TextParameters additional;
};

/// Tells which campaign brought a player, and what that player is worth.
class AttributionService {
public:
    struct Options {
        std::string devKey;
        std::string appId;
        bool isDebug = false;
        /// Whether the service is to raise its four events.
        bool reportConversions = false;
    };

    static AttributionService& Get();
    virtual ~AttributionService() = default;

    /// Starts the service, with its ad-revenue module, on its default host.
    virtual void Start(const Options& options) = 0;
    virtual void SendEvent(const std::string& name, const TextParameters& parameters) = 0;
    virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;

    Event<const std::string&> onConversionData;
    Event<const std::string&> onConversionDataFailed;
    Event<const std::string&> onAppOpenAttribution;
    Event<const std::string&> onAppOpenAttributionFailed;
};

} // namespace vex
