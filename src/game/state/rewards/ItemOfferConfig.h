#pragma once

#include "game/config/UnitGroupInfo.h"

namespace vex {

/// One troop on offer in the black market.
struct ItemOfferConfig {
    int instock = 0;
    const UnitGroupInfo* unitInfo = nullptr;

    /// Reads what `ToString` writes. Anything else, or an unknown troop, is logged and gives none.
    static std::optional<ItemOfferConfig> Parse(std::string_view text);
    /// "3-SwordMan-2".
    std::string ToString() const;
};

} // namespace vex
