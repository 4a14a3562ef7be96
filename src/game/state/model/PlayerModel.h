#pragma once

#include "engine/core/RunValue.h"
#include "game/state/rewards/ItemOfferConfig.h"

namespace vex {

/// The part of `MainModel` that holds what the player owns, has chosen and has taken today.
/// All of it is saved.
struct PlayerModel {
    static inline int& totalGold = RunValue(0);
    static inline int& totalDiamond = RunValue(0);
    /// The gold total that the tower reports to analytics.
    static inline int& maximumGold = RunValue(0);
    /// Treasure keys, and whether one was picked up in this battle.
    static inline int& keyCount = RunValue(0);
    static inline bool& isPickUpKey = RunValue(false);
    static inline int& attemptBossTurnLeft = RunValue(0);

    static inline bool& isVIP = RunValue(false);
    static inline bool& isRemoveAds = RunValue(false);
    static inline bool& isUnlockPremiumPass = RunValue(false);
    static inline bool& isRated = RunValue(false);

    /// 1 for on, 0 for off.
    static inline int& soundState = RunValue(1);
    static inline int& musicState = RunValue(1);
    static inline int& vibraState = RunValue(1);
    static inline bool& isEnableSpeedMode = RunValue(false);
    static inline SkinType& currentSkinType = RunValue(SkinType::Default);

    /// Holds for the whole of the first run, and never again.
    static inline bool& isFirstTimeOpenGame = RunValue(false);
    static inline bool& isFirstTimeOpenIdleReward = RunValue(false);
    static inline bool& isFirstTimeOpenUnitPack = RunValue(false);
    static inline bool& isFirstTimeOpenBarrack = RunValue(false);
    static inline bool& isFirstTimeShowSkill = RunValue(false);
    /// The highest page of the lucky spin whose unlocking was shown.
    static inline int& spinPageIntroduced = RunValue(0);

    /// How many recruit packs of each kind were opened.
    static inline int& nTimeOpenPackBronze = RunValue(0);
    static inline int& nTimeOpenPackSilver = RunValue(0);
    static inline int& nTimeOpenPackGold = RunValue(0);

    /// Days claimed of the week of login gifts, and whether today's is among them.
    static inline int& attendanceDay = RunValue(0);
    static inline bool& checkedIn = RunValue(false);
    /// Free items taken today.
    static inline int& freeCountSpecialChest = RunValue(0);
    static inline int& freeCountShopGold = RunValue(0);
    static inline int& freeCountShopDiamond = RunValue(0);
    /// 1 while today's free troop is still there.
    static inline int& freeShopTroop = RunValue(0);
    /// The black market's offers, absent until today's are drawn, and their day of the year.
    static inline std::optional<std::vector<ItemOfferConfig>>& listItemOffer = RunValue();
    static inline int& lastDayOpenShopOffer = RunValue(0);

    /// Screens go through `MainController` instead, which announces and reports the change.
    static void GainMoney(int gold, int diamond);
    /// Never refuses: the caller checks the balance.
    static void SpendMoney(int gold, int diamond);
    /// The gold price of the next "COMMON" or "RARE" recruit pack; 0 for any other type.
    static int GetCurrentPriceCamp(std::string_view type);
    /// Under the rising pack prices, takes the gold from the store, where a new player has none.
    static void CheckRemotePriceGachaLv0();

    static void AddKey();
    /// Adds to the keys, despite its name.
    static void SetKeyCount(int change);
    static void ResetPickUpKey() { isPickUpKey = false; }
    static bool IsShowTreasure();

    static void UnlockVIP() { isVIP = isRemoveAds = true; }
    static void RemoveAds() { isRemoveAds = true; }
    static void LoadRemoveAds();
    static void UnlockPremiumPass() { isUnlockPremiumPass = true; }
    static void IsRated5Star() { isRated = true; }

    static void UpdateSettingOption(int music, int sound, int vibra);
    static void EnableSpeedMode() { isEnableSpeedMode = true; }
    static void DisableSpeedMode() { isEnableSpeedMode = false; }
    /// Also writes its key, which the next flush takes along.
    static void UpdateSkin(SkinType skinType);

    static void OpenFirstTimeIdleReward() { isFirstTimeOpenIdleReward = false; }
    static void OpenFirstUnitPack() { isFirstTimeOpenUnitPack = false; }
    static void OpenBarrackFirstTime() { isFirstTimeOpenBarrack = false; }
    static void ShowSkillFirstTime() { isFirstTimeShowSkill = false; }

    static void CheckIn();
    static void CountGetFreeSpecialChest();
    static void CountGetFreeGoldInShop();
    static void CountGetFreeDiamondInShop();
    static void GetFreeTroopInShop() { freeShopTroop = 0; }
    static void SetListItemOffer(const std::vector<ItemOfferConfig>& offers);
    static void SetLastDayOpenShopOffer();
};

} // namespace vex
