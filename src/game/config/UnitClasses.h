#pragma once

#include "game/config/Enums.h"

#include <span>

namespace vex {

/// Which classes have which rarity. Bosses, `Scaleable` and `Null` have none.
struct UnitRarityPools {
    static std::span<const UnitClass> PoolOf(Rarity rarity);
    static std::optional<Rarity> FindRarityOf(UnitClass unitClass);
    /// Logs an error and answers `Common` for a class that has none.
    static Rarity GetRarityOf(UnitClass unitClass);
};

namespace UnitTypeConvertor {
/// The weapon type. Logs an error and answers `Null` for a class that has none.
UnitType GetType(UnitClass unitClass);
} // namespace UnitTypeConvertor

namespace UnitClassExtensions {
/// The name that players read: "Sword Man".
std::string GetName(UnitClass unitClass);
} // namespace UnitClassExtensions

} // namespace vex
