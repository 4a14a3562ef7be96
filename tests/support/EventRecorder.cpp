/*
 * Turns the recorded events into text for comparison. Both ways of taking swap the list for an
 * empty one, so an event is handed out once.
 */
#include "support/EventRecorder.h"

#include <fmt/core.h>

namespace vex {

std::vector<std::string> EventRecorder::TakeLines() {
    std::vector<std::string> lines;
    for (const Json& event : std::exchange(_events, {}))
        lines.push_back(fmt::format("{} {} {}", event.At("service").AsText(),
                                    event.At("name").AsText(), event.At("params").Dump()));
    return lines;
}

std::vector<std::string> EventRecorder::TakeNames() {
    std::vector<std::string> names;
    for (const Json& event : std::exchange(_events, {}))
        if (event.At("service") == "analytics")
            names.push_back(event.At("name").AsText());
    return names;
}

} // namespace vex
