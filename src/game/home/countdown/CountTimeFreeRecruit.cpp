/*
 * Supplies the free recruit pack's wait to the countdown label and announces when the pack is
 * available.
 */
#include "game/home/countdown/CountTimeFreeRecruit.h"

#include "engine/core/Numbers.h"
#include "game/hubs/MainController.h"
#include "game/state/Cooldowns.h"
#include "game/state/MainModel.h"
#include "game/state/Shared.h"

namespace vex {

VEX_COMPONENT(CountTimeFreeRecruit);

void CountTimeFreeRecruit::Reset() {
    UnitPackShared::SaveTime();
    MainModel::SetTimeRemainFreeRecruit(
        Saturate(MainModel::remoteConfigValue.timeResetFreeRecruit));
    // Redraws at once rather than at the next tick, and lets the end of the new wait be announced
    // again.
    OnDisplay();
}

int CountTimeFreeRecruit::CatchUp() {
    Cooldowns::CatchUpFreeRecruit();
    return MainModel::timeRemainFreeRecruit;
}

void CountTimeFreeRecruit::OnAvailable() {
    MainController::OnRecruitCampAvailable();
}

} // namespace vex
