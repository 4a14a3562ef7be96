/*
 * Groups the names of shared sprites into one struct for each purpose. A set holds only names, and
 * a sprite is looked up when a member is converted to `Sprite`, so loading a set needs no art.
 * Callers share one constant instance of each set through its `Get`, while `Describe` lists the
 * keys that fill it.
 */
#pragma once

#include "game/config/SpriteName.h"

namespace vex {

// Sprites that several screens choose from. `Get` gives the shipped set, read on first use.

struct ButtonSpriteSource {
    SpriteName disable, enableGreen, enableRed, enabledPink, enableBlue;
    SpriteName missionDisable, missionEnable;

    static const ButtonSpriteSource& Get();
    void Describe(Fields& fields);
};

struct FeatureIconSource {
    SpriteName spin, barrack, camp, extraSpace, shop, dailyReward, mission, book, tower, bossMode;
    SpriteName idleReward;

    static const FeatureIconSource& Get();
    void Describe(Fields& fields);
};

struct IconSkillSource {
    SpriteName skillArcher, skillSwordman, skillIronguard, skillPikeman;

    static const IconSkillSource& Get();
    void Describe(Fields& fields);
};

struct MissionBgSource {
    SpriteName inProgress, completed, claimed;

    static const MissionBgSource& Get();
    void Describe(Fields& fields);
};

struct RewardIconSource {
    SpriteName gold, diamond, commonTroop, rareTroop, epicTroop, legendaryTroop, multipleTroop;

    static const RewardIconSource& Get();
    void Describe(Fields& fields);
};

} // namespace vex
