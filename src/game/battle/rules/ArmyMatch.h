#pragma once

#include <vector>

// How the hand-made levels size their open groups to the player. Strength is measured as a level
// sum: 2 to the power of its level, for each troop.
namespace vex {

/// The level of each of `openGroups` groups that brings an army whose fixed troops are worth
/// `fixedSum` close to `playerSum`, and never above it. 0 leaves a group empty.
std::vector<int> MatchLevels(int playerSum, int fixedSum, int openGroups);
/// The simulator's rougher match, which fills every group, or gives an empty list.
std::vector<int> MatchLevelsRoughly(int playerSum, int fixedSum, int openGroups);

} // namespace vex
