/*
 * Supplies the two factors of an enemy army's power: a multiplier per difficulty from the remote
 * config, and a reference power kept in `MainModel` between battles. `UpdateReferencePower`
 * changes that saved state as well as returning it.
 */
#include "game/battle/rules/ArmyPower.h"

#include "game/state/MainModel.h"

namespace vex {

namespace {

constexpr int kLevelsPerStep = 10;

} // namespace

float GetDifficultyMultiplier(DifficultyType difficulty) {
    const auto& multiplier = MainModel::remoteConfigValue.difficulityMultiplier;
    // Indexed by the enum's value, so this order has to match `DifficultyType`. `at` throws for a
    // value beyond the three.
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

    // True at levels 1, 11, 21 and so on. The saved list of levels lets each of them count only
    // once, so playing one again does not blend the camp in a second time.
    if ((level - 1) % kLevelsPerStep == 0 && !HoldsNumber(MainModel::levelSavePower, level)) {
        const float present = std::max(campPower, MainModel::newPlayerPowerTemp);
        const auto& weights = remote.multiplierPowerBase;
        const bool isFirst = level == AllLevelDataConfig::kFirstLevel;
        set(isFirst ? present : reference * weights.old + present * weights.current);
    }
    // A reference of 0 means that none has been set yet, so a player between two steps starts from
    // a percentage of the present camp.
    if (reference == 0)
        set(campPower * static_cast<float>(remote.ratePowerUpdate) / 100);
    return reference;
}

} // namespace vex
