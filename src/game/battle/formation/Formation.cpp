/*
 * Carries an army between a list of troops, the groups on the grid and a line of text. The slot
 * index ties the three together, so empty slots keep their place in each. `LoadUnits` builds and
 * counts fighters through `Fill`, while `SetSimulationCamp` changes only class and level, and then
 * raises its event.
 */
#include "game/battle/formation/Formation.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/common/UnitGroup.h"
#include "game/state/TroopPower.h"

#include <algorithm>

namespace vex {

VEX_COMPONENT(Formation);

void Formation::Describe(Fields& fields) {
    FormationGrid::Describe(fields);
    fields("gold", gold);
    fields("diamond", diamond);
    fields("isHaveKey", isHaveKey);
    fields("givePlayerExtraPower", _givePlayerExtraPower);
    fields("playerMinimumPower", _playerMinimumPower);
    fields("playerMaximumPower", _playerMaximumPower);
}

void Formation::LoadUnits(const TroopList& data) {
    // `Fill` adds to the counts, so they must start from nothing. A null entry leaves its group
    // untouched and uncounted.
    _stats = {};
    for (int slot = 0; slot < Count(data); ++slot)
        if (data[slot])
            Fill(*_unitGroups.at(slot), data[slot]);
}

TroopList Formation::Troops() const {
    TroopList troops;
    for (const UnitGroup* group : _unitGroups)
        troops.push_back(group->Data());
    return troops;
}

float Formation::GetCurrentPower() const {
    return PowerOf(Troops());
}

void Formation::SetRandomSkinBot() {
    std::vector<UnitClass> classes;
    for (const UnitGroupInfo* troop : Troops())
        if (troop && std::ranges::count(classes, troop->unitClass) == 0)
            classes.push_back(troop->unitClass);

    // Draws classes without putting them back. The check for an empty list keeps `Pick` from an
    // army without troops.
    for (int left = Random::Range(1, Count(classes)); left > 0 && !classes.empty(); --left) {
        const UnitClass dressed = Random::Pick(classes);
        std::erase(classes, dressed);
        for (UnitGroup* group : _unitGroups)
            if (group->unitClass == dressed)
                group->SetSkin(SkinType::Jinglet, Team::Bot);
    }
}

void Formation::GetSimulationCamp() {
    std::vector<std::string> items;
    // An empty slot still adds an empty item, so the commas keep later troops in their slots.
    for (const UnitGroup* group : _unitGroups)
        items.push_back(group->unitClass == UnitClass::Null
                            ? ""
                            : ToString(group->unitClass) + "-" + std::to_string(group->level));
    currentFormation = Join(items, ",");
}

void Formation::SetSimulationCamp() {
    std::vector<std::string> items = Split(currentFormation, ',');
    // Pads a short text with empty items and cuts a long one, so that each index has a group.
    items.resize(_unitGroups.size());
    for (int slot = 0; slot < Count(items); ++slot) {
        const std::vector<std::string> parts = Split(items[slot], '-');
        const std::string className = parts.front() == "Orge" ? "Orc" : parts.front();
        _unitGroups[slot]->unitClass = ParseEnum<UnitClass>(className).value_or(UnitClass::Null);
        // "Archer-2" gives level 2. In "Archer" the last part is the name itself, which is no
        // number, so the level is 1.
        _unitGroups[slot]->level = ParseInt(parts.back()).value_or(1);
    }
    onChangeFomationUpdate.Raise();
}

} // namespace vex
