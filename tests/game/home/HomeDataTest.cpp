/*
 * Holds the shipped configuration of the home screen to the rules that its tables have to keep
 * among themselves. The tests read the loaded model and the button templates, and put the level or
 * grade in the message so that a bad row can be found.
 */
#include "engine/animation/RigData.h"
#include "engine/core/Assets.h"
#include "engine/core/Numbers.h"
#include "game/home/menu/ChestSkins.h"
#include "support/GameTest.h"

#include <set>

namespace vex {
namespace {

using M = MainModel;
using ShippedHomeDataTest = GameTest;

/// The pictures that a graded menu button has, one a grade.
std::size_t GradesOf(const std::string& button, const std::string& component) {
    return Assets::LoadJson("templates/home/" + button + ".json")
        .At(component)
        .At("sprites")
        .Items()
        .size();
}

TEST_F(ShippedHomeDataTest, MilestonesAreOneALevelAndPayWhatTheyName) {
    std::set<int> levels;
    for (const LevelProgressConfigs& milestone :
         M::listLevelProgressInfoConfig.levelProgressConfigs) {
        const int level = milestone.level;
        // insert reports false for a level that is already in the set, which is how a duplicate
        // shows.
        EXPECT_TRUE(levels.insert(level).second) << level;
        EXPECT_GE(milestone.levelDifficulty, 0) << level;
        EXPECT_LE(milestone.levelDifficulty, 2) << level;
        const std::string& kind = milestone.rewardChose;
        EXPECT_THAT(kind, testing::AnyOf("", "Gold", "Diamond", "Chest")) << level;
        // A chest or an empty kind counts as 1, so the check below bites for gold and diamonds
        // alone.
        const int paid = kind == "Gold"      ? milestone.gold
                         : kind == "Diamond" ? milestone.diamond
                                             : 1;
        EXPECT_GT(paid, 0) << level;
        if (kind == "Chest") {
            EXPECT_THAT(milestone.chestType, testing::AnyOf("Normal", "Rare", "Epic", "Legendary"))
                << level;
        }
    }
}

TEST_F(ShippedHomeDataTest, EveryLevelHasALandAndEveryGradeAPicture) {
    const auto& lands = M::backgroundConfig.backgrounds;
    ASSERT_FALSE(lands.empty());
    // With a first land at 0 and rising levels after it, no level falls before the first land or
    // between two.
    EXPECT_EQ(lands.front().levelUnlocked, 0);
    for (std::size_t land = 1; land < lands.size(); ++land)
        EXPECT_GT(lands[land].levelUnlocked, lands[land - 1].levelUnlocked) << land;

    const std::vector<int>& chestLevels = M::recruitCampConfig.levelUnlock;
    ASSERT_FALSE(chestLevels.empty());
    EXPECT_LE(chestLevels.front(), 1);
    // Looks for a neighbour that is not larger than the one before. Finding none means strictly
    // rising: 1, 5, 5 would stop at the equal pair.
    EXPECT_EQ(std::ranges::adjacent_find(chestLevels, std::greater_equal<>()), chestLevels.end());
    EXPECT_EQ(GradesOf("camp-button", "ButtonCamp"), chestLevels.size());
    const RigData chest = RigData::Named("props/chest");
    for (const char* metal : {"bronze", "sliver", "gold"})
        for (int level = 0; level < Count(chestLevels); ++level)
            EXPECT_TRUE(chest.HasSkin(ChestSkin(metal, level))) << metal << level;

    EXPECT_EQ(GradesOf("spin-button", "ButtonSpin"), M::luckySpinConfig.luckySpinData.size());
}

TEST_F(ShippedHomeDataTest, TheMineFillsFastEnoughToAskForAVisit) {
    const IdleRewardConfg& mine = M::idleRewardConfig;
    // One tick of ten seconds pays a whole coin, and eight hours reach the reminder's 5,000.
    EXPECT_GE(mine.gold, 625);
    EXPECT_GT(mine.goldDisplayAnimFull, 0);
    EXPECT_LT(mine.goldDisplayAnimFull, mine.goldDisplayAnimMax);
}

} // namespace
} // namespace vex
