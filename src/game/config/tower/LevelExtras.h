#pragma once

#include "game/config/tower/CastleLevel.h"

// For whoever edits a level's record; no shipped level has a price or an item.

namespace vex {

/// An item, and the place in a level that holds it.
struct ItemRewardInfo {
    int castle = 0;
    int floor = 0;
    int slot = 0;
    std::string item;
};

/// Each replaces whatever was required.
namespace Requirement {

inline void RequireAds(RequireCondition& require) {
    require = {.ads = true};
}

inline void RequireGold(RequireCondition& require, int value) {
    require = {.gold = value};
}

inline void RequireDiamond(RequireCondition& require, int value) {
    require = {.diamond = value};
}

inline void Free(RequireCondition& require) {
    require = {};
}

} // namespace Requirement
} // namespace vex
