#pragma once

#include "engine/scene/Routine.h"

namespace vex {

/// Walks through everything that may be due when the player comes home, and waits for the player
/// to deal with each before it checks the next. Input is off while it decides, so whoever stops
/// it early must switch input on again.
Routine IEShowPopup();

} // namespace vex
