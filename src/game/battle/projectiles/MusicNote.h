#pragma once

#include "game/battle/projectiles/StraightProjectile.h"

namespace vex {

/// What the `Angel` shoots.
class MusicNote : public StraightProjectile {};

} // namespace vex
