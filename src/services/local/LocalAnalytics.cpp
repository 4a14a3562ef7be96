/*
 * Sends analytics to the shared event log under the service name "analytics".
 */
#include "engine/core/RunValue.h"
#include "services/AnalyticsService.h"
#include "services/local/EventLog.h"

namespace vex {
namespace {

class LocalAnalytics final : public AnalyticsService {
public:
    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        EventLog::Append("analytics", name, parameters);
    }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        // A property becomes an ordinary event whose one parameter is the property itself: level
        // "7" is logged as `{"level":"7"}` under "user_property".
        LogEvent("user_property", {{name, value}});
    }
};

} // namespace

AnalyticsService& AnalyticsService::Get() {
    static LocalAnalytics& service = RunValue();
    return service;
}

} // namespace vex
