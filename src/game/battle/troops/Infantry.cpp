/*
 * Answers its own class's team order by breaking off what it does and posing; the weapon lights up
 * partway, and the pose's end resumes the action.
 */
#include "game/battle/troops/Infantry.h"

#include "engine/animation/Rig.h"
#include "game/config/GameConstant.h"

namespace vex {

void Infantry::Describe(Fields& fields) {
    Troop::Describe(fields);
    fields("weaponDelay", _weaponDelay);
}

void Infantry::DoSkillTeamate(const std::string& unitClass) {
    if (!AnswersTeamSkill(unitClass))
        return;
    Interrupt();
    _skeleton->Play(GameConstant::ANIM_UNIT_SKILL_1);
    After(_weaponDelay, [this] { ShowWeapon(); });
}

} // namespace vex
