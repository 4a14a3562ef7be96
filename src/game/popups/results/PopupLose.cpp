/*
 * Settles a lost battle and offers the ways on from it. OnStarted works out the gold, records the
 * loss, fills the popup, pays and then resets the retry flags; the order matters, because later
 * steps change what earlier ones read. _isJustRetry keeps what kind of battle was lost, and it
 * decides which boost the super retry button sells. That boost is granted by a continuation once
 * the video has been watched.
 */
#include "game/popups/results/PopupLose.h"

#include "engine/core/Time.h"
#include "engine/render/Label.h"
#include "game/ads/AdsManager.h"
#include "game/battle/BattleField.h"
#include "game/battle/formation/Formation.h"
#include "game/common/AudioManager.h"
#include "game/common/MoneyManager.h"
#include "game/hubs/GameController.h"
#include "game/hubs/MainController.h"
#include "game/popups/results/BattleExits.h"
#include "game/popups/results/ResultRules.h"
#include "game/state/MainModel.h"
#include "game/tracking/PlayerFlowTracking.h"
#include "game/tracking/TrackingManager.h"

namespace vex {
namespace {

bool HasNeverLost() {
    const Counts& losses = MainModel::trackLevelLose;
    // Both an empty record and one holding nothing but a zero under "0" mean that no loss has been
    // counted.
    return losses.Entries().empty() || losses == Counts{{"0", 0}};
}

// The ads' continuations, which may outlive the popup.

void RetryBoosted() {
    GameController::Retry(true);
    GameController::LoadSceneGame();
}

void OnRetryAdWatched() {
    BattleExits::ReportLevelStart();
    TrackingManager::WatchAdsRetry();
    RetryBoosted();
}

void OnSuperRetryAdWatched() {
    BattleExits::ReportLevelStart();
    TrackingManager::WatchAdsSuperRetry();
    GameController::SuperRetry(true);
    GameController::LoadSceneGame();
}

} // namespace

VEX_COMPONENT(PopupLose);

void PopupLose::Describe(Fields& fields) {
    fields("textGold", _textGold);
    fields("btnSuperRetry", _btnSuperRetry);
    fields("retryText", _retryText);
    fields("damgeText", _damgeText);
    fields("animUpgradeBtnHome", _animUpgradeBtnHome);
    fields.Handler("RetryOnClick", this, &PopupLose::RetryOnClick);
    fields.Handler("SuperRetryOnClick", this, &PopupLose::SuperRetryOnClick);
    fields.Handler("HomeOnClick", this, &PopupLose::HomeOnClick);
}

void PopupLose::OnStarted() {
    const BattleField& field = *BattleField::Instance;
    const int gold = DefeatGold(field.playerFormation->gold, field.NBotUnitsDead());
    // Must be asked before the loss is recorded below, or this very loss would count against it.
    const bool firstLoss = HasNeverLost();
    MainModel::OnRecordPlayerLose(MainModel::level);
    Time::SetScale(1);
    // Kept in a member because the flag is reset further down, while the click on the super retry
    // still needs the answer.
    _isJustRetry = MainModel::isRetry;
    // Comes before the payment and the resets, so it weighs the gold the player had without this
    // reward and sees isSuperRetry as the battle left it.
    Display(gold, firstLoss);
    MainController::GainMoney(gold, 0, "lose", CostCenterSourceType::free);
    GameController::SuperRetry(false);
    GameController::Retry(false);
    MoneyManager::Instance().ShowMoneyBox();
    AudioManager::Instance().Play("lose");
}

void PopupLose::Display(int gold, bool firstLoss) {
    _textGold->text = "x" + std::to_string(gold);
    // Shown after a first loss whatever the gold, and later only when there is enough to be worth
    // a visit home.
    _animUpgradeBtnHome->SetActive(firstLoss || MainModel::totalGold >= kGoldWorthSpending);
    // The offers climb one step at a time: a plain battle leads to the boosted retry, a boosted
    // retry to the super retry, and a battle with only isSuperRetry set to no further offer. A
    // first loss gets none.
    _btnSuperRetry->SetActive(!firstLoss && (_isJustRetry || !MainModel::isSuperRetry));
    // Only the second step needs other words; in the remaining cases the template's own texts
    // stand.
    if (_isJustRetry) {
        _retryText->text = "SUPER RETRY";
        _damgeText->text = "60%";
    }
}

void PopupLose::RetryOnClick() {
    AudioManager::Click();
    BattleExits::ReportLevelStart();
    GameController::LoadSceneGame();
    TrackingManager::ImpressionBtnRetry();
    PlayerFlowTracking::TrackingRetry();
    BattleExits::InterstitialOnRetry();
    AdsManager::Instance().ShowVideoReward("", RetryBoosted);
    MainModel::SaveGame();
}

void PopupLose::SuperRetryOnClick() {
    AudioManager::Click();
    PlayerFlowTracking::TrackingRetry();
    // One button sells two boosts, and the test must match the one in Display, or the label would
    // promise a different boost from the one given.
    if (_isJustRetry)
        AdsManager::Instance().ShowVideoReward("WATCH_AD_SUPER_RETRY", OnSuperRetryAdWatched);
    else
        AdsManager::Instance().ShowVideoReward("WATCH_AD_RETRY", OnRetryAdWatched);
    MainModel::SaveGame();
}

void PopupLose::HomeOnClick() {
    AudioManager::Click();
    GameController::LoadSceneHome();
    TrackingManager::ImpressionBtnLoseGoHome();
    // Asks under the default placement, "ads-back-home". When the pacing refuses, the player goes
    // home without an ad.
    BattleExits::InterstitialOnLeaving();
    MainModel::SaveGame();
}

} // namespace vex
