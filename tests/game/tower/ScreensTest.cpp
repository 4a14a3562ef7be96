/*
 * Plays tower levels to a win or a loss and checks what follows: unlocked levels, gold, the win
 * and lose screens, the level strip, the girl's progress and the castle dots. The tests write
 * progress straight into the static `MainModel`, end a level through `GameController`, run frames,
 * and then look up nodes by path in the loaded scene. Because that state is static, it carries
 * over between rounds of one test, and several loops count on it.
 */
#include "engine/animation/Rig.h"
#include "engine/scene/World.h"
#include "engine/ui/Reach.h"
#include "game/hubs/GameController.h"
#include "game/tower/TowerTest.h"
#include "game/tower/cutscenes/CutSceneController.h"
#include "game/tower/hud/CaslteMilestone.h"
#include "game/tower/screens/LevelMilestone.h"
#include "game/tower/screens/ProcessUnlockBossGirl.h"
#include "game/tower/screens/WinUI.h"

namespace vex {
namespace {

using testing::Contains;

class TowerScreens : public TowerTest {
protected:
    // `Start` sets both `levelTH` and `levelPlaying` to the level played, so the unlocked level
    // has to be written after it. Otherwise a replay of level 3 with 8 unlocked would be played as
    // a first win.
    void Win(int playing, int unlocked) {
        Start(playing);
        MainModel::levelTH = unlocked;
        GameController::WinGameTH();
        RunSeconds(2.1f);
    }
};

TEST_F(TowerScreens, OnlyAFirstWinUnlocksAndNeverPastTheLastLevel) {
    // Levels count from zero, so winning this one must not move `levelTH` to an index beyond the
    // configuration.
    const int last = MainModel::levelConfig.Count() - 1;
    struct Case {
        int playing, unlocked, expected;
    };
    // Levels 4 and 49 are bonus levels.
    for (const Case& win : {Case{3, 3, 4}, {3, 8, 8}, {4, 4, 5}, {4, 8, 8}, {last, last, last}}) {
        // Gold adds up over the rounds, so each win is measured against the total just before it.
        // A replay has to pay as much as a first win.
        const int gold = MainModel::totalGold;
        Win(win.playing, win.unlocked);
        EXPECT_EQ(MainModel::levelTH, win.expected) << win.playing << " of " << win.unlocked;
        EXPECT_EQ(MainModel::totalGold - gold, MainModel::LevelBeingPlayed().gold);
    }
    // The loop ended on the last level, so the next one wraps round to level 0.
    Tap("screen-win/btn-next");
    EXPECT_EQ(MainModel::levelPlaying, 0);
}

TEST_F(TowerScreens, ABonusLevelChangesTheSkyEvenWhenReplayed) {
    // The index carries over from round to round: a win of level 3 leaves it at 0, the first win
    // of level 4 makes it 1, and the replay makes it 2.
    for (const auto& [playing, unlocked, sky] : {std::tuple{3, 3, 0}, {4, 4, 1}, {4, 8, 2}}) {
        Win(playing, unlocked);
        EXPECT_EQ(MainModel::backgroundIndex, sky);
    }
}

TEST_F(TowerScreens, TheWinScreenCanBeHurriedAndDressed) {
    // Starting from nothing makes the expected text exact: the level's own gold plus the 7 earned
    // on the way.
    MainModel::totalGold = 0;
    Start(3);
    GameController::onEarnGold.Raise(7);
    GameController::WinGameTH();
    RunSeconds(2.1f);
    Node& screen = World::Scene().At("screen-win");
    screen.Require<WinUI>().FindHandler("UpdateMoneyBox")({});
    screen.Require<WinUI>().FindHandler("ShowNextButtonTutorial")({});
    EXPECT_THAT(Reach::Texts(), Contains(std::to_string(MainModel::LevelBeingPlayed().gold + 7)));
    EXPECT_TRUE(screen.At("btn-next").IsActive());

    Rig& character = screen.At("character").Require<Rig>();
    // A copy taken before the skin changes, so that the comparison below has the old size to go
    // by.
    const Vec2 plain = character.Bounds().Size();
    GameController::onUseFreeSkin.Raise("sword_15");
    EXPECT_NE(character.Bounds().Size(), plain);
}

TEST_F(TowerScreens, TheSeventhLevelAsksForARatingUnlessOneWasGiven) {
    // Level 6 is the seventh, as levels count from zero.
    Win(6, 6);
    EXPECT_TRUE(World::Scene().Find("RateUsVexmarch"));
    MainModel::isRated = true;
    Win(6, 6);
    EXPECT_FALSE(World::Scene().Find("RateUsVexmarch"));
}

TEST_F(TowerScreens, HomeLeavesTheLoseScreenExceptInATutorial) {
    // Level 3 has to come last: the tap after the loop needs the lose screen on which the home
    // button is active.
    for (const int level : {1, 3}) {
        Start(level);
        GameController::LoseGameTH();
        RunSeconds(1.1f);
        EXPECT_EQ(World::Scene().At("screen-lose/btn-home").IsActive(), level == 3);
    }
    Tap("screen-lose/btn-home");
    RunUntil([] { return World::SceneName() == "Home"; });
}

TEST_F(TowerScreens, ChallengePlayGoesHomeWithoutAScreen) {
    for (const bool wins : {true, false}) {
        // Set anew in each round, before the level starts.
        GameController::isPlayChallenge = true;
        Start(3);
        wins ? GameController::WinGameTH() : GameController::LoseGameTH();
        RunUntil([] { return World::SceneName() == "Home"; });
        EXPECT_EQ(GameController::challengeResult == ChallengeResult::Win, wins);
        // Stays at 3 even after the win, whereas a normal first win of level 3 would unlock level
        // 4.
        EXPECT_EQ(MainModel::levelTH, 3);
    }
    GameController::PlayLevelNormal();
}

TEST_F(TowerScreens, TheStripShowsOnlyLevelsThatExist) {
    MainModel::levelTH = 7;
    const auto span = LevelMilestone::Span::Current();
    // The first field is where the stretch starts and the second its length, so level 7 lies in
    // the stretch from 5 to 9.
    EXPECT_THAT(span, testing::FieldsAre(5, 5));
    // The count is held between 0 and the length: level 2 lies before the stretch and gives 0,
    // level 5 is its first and gives 1, level 9 completes it with 5, and level 30 still gives 5.
    for (const auto& [won, done] : {std::pair{2, 0}, {5, 1}, {9, 5}, {30, 5}})
        EXPECT_EQ(span.DoneAfter(won), done);

    // Even without a bonus level at its end, the last stretch runs from 45 to 49.
    MainModel::levelConfig.levels.back().levelType = "normal";
    MainModel::levelTH = 46;
    EXPECT_THAT(LevelMilestone::Span::Current(), testing::FieldsAre(45, 5));
}

TEST_F(TowerScreens, TheStripMarksTheNextLevelAndCanSlideOnToTheNextStretch) {
    // This win ends the stretch from 0 to 4. The strip then goes on to levels 5 to 9, with the
    // star on the first of them; counted from one, the last is the "10" looked for below.
    Win(4, 4);
    Node& strip = World::Scene().At("level-strip");
    strip.Require<LevelMilestone>().FindHandler("NextProcess")({});
    RunSeconds(0.5f);
    // Stops the test here if the items are missing, before the first of them is asked for.
    ASSERT_EQ(strip.At("items").ChildCount(), 5);
    EXPECT_EQ(strip.At("star").Parent(), &strip.At("items").Child(0));
    EXPECT_THAT(Reach::Texts(), Contains("10"));
}

TEST_F(TowerScreens, AFullCycleOfLevelsWinsTheBossGirlsSkin) {
    Win(3, 3);
    auto& progress = World::Scene().At("girl-progress").Require<ProcessUnlockBossGirl>();
    progress.SetActive(true);
    // The text grows by a fifth per level: level 7 is two steps past 5 and shows 40%, level 10 is
    // five steps past it and shows 100%. The skin stays at -1 until the cycle is full.
    for (const auto& [level, text, skin] : {std::tuple{7, "40%", -1}, {10, "100%", 2}}) {
        progress.UpdateUI(2, level);
        CutSceneController::LoadAnimProcessCollectionGirl();
        RunSeconds(1.1f);
        EXPECT_THAT(Reach::Texts(), Contains(text));
        EXPECT_EQ(MainModel::currentSkinBossGirl, skin);
    }
    progress.OnResetProcess();
    RunSeconds(1.1f);
    EXPECT_THAT(Reach::Texts(), Contains("0%"));
    EXPECT_EQ(progress.Self().At("mask").Size().y, 0);
}

TEST_F(TowerScreens, CastleDotsLightOnlyOnceTheyAreSetUp) {
    Start(1);
    const CaslteMilestone& dots = *World::Find<CaslteMilestone>();
    // A floor won before the event leaves the value at 0 and is not made up for later: after the
    // second floor the value is 1, not 2.
    Meet(0, 0);
    EXPECT_EQ(dots.Value(), 0);
    GameController::onPlayLevelBonus.Raise();
    Meet(0, 1);
    EXPECT_EQ(dots.Self().ChildCount(), 2);
    EXPECT_EQ(dots.Value(), 1);
}

} // namespace
} // namespace vex
