/*
 * Shows the week's tiles and walks the player through claiming. Opening shows either the farewell
 * or, after a delay, the claim button; claiming pays the gift and brings up the ad and close
 * buttons; a watched ad pays through PayAgain. The popup keeps the day's index itself, so both
 * payments name the same day.
 */
#include "game/popups/daily/PopupDailyReward.h"

#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/popups/daily/DailyGifts.h"
#include "game/popups/daily/ItemDailyReward.h"
#include "game/state/MainModel.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

namespace {

constexpr float kClaimDelaySeconds = 2;

} // namespace

VEX_COMPONENT(PopupDailyReward);

void PopupDailyReward::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("btnClaim", _btnClaim);
    fields("btnX2Reward", _btnX2Reward);
    fields("btnClose", _btnClose);
    fields("farewell", _farewell);
    fields.Handler("ClaimOnClick", this, &PopupDailyReward::ClaimOnClick);
    fields.Handler("ClaimX2OnClick", this, &PopupDailyReward::ClaimX2OnClick);
}

void PopupDailyReward::OnEnabled() {
    _currentRewardId = MainModel::attendanceDay;
    LoadItems();
    _btnClaim->SetActive(false);
    _btnX2Reward->SetActive(false);
    // After a check-in the popup is there to look at and can be closed at once. Otherwise the
    // close button waits for ClaimOnClick.
    _btnClose->SetActive(MainModel::checkedIn);
    _farewell->SetActive(MainModel::checkedIn);
    if (!MainModel::checkedIn)
        After(kClaimDelaySeconds, [this] { _btnClaim->SetActive(true); });
}

void PopupDailyReward::LoadItems() {
    int day = 0;
    // The order of the tiles in the scene gives the day, so an eighth tile would run past the
    // table in RewardOf.
    for (ItemDailyReward* item : Self().GetAllInChildren<ItemDailyReward>()) {
        item->ShowReward(*DailyGifts::RewardOf(day));
        item->Init(DailyGifts::StateOf(day, MainModel::attendanceDay, MainModel::checkedIn));
        ++day;
    }
}

void PopupDailyReward::ClaimOnClick() {
    AudioManager::Click();
    // Hidden before the payment, so that a second tap cannot claim again.
    _btnClaim->SetActive(false);
    _btnX2Reward->SetActive(true);
    _btnClose->SetActive(true);
    DailyGifts::Claim(_currentRewardId);
    // The claim has changed the attendance, so the tiles are drawn anew to show today's as passed.
    LoadItems();
}

void PopupDailyReward::ClaimX2OnClick() {
    AudioManager::Click();
    AdsManager::Instance().ShowVideoReward("WATCH_AD_X2_DAILY_REWARD",
                                           WhileAlive([this] { PayAgain(); }));
}

void PopupDailyReward::PayAgain() {
    // Takes the offer away, so that one claim is paid again once.
    _btnX2Reward->SetActive(false);
    _farewell->SetActive(true);
    MainController::HitReward(DailyGifts::RewardOf(_currentRewardId), "daily_gift_x2",
                              CostCenterSourceType::rewarded_ad);
    TrackingManager::WatchAdX2DailyReward();
}

} // namespace vex
