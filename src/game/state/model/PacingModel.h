#pragma once

#include "engine/core/RunValue.h"
#include "game/config/NumberList.h"

#include <cstdint>

namespace vex {

/// What the home screen offers after a battle.
enum class ArrivalOffer { None, MysteryChest, FlashTroop };

/// The part of `MainModel` that decides when the player may be interrupted.
struct PacingModel {
    /// Levels won since the last interstitial of this run.
    static inline int& levelCountShowInter = RunValue(0);
    /// Saved: battles lost in a row, a VIP's ad-free bonuses today, and the last rating step shown.
    static inline int& nConsecutiveLoseTime = RunValue(0);
    static inline int& nTimeGetRewardWithoutWatchAdsInDay = RunValue(0);
    static inline int& showRatingCount = RunValue(-1);

    /// Remote: whether closing a popup at home may show an interstitial.
    static inline bool& setInterPopupBack = RunValue(true);
    /// Remote: the losses after which the super retry is offered.
    static inline std::int64_t& nFailTimeShowSRetry = RunValue(10);
    /// Remote: the levels after whose loss the home screen points at the recruit camp.
    static inline NumberList& levelFocusOpenChest = RunValue(NumberList{"6"});
    /// Remote: the tower levels that ask for a rating.
    static inline NumberList& levelsShowRating = RunValue(NumberList{"6"});

    /// The tower levels from which replaying, winning and giving up show an interstitial.
    static inline int& levelShowInterReplay = RunValue(5);
    static inline int& levelShowInterComplete = RunValue(5);
    static inline int& levelShowInterBackLose = RunValue(5);
    static inline NumberList& levelsNotShowInterReplay = RunValue();
    static inline NumberList& levelsShowInterFrequency = RunValue();
    static inline bool& showInterLevelBonus = RunValue(false);

    static bool IsShowInterstitial(int level);
    /// The same, once enough levels were won since the last one.
    static bool IsShowInterBackHome(int level);
    /// Whether the win bonus needs a rewarded ad. Asking uses up one of a VIP's ad-free bonuses.
    static bool IsShowx4RewardAds(int level);
    /// Whether a rating prompt is due. If so, it counts as shown and the game is saved.
    static bool IsShowRateUs();
    /// An offer earned by a losing streak ends the streak.
    static ArrivalOffer IsShowMysteryChestOrFlashTroop();

    static bool IsShowInterReplayLevel();
    static bool IsShowInterCompleteLevel();
    static bool IsShowRating();

    static void UpdateLevelCountShowInter() { ++levelCountShowInter; }
    static void UpdateLevelCountShowInterTH() { UpdateLevelCountShowInter(); }
    static void ResetLevelCountShowInter() { levelCountShowInter = 0; }
    static void IncreaseCountLoseTime();
    static void ResetCountLoseTime() { nConsecutiveLoseTime = 0; }
};

} // namespace vex
