#pragma once

#include "game/config/Enums.h"

// How much power the armies after the hand-made levels are given.
namespace vex {

/// The enemy's power, as a multiple of the reference.
float GetDifficultyMultiplier(DifficultyType difficulty);

/// Brings the saved reference power up to date for a battle at `level`, and returns it. It is set
/// at the first generated level and follows the camp once every ten levels, so that growing
/// stronger in between pays off.
float UpdateReferencePower(int level, float campPower);

} // namespace vex
