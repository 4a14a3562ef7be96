/*
 * Sorts the unit classes by rarity and weapon type and gives them readable names. The rarity pools
 * are the only record of rarity: the reverse lookups search them, so moving a class to another
 * pool changes both directions at once. Weapon types and names are separate switches, so a new
 * class needs a look at each.
 */
#include "game/config/UnitClasses.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace vex {

using enum UnitClass;

// The arrays are static because the returned span only points at them. A value outside the four
// rarities gives an empty span.
std::span<const UnitClass> UnitRarityPools::PoolOf(Rarity rarity) {
    static constexpr UnitClass common[] = {Archer, IronGuard, SwordMan, Boomer, Pikeman};
    static constexpr UnitClass rare[] = {Orc, Ninja, Shotgun, Gandalf};
    static constexpr UnitClass epic[] = {Viking, Witch, Angel, Cyclops};
    static constexpr UnitClass legendary[] = {IronTitan, ThunderBeast};
    switch (rarity) {
    case Rarity::Common:
        return common;
    case Rarity::Rare:
        return rare;
    case Rarity::Epic:
        return epic;
    case Rarity::Legendary:
        return legendary;
    }
    return {};
}

// Stays silent when no pool has the class, which suits callers for whom that is normal: Witch
// gives `Epic`, Thor gives nothing.
std::optional<Rarity> UnitRarityPools::FindRarityOf(UnitClass unitClass) {
    for (const Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary})
        if (std::ranges::count(PoolOf(rarity), unitClass) > 0)
            return rarity;
    return std::nullopt;
}

Rarity UnitRarityPools::GetRarityOf(UnitClass unitClass) {
    const std::optional<Rarity> rarity = FindRarityOf(unitClass);
    if (!rarity)
        Log::Error("Get Rarity: Unit class is not valid");
    return rarity.value_or(Rarity::Common);
}

// Bosses do have a type here, although they are in no rarity pool.
UnitType UnitTypeConvertor::GetType(UnitClass unitClass) {
    switch (unitClass) {
    case SwordMan:
    case Ninja:
    case Pikeman:
    case Viking:
    case IronTitan:
    case ThunderBeast:
        return UnitType::Sword;
    case Archer:
    case Shotgun:
        return UnitType::Bow;
    case IronGuard:
    case Orc:
    case Boomer:
    case Cyclops:
        return UnitType::Shield;
    case Gandalf:
    case Witch:
        return UnitType::Dark;
    case Angel:
        return UnitType::Light;
    case Thor:
    case Paladin:
        return UnitType::Boss;
    default:
        Log::Error("Unitclass is not found!!!");
        return UnitType::Null;
    }
}

std::string UnitClassExtensions::GetName(UnitClass unitClass) {
    switch (unitClass) {
    case SwordMan:
        return "Sword Man";
    case IronGuard:
        return "Iron Guard";
    case IronTitan:
        return "Iron Titan";
    case ThunderBeast:
        return "Thunder Beast";
    // Only names that need a space have a case above.
    default:
        return ToString(unitClass);
    }
}

} // namespace vex
