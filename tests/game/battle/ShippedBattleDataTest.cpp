/*
 * Checks that the shipped battle data keeps to the limits that the game relies on. The tests read
 * the loaded configs, build the level and boss formations from them, and compare counts, health,
 * cooldowns and unlock levels with fixed bounds. A change to the shipped numbers can therefore
 * fail here without any change to the code.
 */
#include "engine/core/Numbers.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/battle/boss/BossFormation.h"
#include "game/battle/formation/Formation.h"
#include "game/common/UnitGroup.h"
#include "support/BattleTest.h"

#include <map>

namespace vex {
namespace {

using M = MainModel;
class ShippedBattleDataTest : public BattleTest {
protected:
    // The mode is static and would carry over into later tests. Resetting it here also covers a
    // test that an assertion has cut short.
    ~ShippedBattleDataTest() override { GamePlaySceneShared::gameMode = GameMode::Normal; }
};

/// Past the hand-made levels the index of a level's record would go wrong, or be ignored.
constexpr std::size_t kHandMadeLevels = 11;
/// Above it the prize for a percent of the boss's health no longer fits.
constexpr int kMostBossHealth = 21'000'000;
constexpr int kHighestUnlockLevel = 10;

TEST_F(ShippedBattleDataTest, LevelsHaveFullGridsAndRecordsThatAlwaysDrawAnArmy) {
    ASSERT_EQ(M::battleLevelConfig.levels.size(), kHandMadeLevels);
    // A copy, so that adding the common template leaves the config as it was.
    std::vector<std::string> templates = M::battleLevelConfig.levels;
    templates.push_back(M::battleLevelConfig.levelTemplate);
    for (const std::string& name : templates) {
        const auto& groups =
            Template::Load(name).Instantiate<Formation>(World::Scene()).GetGroupUnitList();
        EXPECT_EQ(groups.size(), GameConstant::MAX_SLOT_COUNT) << name;
        // Hand-made levels may hold troops, but the template must start with nothing but empty
        // groups.
        if (name != M::battleLevelConfig.levelTemplate)
            continue;
        for (const Handle<UnitGroup>& group : groups)
            EXPECT_EQ(group->unitClass, UnitClass::Null) << name;
    }

    ASSERT_THAT(M::allLevelDataConfig.data, testing::Not(testing::IsEmpty()));
    for (const AllLevelData& record : M::allLevelDataConfig.data) {
        EXPECT_THAT((std::array{record.tank, record.ad, record.support}),
                    testing::Each(testing::Ge(0)))
            << record.level;
        // With the other three not negative, a positive dps alone keeps the sum of the four above
        // zero, so a draw by weight always has something to pick.
        EXPECT_GT(record.dps, 0) << record.level;
        EXPECT_GE(record.nxGold, 1) << record.level;
    }
}

TEST_F(ShippedBattleDataTest, EachBossLevelHoldsOneBossWhosePrizeFits) {
    ASSERT_EQ(M::bossLevelConfig.levels.size(), 2);
    // Set before the formations are created, so that they are built in boss mode.
    GamePlaySceneShared::gameMode = GameMode::Boss;
    for (int level = 0; level < Count(M::bossLevelConfig.levels); ++level) {
        ResetField();
        BossFormation& boss = BossFormation::Create(level, World::Scene());
        Field().bossFormation = &boss;
        boss.DefineUnitGroups();
        boss.DefineAllUnits(Team::Bot);
        EXPECT_EQ(Field().BotUnits().size(), 1) << boss.BossName();
        EXPECT_GT(boss.BossMaxHP(), 0) << boss.BossName();
        // At the limit, a hundred times the health is 2.1 billion, which still just fits into an
        // int of at most 2,147,483,647.
        EXPECT_LT(boss.BossMaxHP(), kMostBossHealth) << boss.BossName();
    }
}

TEST_F(ShippedBattleDataTest, HeroSkillsUnlockInTimeAndCoolDownForLongerThanTheyLast) {
    // How long each skill keeps its hero busy: a part that the hero's speed shortens, and a fixed
    // part.
    struct Length {
        float scaled, fixed;
    };
    const std::map<HeroClass, Length> lengths{
        {HeroClass::Evan, {0.63f, 0.09f}}, {HeroClass::Blaze, {0, 0}},
        {HeroClass::Leo, {0.6f, 0.09f}},   {HeroClass::Kris, {1, 0.09f}},
        {HeroClass::Kasim, {0.6f, 0.09f}}, {HeroClass::Luna, {0, 1}},
        {HeroClass::Everlin, {0, 0.6f}},   {HeroClass::Plague, {0, 1.475f}},
    };
    ASSERT_EQ(M::heroConfig.heroConfigs.size(), lengths.size());
    for (const HeroConfig& hero : M::heroConfig.heroConfigs) {
        // Guards the lookup below, which throws for an unknown hero; the next check keeps the
        // division away from zero.
        ASSERT_TRUE(lengths.contains(hero.heroClass)) << hero.name;
        ASSERT_GT(hero.animSpeed, 0) << hero.name;
        const Length length = lengths.at(hero.heroClass);
        // Evan at speed 2 is busy for 0.63 / 2 + 0.09 = 0.405 seconds, and his cooldown has to be
        // longer than that.
        EXPECT_GT(hero.skillCooldown, length.scaled / hero.animSpeed + length.fixed) << hero.name;
        EXPECT_THAT(hero.levelHeroUnlockSkill,
                    testing::AllOf(testing::Ge(1), testing::Le(kHighestUnlockLevel)))
            << hero.name;
    }

    // A set counts a class once, so the last check is about which classes have a skill and not
    // about the number of entries.
    std::set<UnitClass> teamSkills;
    for (const TeamSkillConfig& skill : M::troopSkillConfig.troopSkillConfigs) {
        teamSkills.insert(skill.unitClass);
        EXPECT_THAT(skill.levelUnlock,
                    testing::AllOf(testing::Ge(1), testing::Le(kHighestUnlockLevel)));
    }
    EXPECT_THAT(teamSkills,
                testing::UnorderedElementsAre(UnitClass::SwordMan, UnitClass::Archer,
                                              UnitClass::IronGuard, UnitClass::Pikeman));
}

} // namespace
} // namespace vex
