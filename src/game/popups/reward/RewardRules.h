#pragma once

#include <optional>

namespace vex {

struct UnitGroupInfo;

/// How many columns a grid of that many rewards has.
int RewardColumns(int rewards);

/// Where the card of a troop that was just granted flies: to the camp slot that holds it before an
/// empty one, or, with the camp full, to `kToBarrack`. Nowhere when its place cannot be told.
std::optional<int> FindCardDestination(const UnitGroupInfo* troop);
inline constexpr int kToBarrack = -1;

} // namespace vex
