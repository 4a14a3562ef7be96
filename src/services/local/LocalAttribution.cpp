/*
 * Writes events and ad revenue to the event log under "attribution", and answers a start with one
 * conversion event if asked to. The service is a plain object, while a delayed answer needs a
 * component to run on, which `ConversionLookup` provides. The two app-open attribution events are
 * not raised here.
 */
#include "engine/core/Flags.h"
#include "engine/core/RunValue.h"
#include "engine/scene/Singleton.h"
#include "services/AttributionService.h"
#include "services/local/AnswerLater.h"
#include "services/local/EventLog.h"

namespace vex {
namespace {

bool failConversion = false;
VEX_FLAG("attribution.fail", failConversion);

/// Carries the late answer, so that merely sending an event makes no node.
class ConversionLookup final : public Singleton<ConversionLookup> {};

/// Logs the events, and knows of no campaign.
class LocalAttribution final : public AttributionService {
public:
    void Start(const Options& options) override {
        // Leaving here means that the lookup singleton is not asked for, and no conversion event
        // follows.
        if (!options.reportConversions)
            return;
        AnswerLater(ConversionLookup::Instance(), [this] {
            if (failConversion)
                onConversionDataFailed.Raise("Told to fail");
            else
                onConversionData.Raise(R"({"status":"organic"})");
        });
    }

    void SendEvent(const std::string& name, const TextParameters& parameters) override {
        // The braces convert each text pair into a JSON member, so a number that arrives as text
        // is logged as text.
        EventLog::Append("attribution", name, {parameters.begin(), parameters.end()});
    }

    void LogAdRevenue(const AdRevenueRecord& record) override {
        EventParameters parameters{{"monetization_network", record.monetizationNetwork},
                                   {"mediation_network", record.mediationNetwork},
                                   {"currency", record.currency},
                                   {"revenue", record.revenue}};
        // The caller's extra parameters follow the four fixed ones, in their own order.
        parameters.insert(parameters.end(), record.additional.begin(), record.additional.end());
        EventLog::Append("attribution", "ad_revenue", parameters);
    }
};

} // namespace

AttributionService& AttributionService::Get() {
    static LocalAttribution& service = RunValue();
    return service;
}

} // namespace vex
