/*
 * Gives each new circle a stun duration, taken from the fields, and the hero's team.
 */
#include "game/battle/heroes/Leo.h"

#include "game/battle/skills/LeoSkill.h"

namespace vex {

VEX_COMPONENT(Leo);

void Leo::Describe(Fields& fields) {
    ThunderHero::Describe(fields);
    fields("stunDuration", _stunDuration);
}

void Leo::Charge(Node& circle) const {
    circle.Require<LeoSkill>().Init(_stunDuration, _team);
}

} // namespace vex
