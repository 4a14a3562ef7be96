/*
 * Shows one grade of chest and hands its purchases to MainController. Each time it is enabled it
 * reads the remote odds and prices again, and keeps the reward and prices that the click handlers
 * later pass on. Between those times, MainController's events refresh which buttons can be used.
 */
#include "game/popups/shop/SpecialChest.h"

#include "engine/render/Label.h"
#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/popups/shop/BuyButton.h"
#include "game/popups/shop/ShopRules.h"
#include "game/state/MainModel.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

namespace {

// The label is filled in even when the entry stays hidden.
void ShowRate(Node& entry, int percent, bool isShown) {
    entry.SetActive(isShown);
    entry.At("label").Require<Label>().text = std::to_string(percent) + "%";
}

} // namespace

VEX_COMPONENT(SpecialChest);

void SpecialChest::Describe(Fields& fields) {
    fields("type", _type);
    fields("maxFreeInDay", _maxFreeInDay);
    fields("btnFree", _btnFree);
    fields("btnPurchaseX1", _btnPurchaseX1);
    fields("btnPurchaseX10", _btnPurchaseX10);
    fields("textPriceX1", _textPriceX1);
    fields("textPriceX10", _textPriceX10);
    fields("rateFrame", _rateFrame);
    fields.Handler("FreeOnClick", this, &SpecialChest::FreeOnClick);
    fields.Handler("PurchaseX1OnClick", this, &SpecialChest::PurchaseX1OnClick);
    fields.Handler("PurchaseX10OnClick", this, &SpecialChest::PurchaseX10OnClick);
}

// IsAdept takes any type but 1 for novice, so a mistyped value would otherwise sell the wrong
// grade unnoticed.
void SpecialChest::Validate() {
    if (_type != 0 && _type != 1)
        throw DataError("a special chest's type is 0 or 1");
}

void SpecialChest::OnCreated() {
    Listen(MainController::onUpdateMoneyInfo, &SpecialChest::DisplayButtonState);
    Listen(MainController::onGetFreeSpecialChest, &SpecialChest::CheckFreeRemain);
}

void SpecialChest::OnEnabled() {
    InitReward();
    CheckFreeRemain();
    DisplayPrice();
}

// The same rates feed the draw and the labels, so the odds on screen are those of the reward. Epic
// and legendary entries vanish at 0%, while the rare one stays.
void SpecialChest::InitReward() {
    const RateChestConfig& grades = MainModel::remoteConfigValue.rateChestConfig;
    const RateConfig& rates = IsAdept() ? grades.adept : grades.novice;
    _rewardConfig = RewardConfig::OfRandomTroop(ShopRules::ChestTroop(rates, IsAdept()));
    ShowRate(_rateFrame->Child(0), rates.rare, true);
    ShowRate(_rateFrame->Child(1), rates.epic, rates.epic > 0);
    ShowRate(_rateFrame->Child(2), rates.legendary, rates.legendary > 0);
}

// The prices must be set before DisplayButtonState, which compares the diamonds with them.
void SpecialChest::DisplayPrice() {
    const ChestGemConfig& grades = MainModel::remoteConfigValue.chestGemConfig;
    _prices = IsAdept() ? grades.adept : grades.novice;
    _textPriceX1->text = std::to_string(_prices.x1);
    _textPriceX10->text = std::to_string(_prices.x10);
    DisplayButtonState();
}

// The x10 button needs enough for the dearer of the two prices. At 100 and 900, a player with 500
// diamonds can use only x1; were x10 priced at 50, it would still need 100.
void SpecialChest::DisplayButtonState() {
    const int diamonds = MainModel::totalDiamond;
    BuyButton::SetAffordable(*_btnPurchaseX1, diamonds >= _prices.x1);
    BuyButton::SetAffordable(*_btnPurchaseX10, diamonds >= std::max(_prices.x1, _prices.x10));
}

// Without a free button the x10 is left as it is. With a limit of 1, a count of 0 shows the free
// button and a count of 1 brings the x10 back.
void SpecialChest::CheckFreeRemain() {
    if (!_btnFree)
        return;
    const bool isFree = MainModel::freeCountSpecialChest < _maxFreeInDay;
    _btnFree->SetActive(isFree);
    _btnPurchaseX10->SetActive(!isFree);
}

// The callback owns a copy of the reward and does not touch this component, so it grants what was
// on offer at the tap, whatever happens to the chest during the video.
void SpecialChest::FreeOnClick() {
    AudioManager::Click();
    AdsManager::Instance().ShowVideoReward("ads-free-novice-chest", [reward = _rewardConfig] {
        AudioManager::Instance().Play("chest-open");
        MainController::GetFreeSpecialChest(reward);
        TrackingManager::WatchAdsFreeNoviceChest();
    });
}

// Charges the price kept by DisplayPrice, the one on the label, even if the remote config has
// changed since.
void SpecialChest::PurchaseX1OnClick() {
    AudioManager::Click();
    AudioManager::Instance().Play("chest-open");
    MainController::PurchaseX1SpecialChest(_prices.x1, _rewardConfig);
}

void SpecialChest::PurchaseX10OnClick() {
    AudioManager::Click();
    AudioManager::Instance().Play("chest-open");
    MainController::PurchaseX10SpecialChest(_prices.x10, _rewardConfig);
}

} // namespace vex
