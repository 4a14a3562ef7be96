/*
 * Decides when an interstitial, a rewarded ad, a rating prompt or an arrival offer may come up.
 * The checks for home read the remote config and those for the tower read the limits kept in
 * `PacingModel`, but both kinds space their interstitials by the same win counter, through
 * `AreEnoughLevelsWon`. That counter is only read here, so callers must raise and reset it
 * themselves. `IsShowx4RewardAds`, `IsShowRateUs` and `IsShowMysteryChestOrFlashTroop` can change
 * state as they answer, so ask them once per occasion.
 */
#include "game/state/model/PacingModel.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "game/config/RandomExtensions.h"
#include "game/state/MainModel.h"
#include "game/state/Shared.h"
#include "game/state/rewards/FlashTroopOffers.h"

namespace vex {

namespace {

/// The list's first three items are level thresholds, and its length is the spacing below the
/// first: ["10", "20", "30"] asks for three wins below level 10, two below 20 and one below 30.
bool AreEnoughLevelsWon(const NumberList& frequency, int level) {
    std::vector<int> thresholds;
    // Items past the third still lengthen the list, and so the spacing, but are never parsed as
    // thresholds.
    for (int i = 0; i < std::min(Count(frequency), 3); ++i) {
        const std::optional<int> threshold = ParseInt(frequency[i]);
        if (!threshold) {
            Log::Error("LEVEL_SHOW_INTER_FREQUENCY: \"{}\" is no whole number", frequency[i]);
            // An unreadable threshold lifts the spacing altogether, as an empty list does.
            return true;
        }
        thresholds.push_back(*threshold);
    }
    // The first threshold above the level decides, so the list must ascend. With ["10", "20",
    // "30"], level 15 passes 10, stops at 20 with i = 1, and needs 3 - 1 = 2 wins.
    for (int i = 0; i < Count(thresholds); ++i)
        if (level < thresholds[i])
            return PacingModel::levelCountShowInter >= Count(frequency) - i;
    return true;
}

bool TakeArrivalOffer() {
    const RemoteConfigValue& remote = MainModel::remoteConfigValue;
    const int level = MainModel::level;
    if (!MainModel::isFirstTimeOpenGame && level > 1 && PopupMysteryChestShared::isShowFirstTime)
        return true;
    // After a win `level` is already the next battle, so the list is asked about the one before:
    // winning level 4 leaves 5 and looks up 4. A loss leaves `level` where it was.
    if (GamePlaySceneShared::battleResult == BattleResult::Win)
        return HoldsNumber(remote.winLevelsShowMysteryChest, level - 1);
    if (GamePlaySceneShared::battleResult != BattleResult::Lose)
        return false;
    // A listed level answers before the streak is looked at, so its offer leaves the streak
    // running.
    if (HoldsNumber(remote.loseLevelsShowMysteryChest, level))
        return true;
    const std::int64_t streak = remote.countConsecutiveLoseLevelsShowMysteryChest;
    // A remote value of 0 or less turns streak offers off.
    if (streak <= 0 || MainModel::nConsecutiveLoseTime < streak)
        return false;
    MainModel::ResetCountLoseTime();
    return true;
}

} // namespace

bool PacingModel::IsShowInterstitial(int level) {
    return !MainModel::isRemoveAds && level >= MainModel::remoteConfigValue.levelShowInter;
}

bool PacingModel::IsShowInterBackHome(int level) {
    return IsShowInterstitial(level) &&
           AreEnoughLevelsWon(MainModel::remoteConfigValue.levelsShowInterFrequency, level);
}

// A VIP whose free bonuses are used up falls through to the level rule that holds for other
// players.
bool PacingModel::IsShowx4RewardAds(int level) {
    if (MainModel::isVIP &&
        nTimeGetRewardWithoutWatchAdsInDay <= GameConstant::VIP_MAX_ADS_REWARD_FREE_PER_DAY) {
        ++nTimeGetRewardWithoutWatchAdsInDay;
        return false;
    }
    return level >= MainModel::remoteConfigValue.levelShowRewardx4;
}

bool PacingModel::IsShowRateUs() {
    const auto& schedule = MainModel::remoteConfigValue.showInAppRatingConfig;
    if (showRatingCount >= schedule.max || MainModel::level < schedule.start)
        return false;
    // Must come before the division below, which a repeat of 0 would break.
    if (schedule.repeat == 0)
        return MainModel::level == schedule.start;
    // With start 5 and repeat 3, levels 5 to 7 are step 0 and 8 to 10 step 1. The saved count
    // begins at -1, so step 0 is due too. A player who jumps several steps is asked once, for the
    // latest.
    const int step = Saturate((std::int64_t{MainModel::level} - schedule.start) / schedule.repeat);
    if (showRatingCount >= step)
        return false;
    showRatingCount = step;
    MainModel::SaveGame();
    return true;
}

ArrivalOffer PacingModel::IsShowMysteryChestOrFlashTroop() {
    // Asked first because it may end the losing streak, whichever offer is then drawn.
    if (!TakeArrivalOffer())
        return ArrivalOffer::None;
    // A flash troop is one of the black market's offers, so there must be some.
    const bool isFlashTroop = !FlashTroopOffers().empty() &&
                              RandomExtensions::RandomDependOnProbability({0.85f, 0.15f}) == 1;
    return isFlashTroop ? ArrivalOffer::FlashTroop : ArrivalOffer::MysteryChest;
}

bool PacingModel::IsShowInterReplayLevel() {
    const int level = MainModel::levelPlaying;
    return level >= levelShowInterReplay && !MainModel::IsLevelBonus() &&
           !HoldsNumber(levelsNotShowInterReplay, level);
}

// Bonus levels count only when `showInterLevelBonus` is set; the win spacing applies to them as
// well.
bool PacingModel::IsShowInterCompleteLevel() {
    const int level = MainModel::levelPlaying;
    return level >= levelShowInterComplete && (showInterLevelBonus || !MainModel::IsLevelBonus()) &&
           AreEnoughLevelsWon(levelsShowInterFrequency, level);
}

// Goes by the highest level unlocked, not the one being played as the two checks above do.
bool PacingModel::IsShowRating() {
    return HoldsNumber(levelsShowRating, MainModel::levelTH);
}

void PacingModel::IncreaseCountLoseTime() {
    nConsecutiveLoseTime = SaturatingAdd(nConsecutiveLoseTime, 1);
}

} // namespace vex
