/*
 * Activates the node, restarts its animation without blending, and deactivates it on completion.
 */
#include "game/battle/effects/Flash.h"

#include "engine/animation/Rig.h"

namespace vex {

VEX_COMPONENT(Flash);

void Flash::Play() {
    SetActive(true);
    Self().Require<Rig>().Play("play").SetMixDuration(0).OnComplete([this] { SetActive(false); });
}

} // namespace vex
