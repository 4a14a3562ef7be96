/*
 * Passes its damage on to each enemy that MagicCircle reports.
 */
#include "game/battle/skills/KrisSkill.h"

#include "game/battle/unit/Unit.h"

namespace vex {

VEX_COMPONENT(KrisSkill);

void KrisSkill::Affect(Unit& enemy) {
    enemy.GetDamage(_damage);
}

} // namespace vex
