/*
 * Searches a troop list for merge partners in index order, leaving the question of what can merge,
 * empty places included, to `ArmyModel::CanMerge`.
 */
#include "game/home/camp/CampRules.h"

#include "engine/core/Numbers.h"

namespace vex {

std::optional<int> FindPartner(const TroopList& troops, const UnitGroupInfo* troop, int except) {
    for (int index = 0; index < Count(troops); ++index)
        if (index != except && ArmyModel::CanMerge(troops[index], troop))
            return index;
    return std::nullopt;
}

bool HasPartner(const TroopList& troops, int index) {
    return FindPartner(troops, troops.at(index), index).has_value();
}

std::optional<MergePair> FindPair(const TroopList& troops) {
    // If only places 1 and 4 match, the result is {1, 4}: the lower index comes first.
    for (int index = 0; index < Count(troops); ++index)
        if (const std::optional<int> partner = FindPartner(troops, troops[index], index))
            return MergePair{index, *partner};
    return std::nullopt;
}

} // namespace vex
