#pragma once

#include "game/config/tower/CastleLevel.h"

#include <optional>

namespace vex {

struct PathStep {
    int floor = 0;
    /// The hero's power after this step.
    int playerHealth = 0;

    bool operator==(const PathStep&) const = default;
};

/// A level designer's quick check. It is greedy, and knows nothing of archers, locks, goals or the
/// timer, so it proves nothing about a level: only a replay does.
namespace PathFinding {

/// Meets every occupant, always on the lowest floor that the hero survives. The first step is the
/// start; there is no path when the hero gets stuck.
std::optional<std::vector<PathStep>> FindPathToWin(CastleConfig castle, int playerHealth);

} // namespace PathFinding
} // namespace vex
