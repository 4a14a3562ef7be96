#pragma once

#include "game/state/rewards/RewardConfig.h"

/// The week of login gifts. Days count from 0.
namespace vex::DailyGifts {

/// The last day's entry is what its ad adds, a troop drawn once a run; its claim pays two fixed
/// ones.
const Reward& RewardOf(int day);
/// `attendanceDay` is the next day to claim: tomorrow, once the player has checked in.
DailyRewardState StateOf(int day, int attendanceDay, bool checkedIn);
/// Pays the day's gift, checks in, and lets recruiting draw the classes that it gave.
void Claim(int day);

} // namespace vex::DailyGifts
