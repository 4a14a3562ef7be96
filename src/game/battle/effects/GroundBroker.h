#pragma once

#include "game/battle/effects/OneShotStrike.h"

namespace vex {

/// The ground that an `Orc` splits in front of him.
class GroundBroker : public OneShotStrike {};

} // namespace vex
