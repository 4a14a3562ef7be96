/*
 * Describes the hero table and works out stats, upgrade costs and the next hero to unlock. Stats
 * and costs share one growth rule, `Grown`, so a change there moves both. The lookups return a
 * reference or pointer into `heroConfigs`, which holds only while that vector is left unchanged.
 */
#include "game/config/HeroConfig.h"

#include "engine/core/Numbers.h"

#include <cmath>

namespace vex {

namespace {

// Compound growth from level 1: base 100 with multiplier 1.5 gives 100 x 1.5 x 1.5 = 225 at level
// 3. Each level is computed from the base, so rounding does not build up from one level to the
// next.
int Grown(int base, float multiplier, int level) {
    // Returns the base untouched at level 1, since a trip through `float` could change a large
    // integer.
    if (level == 1)
        return base;
    return Truncate(static_cast<float>(base) * std::pow(multiplier, static_cast<float>(level) - 1));
}

} // namespace

void HeroStat::Describe(Fields& fields) {
    fields("level", level);
    fields("health", health);
    fields("damage", damage);
    fields("count", count);
}

void HeroConfig::Describe(Fields& fields) {
    fields("name", name);
    fields("heroClass", heroClass);
    fields("avatar", avatar);
    fields("levelUnlock", levelUnlock);
    fields("baseStat", baseStat);
    fields("statMultiplier", statMultiplier);
    fields("speed", speed);
    fields("speedString", speedString);
    fields("rarity", rarity);
    fields("animSpeed", animSpeed);
    fields("skillIcon", skillIcon);
    fields("levelHeroUnlockSkill", levelHeroUnlockSkill);
    fields("skillDamageRatio", skillDamageRatio);
    fields("skillCooldown", skillCooldown);
    fields("ingameTemplate", ingameTemplate);
    fields("uiAnimation", uiAnimation);
}

HeroStat HeroConfig::GetStat(int level) const {
    // Only health and damage grow; the count stays that of the base at every level.
    return {level, Grown(baseStat.health, statMultiplier, level),
            Grown(baseStat.damage, statMultiplier, level), baseStat.count};
}

void HeroLevelUpConfig::Describe(Fields& fields) {
    fields("common", common);
    fields("rare", rare);
    fields("epic", epic);
    fields("legend", legend);
    fields("multiplier", multiplier);
}

void HeroConfigObject::Describe(Fields& fields) {
    fields("heroConfigs", heroConfigs);
    fields("levelUpConfig", levelUpConfig);
}

const HeroConfig& HeroConfigObject::GetHero(HeroClass heroClass) const {
    const auto hero = std::ranges::find(heroConfigs, heroClass, &HeroConfig::heroClass);
    // With an empty table there is no first hero, and `at` throws `std::out_of_range`.
    return hero == heroConfigs.end() ? heroConfigs.at(0) : *hero;
}

int HeroConfigObject::GetGemToLevelUp(Rarity rarity, int level) const {
    const HeroLevelUpConfig& costs = levelUpConfig;
    // Must stay in the order of `Rarity`, whose number is the index: `Epic` is 2 and takes
    // `costs.epic`.
    const std::array bases{costs.common, costs.rare, costs.epic, costs.legend};
    const auto index = static_cast<std::size_t>(rarity);
    // A rarity outside the four costs 0. A negative one becomes a huge unsigned index and ends up
    // here too.
    return index < bases.size() ? Grown(bases[index], costs.multiplier, level) : 0;
}

const HeroConfig* HeroConfigObject::CheckLevelUnlockHero(int level,
                                                         const Counts& heroUnlocked) const {
    // Table order decides, not the lowest `levelUnlock`: of two heroes who are both due, the one
    // listed earlier is returned until its name is in `heroUnlocked`.
    for (const HeroConfig& hero : heroConfigs)
        if (hero.levelUnlock <= level && !heroUnlocked.Contains(ToString(hero.heroClass)))
            return &hero;
    return nullptr;
}

} // namespace vex
