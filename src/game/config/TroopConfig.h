#pragma once

#include "game/config/Enums.h"

namespace vex {

class Fields;

/// The rigs of one class in one skin line: red for the enemy's side, blue for the player's.
struct SkinData {
    SkinType skinType = SkinType::Default;
    std::string redAnimationAsset;
    std::string blueAnimationAsset;

    void Describe(Fields& fields);
};

struct SkinConfigData {
    UnitClass unitClass = UnitClass::Null;
    std::vector<SkinData> skins;

    void Describe(Fields& fields);
};

struct SkinConfigObject {
    std::vector<SkinConfigData> skinConfigs;

    void Describe(Fields& fields);
};

/// The troop level from which a class offers its team skill.
struct TeamSkillConfig {
    UnitClass unitClass = UnitClass::Null;
    int levelUnlock = 0;

    void Describe(Fields& fields);
};

struct TroopSkillConfigObject {
    std::vector<TeamSkillConfig> troopSkillConfigs;

    void Describe(Fields& fields);
    /// For a class without a team skill, a level that no troop reaches.
    int GetLevelUnlock(UnitClass unitClass) const;
};

} // namespace vex
