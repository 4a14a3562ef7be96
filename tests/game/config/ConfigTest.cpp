/*
 * Checks configuration in two ways. The first tests try the rules for lookup, number formatting,
 * random draws, level replacement and story checks on small values built on the spot. The later
 * ones walk the shipped tables in MainModel and compare them with each other and with the sprites,
 * templates and rigs they name. Both fixture names are aliases of the same GameTest, so the split
 * shows in the test names and not in the setup.
 */
#include "engine/animation/RigData.h"
#include "engine/core/Assets.h"
#include "game/config/AssetManager.h"
#include "game/config/RandomExtensions.h"
#include "game/config/SpriteSources.h"
#include "game/config/StringExtensions.h"
#include "game/config/UnitClasses.h"
#include "game/config/UnitImageData.h"
#include "game/config/tower/LevelConfigTH.h"
#include "support/GameTest.h"

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace vex {

namespace {

using M = MainModel;
using ConfigTest = GameTest;
using ShippedConfigTest = GameTest;

// A missing sprite does not stop the loop, so one run reports every missing name in the list.
void ExpectSprites(const std::vector<SpriteName>& sprites) {
    for (const SpriteName& sprite : sprites)
        EXPECT_TRUE(Sprite::Exists(sprite.name)) << sprite.name;
}

// Troop text is held to levels 1 to 10, so Archer-0 gives level 1 and Archer-15 gives level 10,
// while the direct lookup returns null for 11. Text that is not an exact class name, one dash and
// a number gives null, and case counts.
TEST_F(ConfigTest, OnlyTheTextLookupClampsTheLevel) {
    EXPECT_EQ(Troop("Archer-0"), M::GetUnitGroupInfoFromSystem("Archer", 1));
    EXPECT_EQ(Troop("Archer-15")->level, 10);
    EXPECT_EQ(M::GetUnitGroupInfoFromSystem("Archer", 11), nullptr);
    for (const char* text : {"", "Archer", "Archer-x", "archer-1", "Archer-1-1"})
        EXPECT_EQ(Troop(text), nullptr) << text;
}

TEST_F(ConfigTest, BigNumbersAreShortenedOrGrouped) {
    using namespace StringExtensions;
    // Numbers are cut and not rounded: 12399 becomes 12.3K, and 999999 stays at 999.9K instead of
    // reaching 1M. A zero decimal is dropped, as in 10K, and 9999 is still written in full.
    // INT_MIN is included because its positive counterpart does not fit in an int.
    for (const auto& [number, text] : {std::pair(9999, "9999"),
                                       {10045, "10K"},
                                       {12399, "12.3K"},
                                       {999999, "999.9K"},
                                       {1234567, "1.2M"},
                                       {-123456, "-123.4K"},
                                       {INT_MIN, "-2.1B"}})
        EXPECT_EQ(FormatBigNumber(number), text);
    EXPECT_EQ(FormatBigNumber(1234567, ","), "1,234,567");
    EXPECT_EQ(FormatBigNumber(-123, ","), "-123");
    EXPECT_EQ(GetBigNumberFormatted("1,234,567", ','), 1234567);
}

TEST_F(ConfigTest, DrawsFollowTheirWeights) {
    // Weights that add up to zero leave nothing to draw, which is answered with -1.
    EXPECT_EQ(RandomExtensions::RandomByWeight({0, 0}), -1);
    int byWeight = 0;
    int byChance = 0;
    std::vector<float> inRange;
    for (int i = 0; i < 4000; ++i) {
        // The result is an index, 0 or 1, so the sum counts how often the second entry came up: a
        // quarter of 4000 draws for weights 3 and 1.
        byWeight += RandomExtensions::RandomByWeight({3, 1});
        // These chances add up to only 0.5, and the rest must add nothing to the sum. Scaling them
        // up to 1 would bring the total to about 2000 instead of 1000.
        byChance += RandomExtensions::RandomDependOnProbability({0.25f, 0.25f});
        inRange.push_back(RandomExtensions::RandomRange(5, 7));
    }
    // The standard deviation of such a count is about 27, so a margin of 100 leaves room for
    // chance yet still catches a wrong weight.
    EXPECT_NEAR(byWeight, 1000, 100);
    EXPECT_NEAR(byChance, 1000, 100);
    // Spread evenly over the whole range.
    const auto [lowest, highest] = std::ranges::minmax(inRange);
    EXPECT_GE(lowest, 5);
    EXPECT_LT(lowest, 5.1f);
    EXPECT_GT(highest, 6.9f);
    EXPECT_LE(highest, 7);
    // Half the draws belong below 6. Whole numbers 5, 6 and 7 alone would put only about a third
    // there and fail.
    EXPECT_NEAR(std::ranges::count_if(inRange, [](float x) { return x < 6; }), 2000, 100);
}

TEST_F(ConfigTest, HeroStatsGrowAndNeverOverflow) {
    // Level 1 is the base, so level 3 multiplies twice: 100 * 1.2 * 1.2 = 144. At level 900 the
    // product is far beyond an int and has to stop at INT_MAX.
    const HeroConfig hero{.baseStat = {.health = 100}, .statMultiplier = 1.2f};
    EXPECT_EQ(hero.GetStat(3).health, 144);
    EXPECT_EQ(hero.GetStat(900).health, INT_MAX);
}

TEST_F(ConfigTest, ATestLevelMustBeAPlainNameInsideTheTable) {
    // Each call is refused for its own reason: a path instead of a plain name, a level that does
    // not exist, and an index on either side of the single entry. A refusal must leave the table
    // untouched.
    LevelConfig table{{"levels/level-0"}};
    EXPECT_FALSE(table.SetLevelSourceFile(0, "tower/level-00"));
    EXPECT_FALSE(table.SetLevelSourceFile(0, "level-missing"));
    EXPECT_FALSE(table.SetLevelSourceFile(-1, "level-1"));
    EXPECT_FALSE(table.SetLevelSourceFile(1, "level-1"));
    EXPECT_THAT(table.levels, testing::ElementsAre("levels/level-0"));
}

TEST_F(ConfigTest, BossAndTowerLevelsAreReplacedOnlyByFilesThatExist) {
    LevelBossConfig bosses{{"boss-levels/level-0"}};
    EXPECT_FALSE(bosses.SetLevelSourceFile(0, "level-7"));
    // The caller gives the bare name and the table adds its own folder, so the stored entry is
    // boss-levels/level-1.
    EXPECT_TRUE(bosses.SetLevelSourceFile(0, "level-1"));
    EXPECT_EQ(bosses.levels[0], "boss-levels/level-1");

    // The entry starts out as a name that cannot be loaded, so the final Load succeeds only if the
    // replacement was really stored.
    LevelConfigTH tower{{"missing"}};
    EXPECT_FALSE(tower.SetLevelSourceFile(1, "level-cut-scene"));
    EXPECT_FALSE(tower.SetLevelSourceFile(0, "../level-config/level-cut-scene"));
    EXPECT_TRUE(tower.SetLevelSourceFile(0, "level-cut-scene"));
    EXPECT_EQ(tower.Load().Count(), 1);
}

TEST_F(ConfigTest, AMissingPortraitGivesWayToTheFirstSkinLines) {
    using enum UnitClass;
    // Orc has two rows, and the prefix undrawn- leads to no picture. The lookup must get past it
    // to the prefix that has one, and level 12 is held to portrait 10. Witch has no row and gets
    // an empty name.
    const UnitImageData images{
        .unitAvatarConfigs = {{Orc, {"undrawn-"}}, {Orc, {"troops/orc/portrait-", "undrawn-"}}}};
    EXPECT_EQ(images.GetUnitAvatar(Orc, 12, SkinType::Jinglet).name, "troops/orc/portrait-10");
    EXPECT_EQ(images.GetUnitAvatar(Witch, 1, SkinType::Default).name, "");
}

TEST_F(ConfigTest, TowerOccupantsFindTheirTemplates) {
    for (const auto& [type, tag] : {std::pair("enemy-2", "Minion-2"),
                                    {"weapon-14", "Weapon-default"},
                                    {"weapon-7", "Weapon"},
                                    {"object-key-red", "ObjectKey"},
                                    {"dragon", ""}})
        EXPECT_EQ(SlotConfig{type}.Tag(), tag);
    // The unknown type dragon gives an empty tag and reports it; this line accounts for that one
    // report.
    ExpectErrors({"Tag is not set"});

    FloorConfig floor;
    EXPECT_TRUE(floor.IsEmpty());
    // With just slots[1] filled NObject is 2, so it is not a count of occupied slots.
    floor.slots[1].type = "archer-2";
    EXPECT_EQ(floor.NObject(), 2);
    // An archer has the target kind Enemy although IsEnemy is false, so the two checks cannot
    // stand in for each other.
    EXPECT_EQ(floor.slots[1].Kind(), TargetType::Enemy);
    EXPECT_FALSE(floor.slots[1].IsEnemy());
}

TEST_F(ConfigTest, AStoryMustLeaveItsHeroSomebodyToFight) {
    constexpr char kNobody[] = "castles: there is no occupant for the hero to fight";
    constexpr char kFoodFirst[] = R"({"castles": [{"floors": [{},
        {"slot2": {"type": "object-food", "point": 2}, "slot3": {"type": "enemy-1"}}]}]})";
    // An empty fault means the story is accepted. Being scripted adds a stricter rule: food that
    // comes before the enemy passes in a free story but is refused in a scripted one. The last
    // case shows that an archer counts as somebody to fight first.
    const struct {
        const char* board;
        bool scripted;
        const char* fault;
    } cases[] = {
        {"{}", false, kNobody},
        {R"({"castles": [{"floors": [{}, {}]}, {"floors": []}]})", true, kNobody},
        {kFoodFirst, false, ""},
        {kFoodFirst, true,
         R"(castles: item 0: floors: item 1: slot2: "object-food" is no enemy to fight first)"},
        {R"({"castles": [{"floors": [{}]}, {"floors": [{"slot3": {"type": "archer-1"}}]}]})", true,
         ""},
    };
    for (const auto& [board, scripted, fault] : cases) {
        CastleModeConfig story;
        Read(Source{Json::Parse(board)}, story);
        // Stays empty when nothing is thrown, so accepted and refused stories go through the same
        // comparison, which covers the whole message including the path to the slot.
        std::string refused;
        try {
            story.CheckStory(scripted);
        } catch (const DataError& error) {
            refused = error.what();
        }
        EXPECT_EQ(refused, fault) << board;
    }
}

