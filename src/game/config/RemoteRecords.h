#pragma once

#include <string>
#include <vector>

// The records that remote values spell as JSON. Their defaults hold until the service answers.
namespace vex {

class Fields;

/// When a popup comes: first at level `start`, then every `repeat` levels, `max` times in all.
struct ShowPopupConfig {
    int start = 4;
    int repeat = 4;
    int max = 3;

    void Describe(Fields& fields);
};

/// The chance of each rarity, in percent.
struct RateConfig {
    int common = 0;
    int rare = 0;
    int epic = 0;
    int legendary = 0;

    void Describe(Fields& fields);
};

struct RateChestConfig {
    RateConfig novice{85, 15, 0, 0};
    RateConfig adept{25, 60, 15, 0};

    void Describe(Fields& fields);
};

/// The price in diamonds of one chest and of ten.
struct ChestGemData {
    int x1 = 0;
    int x10 = 0;

    void Describe(Fields& fields);
};

struct ChestGemConfig {
    ChestGemData novice{150, 1350};
    ChestGemData adept{400, 3600};

    void Describe(Fields& fields);
};

/// What a troop of each rarity adds to an army's power.
struct RarityPowerFactorConfig {
    float common = 0.5f;
    float rare = 1;
    float epic = 1.5f;
    float legendary = 2;

    void Describe(Fields& fields);
};

struct DifficultyMultiplierConfig {
    float easy = 0.5f;
    float hard = 1;
    float veryHard = 1.5f;

    void Describe(Fields& fields);
};

/// The weights of the player's earlier and present power in a generated enemy army.
struct MultiplierPowerBaseConfig {
    float old = 0.8f;
    float current = 0.2f;

    void Describe(Fields& fields);
};

/// The strength and make-up of one level's generated army.
struct LevelData {
    int level = 0;
    float difficulty = 0;
    float tank = 0;
    float dps = 0;
    float ad = 0;
    float support = 0;

    void Describe(Fields& fields);
};

struct LevelDataConfig {
    std::vector<LevelData> data;

    /// The first record for this level, or null.
    const LevelData* GetLevelConfig(int level) const;
    void Describe(Fields& fields);
};

/// The army and the rewards of a level past the hand-made ones.
struct AllLevelData {
    int level = 0;
    /// The name of a `DifficultyType`.
    std::string difficulty;
    float tank = 0;
    float dps = 0;
    float ad = 0;
    float support = 0;
    int gold = 0;
    int diamond = 0;
    int nxGold = 0;
    std::string specialUnit;

    void Describe(Fields& fields);
};

struct AllLevelDataConfig {
    static constexpr int kFirstLevel = 11;

    std::vector<AllLevelData> data;

    /// The records repeat from `kFirstLevel` on. Null before that level, or when there are none.
    const AllLevelData* GetLevelConfig(int level) const;
    void Describe(Fields& fields);
};

/// From level `start` to level `end`, interstitials are `time` seconds apart.
struct ShowInterConfigData {
    int start = 0;
    int end = 0;
    int time = 0;

    void Describe(Fields& fields);
};

struct ShowInterConfig {
    std::vector<ShowInterConfigData> data;

    /// Whole seconds between two interstitials; `timeShowInter` holds where no record does.
    int GetTimeDelay(int level, double timeShowInter) const;
    void Describe(Fields& fields);
};

struct BannerMode {
    /// 1 adapts to the screen's width, 2 takes the ratios, any other is the standard size.
    int bannerMode = 1;
    float customWidthRatio = 0;
    float customHeightRatio = 0;

    void Describe(Fields& fields);
};

} // namespace vex
