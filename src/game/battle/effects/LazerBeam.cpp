/*
 * Switching on arms the collider and replays the look; switching off only disarms the collider.
 */
#include "game/battle/effects/LazerBeam.h"

#include "game/battle/effects/Flash.h"

namespace vex {

VEX_COMPONENT(LazerBeam);

void LazerBeam::Describe(Fields& fields) {
    fields("look", _look);
}

void LazerBeam::SwitchOn(int damage, Team team) {
    Init(damage, team);
    SetArmed(true);
    _look->Play();
}

} // namespace vex
