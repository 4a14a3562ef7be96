#include "game/popups/offers/NewbieGift.h"

#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"
#include "services/PurchaseService.h"

namespace vex {

namespace {

constexpr char kGiftPack[] = "newbie-gift";
constexpr int kGiftGold = 10000;
constexpr int kGiftDiamonds = 100;

void Grant() {
    // First, so that the save which holds the money also holds that the gift is gone.
    MainModel::RemoveAds();
    MainController::HitRewardSeries(
        {RewardConfig::OfGold(kGiftGold), RewardConfig::OfDiamond(kGiftDiamonds)}, kGiftPack,
        CostCenterSourceType::iap);
    MainController::OnBuyNewbieGift();
}

} // namespace

VEX_COMPONENT(NewbieGift);

void NewbieGift::Describe(Fields& fields) {
    fields.Handler("BuyOnClick", this, &NewbieGift::BuyOnClick);
}

void NewbieGift::BuyOnClick() {
    AudioManager::Click();
    PurchaseService::Get().Request({kGiftPack, "Newbie Gift", "popups/shop/gift"}, Grant);
}

} // namespace vex
