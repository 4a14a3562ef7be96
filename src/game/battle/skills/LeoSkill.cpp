/*
 * Stuns the enemies that MagicCircle reports while the circle is armed.
 */
#include "game/battle/skills/LeoSkill.h"

#include "game/battle/unit/Unit.h"

namespace vex {

namespace {

constexpr float kArmedSeconds = 2.5f;

} // namespace

VEX_COMPONENT(LeoSkill);

void LeoSkill::Init(float duration, Team team) {
    _duration = duration;
    _team = team;
    // Adds both spans, so the circle disarms 0.75 + 2.5 = 3.25 seconds after this call.
    After(kArmingSeconds + kArmedSeconds, [this] { SetArmed(false); });
}

void LeoSkill::Affect(Unit& enemy) {
    enemy.Stun(_duration);
}

} // namespace vex
