/*
 * Checks places 0 and 1 in turn and keeps those that exist and hold a troop, so a missing or short
 * list is never read past its end.
 */
#include "game/state/rewards/FlashTroopOffers.h"

#include "engine/core/Numbers.h"
#include "game/state/model/PlayerModel.h"

namespace vex {

std::vector<int> FlashTroopOffers() {
    const auto& offers = PlayerModel::listItemOffer;
    std::vector<int> usable;
    for (const int place : {0, 1})
        if (offers && place < Count(*offers) && (*offers)[place].unitInfo)
            usable.push_back(place);
    return usable;
}

} // namespace vex
