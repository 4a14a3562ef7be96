#pragma once

#include "game/battle/rules/ArmyRoles.h"

// The enemy armies after the hand-made levels. Every draw is from the game's source of chance.
namespace vex {

/// What an army is generated from.
struct ArmyOrder {
    /// The power to spend.
    float power = 0;
    /// The percentage of the power, and of the troops, that each role gets.
    ByRole<float> ratios{};
    /// The name of a class that leads its role, unlocked or not, and whatever it costs.
    std::string specialUnit;
    /// The player's classes, which are the enemy's too.
    Counts unlocked;
    /// The size of the player's camp, which the army never exceeds.
    int activeSlots = 0;
};

/// From `min` troops up to, but not including, `max`.
struct TroopRange {
    int min = 0;
    int max = 0;
};

/// A larger camp makes larger armies possible.
TroopRange GetRandomRangeUnit(int activeSlots);
/// Up to `quantity` troops of the role that share `power` evenly; fewer when it does not pay for
/// so many.
TroopList GetListUnitWithQuantity(const ArmyOrder& order, Role role, float power, int quantity);
/// The 15 slots of the enemy's grid, null where empty. A weak order can leave them all empty.
TroopList GenerateArmy(const ArmyOrder& order);

} // namespace vex
