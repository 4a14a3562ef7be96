/*
 * Holds the channels through which the home side's actions reach its screens, each one a static
 * event shared by the whole program. `MainController` derives from this struct, so its methods
 * raise the events by bare name, while the helpers here raise one and do nothing more. An action
 * there often changes `MainModel` as well, and whether it does so before or after the raise
 * decides what a listener finds in the model. Events without an argument say only that something
 * happened, so a listener has to get the details elsewhere.
 */
#pragma once

#include "engine/core/Event.h"
#include "game/hubs/PopupData.h"

namespace vex {

// Only pointers to these are passed along, so declarations are enough here.
class MixUnitPack;
class SlotUnit;
class UnitGroup;
class UnitPack;

/// The events of `MainController`, and the operations that do nothing but raise one.
struct HomeEvents {
    // The data goes by reference, and in `OpenPopup` it is that call's own parameter, gone when
    // the call ends. A listener that needs it for longer has to copy it.
    static inline Event<PopupType, const PopupData&> openPopupEvent;
    static inline Event<PopupType> closePopupEvent;
    /// What lower layers ask of those above: a sound, a toast, and the end of the banner.
    static inline Event<const std::string&> onPlaySound;
    static inline Event<const std::string&> onShowMessage;
    static inline Event<> onHideBanner;

    static void ShowMessage(const std::string& text) { onShowMessage.Raise(text); }

    // The camp and the barrack. A bare number is a camp slot.
    static inline Event<int> onMoveUnit;
    // `MoveUnit` raises this between `onMoveUnit` and `onChangeCamp`, so the move has been asked
    // for by then.
    static inline Event<> onDropUnit;
    static inline Event<> onMergeUnit;
    /// The dragged troop, and the slot that it left.
    static inline Event<UnitGroup*, SlotUnit*> onDragUnit;
    /// The merge hint hides on the first and looks for a pair on the second.
    static inline Event<> onDragingUnit;
    static inline Event<> onHandGuide;
    static inline Event<> on2FingersOnCamp;
    static inline Event<> onLess2FingersOnCamp;
    // The camp slot that received the troop. It is not raised when the camp is full;
    // `onChangeBarrack` tells of the troop then.
    static inline Event<int> onRecruitNewUnit;
    static inline Event<> onChangeCamp;
    static inline Event<> onChangeBarrack;
    // The camp slot concerned. A deploy, or a troop put away in the barrack, ends with this event,
    // then `onDoneDeployUnit`, `onChangeCamp` and `onChangeBarrack`.
    static inline Event<int> onSwapUnitBetweenCampAndBarrack;
    /// The troop, and its place in the barrack.
    static inline Event<const UnitGroupInfo*, int> onDeployUnit;
    static inline Event<> onDoneDeployUnit;
    static inline Event<> onCancelDeployUnit;
    static inline Event<> onMergeAllBarrack;
    static inline Event<int, bool> onHighlightUnitInCamp;
    static inline Event<const UnitGroupInfo*> onHighlightOnlyUnitInCamp;
    static inline Event<> onUnlockNewSpaces;
    /// The new chest level.
    static inline Event<int> showCampLevelUpAnim;

    // Raises the same event as a real drag, so whatever reacts to `onDragingUnit` reacts here too.
    // There is no troop or slot to go with it, as `onDragUnit` is not raised.
    static void OnStopGuideHand() { onDragingUnit.Raise(); }
    static void OnStartGuideHand() { onHandGuide.Raise(); }
    static void DisableRaycastOnCamp() { on2FingersOnCamp.Raise(); }
    static void EnableRaycastOnCamp() { onLess2FingersOnCamp.Raise(); }
    static void DeployUnit(const UnitGroupInfo* troop, int index) {
        onDeployUnit.Raise(troop, index);
    }
    static void CancelDeployUnit() { onCancelDeployUnit.Raise(); }
    static void HightlightUnitInCamp(int slot, bool on) { onHighlightUnitInCamp.Raise(slot, on); }
    static void HighlightOnlyUnitInCamp(const UnitGroupInfo* troop) {
        onHighlightOnlyUnitInCamp.Raise(troop);
    }
    static void ShowCampLevelAnim(int level) { showCampLevelUpAnim.Raise(level); }

