/*
 * Keeps two tallies in step, one by class and one by level across all classes. The level map is
 * sorted in descending order, which gives `StatsLevel` its order without a sort.
 */
#include "game/battle/rules/ArmyStats.h"

#include "engine/core/Numbers.h"
#include "engine/core/Text.h"

#include <fmt/core.h>

#include <cmath>

namespace vex {

void ArmyStats::AddTroop(UnitClass unitClass, int level) {
    if (unitClass == UnitClass::Null)
        return;
    ClassStats& stats = _troopStats[unitClass];
    ++stats.count;
    stats.highestLevel = std::max(stats.highestLevel, level);
    ++_levelStats[level];
}

int ArmyStats::CountSum() const {
    double sum = 0;
    // `ldexp` multiplies the count by 2 to the power of the level: two troops at level 5 and three
    // at level 1 give 64 + 6 = 70. Summing in `double` keeps large levels from overflowing an
    // `int` on the way.
    for (const auto& [level, count] : _levelStats)
        sum += std::ldexp(count, level);
    return Truncate(sum);
}

std::string ArmyStats::StatsLevel() const {
    std::vector<std::string> items;
    for (const auto& [level, count] : _levelStats)
        items.push_back(fmt::format("lv{}-{}", level, count));
    return Join(items, ",");
}

} // namespace vex
