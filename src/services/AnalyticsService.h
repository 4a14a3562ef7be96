#pragma once

#include "services/EventParameters.h"

namespace vex {

/// Counts what players do. Nothing here fails or makes the caller wait.
class AnalyticsService {
public:
    static AnalyticsService& Get();
    virtual ~AnalyticsService() = default;

    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

} // namespace vex
