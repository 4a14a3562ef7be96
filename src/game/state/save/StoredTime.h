#pragma once

#include "engine/core/DateTime.h"

/// A moment that a screen keeps under a key of its own, as the text of its file time.
namespace vex::StoredTime {

/// Also reads a date that is spelt out. Anything else counts as an absent key.
std::optional<DateTime> Load(std::string_view key);
/// Does not flush.
void Save(std::string_view key, DateTime time);

} // namespace vex::StoredTime
