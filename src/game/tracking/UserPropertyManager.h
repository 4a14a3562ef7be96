#pragma once

#include <string>

/// What analytics remembers of the player, as opposed to single events.
namespace vex::UserPropertyManager {

void LevelReach(const std::string& level);
void TotalEarn(const std::string& coin);
void DaysPlaying(const std::string& day);
void TotalSpent(const std::string& coin);

} // namespace vex::UserPropertyManager
