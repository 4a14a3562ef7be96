#include "game/battle/projectiles/MusicNote.h"

namespace vex {

VEX_COMPONENT(MusicNote);

} // namespace vex
