#include "game/battle/effects/GroundBroker.h"

namespace vex {

VEX_COMPONENT(GroundBroker);

} // namespace vex
