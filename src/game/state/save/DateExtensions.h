#pragma once

#include "engine/core/DateTime.h"

/// The ends of a month, as "03/31/2030".
namespace vex::DateExtensions {

std::string FirstDayOfMonth(DateTime date);
/// Of the month in which the clock stands, whatever the date.
std::string LastDayOfMonth(DateTime date);

} // namespace vex::DateExtensions
