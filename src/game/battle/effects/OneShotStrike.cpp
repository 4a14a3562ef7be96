/*
 * The first contact, enemy or not, disarms the collider before damage is dealt.
 */
#include "game/battle/effects/OneShotStrike.h"

namespace vex {

void OneShotStrike::OnTriggerEnter(Collider& other) {
    SetArmed(false);
    if (Unit* enemy = Hurt(other))
        OnHurt(*enemy);
}

} // namespace vex