TEST_F(ShippedConfigTest, TheStoriesLeaveTheirHeroesAnEnemyToFightFirst) {
    for (const char* story : {"level-config/level-cut-scene", "level-config/level-cut-scene-girl"})
        EXPECT_NO_THROW(CastleModeConfig::LoadStory(story, true)) << story;
}

TEST_F(ShippedConfigTest, EveryMergeAboutDoublesATroop) {
    // Early on the freed slot stays empty, so the merge alone must pay.
    constexpr int kLastEarlyLevel = 4;
    for (const auto& [name, entry] : M::unitSystem) {
        if (!UnitRarityPools::FindRarityOf(entry.unitClass))
            continue;
        for (int level = 2; level <= GameConstant::MAX_UNIT_LEVEL; ++level) {
            // Levels start at 1 and the list at 0, so a merge into level 5 compares entries 3 and
            // 4. Health and damage are multiplied by the number of fighters because a merge trades
            // two whole groups for one.
            const UnitGroupInfo& before = entry.unitInfos[level - 2];
            const UnitGroupInfo& after = entry.unitInfos[level - 1];
            const double gain = level <= kLastEarlyLevel ? 2 : 1.8;
            EXPECT_GT(after.health * after.count, gain * before.health * before.count) << name;
            EXPECT_GT(after.damage * after.count, gain * before.damage * before.count) << name;
            const std::string group = AssetManager::UnitGroupName(entry.unitClass, level);
            // The last digit of the group's name has to agree with the number of fighters, and a
            // name without a final digit stands for a single one.
            EXPECT_EQ(after.count, std::isdigit(group.back()) ? group.back() - '0' : 1) << group;
        }
    }
}

