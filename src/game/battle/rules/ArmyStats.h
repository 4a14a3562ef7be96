#pragma once

#include "game/config/Enums.h"

#include <functional>
#include <map>

namespace vex {

/// A tally of an army's troops, by class and by level.
class ArmyStats {
public:
    struct ClassStats {
        int count = 0;
        int highestLevel = 0;
    };

    /// Passes over `Null`.
    void AddTroop(UnitClass unitClass, int level);

    const std::map<UnitClass, ClassStats>& TroopStats() const { return _troopStats; }
    /// The level sum: 2 to the power of its level, for each troop.
    int CountSum() const;
    /// The troops of each level, from the highest: "lv5-2,lv1-3".
    std::string StatsLevel() const;

private:
    std::map<UnitClass, ClassStats> _troopStats;
    std::map<int, int, std::greater<>> _levelStats;
};

} // namespace vex
