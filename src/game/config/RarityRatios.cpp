/*
 * Draws a rarity by casting an index, so the ratios must be listed in the order of `Rarity`. With
 * 0.6, 0.3 and 0.1, a draw of 0.7 gives `Rare`.
 */
#include "game/config/RarityRatios.h"

#include "engine/core/Fields.h"
#include "game/config/RandomExtensions.h"

namespace vex {

void RarityRatios::Describe(Fields& fields) {
    fields("commonRatio", commonRatio);
    fields("rareRatio", rareRatio);
    fields("epicRatio", epicRatio);
    fields("legendRatio", legendRatio);
}

Rarity RarityRatios::DrawRarity() const {
    return static_cast<Rarity>(RandomExtensions::RandomDependOnProbability(
        {commonRatio, rareRatio, epicRatio, legendRatio}));
}

} // namespace vex
