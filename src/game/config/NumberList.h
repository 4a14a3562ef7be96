#pragma once

#include <string>
#include <vector>

namespace vex {

/// Levels, slots or ids as decimal texts, the way saves and remote values list them. Items that
/// are no number, such as the empty one of an empty text, stay in the list and match nothing.
using NumberList = std::vector<std::string>;

/// Whether one item is exactly the decimal text of `number`.
bool HoldsNumber(const NumberList& list, int number);

} // namespace vex
