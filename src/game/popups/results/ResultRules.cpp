/*
 * Works out the gold for wins, defeats and boss fights in whole numbers, with saturating products
 * so that large rewards don't wrap.
 */
#include "game/popups/results/ResultRules.h"

#include "engine/core/Numbers.h"

namespace vex {

int VictoryGold(int gold, int enemies, int multiplier) {
    return SaturatingMultiply(SaturatingAdd(gold, enemies * 10), multiplier);
}

int DefeatGold(int armyGold, int enemiesFallen) {
    // The division drops the remainder: an army worth 100 that felled 3 enemies earns (3 + 3) * 10
    // = 60.
    return SaturatingMultiply(enemiesFallen + armyGold / 30, 10);
}

int BossDamage::PercentTaken() const {
    if (maxHealth == 0)
        return 0;
    // Needs 64 bits, as health * 100 would overflow an int from about 21.5 million health.
    const auto percent = [this](std::int64_t health) { return health * 100 / maxHealth; };
    // Rounding each end makes attempts add up without loss: with 300 health, going from 200 to 199
    // gives 66 - 66 = 0, and the percent is credited to the attempt that crosses it.
    return Saturate(percent(healthBefore) - percent(healthAfter));
}

int BossGold(const BossDamage& damage, int phaseGold, int goldPerPercent, int multiplier) {
    const int damageGold = SaturatingMultiply(goldPerPercent, damage.PercentTaken());
    return SaturatingMultiply(SaturatingAdd(phaseGold, damageGold), multiplier);
}

} // namespace vex
