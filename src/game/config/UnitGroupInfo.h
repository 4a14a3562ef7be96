#pragma once

#include "game/config/Enums.h"

namespace vex {

class Fields;

/// One class at one level. The catalogue owns the only copy for the whole run, so a troop is a
/// `const UnitGroupInfo*`, and two troops are identical when their pointers are equal.
struct UnitGroupInfo {
    UnitClass unitClass = UnitClass::Null;
    int level = 1;
    /// Of one fighter of the group.
    int damage = 0;
    int health = 0;
    /// How many fighters the group has.
    int count = 0;
    /// As the troops book words it.
    std::string speed;
    /// Both follow from the class. A boss counts as common.
    Rarity rarity = Rarity::Common;
    UnitType unitType = UnitType::Null;

    void Describe(Fields& fields);
    /// "SwordMan-1".
    std::string ToString() const;
    /// Ranks by level, then rarity, then class.
    bool operator<(const UnitGroupInfo& other) const;
    bool operator>(const UnitGroupInfo& other) const { return other < *this; }
};

/// One class of the catalogue.
struct UnitGroupConfig {
    UnitClass unitClass = UnitClass::Null;
    std::string unitSkillTitle;
    std::string unitSkillDesc;
    /// Level 1 first.
    std::vector<UnitGroupInfo> unitInfos;

    /// Reads `config/config-unit/<file>.json`, or throws `DataError`.
    static UnitGroupConfig Load(std::string_view file);
    void Describe(Fields& fields);
};

} // namespace vex
