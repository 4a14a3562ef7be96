#pragma once

#include "game/config/LuckySpinConfig.h"
#include "game/config/SpriteName.h"

/// The lucky spin's arithmetic. A page is one wheel; angles are the wheel's rotation in degrees.
namespace vex::SpinRules {

/// How many pages the player's level has opened.
int UnlockedPages();
/// Seconds until that page's spin is free; 0 for one that was never spun.
int WaitOf(int page);
/// The page that the popup opens on: the first whose wait has run out, or else page 0.
int FirstPage();

/// Where that slot rests under the pointer.
float RestAngle(int slot);
/// Picks a slot by the weights, and gives the angle that reaches it in seven turns.
float DrawStopAngle(const LuckySpinData& wheel);
/// The slot under the pointer.
int SlotAt(float angle);

/// Its gold, or else its diamonds, or else how many troops it gives.
int GetItemAmount(const LuckySpinRewardData& slot);
const SpriteName& GetItemIcon(const LuckySpinRewardData& slot);

} // namespace vex::SpinRules
