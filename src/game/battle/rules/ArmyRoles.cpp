/*
 * Lists which classes can fill a role and lays out the finished lists on the grid. `PlaceRoles`
 * fills from both ends, with one index counting up from the front and one counting down from the
 * rear.
 */
#include "game/battle/rules/ArmyRoles.h"

#include "engine/core/Numbers.h"
#include "game/config/GameConstant.h"

namespace vex {

std::vector<std::string> ClassesOf(Role role) {
    // Indexed by `Role`, so the tables have to keep the order of the enum.
    const ByRole<const EnumTable*> tables{&TableOf(UnitClassTank{}), &TableOf(UnitClassDps{}),
                                          &TableOf(UnitClassAd{}), &TableOf(UnitClassSupport{})};
    std::vector<std::string> names;
    for (const auto& [name, value] : tables.at(role)->Entries())
        names.push_back(name);
    return names;
}

std::vector<std::string> GetUnitClassCanSpawn(Role role, const Counts& unlocked) {
    std::vector<std::string> names = ClassesOf(role);
    std::erase_if(names, [&](const std::string& name) { return !unlocked.Contains(name); });
    return names;
}

TroopList PlaceRoles(const ByRole<TroopList>& troops) {
    constexpr int kRows = GameConstant::MAX_ROW_CAMP;
    int total = 0;
    for (const TroopList& ofRole : troops)
        total += Count(ofRole);
    // Rounds up. With columns of 3, for example, 7 troops need (7 + 2) / 3 = 3 columns, so `rear`
    // starts at 9 and two slots stay null. Since the columns hold at least `total` slots, the two
    // indices cannot cross.
    const int columns = (total + kRows - 1) / kRows;

    TroopList grid(GameConstant::MAX_SLOT_COUNT);
    int front = 0;
    int rear = columns * kRows;
    for (const UnitGroupInfo* tank : troops[kTank])
        grid.at(front++) = tank;
    // Supports go first because `rear` counts down: whoever is placed first stands furthest back.
    for (const Role role : {kSupport, kAd})
        for (const UnitGroupInfo* troop : troops[role])
            grid.at(--rear) = troop;
    // In a shallow army the damage dealers close up to the tanks, else to the ranged.
    for (const UnitGroupInfo* dealer : troops[kDps])
        grid.at(columns == 2 ? front++ : --rear) = dealer;
    return grid;
}

} // namespace vex
