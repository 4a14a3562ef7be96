#pragma once

#include "drive/Words.h"

/// What is on the screen.
namespace vex::Look {

/// From the bottom one up.
Words Popups();
/// Sets "scene", "popups", "texts" and "controls".
void Describe(Json& answer);
/// Sets "sights": the path of every visible text, picture and figure, and what it shows.
void DescribeSights(Json& answer);
/// What `Describe` tells, on one line, for a failure's message.
std::string Summary();

} // namespace vex::Look