    // Money, the shop and recruiting.
    static inline Event<> onUpdateMoneyInfo;
    // Raised once the price is paid and before the save, so that what a listener changes in the
    // model is saved with the payment.
    static inline Event<UnitPack*> onBuyUnitPack;
    static inline Event<UnitPack*> onWatchAdsBuyUnitPack;
    static inline Event<MixUnitPack*> onBuyFastUnitPack;
    static inline Event<MixUnitPack*> onWatchAdsBuyFastUnitPack;
    static inline Event<> onWatchAdsGetCoinNotEnough;
    static inline Event<> onRefreshShopOffer;
    static inline Event<> onGetFreeMoneyInShop;
    // Raised before `MainModel` is told that the free troop was taken, so a listener still reads
    // the state from before the claim.
    static inline Event<> onGetFreeTroopInShop;
    static inline Event<> onGetFreeSpecialChest;
    static inline Event<> onUnlockVip;
    static inline Event<> onBuyNewbieGift;
    static inline Event<> onSpinAvailable;
    static inline Event<> onRecruitAvailable;
    static inline Event<> onGetIdleReward;

    static void WatchAdsGetCoinNotEnough() { onWatchAdsGetCoinNotEnough.Raise(); }
    static void RefreshShopOffer() { onRefreshShopOffer.Raise(); }
    static void OnSpinAvailable() { onSpinAvailable.Raise(); }
    static void OnRecruitCampAvailable() { onRecruitAvailable.Raise(); }
    static void GetIdleReward() { onGetIdleReward.Raise(); }

    // Missions, the pass and the treasure.
    /// The experience gained; 0 for the VIP reward.
    static inline Event<int> onClaimMissionReward;
    // Follows `onClaimAllFreeReward` or `onClaimAllPremiumReward`, and so serves listeners that
    // need not know which of the two was claimed.
    static inline Event<> onClaimPassReward;
    static inline Event<> onClaimAllFreeReward;
    static inline Event<> onClaimAllPremiumReward;
    static inline Event<> onUnlockPremiumPass;
    static inline Event<> onGetFreeKeys;
    static inline Event<> onUpdate9ChestKeys;
    static inline Event<> onUpdate9ChestKeysInPopup;
    // Raised before the troop is recruited, so the army does not hold it yet.
    static inline Event<> onTreasureHitBestPrize;
    static inline Event<> onShowRewardTreasure;

    static void ShowRewardTreasure() { onShowRewardTreasure.Raise(); }
    static void Update9ChestKeys() { onUpdate9ChestKeys.Raise(); }
    static void Update9ChestKeysInPopup() { onUpdate9ChestKeysInPopup.Raise(); }

    // Tutorials, features, bosses, heroes and skins.
    static inline Event<> onPassTutorialMerge;
    static inline Event<FeatureType> onPlayTutorialPointButtonFeature;
    static inline Event<> onStopTutorialPointButtonFeature;
    static inline Event<bool> onPlayTutorialIdleReward;
    static inline Event<> onPlayTutorialBarrack;
    static inline Event<bool> onForceBuyUnitPack;
    static inline Event<> onUnlockNewFeature;
    // The number is not passed: it is in `MainModel::attemptBossTurnLeft`, already changed and
    // saved.
    static inline Event<> onUpdateBossAttemptEvent;
    static inline Event<> onPlayBossFreeAttempt;
    static inline Event<> onPlayBossCostAttempt;
    static inline Event<> onGoToIngame;
    static inline Event<> changeHero;
    static inline Event<> unlockHero;
    static inline Event<> onChangeSkin;

    static void PlayTutorialPointButtonFeature(FeatureType feature) {
        onPlayTutorialPointButtonFeature.Raise(feature);
    }
    static void StopTutorialPointButtonFeature() { onStopTutorialPointButtonFeature.Raise(); }
    static void PlayTutorialForceBuyUnitPack(bool active) { onForceBuyUnitPack.Raise(active); }
    static void OnBossFightNoCostAttempt() { onPlayBossFreeAttempt.Raise(); }
    static void OnBossFightCostAttempt() { onPlayBossCostAttempt.Raise(); }
    static void ChangeHero() { changeHero.Raise(); }
    static void UnlockHero() { unlockHero.Raise(); }
};

} // namespace vex
