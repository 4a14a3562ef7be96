/*
 * Turns the queued classes into troops and rewards.
 */
#include "game/popups/chest/PopupChestUnlockUnit.h"

#include "game/state/UnitRarityData.h"

#include <utility>

namespace vex {

VEX_COMPONENT(PopupChestUnlockUnit);

RewardList PopupChestUnlockUnit::Grant() {
    RewardList rewards;
    // Takes the queue whole, so that a second call would find it empty.
    for (const UnitClass unitClass : std::exchange(unitUnlockQueue, {})) {
        rewards.push_back(GrantTroop(unitClass, 1));
        UnitRarityData::AddUnlockFormOtherSources(unitClass);
    }
    return rewards;
}

} // namespace vex
