#pragma once

#include "services/local/EventLog.h"

namespace vex {

/// Keeps the analytics and attribution events that are sent while it lives.
class EventRecorder {
public:
    /// Every event since the last take, each as `service NAME {parameters}`.
    std::vector<std::string> TakeLines();
    /// The names of the analytics events since the last take.
    std::vector<std::string> TakeNames();

private:
    std::vector<Json> _events;
    Subscription _subscription =
        EventLog::onAppended.Subscribe([this](const Json& event) { _events.push_back(event); });
};

} // namespace vex
