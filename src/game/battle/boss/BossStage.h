#pragma once

/// How far a boss has been worn down. It drops a chest on entering each stage after the first:
/// below 80, 60 and 30 percent of its health, and at its death.
namespace vex::BossStage {

inline constexpr int kFresh = 1;
inline constexpr int kBronze = 2;
inline constexpr int kSilver = 3;
inline constexpr int kGold = 4;
inline constexpr int kSlain = 5;

/// The stage that this fraction of its health has earned. Not-a-number earns nothing.
int Reached(float fraction);
/// The stage in which the next attempt starts: a slain boss comes back fresh.
int ToSave(float fraction);
/// The stage, from 1 to 4, that analytics call completed.
int ToReport(float fraction);

} // namespace vex::BossStage
