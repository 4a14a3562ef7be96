#pragma once

namespace vex {

/// What the popups of a battle share on the way out of it.
namespace BattleExits {

/// Tells analytics that the player's level is about to be played.
void ReportLevelStart();
/// Each asks for an interstitial, if the pacing allows one.
void InterstitialOnLeaving(const char* placement = "ads-back-home");
void InterstitialOnRetry();

} // namespace BattleExits

} // namespace vex
