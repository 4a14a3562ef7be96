/*
 * Compares texts, not values: "07" does not match 7.
 */
#include "game/config/NumberList.h"

#include <algorithm>

namespace vex {

bool HoldsNumber(const NumberList& list, int number) {
    return std::ranges::find(list, std::to_string(number)) != list.end();
}

} // namespace vex
