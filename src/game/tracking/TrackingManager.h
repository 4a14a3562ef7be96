/*
 * Declares the game's tracking calls in two families. Events in capitals are either PlainEvent
 * constants, which carry their complete name and are called like functions, or functions that take
 * a level, id or type and put it into the name or a parameter. The cost-center functions take the
 * play mode and level from the caller, except for the two resource events, which look these up
 * themselves.
 */
#pragma once

#include "game/config/Enums.h"
#include "services/AdInfo.h"

/// One sender for each moment of the game that is counted. Senders keep no state and never fail.
/// Events in capitals go to analytics and to attribution, with "daily_index" and "login_index"
/// after their own parameters; the cost-center events go to analytics alone.
namespace vex::TrackingManager {

// This and PARAM_LOGIN_INDEX are added by the common helper, so senders must not pass them as
// parameters of their own.
inline constexpr char PARAM_DAILY_INDEX[] = "daily_index";
inline constexpr char PARAM_LOGIN_INDEX[] = "login_index";
// The two currency names also select the balance that is reported: any other name gives a balance
// of 0.
inline constexpr char PARAM_GOLD[] = "gold";
inline constexpr char PARAM_DIAMOND[] = "diamond";

/// The sender of an event that has no parameters of its own. Call it like a function.
struct PlainEvent {
    // Not owned, so it must point to text that outlives the object, as a string literal does. It
    // must not be null, because the call builds a std::string from it.
    const char* name;

