/*
 * Supplies the quick recruit's price and payment to `RecruitPack` and handles its buttons. A
 * purchase goes through `Buy`, while an ad opens the pack without touching `Price` or `Pay`.
 */
#include "game/popups/recruit/MixUnitPack.h"

#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/popups/recruit/FastNotEnoughCoinpopup.h"
#include "game/state/MainModel.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

VEX_COMPONENT(MixUnitPack);

void MixUnitPack::Describe(Fields& fields) {
    RecruitPack::Describe(fields);
    fields("originPrice", _originPrice);
}

// The remote switch replaces the pack's own price with the one the camp asks for this type.
int MixUnitPack::Price() const {
    return MainModel::remoteConfigValue.isNewGachaPrice ? PackRules::CampPrice(type) : _originPrice;
}

void MixUnitPack::Pay() {
    MainController::BuyFastUnitPack(this, ToString(type), Price(), Currency());
}

void MixUnitPack::BuyOnClick() {
    AudioManager::Click();
    if (MainModel::isFirstTimeOpenUnitPack)
        MainController::PlayTutorialForceBuyUnitPack(false);
    Buy();
}

void MixUnitPack::WatchAdsOnClick() {
    AudioManager::Click();
    const Callback openForFree = [this] {
        MainController::WatchAdsBuyFastUnitPack(this);
        TrackingManager::WatchAdsGetFreeUnitPack(ToString(type));
    };
    AdsManager::Instance().ShowVideoReward("ads-get-free-fast-unit-pack", WhileAlive(openForFree));
}

void MixUnitPack::NotEnoughCoinOnClick() {
    AudioManager::Click();
    // Passing no callback also clears one left by an earlier caller, so going to the shop from
    // here runs no extra step.
    FastNotEnoughCoinpopup::Show();
}

} // namespace vex
