/*
 * Changes the player's balances, keys, settings and daily counts in memory, leaving the saving to
 * others except for the skin, which is written to the store at once. Sums are clamped to the range
 * of an int instead of wrapping round. Most methods check nothing first, so limits such as a
 * sufficient balance or one check-in a day are the caller's to keep.
 */
#include "game/state/model/PlayerModel.h"

#include "engine/core/Numbers.h"
#include "engine/storage/Store.h"
#include "game/state/MainModel.h"
#include "game/state/MissionManager.h"

namespace vex {

using namespace GameConstant;

void PlayerModel::GainMoney(int gold, int diamond) {
    totalGold = SaturatingAdd(totalGold, gold);
    totalDiamond = SaturatingAdd(totalDiamond, diamond);
    // Only the gold advances the earning mission; diamonds don't.
    MissionManager::DoMission(MISSION_KEY_EARN_GOLD, gold);
}

void PlayerModel::SpendMoney(int gold, int diamond) {
    // Widened to 64 bits so that the subtraction can't overflow before it is clamped. The result
    // may be negative: 100 less 150 leaves -50.
    totalGold = Saturate(std::int64_t{totalGold} - gold);
    totalDiamond = Saturate(std::int64_t{totalDiamond} - diamond);
}

// The rising price depends on how many packs of that kind were opened, so ask before counting the
// new one.
int PlayerModel::GetCurrentPriceCamp(std::string_view type) {
    const bool isRising = MainModel::remoteConfigValue.isNewGachaPrice;
    const ListPricePackConfig& prices = MainModel::listPricePackConfig;
    if (type == "COMMON")
        return isRising ? prices.BronzePrice(nTimeOpenPackBronze) : PRICE_UNIT_PACK_COMMON;
    if (type == "RARE")
        return isRising ? prices.SilverPrice(nTimeOpenPackSilver) : PRICE_UNIT_PACK_RARE;
    return 0;
}

void PlayerModel::CheckRemotePriceGachaLv0() {
    // Replaces the total in memory, so gold gained since the last write is dropped. A negative
    // stored value becomes 0.
    if (MainModel::remoteConfigValue.isNewGachaPrice)
        totalGold = std::max(Store::GetInt(PLAYER_PREF_USER_COIN), 0);
}

void PlayerModel::AddKey() {
    SetKeyCount(1);
    isPickUpKey = true;
}

void PlayerModel::SetKeyCount(int change) {
    keyCount = SaturatingAdd(keyCount, change);
}

bool PlayerModel::IsShowTreasure() {
    return keyCount >= MAX_KEY_COUNT;
}

// Overwrites the flag, so a stored 0 also clears what `UnlockVIP` or `RemoveAds` set earlier in
// the run.
void PlayerModel::LoadRemoveAds() {
    isRemoveAds = Store::GetInt(PLAYER_PREF_REMOVE_ADS) != 0;
}

void PlayerModel::UpdateSettingOption(int music, int sound, int vibra) {
    musicState = music;
    soundState = sound;
    vibraState = vibra;
}

void PlayerModel::UpdateSkin(SkinType skinType) {
    currentSkinType = skinType;
    Store::SetInt(PLAYER_PREF_CURRENT_SKIN, static_cast<int>(skinType));
}

// Each call moves on a day, so look at `checkedIn` before calling.
void PlayerModel::CheckIn() {
    checkedIn = true;
    ++attendanceDay;
}

void PlayerModel::CountGetFreeSpecialChest() {
    freeCountSpecialChest = SaturatingAdd(freeCountSpecialChest, 1);
}

void PlayerModel::CountGetFreeGoldInShop() {
    freeCountShopGold = SaturatingAdd(freeCountShopGold, 1);
}

void PlayerModel::CountGetFreeDiamondInShop() {
    freeCountShopDiamond = SaturatingAdd(freeCountShopDiamond, 1);
}

// Even an empty list counts as drawn, because the optional then holds a value.
void PlayerModel::SetListItemOffer(const std::vector<ItemOfferConfig>& offers) {
    listItemOffer = offers;
}

void PlayerModel::SetLastDayOpenShopOffer() {
    lastDayOpenShopOffer = ClockModel::Today().DayOfYear();
}

} // namespace vex
