/*
 * Draws a troop in three steps, rarity, class and level, and keeps it in `info`, where the next
 * draw replaces it.
 */
#include "game/state/rewards/RandomTroop.h"

#include "game/config/RandomExtensions.h"
#include "game/state/MainModel.h"
#include "game/state/UnitRarityData.h"

namespace vex {

// `info` is left out, so a drawn troop is no part of the described record.
void RandomTroop::Describe(Fields& fields) {
    RarityRatios::Describe(fields);
    fields("level", level);
    fields("isRandomLevel", isRandomLevel);
    fields("levelProbs", levelProbs);
}

const UnitGroupInfo* RandomTroop::Generate(bool isLimited, bool isBaseOnCamp) {
    const Rarity rarity = DrawRarity();
    UnitClass unitClass = isBaseOnCamp ? MainModel::GetRandomUnitUnlocked(rarity) : UnitClass::Null;
    // Null means that the camp was not asked or had no class to give. Only this second draw heeds
    // `isLimited`.
    if (unitClass == UnitClass::Null)
        unitClass = UnitRarityData::GetRandomUnitClassByRarity(rarity, isLimited);

    const auto row = static_cast<std::size_t>(rarity);
    // The drawn place counts from 0 and levels from 1, so place 2 is level 3.
    const int drawnLevel = isRandomLevel && row < levelProbs.size()
                               ? 1 + RandomExtensions::RandomDependOnProbability(levelProbs[row])
                               : level;
    info = MainModel::GetUnitGroupInfoFromSystem(
        unitClass, std::clamp(drawnLevel, 1, GameConstant::MAX_UNIT_LEVEL));
    return info;
}

} // namespace vex
