/*
 * Decides, one check at a time, what the player meets on coming home. The checks read MainModel
 * and the shared battle state, open a popup or point at a button through MainController, and
 * return whether they did, from which ArrivalSequence.cpp picks how long to wait. The milestone
 * and troop checks first fill queues that outlive the call, so they must not add what already
 * waits there. What a popup needs to know is written to its shared state before it is opened.
 */
#include "game/home/arrival/ArrivalChecks.h"

#include "engine/core/Log.h"
#include "engine/storage/Store.h"
#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/common/MoneyManager.h"
#include "game/home/menu/MenuRules.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"
#include "game/state/Shared.h"
#include "game/tracking/TrackingManager.h"

#include <algorithm>

namespace vex::ArrivalChecks {

namespace {

constexpr int kLevelsPaidBack = 10;
constexpr int kFlyingIcons = 10;

// Hands the condition back, so that a check can open its popup and give its answer in one return.
bool OpenIf(bool isDue, PopupType popup) {
    if (isDue)
        MainController::OpenPopup(popup);
    return isDue;
}

// The level being played does not count yet: at level 25 the milestones of levels 15 to 24 are
// looked at. One without a chosen reward is passed over.
bool IsUnpaid(const LevelProgressConfigs& milestone) {
    return milestone.level >= MainModel::level - kLevelsPaidBack &&
           milestone.level < MainModel::level && !milestone.rewardChose.empty() &&
           !MainModel::CheckCurrentLevelProgressClaim(milestone.level);
}

void PayMoney(const LevelProgressConfigs& milestone, bool isGold) {
    const int amount = isGold ? milestone.gold : milestone.diamond;
    MainController::OpenMoneyTreasure(amount, isGold);
    if (isGold)
        MoneyManager::Instance().PlayBonusGoldAnim(kFlyingIcons);
    else
        MoneyManager::Instance().PlayBonusDiamondAnim(kFlyingIcons);
    AudioManager::Instance().Play("ui-bonus");
    MainController::listRewardConfigQueue.push_back(
        {isGold ? RewardConfig::OfGold(amount) : RewardConfig::OfDiamond(amount)});
    // Claimed at once rather than when the congratulation closes, so IsUnpaid turns the milestone
    // down on the next arrival even if the player leaves before that.
    MainModel::ConfirmClaimReward(milestone.level);
}

/// Its popup pays it. One that still waits from an earlier arrival must not be paid twice.
void QueueChest(const LevelProgressConfigs& milestone) {
    auto& queue = MainController::levelProgressConfigsQueue;
    if (std::ranges::count(queue, milestone.level, &LevelProgressConfigs::level) == 0)
        queue.push_back(milestone);
}

// Gold equal to the price is enough. The common pack counts at any level, the rare one only from
// its unlock level on.
bool CanAffordPack() {
    const int gold = MainModel::totalGold;
    return gold >= MainModel::GetCurrentPriceCamp("COMMON") ||
           (gold >= MainModel::GetCurrentPriceCamp("RARE") &&
            MainModel::level >= MainModel::remoteConfigValue.levelUnlockUnitPackRare);
}

} // namespace

bool CheckCompletedLevelProgressReward() {
    for (const auto& milestone : MainModel::listLevelProgressInfoConfig.levelProgressConfigs) {
        if (!IsUnpaid(milestone))
            continue;
        // A name that matches no reward gives an empty result. It is logged and skipped, so the
        // milestones after it are still paid, but it stays unclaimed and is logged again on each
        // arrival while it is within the last ten levels.
        const auto reward = ParseEnum<RewardProgressType>(milestone.rewardChose);
        if (!reward)
            Log::Error("Level {} has the unknown reward {}", milestone.level,
                       milestone.rewardChose);
        else if (reward == RewardProgressType::Chest)
            QueueChest(milestone);
        else
            PayMoney(milestone, reward == RewardProgressType::Gold);
    }
    using Hub = MainController;
    // The short circuit keeps two popups from opening at once. Chests go first, and the
    // congratulation is tried only if no chest popup opened; otherwise its queue keeps its
    // entries.
    return Hub::OpenNextPopup(PopupType::ChestLevelProgressReward,
                              Hub::levelProgressConfigsQueue) ||
           Hub::OpenNextPopup(PopupType::Congratulation, Hub::listRewardConfigQueue);
}

bool UnlockTroopsOfLevel() {
    std::vector<UnitClass>& queue = PopupChestUnlockUnitShared::unitUnlockQueue;
    for (const auto& [className, level] : MainModel::remoteConfigValue.levelUnlockTroopsRaw) {
        // A troop is due from its level on, that level included, until the model lists its class
        // as unlocked.
        if (MainModel::level < level || MainModel::unitsUnlocked.Contains(className))
            continue;
        const UnitGroupInfo* troop = MainModel::GetUnitGroupInfoFromSystem(className, 1);
        // A configured class without a record is only warned about, and a class already in the
        // queue is not added twice.
        if (!troop)
            Log::Warning("There is no troop class {} to unlock", className);
        else if (std::ranges::count(queue, troop->unitClass) == 0)
            queue.push_back(troop->unitClass);
    }
    // Judges the whole queue, so the popup also opens for classes left from an earlier arrival
    // when this one added none.
    return OpenIf(!queue.empty(), PopupType::ChestUnlockUnit);
}

bool OfferMysteryChestOrFlashTroop() {
    const ArrivalOffer offer = MainModel::IsShowMysteryChestOrFlashTroop();
    if (offer == ArrivalOffer::FlashTroop) {
        // The flag is shared, so it is written before the popup opens, lest the popup meet a value
        // left from another use.
        PopupFlashTroopShared::isMergeFlashTroop = false;
        TrackingManager::ImpressionPopupFlashTroop();
        MainController::OpenPopup(PopupType::FlashTroop);
    } else if (offer == ArrivalOffer::MysteryChest) {
        TrackingManager::ImpressionPopupMysteryChest();
        MainController::OpenPopup(PopupType::MysteryChest);
    }
    return offer != ArrivalOffer::None;
}

bool OpenTreasure() {
    if (!OpenIf(MainModel::IsShowTreasure(), PopupType::Treasure))
        return false;
    TrackingManager::Impression9Chest();
    return true;
}

bool OfferTiredOfAdsGift() {
    // A reference, so that the reset below reaches the ads manager's own counter. With a limit of
    // 5 the gift opens at a count of 5 or more, and the count starts again from 0.
    int& count = AdsManager::Instance().interCountToTired;
    if (!OpenIf(count >= MainModel::remoteConfigValue.nInterToTired, PopupType::NewbieGift))
        return false;
    count = 0;
    Log::Info("inter count to show popup tired ads SET TO 0: {}", count);
    return true;
}

bool CelebrateChestLevel() {
    const int chestLevel = MainModel::recruitCampConfig.GetCurrentChestLevel(MainModel::level);
    // Each chest level has its own key: level 3 is remembered under a key that ends in "-3".
    // Changing the text would celebrate levels again that players have already seen.
    const std::string key = "popup-recruit-camp-unlock-new-level-" + std::to_string(chestLevel);
    if (chestLevel <= 0 || Store::GetInt(key) == 1)
        return false;
    // Stored before the animation is asked for, so a celebration that is cut short does not come
    // back.
    Store::SetInt(key, 1);
    MainController::ShowCampLevelAnim(chestLevel);
    return true;
}

bool OpenDailyReward() {
    const RemoteConfigValue& remote = MainModel::remoteConfigValue;
    return OpenIf(!remote.setupButtonDailyMain && !MainModel::checkedIn &&
                      MainModel::level >= remote.levelUnlockFeatureDailyReward,
                  PopupType::DailyReward);
}

bool AnnounceFeatureStillDue() {
    return OpenIf(MainModel::IsLevelUnLockFeature(), PopupType::UnlockFeature);
}

// Needs all three: the last battle was lost, the level is one of those listed for this hint, and
// there is gold for a pack to open.
bool PointAtCampAfterLoss() {
    if (GamePlaySceneShared::battleResult != BattleResult::Lose ||
        !HoldsNumber(MainModel::levelFocusOpenChest, MainModel::level) || !CanAffordPack())
        return false;
    MainModel::forceUseCamp = true;
    MainController::PlayTutorialPointButtonFeature(FeatureType::Camp);
    return true;
}

bool PointAtNewSpinPage() {
    // One side is an index from 0, the other a count. With 3 pages reached the newest has index 2,
    // so a value of 1 gets the pointer and a value of 2 does not. The value is only read here.
    if (MainModel::spinPageIntroduced >= MenuRules::SpinPagesReached() - 1)
        return false;
    MainController::PlayTutorialPointButtonFeature(FeatureType::Spin);
    return true;
}

bool AnnounceNewHero() {
    const HeroConfig* hero =
        MainModel::heroConfig.CheckLevelUnlockHero(MainModel::level, MainModel::heroUnlocked);
    if (!hero)
        return false;
    // The popup gets its hero through this shared state, which is why both fields are filled
    // before it opens.
    PopupUnlockNewHeroShared::hasHeroUnlock = true;
    PopupUnlockNewHeroShared::heroConfig = hero;
    MainController::OpenPopup(PopupType::UnlockHero);
    return true;
}

} // namespace vex::ArrivalChecks
