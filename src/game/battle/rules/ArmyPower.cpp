#include "game/battle/rules/ArmyPower.h"

#include "game/state/MainModel.h"

#include <cmath>

namespace vex {

namespace {

constexpr float kGrowthPerLevel = 1.5f;
constexpr int kLevelsPerStep = 10;

} // namespace

float CalculatePower(Rarity rarity, int level) {
    const auto& factor = MainModel::remoteConfigValue.rarityPowerFactor;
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

float GetDifficultyMultiplier(DifficultyType difficulty) {
    const auto& multiplier = MainModel::remoteConfigValue.difficulityMultiplier;
    const std::array multipliers{multiplier.easy, multiplier.hard, multiplier.veryHard};
    return multipliers.at(static_cast<std::size_t>(difficulty));
}

float UpdateReferencePower(int level, float campPower) {
    const RemoteConfigValue& remote = MainModel::remoteConfigValue;
    float& reference = MainModel::oldPlayerPower;
    const auto set = [&](float power) {
        reference = power;
        MainModel::levelSavePower.push_back(std::to_string(level));
    };

    if ((level - 1) % kLevelsPerStep == 0 && !HoldsNumber(MainModel::levelSavePower, level)) {
        const float present = std::max(campPower, MainModel::newPlayerPowerTemp);
        const auto& weights = remote.multiplierPowerBase;
        const bool isFirst = level == AllLevelDataConfig::kFirstLevel;
        set(isFirst ? present : reference * weights.old + present * weights.current);
    }
    if (reference == 0)
        set(campPower * static_cast<float>(remote.ratePowerUpdate) / 100);
    return reference;
}

} // namespace vex
