/*
 * Raises walking and animation speed when the skill animation completes, and puts both back on
 * expiry.
 */
#include "game/battle/troops/SwordMan.h"

namespace vex {

namespace {

constexpr float kRushAnimationSpeed = 2;

} // namespace

VEX_COMPONENT(SwordMan);

void SwordMan::Describe(Fields& fields) {
    Infantry::Describe(fields);
    fields("speedRush", _speedRush);
}

void SwordMan::OnCompleteSkill() {
    _realSpeed = _speedRush;
    // Goes through the setter so that a rush begun in a freeze does not set the rig moving.
    SetAnimationSpeed(kRushAnimationSpeed);
    Infantry::OnCompleteSkill();
}

void SwordMan::ExpireSkillTeamate(const std::string& unitClass) {
    if (!AnswersTeamSkill(unitClass))
        return;
    _realSpeed = _speed;
    SetAnimationSpeed(1);
}

} // namespace vex
