/*
 * Gates taps and flinches through one shared clock: a turn taken at 10.0 bars others until 10.25.
 */
#include "game/tower/duel/TapBattleController.h"

#include "engine/core/Time.h"

namespace vex {

bool TapBattleController::TakeTurn() {
    constexpr double timeDelay = 0.25;
    if (Time::Now() < timeAttack)
        return false;
    timeAttack = Time::Now() + timeDelay;
    return true;
}

} // namespace vex
