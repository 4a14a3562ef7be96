/*
 * Converts armies between troop lists and the name and level pairs that are saved. Position
 * carries meaning: an empty group keeps its place as a pair named after `UnitClass::Null`, so a
 * list read back has the same length as the one recorded.
 */
#include "game/battle/rules/ArmyRecords.h"

#include "engine/core/Numbers.h"
#include "game/config/GameConstant.h"
#include "game/config/UnitClasses.h"
#include "game/state/model/ConfigModel.h"

#include <algorithm>

namespace vex {

// All or nothing: one name that is neither a troop nor `Null` rejects the whole record, so that no
// army comes back with some of its troops lost.
std::optional<TroopList> FindRecordedArmy(const ArmiesByLevel& records, int level) {
    const auto record = std::ranges::find(records, level, &ArmiesByLevel::value_type::first);
    if (record == records.end() || record->second.empty() ||
        Count(record->second) > GameConstant::MAX_SLOT_COUNT)
        return std::nullopt;

    TroopList troops;
    for (const auto& [className, troopLevel] : record->second) {
        const UnitGroupInfo* troop = ConfigModel::GetUnitGroupInfoFromSystem(className, troopLevel);
        const bool isTroop = troop && UnitRarityPools::FindRarityOf(troop->unitClass);
        // An empty group is known by its name alone; its level does not matter.
        if (!isTroop && className != ToString(UnitClass::Null))
            return std::nullopt;
        troops.push_back(troop);
    }
    return troops;
}

CountList AsRecord(const TroopList& troops) {
    CountList pairs;
    // The 1 is only a filler for an empty group: null followed by a troop at level 3 becomes
    // `Null` with 1, then the troop's class with 3.
    for (const UnitGroupInfo* troop : troops)
        pairs.emplace_back(ToString(troop ? troop->unitClass : UnitClass::Null),
                           troop ? troop->level : 1);
    return pairs;
}

void RecordArmy(ArmiesByLevel& records, int level, const TroopList& troops) {
    // Looking for the level first keeps it to a single record, which matters because
    // `FindRecordedArmy` reads only the first match.
    const auto record = std::ranges::find(records, level, &ArmiesByLevel::value_type::first);
    if (record == records.end())
        records.emplace_back(level, AsRecord(troops));
    else
        record->second = AsRecord(troops);
}

} // namespace vex
