#pragma once

#include "engine/core/DateTime.h"

/// What the mine has earned. Gold and diamonds each accrue from their last collection, in steps of
/// ten seconds.
namespace vex::IdleMine {

inline constexpr char kGoldKey[] = "idle-reward-gold-last-time";
inline constexpr char kGemKey[] = "idle-reward-gem-last-time";
inline constexpr int kStepSeconds = 10;
/// The mine stops paying after this long.
inline constexpr int kMaxSeconds = 8 * 60 * 60;

/// The time under one of the two keys; now when it is absent or unreadable.
DateTime LastCollected(const char* key);
/// Does not flush.
void SetLastCollected(const char* key, DateTime time);

/// What accrues in that time, however long.
double Accrued(int perHour, double seconds);
/// What can be collected now.
double Collectable(int perHour, DateTime lastCollected);

/// The animation of the rig `props/mine` for the gold so far. Starts the gold's clock if need be.
std::string GetDataAnim();

/// Notes that the player has opened the mine's popup.
void RecordVisit();
/// Whether much gold waits and the player has not looked for a while.
bool NeedsReminder();

} // namespace vex::IdleMine
