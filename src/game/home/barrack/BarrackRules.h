#pragma once

#include "game/home/camp/CampRules.h"

namespace vex {

/// Where a barrack troop has a partner. The camp counts first.
enum class CardMark { None, Camp, Barrack };

CardMark MarkOf(const TroopList& barrack, int index, const TroopList& camp);

/// A camp of 15 slots with the `slotCount` best of `troops`, close fighters in the front column.
TroopList ArrangeCamp(TroopList troops, int slotCount);

struct Deploy {
    int card = 0;
    int slot = 0;

    bool operator==(const Deploy&) const = default;
};

/// The deploy that the barrack's tutorial shows: a merge if there is one, else the best card onto
/// an empty slot or a weaker troop. `openSlots` are in ascending order.
std::optional<Deploy> SuggestDeploy(const TroopList& barrack, const TroopList& camp,
                                    const std::vector<int>& openSlots);

} // namespace vex
