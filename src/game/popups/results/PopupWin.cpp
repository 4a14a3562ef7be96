/*
 * Settles a victory or a boss fight, then lets the player claim a bonus or leave. OnStarted picks
 * one of two settlements, and each fills `_spoils`, shows it and pays it. The later steps, from
 * the count-ups to the bonus, work from `_spoils`, because the level in the model has moved on by
 * then. A claimed bonus reaches the gold label through a hub event, not by a direct call.
 */
#include "game/popups/results/PopupWin.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "game/battle/BattleField.h"
#include "game/battle/boss/BossFormation.h"
#include "game/battle/formation/Formation.h"
#include "game/common/AudioManager.h"
#include "game/common/CountUp.h"
#include "game/common/ItemUnitInfo.h"
#include "game/common/MoneyManager.h"
#include "game/hubs/GameController.h"
#include "game/hubs/MainController.h"
#include "game/popups/results/BattleExits.h"
#include "game/popups/results/ResultRules.h"
#include "game/state/MainModel.h"
#include "game/tracking/TrackingManager.h"

namespace vex {
namespace {

// Paid on top of the gold already given: a win of 100 brings 300 more, so the label ends at 400,
// four times the first amount.
constexpr int kBonusFactor = 3;
constexpr int kBonusCoins = 10;

bool NextButtonIsOn() {
    return MainModel::remoteConfigValue.showNextBtnOnComplete;
}

} // namespace

VEX_COMPONENT(PopupWin);

void PopupWin::Describe(Fields& fields) {
    fields("textTitle", _textTitle);
    fields("textGold", _textGold);
    fields("textDiamond", _textDiamond);
    fields("boxDiamond", _boxDiamond);
    fields("boxUnit", _boxUnit);
    fields("unitRewards", _unitRewards);
    fields("xGoldTag", _xGoldTag);
    fields("textXGoldTag", _textXGoldTag);
    fields("uiBottom", _uiBottom);
    fields("btnClaim", _btnClaim);
    fields("btnClaimContainer", _btnClaimContainer);
    fields("textClaim", _textClaim);
    fields("iconAds", _iconAds);
    fields("btnNext", _btnNext);
    fields("btnHome", _btnHome);
    fields("animUpgradeBtnHome", _animUpgradeBtnHome);
    fields.Handler("ClaimBonusOnClick", this, &PopupWin::ClaimBonusOnClick);
    fields.Handler("HomeOnClick", this, &PopupWin::HomeOnClick);
    fields.Handler("NextOnClick", this, &PopupWin::NextOnClick);
}

void PopupWin::OnCreated() {
    Listen(GameController::onClaimBonusReward, &PopupWin::ShowBonusReward);
}

void PopupWin::OnStarted() {
    // Returns to normal speed, whatever time scale the battle ended with.
    Time::SetScale(1);
    if (GamePlaySceneShared::gameMode == GameMode::Boss)
        SettleBoss();
    else
        SettleLevel();
    MoneyManager::Instance().ShowMoneyBoxAnim();
    AudioManager::Instance().Play("win");
    // A win ends every kind of retry, so all three flags are cleared before the game is saved.
    GameController::Retry(false);
    GameController::SuperRetry(false);
    GameController::SuperGodRetry(false);
    MainModel::SaveGame();
}

void PopupWin::SettleLevel() {
    const BattleField& field = *BattleField::Instance;
    const Formation& enemy = *field.botFormation;
    // Copied before NextLevel, since the buttons and the bonus still need the level just played.
    // An enemy worth 50 gold with 4 fighters and a multiplier of 2 gives (50 + 4 * 10) * 2 = 180.
    _spoils = {.level = MainModel::level,
               .gold = VictoryGold(enemy.gold, field.TotalBotUnits(), enemy.nXGold),
               .diamond = enemy.diamond,
               .multiplier = enemy.nXGold};
    // Holds at levels 10, 20, 30 and so on, by the level just won and not the one that follows.
    if (_spoils.level % 10 == 0) {
        MainModel::newPlayerPowerTemp = MainModel::GetCurrentFormationPower();
        Log::Info("new player power temp: {}", MainModel::newPlayerPowerTemp);
    }
    Display();
    // Winning level 1 offers no next button, whatever the remote setting says; ShowBonusReward has
    // a matching rule.
    _btnNext->SetActive(NextButtonIsOn() && _spoils.level > 1);
    GameController::NextLevel();
    MainController::GainMoney(_spoils.gold, _spoils.diamond, "win_normal",
                              CostCenterSourceType::free);
}

void PopupWin::SettleBoss() {
    const BossFormation& boss = *BattleField::Instance->bossFormation;
    const BossFormation::Prize& prize = boss.TotalPrize();
    // The health at the beginning is that of this attempt, not the full health, so damage from
    // earlier attempts isn't paid for again.
    const BossDamage damage{boss.BossMaxHP(), boss.BossHPAtBegin(), boss.BossCurrentHP()};
    _spoils = {.level = MainModel::bossLevel,
               .gold = BossGold(damage, prize.gold, boss.goldPerPecent, boss.nXGold),
               .diamond = prize.diamond,
               .multiplier = boss.nXGold};
    Display();
    // Boss fights end here even if the boss survived, so the title must not claim a victory then.
    if (damage.healthAfter > 0)
        _textTitle->text = "WELL FOUGHT!";
    // A boss fight has neither a next level nor a bonus claim; going home is what remains.
    _btnNext->SetActive(false);
    _btnClaimContainer->SetActive(false);
    MainController::GainMoney(_spoils.gold, _spoils.diamond, "win_boss",
                              CostCenterSourceType::free);
    // Troops aren't part of GainMoney: each one gets its card and is recorded in the model here.
    for (const UnitGroupInfo* troop : prize.troops) {
        _boxUnit.Instantiate<ItemUnitInfo>(*_unitRewards).Init(troop);
        MainModel::UpdateRewardUnitIngame(ToString(troop->unitClass), troop->level);
    }
}

void PopupWin::Display() {
    // Decided once and kept, so that the ad icon and the click on the claim button agree even if
    // the model's answer changes later.
    _isShowX4RewardAds = MainModel::IsShowx4RewardAds(_spoils.level);
    _iconAds->SetActive(_isShowX4RewardAds);
    _xGoldTag->SetActive(_spoils.multiplier > 1);
    _textXGoldTag->text = "x" + std::to_string(_spoils.multiplier);
    _boxDiamond->SetActive(_spoils.diamond > 0);
    StartRoutine(SyncDisplayUI());
}

Routine PopupWin::SyncDisplayUI() {
    // Both amounts count up side by side, but only the gold is waited for. The handle is kept so
    // that a bonus can stop this count.
    _animIncreaseGold = StartRoutine(CountUpAmount(_textGold, 0, _spoils.gold, 1));
    StartRoutine(CountUpAmount(_textDiamond, 0, _spoils.diamond, 1));
    co_await _animIncreaseGold;
    _uiBottom->SetActive(true);
    // Read after the count-up, when GainMoney has long been called, so the gold just won counts
    // towards the threshold.
    _animUpgradeBtnHome->SetActive(MainModel::totalGold >= kGoldWorthSpending);
    co_await RealSeconds(2);
    _btnHome->SetActive(true);
}

void PopupWin::ClaimBonusOnClick() {
    AudioManager::Click();
    if (!_isShowX4RewardAds) {
        ClaimBonus(CostCenterSourceType::free);
        return;
    }
    // The callback holds a bare `this` and may come much later, when the popup could be gone;
    // WhileAlive ties it to the popup's life.
    const Callback onReward = WhileAlive([this] {
        ClaimBonus(CostCenterSourceType::rewarded_ad);
        TrackingManager::WatchAdsX4Reward();
    });
    AdsManager::Instance().ShowVideoReward("ads-bonus-gold", onReward);
    TrackingManager::ImpressionBtnRewardX4();
    MainModel::SaveGame();
}

void PopupWin::ClaimBonus(CostCenterSourceType source) {
    // Saturating, so a huge prize stops at the largest int and doesn't wrap round to a negative
    // reward.
    GameController::ClaimBonusReward(SaturatingMultiply(_spoils.gold, kBonusFactor), source);
    _btnClaimContainer->Stop();
    // The clip may have been stopped in mid-beat, which would leave the button at an odd size.
    _btnClaimContainer->Self().SetScale(1);
    // One claim for each win: without this, a second click would pay the bonus again.
    _btnClaim->interactable = false;
    _iconAds->SetActive(false);
    _textClaim->text = "CLAIMED";
    MainModel::SaveGame();
}

void PopupWin::ShowBonusReward(int reward) {
    // Two counts writing to the same label would fight, so the first ends before the next begins.
    _animIncreaseGold.Stop();
    _animIncreaseGold = StartRoutine(
        CountUpAmount(_textGold, _spoils.gold, SaturatingAdd(_spoils.gold, reward), 0.25f));
    MoneyManager::Instance().PlayBonusGoldAnim(kBonusCoins);
    // The level has already advanced here: after winning level 1 it is 2, there is no next button,
    // and the popup goes home by itself. After level 2 it is 3, and the player may choose if the
    // next button is turned on.
    if (!NextButtonIsOn() || MainModel::level <= 2)
        After(2, GameController::LoadSceneHome);
    AudioManager::Instance().Play("ui-bonus");
}

void PopupWin::HomeOnClick() {
    AudioManager::Click();
    GameController::LoadSceneHome();
    TrackingManager::ImpressionBtnWinGoHome();
    BattleExits::InterstitialOnLeaving();
    MainModel::SaveGame();
}

void PopupWin::NextOnClick() {
    AudioManager::Click();
    // The level is already the one about to be played. Past the last numbered level only the
    // general event below is sent.
    if (MainModel::level <= GameConstant::COUNT_TOTAL_LEVEL)
        TrackingManager::StartLevelXX(MainModel::level);
    TrackingManager::StartLevel(MainModel::level);
    BattleExits::ReportLevelStart();
    GameController::LoadSceneGame();
    BattleExits::InterstitialOnLeaving("ads-next-level");
    TrackingManager::ImpressionBtnNextLevel();
    MainModel::SaveGame();
}

} // namespace vex
