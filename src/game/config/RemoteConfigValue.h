#pragma once

#include "game/config/RemoteRecords.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace vex {

enum class FeatureType;

/// The tuning values that can change without a new build. These defaults hold until
/// `RemoteConfig` has applied the service's answer.
struct RemoteConfigValue {
    using TextList = std::vector<std::string>;
    /// A class name and the level that unlocks it, in the order in which they were given.
    using TroopLevels = std::vector<std::pair<std::string, int>>;

    std::int64_t levelShowRewardx4 = 0;
    std::int64_t levelShowInter = 0;
    std::int64_t levelUnlockFeatureCamp = 1;
    std::int64_t levelUnlockFeatureSpin = 5;
    std::int64_t levelUnlockFeature3SlotsExtra = 30;
    std::int64_t levelUnlockFeature6SlotsExtra = 80;
    std::int64_t levelUnlockFeatureBook = 2;
    std::int64_t levelUnlockFeatureShop = 2;
    std::int64_t levelUnlockFeatureDailyReward = 3;
    std::int64_t levelUnlockFeatureMission = 10;
    std::int64_t levelUnlockButtonTower = 20;
    std::int64_t levelUnlockFeatureBossFight = 15;
    std::int64_t levelShowButtonJingletPack = 3;
    /// Seconds.
    double timeShowInter = 20;
    TextList levelsShowInterFrequency;
    std::int64_t levelUnlockUnitPackRare = 15;
    TextList winLevelsShowMysteryChest;
    TextList loseLevelsShowMysteryChest;
    std::int64_t countConsecutiveLoseLevelsShowMysteryChest = 0;
    /// Minutes.
    std::int64_t timeResetSpin = 5;
    std::int64_t timeResetFreeRecruit = 120;
    bool isShowBanner = true;
    bool isNewGachaPrice = false;
    /// Seconds.
    double timeDelayShowButtonX = 2;
    bool setupButtonDailyMain = false;
    /// With the names in lower case.
    TroopLevels levelUnlockTroops;
    /// With the names as they were written.
    TroopLevels levelUnlockTroopsRaw;
    std::int64_t nLoseTimeDisableInterRetry = 999;
    std::int64_t nInterToTired = 5;
    std::int64_t timeLimitShowFlashTroop = 120;
    /// Minutes.
    std::int64_t timeSaleOffGold = 720;
    /// Minutes.
    std::int64_t timeSaleOffDiamond = 720;
    bool showNextBtnOnComplete = false;
    std::int64_t timeRefreshBossAttempt = 72;
    TextList mergeLevelFlashTroop{"5", "6"};
    TextList levelShowPopupRateUs{"-1"};
    bool showPaladinBoss = false;
    bool useAdaptiveBanner = true;
    ShowPopupConfig showInAppRatingConfig;
    bool setUpX2Key9Chest = false;
    RateChestConfig rateChestConfig;
    ChestGemConfig chestGemConfig;
    bool setTimingSkills = false;
    RarityPowerFactorConfig rarityPowerFactor;
    DifficultyMultiplierConfig difficulityMultiplier;
    MultiplierPowerBaseConfig multiplierPowerBase;
    LevelDataConfig levelDataConfig;
    AllLevelDataConfig allLevelDataConfig;
    int levelShowIdleReward = 3;
    /// Percent.
    int ratePowerUpdate = 90;
    ShowInterConfig showInterConfig;
    bool useHero = true;
    BannerMode bannerMode;
    bool hideHighBanner = true;

    /// The levels that unlock features, lowest first. A feature with a negative level is left out.
    std::vector<std::int64_t> LevelsUnlockFeature() const;
    /// The feature that each of those levels unlocks.
    std::vector<FeatureType> ListFeature() const;

    /// Reads "Archer-3,Witch-12" into both troop tables; an empty text changes nothing.
    /// Throws `DataError`, and changes nothing, when an item is malformed or a class comes twice.
    void ParseLevelUnlockTroops(std::string_view value);
};

} // namespace vex
