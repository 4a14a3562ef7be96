/*
 * Supplies the diamond side of ItemShopMoney. Unlike gold, its free first take is tracked by
 * ShopRules under the item's _id and must be switched on in the scene data.
 */
#include "game/popups/shop/ItemShopGem.h"

#include "game/common/MoneyManager.h"
#include "game/popups/shop/ShopRules.h"
#include "game/state/model/ClockModel.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

VEX_COMPONENT(ItemShopGem);

void ItemShopGem::Describe(Fields& fields) {
    ItemShopMoney::Describe(fields);
    fields("freeFirstTimeInDay", _freeFirstTimeInDay);
}

int ItemShopGem::TimeRemainSaleOff() const {
    return ClockModel::timeRemainSaleOffDiamond;
}

bool ItemShopGem::IsFirstTakeOpen() const {
    // With the flag off, each free take goes through an ad, whatever ShopRules has recorded.
    return _freeFirstTimeInDay && ShopRules::IsFirstTakeOpen(_id);
}

void ItemShopGem::CloseFirstTake() {
    ShopRules::CloseFirstTake(_id);
}

void ItemShopGem::OnBought() const {
    MoneyManager::Instance().PlayBonusDiamondAnim(kFlyingIcons);
    TrackingManager::BuyDiamond(_id);
}

void ItemShopGem::ReportAdTake() const {
    TrackingManager::WatchAdsGetFreeDiamondInShop();
}

} // namespace vex
