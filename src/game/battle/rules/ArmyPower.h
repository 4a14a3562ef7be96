#pragma once

#include "game/config/Enums.h"
#include "game/state/model/ArmyModel.h"

// Power: the measure of strength from which the armies after the hand-made levels are generated.
namespace vex {

/// 1.5 to the power of the level, times the remote factor of the rarity.
float CalculatePower(Rarity rarity, int level);
/// Empty slots count for nothing.
float PowerOf(const TroopList& troops);
/// The enemy's power, as a multiple of the reference.
float GetDifficultyMultiplier(DifficultyType difficulty);

/// Brings the saved reference power up to date for a battle at `level`, and returns it. It is set
/// at the first generated level and follows the camp once every ten levels, so that growing
/// stronger in between pays off.
float UpdateReferencePower(int level, float campPower);

} // namespace vex
