/*
 * Answers two layout questions for reward popups without changing any state.
 */
#include "game/popups/reward/RewardRules.h"

#include "engine/core/Numbers.h"
#include "game/state/model/ArmyModel.h"

namespace vex {

int RewardColumns(int rewards) {
    // Seven rewards still get 5 columns, 13 get 6 and 30 stop at 9.
    return std::clamp(rewards / 2, 5, 9);
}

std::optional<int> FindCardDestination(const UnitGroupInfo* troop) {
    const TroopList& camp = ArmyModel::campData;
    bool hasRoom = false;
    for (int slot = 0; slot < Count(camp); ++slot) {
        if (camp[slot] || !ArmyModel::IsActiveSlot(slot))
            continue;
        hasRoom = true;
        if (slot > 0 && camp[slot - 1] == troop)
            return slot - 1;
    }
    // A free active slot without the troop before it leaves the place unknown.
    return hasRoom ? std::nullopt : std::optional(kToBarrack);
}

} // namespace vex
