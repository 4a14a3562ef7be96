#pragma once

#include <vector>

namespace vex {

/// Which of the black market's first two offers can be shown as a flash troop, by their place.
/// With none, the flash troop must not be opened.
std::vector<int> FlashTroopOffers();

} // namespace vex
