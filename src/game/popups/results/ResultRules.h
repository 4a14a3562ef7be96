#pragma once

namespace vex {

/// From this balance on, a result's home button urges the player to go and spend.
inline constexpr int kGoldWorthSpending = 5000;

/// The gold for beating a formation of `enemies` fighters that is worth `gold`.
int VictoryGold(int gold, int enemies, int multiplier);

/// The consolation for a defeat in which `enemiesFallen` fell to an army worth `armyGold`.
int DefeatGold(int armyGold, int enemiesFallen);

/// What one attempt did to a boss.
struct BossDamage {
    int maxHealth = 0;
    int healthBefore = 0;
    int healthAfter = 0;

    /// In whole percent of its full health, each end rounded down; 0 for a boss without health.
    int PercentTaken() const;
};

/// The gold of the phases passed, and `goldPerPercent` for each percent of health taken.
int BossGold(const BossDamage& damage, int phaseGold, int goldPerPercent, int multiplier);

} // namespace vex
