/*
 * Each thrust rearms the collider, which the first contact disarms, and replays the look.
 */
#include "game/battle/effects/Spear.h"

#include "game/battle/effects/Flash.h"

namespace vex {

VEX_COMPONENT(Spear);

void Spear::Describe(Fields& fields) {
    fields("look", _look);
}

void Spear::Active(int damage, Team team) {
    Init(damage, team);
    SetArmed(true);
    _look->Play();
}

} // namespace vex
