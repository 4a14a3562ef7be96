/*
 * Handles money and shop purchases. Changes of balance go through `GainMoney` and `SpendMoney`,
 * which update `MainModel`, refresh the display and report to analytics. Buying a pack takes the
 * price, raises an event with the pack, counts a recruit for the missions and saves last, so that
 * one save holds it all. Free rewards and item offers are granted through `HitReward`, whose popup
 * saves.
 */
#include "game/hubs/MainController.h"

#include "engine/core/Text.h"
#include "game/state/MainModel.h"
#include "game/state/MissionManager.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

namespace {

void PayPrice(int price, CurrencyUnit currency, const std::string& item, CostCenterSinkType type) {
    // A currency that is neither gold nor diamond takes nothing, and the caller carries on with
    // the purchase.
    if (currency == CurrencyUnit::Gold)
        MainController::SpendMoney(price, 0, item, type);
    else if (currency == CurrencyUnit::Diamond)
        MainController::SpendMoney(0, price, item, type);
}

void CountRecruit() {
    MissionManager::DoMission(GameConstant::MISSION_KEY_RECRUIT, 1);
}

} // namespace

void MainController::GainMoney(int gold, int diamond, const std::string& item,
                               CostCenterSourceType type) {
    MainModel::GainMoney(gold, diamond);
    onUpdateMoneyInfo.Raise();
    // Only amounts above zero are reported: a gain of 0 gold and 20 diamonds makes one entry, for
    // diamonds.
    if (gold > 0)
        TrackingManager::ResourceSourceCostCenter("gold", gold, item, type);
    if (diamond > 0)
        TrackingManager::ResourceSourceCostCenter("diamond", diamond, item, type);
}

void MainController::SpendMoney(int gold, int diamond, const std::string& item,
                                CostCenterSinkType type) {
    MainModel::SpendMoney(gold, diamond);
    onUpdateMoneyInfo.Raise();
    if (gold > 0)
        TrackingManager::ResourceSinkCostCenter("gold", gold, item, type);
    if (diamond > 0)
        TrackingManager::ResourceSinkCostCenter("diamond", diamond, item, type);
}

void MainController::OpenMoneyTreasure(int value, bool isGold) {
    GainMoney(isGold ? value : 0, isGold ? 0 : value, "money_treasure", CostCenterSourceType::free);
}

void MainController::BuyUnitPack(UnitPack* pack, std::string_view type, int price,
                                 CurrencyUnit currency) {
    PayPrice(price, currency, "pack_" + ToLower(type), CostCenterSinkType::buy_pack);
    onBuyUnitPack.Raise(pack);
    CountRecruit();
    MainModel::SaveGame();
}

void MainController::BuyFastUnitPack(MixUnitPack* pack, std::string_view type, int price,
                                     CurrencyUnit currency) {
    PayPrice(price, currency, "fast_pack_" + ToLower(type), CostCenterSinkType::buy_pack);
    onBuyFastUnitPack.Raise(pack);
    CountRecruit();
    MainModel::SaveGame();
}

void MainController::WatchAdsBuyUnitPack(UnitPack* pack) {
    // No price is taken and no save is made here, unlike in `BuyUnitPack`, but the recruit still
    // counts for the missions.
    onWatchAdsBuyUnitPack.Raise(pack);
    CountRecruit();
}

void MainController::WatchAdsBuyFastUnitPack(MixUnitPack* pack) {
    onWatchAdsBuyFastUnitPack.Raise(pack);
    CountRecruit();
}

void MainController::GetMoneyInShop(const Reward& reward, CostCenterSourceType type) {
    // The free claim is counted before the reward is granted, so the popup's save holds both.
    // Other kinds of reward are paid without being counted.
    const RewardType kind = reward->Type();
    if (kind == RewardType::Gold)
        MainModel::CountGetFreeGoldInShop();
    else if (kind == RewardType::Diamond)
        MainModel::CountGetFreeDiamondInShop();
    HitReward(reward, "money_in_shop", type);
    onGetFreeMoneyInShop.Raise();
}

void MainController::GetFreeTroopInShop() {
    onGetFreeTroopInShop.Raise();
    MainModel::GetFreeTroopInShop();
}

void MainController::BuyItemOffer(int price, CurrencyUnit currency, const UnitGroupInfo* troop) {
    PayPrice(price, currency, "item_offer", CostCenterSinkType::buy_shop_item);
    HitReward(RewardConfig::OfTroop(troop), "item_offer",
              currency == CurrencyUnit::Gold ? CostCenterSourceType::exchange_gold
                                             : CostCenterSourceType::exchange_diamond);
    // An offer at price 0 still gives the troop but does not advance the mission. This step comes
    // after the popup's save.
    if (price > 0)
        MissionManager::DoMission(GameConstant::MISSION_KEY_BUY_TROOP, 1);
}

void MainController::CloseShopOffer(const std::vector<ItemOfferConfig>& offers) {
    MainModel::SetListItemOffer(offers);
    MainModel::SetLastDayOpenShopOffer();
}

void MainController::UnlockVip() {
    // The model changes first, so listeners to both events find VIP already unlocked.
    MainModel::UnlockVIP();
    onHideBanner.Raise();
    onUnlockVip.Raise();
}

void MainController::OnBuyNewbieGift() {
    MainModel::RemoveAds();
    onHideBanner.Raise();
    onBuyNewbieGift.Raise();
}

} // namespace vex
