#pragma once

#include "game/config/Enums.h"

namespace vex {

class Fields;

/// The chance of each rarity, as fractions of 1.
struct RarityRatios {
    float commonRatio = 0;
    float rareRatio = 0;
    float epicRatio = 0;
    float legendRatio = 0;

    void Describe(Fields& fields);
    /// What the ratios leave over goes to `Common`.
    Rarity DrawRarity() const;
};

} // namespace vex
