/*
 * Measures troops by a power that grows exponentially with level and is weighted by rarity, then
 * sums it over a list.
 */
#include "game/state/TroopPower.h"

#include "game/state/model/ConfigModel.h"

#include <cmath>

namespace vex {

float CalculatePower(Rarity rarity, int level) {
    constexpr float kGrowthPerLevel = 1.5f;
    const auto& factor = ConfigModel::remoteConfigValue.rarityPowerFactor;
    // Indexed by the numeric value of `Rarity`, so the order must match the enum; `at` throws
    // beyond the fourth.
    const std::array factors{factor.common, factor.rare, factor.epic, factor.legendary};
    return std::pow(kGrowthPerLevel, static_cast<float>(level)) *
           factors.at(static_cast<std::size_t>(rarity));
}

float PowerOf(const TroopList& troops) {
    float power = 0;
    for (const UnitGroupInfo* troop : troops)
        if (troop)
            power += CalculatePower(troop->rarity, troop->level);
    return power;
}

} // namespace vex
