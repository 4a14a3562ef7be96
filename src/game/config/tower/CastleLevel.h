#pragma once

#include "game/config/names/Tower.h"
#include "game/config/tower/CastleConfig.h"

namespace vex {

struct PlayerInfo {
    /// The hero's power at the start.
    int point = 0;

    void Describe(Fields& fields);
};

struct RescueAlly {
    /// The seconds of the rescue countdown; 0 for none.
    float time = 0;

    void Describe(Fields& fields);
};

struct BossGirlInfo {
    /// 0 for the usual one.
    int skin = 0;

    void Describe(Fields& fields);
};

/// What it costs to play a level.
struct RequireCondition {
    bool ads = false;
    int gold = 0;
    int diamond = 0;

    void Describe(Fields& fields);
    bool IsFree() const { return !ads && gold == 0 && diamond == 0; }
};

/// One level of the tower.
struct CastleModeConfig {
    std::string goal = GameConstant::GOAL_KILL_ENEMIES;
    std::string levelType = GameConstant::LEVEL_TYPE_NORMAL;
    PlayerInfo player;
    RescueAlly rescueAlly;
    BossGirlInfo bossGirl;
    /// In the order in which the hero attacks them.
    std::vector<CastleConfig> castles;
    /// What the win screen pays.
    int gold = 100;
    int diamond = 1;
    RequireCondition require;

    /// Reads `levels/<name>.json`, passing over unknown keys, or throws `DataError`.
    static CastleModeConfig Load(std::string_view name);
    /// The same for the board of a story, which is also refused unless it passes `CheckStory`.
    static CastleModeConfig LoadStory(std::string_view name, bool scripted);
    void Describe(Fields& fields);
    /// Throws `DataError`, naming the place, when the board leaves a story's hero nobody to fight.
    /// A `scripted` story fights the first occupant, bottom floor and front first, by itself; so
    /// that must be an enemy.
    void CheckStory(bool scripted) const;
};

/// The tower's levels, numbered from 0.
struct CastleLevel {
    std::vector<CastleModeConfig> levels;

    int Count() const { return static_cast<int>(levels.size()); }
    bool IsLevelChallenge(int level) const;
};

} // namespace vex