TEST_F(ShippedConfigTest, EveryRewardPaysSomething) {
    // Rewards from chests, from reward text and from both mission tracks are gathered first, so
    // one check at the end covers them all.
    RewardList rewards;
    for (const ChestConfig& chest : M::listChestConfig.chestConfigs) {
        rewards.push_back(chest.bestReward.Copy());
        for (const std::string& text : chest.commonRewards)
            rewards.push_back(RewardConfig::ParseString(text));
    }
    for (const auto* track :
         {&M::listMissionRewardFreeConfig, &M::listMissionRewardPremiumConfig}) {
        EXPECT_EQ(track->listRewardMission.size(), GameConstant::MAX_LEVEL_MISSION);
        for (const RewardMissionConfig& row : track->listRewardMission)
            rewards.push_back(row.Copy());
    }
    // Only a reward of type Troop has to resolve to a unit; the other types pass at once.
    for (const Reward& reward : rewards)
        EXPECT_TRUE(reward->Type() != RewardType::Troop || reward->UnitInfo()) << reward->troop;
}

TEST_F(ShippedConfigTest, EveryPackHasOddsForEveryChestLevel) {
    const RecruitCampConfig& camp = M::recruitCampConfig;
    for (const auto* chest : {&camp.bronzeChest, &camp.silverChest, &camp.goldChest}) {
        // Each table needs one row per entry of levelUnlock. The extra parentheses keep the macro
        // from splitting the array at its commas.
        EXPECT_THAT(
            (std::array{chest->rarityConfig.size(), chest->levelConfig.size(), chest->pity.size()}),
            testing::Each(camp.levelUnlock.size()));
        for (const RarityConfig& odds : chest->rarityConfig)
            EXPECT_FLOAT_EQ(odds.common + odds.rare + odds.epic + odds.legendary, 100);
    }
}

