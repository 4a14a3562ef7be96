/*
 * Feeds the countdown label with the shortest of the wheels' waits and saves the game when a wait
 * starts or the label goes away.
 */
#include "game/home/countdown/CountTimeSpin.h"

#include "engine/core/Numbers.h"
#include "game/hubs/MainController.h"
#include "game/state/Cooldowns.h"
#include "game/state/MainModel.h"

namespace vex {

VEX_COMPONENT(CountTimeSpin);

void CountTimeSpin::ResetSpinCD(int page) {
    // Settles the time already passed before the new wait is written. 30 minutes are then stored
    // as 1800 seconds.
    CatchUp();
    const int minutes = Saturate(MainModel::remoteConfigValue.timeResetSpin);
    MainModel::timeRemainSpins[page] = SaturatingMultiply(minutes, 60);
    OnDisplay();
    MainModel::SaveGame();
}

int CountTimeSpin::CatchUp() {
    Cooldowns::CatchUpSpins();
    return Cooldowns::ShortestSpinWait();
}

void CountTimeSpin::OnAvailable() {
    MainController::OnSpinAvailable();
}

void CountTimeSpin::OnDisabled() {
    MainModel::SaveGame();
}

} // namespace vex
