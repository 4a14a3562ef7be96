#pragma once

#include "support/BattleTest.h"

namespace vex {

class Rig;

/// A staged fight that follows a shipped troop attack by attack.
class TroopTest : public BattleTest {
protected:
    static constexpr int kHealth = 10000;
    /// Longer than a stun, a pause between attacks and a hesitation together.
    static constexpr float kLongestIdle = 5;

    static std::vector<UnitClass> AllTroops();
    /// `name` is that of a template under "units/".
    static Unit& PlaceTroop(std::string_view name, Team team, Vec2 at, int damage = 100,
                            int health = kHealth);
    /// Runs until that many of the unit's attacks have reached their "attack" event.
    static void RunAttacks(const Unit& unit, int count);
    /// Holds the unit back, and lets all that it has set off run its course.
    static void Settle(Unit& unit);
    /// Runs the battle to its end, calling `disturb` before each frame. Gives the longest time for
    /// which a fighter stood idle.
    static float Fight(const Callback& disturb);
    static Rig& Figure(const Unit& unit);
    /// The names of the projectiles and effects in the scene, landed arrows aside.
    static std::vector<std::string> Leftovers();
};

} // namespace vex
