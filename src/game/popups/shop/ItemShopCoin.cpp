/*
 * Supplies the gold side of ItemShopMoney: its sale clock, its free count, its coin animation and
 * its tracking.
 */
#include "game/popups/shop/ItemShopCoin.h"

#include "game/common/MoneyManager.h"
#include "game/state/model/ClockModel.h"
#include "game/state/model/PlayerModel.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

VEX_COMPONENT(ItemShopCoin);

int ItemShopCoin::TimeRemainSaleOff() const {
    return ClockModel::timeRemainSaleOffGold;
}

bool ItemShopCoin::IsFirstTakeOpen() const {
    // The first take depends on the gold count alone; CloseFirstTake keeps its empty base version
    // here.
    return PlayerModel::freeCountShopGold == 0;
}

void ItemShopCoin::OnBought() const {
    MoneyManager::Instance().PlayBonusGoldAnim(kFlyingIcons);
    TrackingManager::BuyGold(_id);
}

void ItemShopCoin::ReportAdTake() const {
    TrackingManager::WatchAdsGetFreeGoldInShop();
}

} // namespace vex
