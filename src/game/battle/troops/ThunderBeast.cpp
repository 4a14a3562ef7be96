/*
 * Hands the strike its damage and team first, and only then releases it in the direction that the
 * beast faces.
 */
#include "game/battle/troops/ThunderBeast.h"

#include "game/battle/effects/ThunderStrike.h"

namespace vex {

VEX_COMPONENT(ThunderBeast);

void ThunderBeast::Describe(Fields& fields) {
    Legendary::Describe(fields);
    fields("thunderStrike", _thunderStrike);
}

void ThunderBeast::Skill() {
    _thunderStrike->Init(SkillDamage(), _team);
    _thunderStrike->ActiveSkill(Facing());
}

} // namespace vex
