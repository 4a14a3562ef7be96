#pragma once

#include "game/config/RarityRatios.h"
#include "game/config/UnitGroupInfo.h"

namespace vex {

/// A troop that is yet to be drawn: `RandomTroop{{0.85f, 0.15f}, 2}` is of level 2.
struct RandomTroop : RarityRatios {
    int level = 1;
    /// Whether the level is drawn too, where `levelProbs` has a row for the drawn rarity.
    bool isRandomLevel = false;
    /// For each rarity, the chances of level 1, 2, 3 and so on.
    std::vector<std::vector<float>> levelProbs;
    /// The last draw.
    const UnitGroupInfo* info = nullptr;

    void Describe(Fields& fields);
    /// Draws anew. A limited draw keeps to the classes that the player's level has opened; one
    /// based on the camp prefers those in the unit book.
    const UnitGroupInfo* Generate(bool isLimited, bool isBaseOnCamp);
};

} // namespace vex
