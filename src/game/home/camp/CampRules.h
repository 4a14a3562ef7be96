#pragma once

#include "game/state/model/ArmyModel.h"

#include <optional>

namespace vex {

/// Two places that hold troops which can merge.
struct MergePair {
    int from = 0;
    int to = 0;

    bool operator==(const MergePair&) const = default;
};

/// The first place other than `except` whose troop can merge with `troop`.
std::optional<int> FindPartner(const TroopList& troops, const UnitGroupInfo* troop,
                               int except = -1);
/// Whether the troop at `index` can merge with another of the list.
bool HasPartner(const TroopList& troops, int index);
/// The first troop that has a partner, and its first partner.
std::optional<MergePair> FindPair(const TroopList& troops);

} // namespace vex
