#pragma once

#include "engine/core/Event.h"
#include "services/EventParameters.h"

/// The profile's `events.jsonl`: one line for each event that a real service would have been sent.
namespace vex::EventLog {

/// A file that has grown to this size becomes `events.old.jsonl`, and a new one begins.
inline constexpr std::uintmax_t kMaxBytes = 1 << 20;

/// Raised with each line's object, whether or not there is a profile to write to.
inline Event<const Json&> onAppended;

/// A line that cannot be written is dropped.
void Append(const char* service, const std::string& name, const EventParameters& parameters);

} // namespace vex::EventLog