    // Const, so that the constexpr objects below can be called.
    void operator()() const;
};

// Progress

inline constexpr PlainEvent LoadingStart{"LOADING_START"};
// Only the quoted text is sent. Renaming a constant leaves the reports alone, while editing its
// text starts a different event.
inline constexpr PlainEvent LoadingFinish{"LOADING_FINISH"};
inline constexpr PlainEvent RateUsGood{"RATING_GOOD"};
inline constexpr PlainEvent RateUsBad{"RATING_BAD"};
// The stage is part of the name, so each stage is an event of its own and needs no parameter.
inline constexpr PlainEvent BossStage1Completed{"BOSS_FIGHT_COMPLETE_STAGE_1"};
inline constexpr PlainEvent BossStage2Completed{"BOSS_FIGHT_COMPLETE_STAGE_2"};
inline constexpr PlainEvent BossStage3Completed{"BOSS_FIGHT_COMPLETE_STAGE_3"};
inline constexpr PlainEvent BossStage4Completed{"BOSS_FIGHT_COMPLETE_STAGE_4"};
// Also sends the power of the current formation, so call it while the formation is the one to be
// reported.
void StartLevel(int level);
/// Callers send this and `CompleteLevelXX` only up to level 100.
void StartLevelXX(int level);
// Sends one event name for every level, with the level as a parameter. For level 12 this is
// "LEVEL_COMPLETE" with "game_level" 12, where CompleteLevelXX sends "LEVEL_COMPLETE_12".
void CompleteLevel(int level);
void CompleteLevelXX(int level);
void PassMissionLevel(int level);
// `flow` arrives ready-made, its steps joined by "|". `detail` holds the ad placements joined in
// the same way, or is empty.
void TrackingPlayerFlow(int level, const std::string& flow, const std::string& detail);

// Purchases

/// `type` is "COMMON", "RARE" or "EPIC".
void BuyUnitPack(const std::string& type);
// The id ends up in the name: BuyGold(3) sends "BUY_COIN_3", and BuyDiamond(3) sends "BUY_GEM_3".
void BuyGold(int id);
void BuyDiamond(int id);

// Ads that were watched

inline constexpr PlainEvent WatchAdsX4Reward{"WATCH_AD_X4_REWARD"};
inline constexpr PlainEvent WatchAdsGetCoinNotEnough{"WATCH_AD_NOT_ENOUGH_COIN"};
inline constexpr PlainEvent WatchAdsGachaGetAllBonus{"WATCH_AD_GACHA_GET_ALL_BONUS"};
inline constexpr PlainEvent WatchAdsSpin{"WATCH_AD_SPIN"};
inline constexpr PlainEvent WatchAdsX3RewardSpin{"WATCH_AD_X3_REWARD_SPIN"};
inline constexpr PlainEvent WatchAdsRetry{"WATCH_AD_RETRY"};
inline constexpr PlainEvent WatchAdsSuperRetry{"WATCH_AD_SUPER_RETRY"};
inline constexpr PlainEvent WatchAdsRefreshShopOffer{"WATCH_AD_REFRESH_SHOP_OFFER"};
inline constexpr PlainEvent WatchAdsBossFight{"WATCH_AD_FIGHT_BOSS"};
inline constexpr PlainEvent GetFreeKeys{"WATCH_AD_GET_X3_KEYS"};
inline constexpr PlainEvent WatchAdsGetMergeFlashTroop{"WATCH_AD_MERGED_FLASH_TROOP"};
inline constexpr PlainEvent WatchAdsFreeNoviceChest{"WATCH_AD_FREE_NOVICE_CHEST"};
inline constexpr PlainEvent WatchAdsGetFreeGoldInShop{"WATCH_AD_FREE_GOLD_SHOP"};
inline constexpr PlainEvent WatchAdsGetFreeDiamondInShop{"WATCH_AD_FREE_DIAMOND_SHOP"};
inline constexpr PlainEvent WatchAdX2DailyReward{"WATCH_AD_X2_DAILY_REWARD"};
inline constexpr PlainEvent WatchAdsX3IdleReward{"WATCH_AD_X3_IDLE_REWARD"};
inline constexpr PlainEvent WatchAdsUnlockJinglet{"WATCH_AD_UNLOCK_JINGLET"};
inline constexpr PlainEvent WatchAdsInGameSkipLevel{"WATCH_AD_INGAME_SKIP_LEVEL"};
inline constexpr PlainEvent WatchAdsSkipLevel{"WATCH_AD_SKIP_LEVEL"};
inline constexpr PlainEvent WatchAdsGetSword{"WATCH_AD_GET_SWORD"};
inline constexpr PlainEvent ShowInterPopupBack{"INTERSTITIAL_POPUP_BACK"};
// Sends two events, one for the ad and one for the opened pack, the latter under the same name as
// for a bought pack.
void WatchAdsGetFreeUnitPack(const std::string& type);
void WatchAdsOpenMysteryChest(const std::string& id);
void WatchAdsOpenMysteryChestAppOpen(const std::string& id);
// Here the id is a parameter, so all troops share one event name, unlike the chests above.
void WatchAdsGetFlashTroop(int id);
// Sends the name exactly as given, so the caller must pass a complete event name.
void ShowInters(const std::string& eventName);
void ShowIntersFailLevel(int level);

// Buttons pressed and popups seen

inline constexpr PlainEvent ImpressionBtnNextLevel{"EVENT_IMPRESSION_BUTTON_NEXT"};
inline constexpr PlainEvent ImpressionBtnRewardX4{"IMPRESSION_BUTTON_REWARD_X4"};
inline constexpr PlainEvent ImpressionBtnWinGoHome{"IMPRESSION_BUTTON_WIN_GO_HOME"};
inline constexpr PlainEvent ImpressionBtnLoseGoHome{"IMPRESSION_BUTTON_LOSE_GO_HOME"};
inline constexpr PlainEvent ImpressionBtnRetry{"IMPRESSION_BUTTON_RETRY"};
inline constexpr PlainEvent ImpressionBtnSpin{"IMPRESSION_BUTTON_SPIN"};
inline constexpr PlainEvent ImpressionBtnTroop{"IMPRESSION_BUTTON_TROOPS"};
inline constexpr PlainEvent ImpressionBtnShop{"IMPRESSION_BUTTON_SHOP"};
inline constexpr PlainEvent ImpressionBtnDaily{"IMPRESSION_BUTTON_CHECK_IN"};
inline constexpr PlainEvent ImpressionBtnCamp{"IMPRESSION_BUTTON_CAMP"};
inline constexpr PlainEvent ImpressionBtnMission{"IMPRESSION_BUTTON_MISSION"};
inline constexpr PlainEvent ImpressionBtnJinglet{"IMPRESSION_BUTTON_JINGLET"};
inline constexpr PlainEvent ImpressionBtnBossFight{"IMPRESSION_BUTTON_BOSS_FIGHT"};
inline constexpr PlainEvent ImpressionIdleReward{"IMPRESSION_IDLE_REWARD"};
inline constexpr PlainEvent ImpressionPlayModeTower{"IMPRESSION_PLAY_MODE_TOWER"};
inline constexpr PlainEvent ImpressionBtnAddCoin{"IMPRESSION_BUTTON_ADD_COIN"};
inline constexpr PlainEvent ImpressionBtnAddDiamond{"IMPRESSION_BUTTON_ADD_DIAMOND"};
inline constexpr PlainEvent ImpressionPopupMysteryChest{"IMPRESSION_POPUP_MYSTERY_CHEST"};
inline constexpr PlainEvent ImpressionPopupFlashTroop{"IMPRESSION_POPUP_FLASH_TROOP"};
inline constexpr PlainEvent ImpressionMergeFlashTroop{"IMPRESSION_MERGED_FLASH_TROOP"};
inline constexpr PlainEvent ImpressionCollectIdleReward{"IMPRESSION_COLLECT_IDLE_REWARD"};
inline constexpr PlainEvent ImpressionX2Speed{"IMPRESSION_BUTTON_X2_SPEED"};
inline constexpr PlainEvent ImpressionPopupRateUs{"IMPRESSION_POPUP_RATE_US"};
// A function and not a PlainEvent, because the two services receive different names.
void Impression9Chest();

// Cost center

/// "boss" during a boss fight, else "normal".
std::string PlayMode();
void TrackingLevelStartCostCenter(const std::string& playMode, int level);
// Sends the same "level_end" event as LevelEndFailCostCenter. The two differ in "success" and in
// the reason, which is "0" here.
void LevelEndCompleteCostCenter(const std::string& playMode, int level);
void LevelEndFailCostCenter(const std::string& playMode, int level, const std::string& reason);
/// `name` is `PARAM_GOLD` or `PARAM_DIAMOND`. Send these after the balance has changed.
void ResourceSourceCostCenter(const std::string& name, double amount, const std::string& item,
                              CostCenterSourceType itemType);
// The direction lies in the event's name, and the amount is sent with the sign it is given.
void ResourceSinkCostCenter(const std::string& name, double amount, const std::string& item,
                            CostCenterSinkType itemType);
void AdRevenueCostCenter(const std::string& playMode, int level, const std::string& placement,
                         const AdInfo& adInfo);
// For app-open ads: the format is fixed to "app_open", and the location and the network are sent
// blank.
void AdRevenueCostCenter(const std::string& playMode, int level, const AdValue& adValue);

} // namespace vex::TrackingManager
