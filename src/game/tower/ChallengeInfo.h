#pragma once

#include "game/config/tower/CastleLevel.h"

namespace vex {

/// A challenge level, summed up with how the player has fared in it. No screen lists these.
struct ChallengeInfo {
    int level;
    /// Empty, with a logged error, for a level that is no challenge.
    std::string title;
    ChallengeState state;
    /// The castles of a "superhard" level; 0 for any other.
    int nTowers = 0;
    int gold;
    int diamond;
    RequireCondition require;

    ChallengeInfo(int number, const CastleModeConfig& config);
};

} // namespace vex
