/*
 * Checks what the home scene does on arrival: which popups, rewards and unlocks are due, in which
 * order they come, and when input is released. A test sets the static state in MainModel first and
 * then either loads the scene and lets time run or calls one ArrivalChecks step directly. The
 * results are read from the list of opened popups, the queues and the counters.
 */
#include "game/ads/AdsManager.h"
#include "game/home/arrival/ArrivalChecks.h"
#include "support/HomeTest.h"

namespace vex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PopupType;

class ArrivalTest : public HomeTest {
protected:
    // Offers both 100 gold and 7 diamonds; the reward text decides which of them is paid, or
    // whether a chest opens.
    static LevelProgressConfigs Milestone(int level, std::string reward) {
        return {level, 0, 100, 7, "Normal", std::move(reward)};
    }
    static void SetMilestones(std::vector<LevelProgressConfigs> milestones) {
        MainModel::checkLevelProgressRewardClaim = {};
        for (const LevelProgressConfigs& milestone : milestones)
            MainModel::InitLevelProgressCheckList(milestone.level);
        // Moved only after the loop, which still reads the levels.
        MainModel::listLevelProgressInfoConfig.levelProgressConfigs = std::move(milestones);
    }
};

TEST_F(ArrivalTest, WithNothingDueItOnlyHoldsInputForAMoment) {
    Settle(30);
    Load();
    // Input is still held after 1.3 seconds and must be free by 1.5.
    RunSeconds(1.3f);
    EXPECT_FALSE(Input::IsEnabled());
    RunSeconds(0.2f);
    EXPECT_TRUE(Input::IsEnabled());
    EXPECT_THAT(_opened, IsEmpty());
}

TEST_F(ArrivalTest, WhatIsDueOpensInOrderAndOneAtATime) {
    Settle(11);
    SetMilestones({Milestone(10, "Gold")});
    // At level 11 only the Orc is due; Witch-12 must stay out of the queue checked at the end.
    MainModel::remoteConfigValue.ParseLevelUnlockTroops("Orc-11,Witch-12");
    MainModel::isFirstTimeOpenGame = MainModel::checkedIn = false;
    MainModel::keyCount = 3;
    MainModel::featureUnlockId = 6;
    MainModel::heroUnlocked = {};
    Load();
    AdsManager::Instance().interCountToTired = 5;

    std::vector<PopupType> expected;
    for (const PopupType next : {Congratulation, ChestUnlockUnit, MysteryChest, Treasure,
                                 NewbieGift, UnlockFeature, DailyReward, UnlockHero}) {
        // Exactly one more popup may appear after each close. The assert stops at the first wrong
        // one, since all later comparisons would fail with it.
        RunSeconds(1.5f);
        expected.push_back(next);
        ASSERT_EQ(_opened, expected);
        EXPECT_TRUE(Input::IsEnabled());
        if (next == UnlockFeature)
            MainController::UnlockNewFeature();
        Close(next);
    }
    EXPECT_THAT(PopupChestUnlockUnitShared::unitUnlockQueue, ElementsAre(UnitClass::Orc));
    EXPECT_EQ(AdsManager::Instance().interCountToTired, 0);
}

TEST_F(ArrivalTest, LeavingInTheMiddleGivesInputBackAndEndsTheTutorial) {
    Settle(1);
    Load();
    RunFrames();
    ASSERT_TRUE(TutorialShared::isOn && !Input::IsEnabled());
    // The input lock and the tutorial flag outlive the scene, so its removal has to reset both.
    World::Clear();
    EXPECT_TRUE(Input::IsEnabled());
    EXPECT_FALSE(TutorialShared::isOn);
}

TEST_F(ArrivalTest, MilestonesOfTheLastTenLevelsArePaidOnce) {
    MainModel::level = 12;
    MainModel::totalGold = 0;
    // At level 12, milestone 1 is too far back and 12 is not completed yet. Of the rest, 2 pays
    // 100 gold, 7 pays 7 diamonds, 8 has no reward, and 9 and 10 open chests. The second check
    // must not pay the gold or diamonds again.
    SetMilestones({Milestone(1, "Gold"), Milestone(2, "Gold"), Milestone(7, "Diamond"),
                   Milestone(8, ""), Milestone(9, "Chest"), Milestone(10, "Chest"),
                   Milestone(12, "Gold")});

    EXPECT_TRUE(ArrivalChecks::CheckCompletedLevelProgressReward());
    MainModel::ConfirmClaimReward(9);
    EXPECT_TRUE(ArrivalChecks::CheckCompletedLevelProgressReward());

    EXPECT_EQ(MainModel::totalGold, 100);
    EXPECT_EQ(MainModel::totalDiamond, 7);
    EXPECT_THAT(_opened, ElementsAre(ChestLevelProgressReward, ChestLevelProgressReward));
    EXPECT_THAT(MainController::levelProgressConfigsQueue, IsEmpty());
    EXPECT_EQ(MainController::listRewardConfigQueue.size(), 2u);
}

TEST_F(ArrivalTest, AClassIsQueuedOnceAndAnUnknownOneNever) {
    MainModel::level = 5;
    MainModel::remoteConfigValue.ParseLevelUnlockTroops("Dragon-1,Orc-2,SwordMan-1");
    ArrivalChecks::UnlockTroopsOfLevel();
    ArrivalChecks::UnlockTroopsOfLevel();
    EXPECT_THAT(PopupChestUnlockUnitShared::unitUnlockQueue, ElementsAre(UnitClass::Orc));
}

TEST_F(ArrivalTest, FeaturesThatShareALevelWithTheDailyRewardUnlockSilently) {
    Settle(4);
    // Two features fall due together, so the id goes from 3 to 5 without a popup, yet the idle
    // button has to appear.
    MainModel::featureUnlockId = 3;
    Arrive();
    EXPECT_THAT(_opened, IsEmpty());
    EXPECT_EQ(MainModel::featureUnlockId, 5);
    EXPECT_TRUE(Shows("btn-idle"));
}

TEST_F(ArrivalTest, ALossLeadsToTheCampOnlyWithGoldForAPack) {
    MainModel::level = 6;
    GamePlaySceneShared::battleResult = BattleResult::Lose;
    // The limit is inclusive: 1999 gold is one short and 2000 is enough.
    MainModel::totalGold = 1999;
    EXPECT_FALSE(ArrivalChecks::PointAtCampAfterLoss());
    MainModel::totalGold = 2000;
    EXPECT_TRUE(ArrivalChecks::PointAtCampAfterLoss());
    EXPECT_TRUE(MainModel::forceUseCamp);
}

TEST_F(ArrivalTest, EachChestLevelAfterTheFirstIsCelebratedOnce) {
    // The order matters, because the steps share what was already celebrated: the second visit at
    // level 25 is no longer new.
    for (const auto& [level, isNew] :
         {std::pair{9, false}, {10, true}, {11, false}, {25, true}, {25, false}}) {
        MainModel::level = level;
        EXPECT_EQ(ArrivalChecks::CelebrateChestLevel(), isNew) << level;
    }
}

} // namespace
} // namespace vex
