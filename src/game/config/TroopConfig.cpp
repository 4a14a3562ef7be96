/*
 * Binds the skin and team skill tables to their config keys and looks up the level at which a
 * class gets its team skill.
 */
#include "game/config/TroopConfig.h"

#include "engine/core/Fields.h"
#include "game/config/GameConstant.h"

#include <algorithm>

namespace vex {

void SkinData::Describe(Fields& fields) {
    fields("skinType", skinType);
    fields("redAnimationAsset", redAnimationAsset);
    fields("blueAnimationAsset", blueAnimationAsset);
}

void SkinConfigData::Describe(Fields& fields) {
    fields("unitClass", unitClass);
    fields("skins", skins);
}

void SkinConfigObject::Describe(Fields& fields) {
    fields("skinConfigs", skinConfigs);
}

void TeamSkillConfig::Describe(Fields& fields) {
    fields("unitClass", unitClass);
    fields("levelUnlock", levelUnlock);
}

void TroopSkillConfigObject::Describe(Fields& fields) {
    fields("troopSkillConfigs", troopSkillConfigs);
}

// The first entry for a class wins. A class without one gets the highest troop level plus one, so
// a plain `level >= unlock` test fails for it without a special case.
int TroopSkillConfigObject::GetLevelUnlock(UnitClass unitClass) const {
    const auto skill = std::ranges::find(troopSkillConfigs, unitClass, &TeamSkillConfig::unitClass);
    return skill == troopSkillConfigs.end() ? GameConstant::MAX_UNIT_LEVEL + 1 : skill->levelUnlock;
}

} // namespace vex
