/*
 * Raises the shield when the pose ends, not at the order, and lowers it when the skill expires or
 * the unit's part is over.
 */
#include "game/battle/troops/IronGuard.h"

namespace vex {

VEX_COMPONENT(IronGuard);

void IronGuard::Describe(Fields& fields) {
    Infantry::Describe(fields);
    fields("effectShield", _effectShield);
}

void IronGuard::OnCompleteSkill() {
    SetShielded(true);
    Infantry::OnCompleteSkill();
}

void IronGuard::ExpireSkillTeamate(const std::string& unitClass) {
    if (AnswersTeamSkill(unitClass))
        SetShielded(false);
}

void IronGuard::OnEnd() {
    SetShielded(false);
    Infantry::OnEnd();
}

// Keeps the immortality and its visible shield in step.
void IronGuard::SetShielded(bool shielded) {
    _isImmortal = shielded;
    _effectShield->SetActive(shielded);
}

} // namespace vex
