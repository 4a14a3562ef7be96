/*
 * Hands the two ends of the bolt to the `Line` on its own node.
 */
#include "game/battle/projectiles/ThunderChain.h"

#include "engine/animation/Line.h"

namespace vex {

VEX_COMPONENT(ThunderChain);

void ThunderChain::Lighten(Vec2 srcPos, Vec2 desPos) {
    Self().Require<Line>().SetEnds(srcPos, desPos);
}

} // namespace vex
