/*
 * Loads one class's troop records, checks that they are complete and in order, and fills in what
 * follows from the class. It also defines how troops are labelled and ranked.
 */
#include "game/config/UnitGroupInfo.h"

#include "engine/core/Numbers.h"
#include "game/config/ConfigFile.h"
#include "game/config/GameConstant.h"
#include "game/config/UnitClasses.h"

#include <fmt/core.h>

namespace vex {

void UnitGroupInfo::Describe(Fields& fields) {
    fields("unitClass", unitClass);
    fields("level", level);
    fields("damage", damage);
    fields("health", health);
    fields("count", count);
    fields("speed", speed);
}

std::string UnitGroupInfo::ToString() const {
    // The qualifier is needed because the member `ToString` hides the free function.
    return fmt::format("{}-{}", vex::ToString(unitClass), level);
}

// Level outweighs the rest: a common troop of level 3 ranks above a legendary one of level 2.
bool UnitGroupInfo::operator<(const UnitGroupInfo& other) const {
    return std::tie(level, rarity, unitClass) <
           std::tie(other.level, other.rarity, other.unitClass);
}

UnitGroupConfig UnitGroupConfig::Load(std::string_view file) {
    const std::string name = fmt::format("{}/{}", GameConstant::FOLDER_CONFIG_UNIT, file);
    auto entry = LoadConfigFile<UnitGroupConfig>(name);
    if (Count(entry.unitInfos) != GameConstant::MAX_UNIT_LEVEL)
        throw DataError("expected one record for each troop level").Within(name);
    int level = 0;
    for (UnitGroupInfo& info : entry.unitInfos) {
        // Together with the count check, this guarantees that level n sits at index n - 1.
        if (info.level != ++level)
            throw DataError(fmt::format("expected level {} next", level)).Within(name);
        info.unitClass = entry.unitClass;
        // `FindRarityOf` is used because `GetRarityOf` would log an error for every boss record.
        info.rarity = UnitRarityPools::FindRarityOf(entry.unitClass).value_or(Rarity::Common);
        info.unitType = UnitTypeConvertor::GetType(entry.unitClass);
    }
    return entry;
}

void UnitGroupConfig::Describe(Fields& fields) {
    fields("unitClass", unitClass);
    fields("unitSkillTitle", unitSkillTitle);
    fields("unitSkillDesc", unitSkillDesc);
    fields("unitInfos", unitInfos);
}

} // namespace vex
