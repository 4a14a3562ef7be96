#pragma once

#include "engine/scene/Template.h"
#include "game/config/UnitGroupInfo.h"

/// Finds the templates that show a troop.
namespace vex::AssetManager {

/// What a troop's group template is called within its folder: "swordman-4", "viking-2", "orc".
std::string UnitGroupName(UnitClass unitClass, int level);
/// The troop's group as the camp and the popups show it.
Template GetUnitTemplate(const UnitGroupInfo* data);
/// The showcase of a class in the troops book.
Template GetUnitCanvasTemplate(UnitClass unitClass);

} // namespace vex::AssetManager