TEST_F(ShippedConfigTest, MissionsHaveTheirOwnIdsAndTheTypeOfTheirList) {
    for (const auto& [list, type] : {std::pair(&M::listMissionDailyConfig, "daily"),
                                     {&M::listMissionWeeklyConfig, "weekly"}}) {
        // The set is new for each list, so a daily and a weekly mission may share an id, but two
        // missions of one list may not.
        std::set<int> ids;
        for (const MissionConfig& mission : list->listMission) {
            EXPECT_TRUE(ids.insert(mission.id).second) << mission.name;
            EXPECT_EQ(mission.type, type) << mission.name;
            EXPECT_THAT(mission.key, testing::AnyOf("login", "play", "recruit", "merge", "spin",
                                                    "earn-gold", "buy-troop"));
        }
    }
}

TEST_F(ShippedConfigTest, EveryNamedTemplateAndRigExists) {
    // AllLevelDataConfig has to begin right after the last level, with no gap and no overlap.
    EXPECT_EQ(M::maxLevel + 1, AllLevelDataConfig::kFirstLevel);
    std::vector<std::string> templates = M::battleLevelConfig.levels;
    templates.push_back(M::battleLevelConfig.levelTemplate);
    std::ranges::copy(M::bossLevelConfig.levels, std::back_inserter(templates));
    std::vector<std::string> rigs;
    for (const HeroConfig& hero : M::heroConfig.heroConfigs) {
        templates.push_back(hero.ingameTemplate);
        rigs.push_back(hero.uiAnimation);
    }
    for (const SkinConfigData& entry : M::skinConfig.skinConfigs)
        for (const SkinData& skin : entry.skins)
            rigs.insert(rigs.end(), {skin.redAnimationAsset, skin.blueAnimationAsset});
    for (const std::string& name : templates)
        EXPECT_TRUE(Template::Exists(name)) << name;
    // A template can be asked whether it exists, while a rig is really loaded here and an
    // exception marks a missing one.
    for (const std::string& name : rigs)
        EXPECT_NO_THROW(RigData::Named(name)) << name;
}

TEST_F(ShippedConfigTest, EveryPictureExists) {
    const UnitImageData& images = UnitImageData::Get();
    for (const auto* list : {&images.unitTypeIcons, &images.unitLevelIcons.iconList, &images.unitBg,
                             &images.unitBigBg})
        ExpectSprites(*list);
    for (const auto& [name, entry] : M::unitSystem) {
        // There is no rarity filter here, so bosses are walked too. A boss picture depends on the
        // class alone; other troops need one for each level and skin.
        for (const UnitGroupInfo& troop : entry.unitInfos)
            for (const SkinType skin : EnumValues<SkinType>())
                ExpectSprites({troop.unitType == UnitType::Boss
                                   ? images.BossAvatar(troop.unitClass)
                                   : images.GetUnitAvatar(troop.unitClass, troop.level, skin)});
    }
    for (const HeroConfig& hero : M::heroConfig.heroConfigs)
        ExpectSprites({hero.avatar, hero.skillIcon});
    for (const BackgroundData& land : M::backgroundConfig.backgrounds)
        ExpectSprites({land.backgroundSprite, land.campSprite});

    for (const std::string set : {"buttons", "features", "skills", "missions", "rewards"}) {
        const Json sprites = Assets::LoadJson("config/sprites/" + set + ".json");
        for (const auto& [field, name] : sprites.Members())
            ExpectSprites({{name.AsText()}});
    }
    // The loop above reads the files as plain JSON. These go through the typed sources, one field
    // from each, to see that they deliver names that exist as well.
    ExpectSprites({ButtonSpriteSource::Get().disable, FeatureIconSource::Get().spin,
                   IconSkillSource::Get().skillArcher, MissionBgSource::Get().claimed,
                   RewardIconSource::Get().gold});
}

} // namespace

} // namespace vex
