#pragma once

#include "game/config/SpriteName.h"

namespace vex {

/// Whether it has only letters, digits, "-" and "_". A level's name may come from a remote value,
/// so it must not be able to spell a path.
bool IsPlainFileName(std::string_view name);

/// The enemy formations of the battle levels, as names for `Template::Load`.
struct LevelConfig {
    /// The hand-made levels, from level 0.
    std::vector<std::string> levels;
    /// The empty formation that every later level fills.
    std::string levelTemplate;

    void Describe(Fields& fields);
    /// Plays "levels/<fileName>" as that level from now on. Changes nothing, and answers false,
    /// unless the level is in the table and the name is a plain one that a template has.
    bool SetLevelSourceFile(int level, std::string_view fileName);
};

/// The formations of the boss fights, as names for `Template::Load`.
struct LevelBossConfig {
    std::vector<std::string> levels;

    void Describe(Fields& fields);
    /// As `LevelConfig` does, from "boss-levels/<fileName>".
    bool SetLevelSourceFile(int level, std::string_view fileName);
};

/// A milestone on the home screen's level bar.
struct LevelProgressConfigs {
    int level = 0;
    /// 0 easy, 1 hard, 2 very hard.
    int levelDifficulty = 0;
    int gold = 0;
    int diamond = 0;
    /// The name of a `RewardProgressChestType`.
    std::string chestType;
    /// The name of a `RewardProgressType`; empty when the milestone pays nothing.
    std::string rewardChose;

    void Describe(Fields& fields);
};

struct ListLevelProgressConfig {
    std::vector<LevelProgressConfigs> levelProgressConfigs;

    void Describe(Fields& fields);
};

/// The land in which a stretch of levels lies.
struct BackgroundData {
    int levelUnlocked = 0;
    /// Behind its battles, and behind its camp.
    SpriteName backgroundSprite;
    SpriteName campSprite;

    void Describe(Fields& fields);
};

struct BackgroundConfig {
    /// By ascending level.
    std::vector<BackgroundData> backgrounds;

    void Describe(Fields& fields);
    /// The last land that `level` has reached, or null.
    const BackgroundData* GetBackground(int level) const;
};

} // namespace vex
