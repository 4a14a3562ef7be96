/*
 * Launches a slash in the team's colour, the way he faces, whenever Legendary calls for the
 * special attack.
 */
#include "game/battle/troops/IronTitan.h"

#include "game/battle/effects/Slash.h"

namespace vex {

VEX_COMPONENT(IronTitan);

void IronTitan::Describe(Fields& fields) {
    Legendary::Describe(fields);
    fields("slashBlue", _slashBlue);
    fields("slashRed", _slashRed);
    fields("slashSpeed", _slashSpeed);
    fields("slashPos", _slashPos);
}

void IronTitan::Skill() {
    const Template& slash = _team == Team::Player ? _slashBlue : _slashRed;
    // SkillDamage is a share of his damage, half unless configured otherwise.
    slash.InstantiateAt<Slash>(_slashPos->Position())
        .Init(Facing(), _slashSpeed, SkillDamage(), _team);
}

} // namespace vex
