#pragma once

#include "engine/core/Json.h"

/// The store's values as scripts spell them. A list or a record stands for its JSON text, true and
/// false for 1 and 0, and null for an absent key.
namespace vex::SavedValue {

void Set(const std::string& key, const Json& value);
Json Get(const std::string& key);
bool Equals(const std::string& key, const Json& value);

} // namespace vex::SavedValue
