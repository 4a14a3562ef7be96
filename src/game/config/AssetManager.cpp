/*
 * Turns a class and a level into a template name and loads that template from the canvas folders.
 * Levels past a class's largest group share one name.
 */
#include "game/config/AssetManager.h"

#include "engine/core/Text.h"
#include "game/config/GameConstant.h"

namespace vex {

namespace {

int LargestGroupOf(UnitClass unitClass) {
    using enum UnitClass;
    switch (unitClass) {
    case Orc:
    case Cyclops:
    case IronTitan:
    case Thor:
    case Paladin:
        return 1;
    case Boomer:
    case Shotgun:
    case Viking:
    case ThunderBeast:
        return 2;
    default:
        return GameConstant::MAX_UNIT_COUNT;
    }
}

} // namespace

std::string AssetManager::UnitGroupName(UnitClass unitClass, int level) {
    const std::string name = ToLower(ToString(unitClass));
    const int largest = LargestGroupOf(unitClass);
    // The level is capped, then appended: level 7 of `SwordMan` gives "swordman-4" and level 7 of
    // `Viking` "viking-2". A class whose largest is 1 gets no suffix at all.
    return largest == 1 ? name : name + "-" + std::to_string(std::min(level, largest));
}

Template AssetManager::GetUnitTemplate(const UnitGroupInfo* data) {
    return Template::Load(GameConstant::PATH_UNIT_GROUPS_CANVAS +
                          UnitGroupName(data->unitClass, data->level));
}

Template AssetManager::GetUnitCanvasTemplate(UnitClass unitClass) {
    return Template::Load(GameConstant::PATH_UNITS_CANVAS + ToLower(ToString(unitClass)));
}

} // namespace vex
