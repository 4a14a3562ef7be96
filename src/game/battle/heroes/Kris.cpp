/*
 * Hands each new circle the hero's skill damage and his team.
 */
#include "game/battle/heroes/Kris.h"

#include "game/battle/skills/KrisSkill.h"

namespace vex {

VEX_COMPONENT(Kris);

void Kris::Charge(Node& circle) const {
    circle.Require<KrisSkill>().Init(SkillDamage(), _team);
}

} // namespace vex
