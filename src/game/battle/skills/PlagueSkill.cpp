/*
 * Bursts as a WitchPotion if the isSkill field is set; otherwise a hit just removes the potion.
 */
#include "game/battle/skills/PlagueSkill.h"

namespace vex {

VEX_COMPONENT(PlagueSkill);

void PlagueSkill::Describe(Fields& fields) {
    WitchPotion::Describe(fields);
    fields("isSkill", _isSkill);
}

void PlagueSkill::OnHit(Unit& unit) {
    if (_isSkill)
        WitchPotion::OnHit(unit);
    else
        Self().Destroy();
}

} // namespace vex
