#pragma once

#include "game/state/model/ArmyModel.h"

// Power: the measure of strength by which troops of any class and level compare.
namespace vex {

/// 1.5 to the power of the level, times the remote factor of the rarity.
float CalculatePower(Rarity rarity, int level);
/// Empty slots count for nothing.
float PowerOf(const TroopList& troops);

} // namespace vex
