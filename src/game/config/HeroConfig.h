#pragma once

#include "game/config/Counts.h"
#include "game/config/Enums.h"
#include "game/config/SpriteName.h"

namespace vex {

struct HeroStat {
    int level = 1;
    int health = 0;
    int damage = 0;
    int count = 1;

    void Describe(Fields& fields);
};

struct HeroConfig {
    std::string name;
    HeroClass heroClass = HeroClass::None;
    SpriteName avatar;
    /// The player's level from which the hero joins.
    int levelUnlock = 0;
    HeroStat baseStat;
    /// What each hero level multiplies health and damage by.
    float statMultiplier = 1;
    /// World units a second.
    float speed = 0;
    std::string speedString;
    Rarity rarity = Rarity::Common;
    float animSpeed = 1;
    SpriteName skillIcon;
    /// The hero's own level from which its skill can be fired.
    int levelHeroUnlockSkill = 1;
    float skillDamageRatio = 1;
    /// Seconds.
    float skillCooldown = 0;
    /// The names of its battle template, and of the rig that menus show.
    std::string ingameTemplate;
    std::string uiAnimation;

    void Describe(Fields& fields);
    HeroStat GetStat(int level) const;
};

/// The diamonds that raise a hero from level 1, by rarity, and how they grow with each level.
struct HeroLevelUpConfig {
    int common = 0;
    int rare = 0;
    int epic = 0;
    int legend = 0;
    float multiplier = 1;

    void Describe(Fields& fields);
};

struct HeroConfigObject {
    /// In display order.
    std::vector<HeroConfig> heroConfigs;
    HeroLevelUpConfig levelUpConfig;

    void Describe(Fields& fields);
    /// The hero of that class, or else the first.
    const HeroConfig& GetHero(HeroClass heroClass) const;
    int GetGemToLevelUp(Rarity rarity, int level) const;
    /// The first hero who joins by `level` and is not among `heroUnlocked` yet, or null.
    const HeroConfig* CheckLevelUnlockHero(int level, const Counts& heroUnlocked) const;
};

} // namespace vex
