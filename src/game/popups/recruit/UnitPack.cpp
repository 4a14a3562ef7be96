/*
 * Sells a camp pack for money or an ad, and shows its odds and its countdown to the guarantee. A
 * click pays or plays a video and then hands the pack to MainController; the troop is drawn later,
 * when the result panel opens the pack. isWatchAds and isAvailable together decide whether a
 * player short of money is offered an ad. OnInit resets the first of them for each showing.
 */
#include "game/popups/recruit/UnitPack.h"

#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/render/Label.h"
#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/common/SkinExtensions.h"
#include "game/home/countdown/CountTimeFreeRecruit.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"
#include "game/tracking/PlayerFlowTracking.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

VEX_COMPONENT(UnitPack);

void UnitPack::Describe(Fields& fields) {
    RecruitPack::Describe(fields);
    fields("inforText", _inforText);
    fields("textCountOpens", _textCountOpens);
    fields("chestSkeleton", _chestSkeleton);
    fields("countTime", _countTime);
}

void UnitPack::OnCreated() {
    RecruitPack::OnCreated();
    Listen(MainController::onRecruitAvailable, &UnitPack::SetState);
}

void UnitPack::Enable(int levelUnlock) {
    Log::Info("current level: {}", PackRules::ChestLevel());
    SkinExtensions::SetSkin(*_chestSkeleton, ChestSkin());
    _inforText->text = PackRules::CampOddsText(type);
    OnInit(levelUnlock);
}

std::string UnitPack::ChestSkin() const {
    return PackRules::ChestSkin(type, PackRules::ChestLevel());
}

void UnitPack::OnDisplay() {
    RecruitPack::OnDisplay();
    if (_textCountOpens)
        _textCountOpens->text = std::to_string(PackRules::OpensUntilGuarantee(type));
}

// Asked only when the money falls short, so a player who can pay sees the price and not the ad.
// Once the ad has been used, the pack falls back to LackMoney until the next OnInit.
UnitPackState UnitPack::StateWhenShort() const {
    return !isWatchAds && isAvailable ? UnitPackState::WatchAds : UnitPackState::LackMoney;
}

void UnitPack::Pay() {
    MainController::BuyUnitPack(this, ToString(type), Price(), Currency());
}

void UnitPack::BuyOnClick() {
    AudioManager::Click();
    MainController::PlayTutorialForceBuyUnitPack(false);
    // A repeat purchase from the result panel calls Buy directly and does not pass through here,
    // so this tracking covers clicks on the pack itself.
    if (Buy())
        PlayerFlowTracking::TrackingGacha();
}

void UnitPack::WatchAdsOnClick() {
    AudioManager::Click();
    if (isAvailable && _canGetFree)
        _countTime->Reset();
    const Callback openForFree = [this] {
        // Set before the hub is told, because the open that follows raises onOpened and works out
        // the state again. With the flag still unset, that pass could offer the ad a second time.
        isWatchAds = true;
        MainController::WatchAdsBuyUnitPack(this);
        TrackingManager::WatchAdsGetFreeUnitPack(ToString(type));
    };
    AdsManager::Instance().ShowVideoReward("ads-get-free-unit-pack", WhileAlive(openForFree));
}

void UnitPack::NotEnoughCoinOnClick() {
    AudioManager::Click();
    // Sends the player to the supply of the currency this pack is sold for.
    const bool isGold = Currency() == CurrencyUnit::Gold;
    MainController::OpenPopup(isGold ? PopupType::CoinSupply : PopupType::GemSupply);
}

} // namespace vex
