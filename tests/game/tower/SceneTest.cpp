/*
 * Checks the scene around the battles: dragging the hero, floors and castles that move, the
 * tutorial hand, the rescue countdown, key rewards, and the ways out by winning, losing, skipping
 * or leaving. Tests start a level from the shipped list or from JSON, act through input or game
 * events, and step the clock to known moments. The countdown tests depend on one another's timing:
 * input locks some time after the limit, and the loss follows later, once the ally has burnt.
 * Progress such as keyCount and levelPlaying sits in MainModel and outlives a board.
 */
#include "engine/render/Camera.h"
#include "engine/render/Group.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Reach.h"
#include "game/hubs/GameController.h"
#include "game/tower/THGamePlayScene.h"
#include "game/tower/TowerTest.h"
#include "game/tower/board/Castle.h"
#include "game/tower/board/FloorNode.h"
#include "game/tower/board/Slot.h"
#include "game/tower/hud/KeyCount.h"
#include "game/tower/hud/ObjectTimer.h"
#include "game/tower/hud/TutorialHand.h"

#include <fmt/core.h>

namespace vex {
namespace {

using TowerScene = TowerTest;

// One drop can win this: the hero's 9 beats the 1 in slot2 and he runs on to the ally. That lets a
// test choose by the moment of the drop whether the win or the time limit comes first.
constexpr char kTimedRescue[] = R"({
    "goal": "Save ally", "player": {"point": 9}, "rescueAlly": {"time": 3}, "castles": [
    {"floors": [{"slot2": {"type": "enemy-1", "point": 1}, "slot3": {"type": "ally"}}]}]})";

// The board counts as shown for as long as its scene component exists, so this turns false once
// the game has moved on.
bool IsBoardShown() {
    return World::Find<THGamePlayScene>() != nullptr;
}

TEST_F(TowerScene, ADragThatNoFloorTakesPutsTheHeroBack) {
    Start(2);
    const Vec2 home = Hero().Position();
    const Vec2 topBar = Camera::WorldToScreen(World::Scene().At("top-menu/title").Position());
    // The points are an empty spot, the menu, a place off the screen and the hero's own place.
    // Positions are world units but drags take pixels, hence the conversions.
    for (const Vec2& nowhere :
         {Vec2{5, 500}, topBar, Vec2{-50, -50}, Camera::WorldToScreen(home)}) {
        DragHeroTo(nowhere);
        EXPECT_THAT(Hero().Position(), IsNear(home.x, home.y));
        EXPECT_THAT(Hero().Self().Scale(), IsNear(0.75f, 0.75f));
    }

    const Vec2 grip = Reach::PixelOf(Hero().Self()).value();
    Input::Press(grip);
    Input::Move(grip + Vec2{300, -100});
    RunFrames();
    // The hero keeps his distance to the pointer: he moves by the same 300 and -100 pixels and
    // doesn't jump to centre on it. Half a pixel is allowed for rounding.
    const Vec2 carried = Camera::WorldToScreen(home) + Vec2{300, -100};
    EXPECT_LT(glm::distance(Camera::WorldToScreen(Hero().Position()), carried), 0.5f);
    Input::Cancel();
    RunFrames();
    EXPECT_THAT(Hero().Position(), IsNear(home.x, home.y));
}

TEST_F(TowerScene, FloorsLeftInQuickSuccessionAllMoveToTheHerosCastle) {
    StartCastle(5, R"([{"slot3": {"type": "weapon", "point": 1}},
        {"slot3": {"type": "weapon", "point": 1}}, {"slot3": {"type": "weapon", "point": 1}},
        {"slot3": {"type": "enemy-1", "point": 1}}])");
    // No pause between the moves, so a floor may still be on its way when the next one is left.
    for (const int floor : {0, 1, 2})
        Meet(floor);
    RunSeconds(1);

    const auto heights = [](const Castle& castle) {
        std::vector<float> all;
        for (const FloorNode* floor : castle.floorNodes)
            all.push_back(floor->Self().AnchoredPosition().y);
        return all;
    };
    EXPECT_FALSE(Hero().InBlueCastle());
    EXPECT_EQ(Hero().PrevCastle(), Hero().CurCasle());
    EXPECT_EQ(Floor(2).Require<FloorNode>().GetSlotIndex(Hero().Self().Parent()->Require<Slot>()),
              2);
    // Floors stand 276 apart from 148 up. Floors 0 and 1 have joined the hero's castle, making
    // three there, and the two left behind have closed the gap below them.
    EXPECT_THAT(heights(*Hero().CurCasle()), testing::ElementsAre(148, 424));
    EXPECT_THAT(heights(*Hero().blueCastle), testing::ElementsAre(148, 424, 700));
}

TEST_F(TowerScene, TheHandPointsAtEachNextFloorOfTheFirstTwoLevels) {
    const auto expectGestureTo = [](const Node& floor) {
        const TutorialHand* hand = World::Find<TutorialHand>();
        ASSERT_TRUE(hand);
        // The hand keeps moving, so the test waits for it to come within 0.01 of the floor and
        // doesn't expect it there at once.
        RunUntil([&] { return glm::distance(hand->Position(), floor.Position()) < 0.01f; });
    };
    Start(0);
    // A drag that fails must not use up the hint.
    DragHeroTo({5, 500});
    expectGestureTo(Floor(0));
    Meet(0);
    expectGestureTo(Floor(1));
    Meet(1);
    EXPECT_FALSE(World::Find<TutorialHand>());

    Start(1);
    for (int castle = 0; castle < 3; ++castle) {
        expectGestureTo(Floor(0, castle));
        Meet(0, castle);
    }
    EXPECT_FALSE(World::Find<TutorialHand>());

    Start(2);
    DragHeroTo({5, 500});
    EXPECT_FALSE(World::Find<TutorialHand>());
}

TEST_F(TowerScene, TimeRunningOutPansToTheAllysCastleAndKeepsTheHeroStill) {
    StartLevel(R"({"goal": "Save ally", "player": {"point": 9}, "rescueAlly": {"time": 1},
        "castles": [{"floors": [{"slot3": {"type": "enemy-1", "point": 1}}]},
                    {"floors": [{"slot3": {"type": "enemy-1", "point": 1}}]},
                    {"floors": [{"slot3": {"type": "ally"}}]}]})");
    // Noted before anything scrolls. The board moves and the view stays, so the ally's floor must
    // end exactly where the first castle's floor stood.
    const Vec2 front = Floor(0).Position();
    RunSeconds(0.8f);
    // The scroll to the next castle ends after the time is up.
    Drop(0);
    RunUntil([this] { return _losses > 0; });
    EXPECT_TRUE(Hero().LockInput());
    EXPECT_THAT(Floor(0, 2).Position(), IsNear(front.x, front.y));
}

// With a limit of 3 s, input is still free at 3.3 s, locked at 3.7 s, and the loss has been
// counted by 4.4 s.
TEST_F(TowerScene, TheCountdownLosesTheLevel) {
    StartLevel(kTimedRescue);
    RunSeconds(3.3f);
    EXPECT_FALSE(Hero().LockInput());
    RunSeconds(0.4f);
    EXPECT_TRUE(Hero().LockInput());
    RunSeconds(0.7f);
    EXPECT_EQ(_losses, 1);
}

TEST_F(TowerScene, ASwordThatLandsAfterTheTimeIsUpLeavesTheHeroStill) {
    StartLevel(R"({"goal": "Save ally", "player": {"point": 9}, "rescueAlly": {"time": 3},
        "castles": [{"floors": [{"slot3": {"type": "ally"}}]}]})");
    RunSeconds(1);
    // What the ad's reward does; the flight takes 2.9 s and ends while the ally burns.
    GameController::ShowUpgradePointChar();
    // Now 4 s into the level, the sword has landed at about 3.9 s and doubled 9 to 18. The loss is
    // still to come, and the landing must not give input back.
    RunSeconds(3);
    EXPECT_EQ(Hero().Health(), 18);
    EXPECT_EQ(_losses, 0);
    EXPECT_TRUE(Hero().LockInput());
    // With input locked this drop has to be ignored; otherwise the hero would reach the ally and
    // win.
    Drop(0);
    RunSeconds(3);
    EXPECT_EQ(_wins, 0);
    EXPECT_EQ(_losses, 1);
}

TEST_F(TowerScene, AFinishedCountdownNeverRunsOut) {
    StartLevel(kTimedRescue);
    RunSeconds(1);
    World::Find<ObjectTimer>()->OnFinishTimeDie(true);
    // Runs to 6 s, well past the point where the limit of 3 s would have locked input.
    RunSeconds(5);
    EXPECT_FALSE(Hero().LockInput());
}

TEST_F(TowerScene, ABeanstalksLeavesArePaleUntilTheirTurn) {
    StartLevel(R"({"levelType": "bean", "player": {"point": 9}, "castles": [
        {"floors": [{"slot3": {"type": "enemy-1", "point": 1}}]},
        {"floors": [{"slot3": {"type": "enemy-1", "point": 1}}]}]})");
    // The leaf is the group that holds the second castle, so its alpha fades the castle as a
    // whole.
    const Group& next = Floor(0, 1).Parent()->Require<Group>();
    RunSeconds(1);
    EXPECT_LT(next.alpha, 0.5f);
    Meet(0);
    EXPECT_EQ(next.alpha, 1);
}

// Skipping level 2 leads to level 3, the number at which the tower gives way to the main game.
TEST_F(TowerScene, ThePrologueEndsInTheFirstBattle) {
    MainModel::level = 0;
    MainModel::levelToPlayTHBeforeBackToMainMenu = 3;
    Start(2);
    GameController::SkipLevel();
    RunUntil([] { return World::SceneName() == "InGame"; });
}

TEST_F(TowerScene, WhenTimeRunsOutInTheWinningMoveTheFirstResultStands) {
    // The hero needs about 1.4 s from the drop to the ally, who burns 4.2 s into the level.
    for (const auto& [hesitation, keysPaid] : {std::pair{2.5f, 1}, {3.2f, 0}}) {
        MainModel::keyCount = 0;
        StartLevel(kTimedRescue);
        RunSeconds(hesitation);
        Drop(0);
        RunUntil([this] { return _wins > 0 && _losses > 0; });
        RunSeconds(3);
        EXPECT_FALSE(IsBoardShown());
        EXPECT_EQ(MainModel::keyCount, keysPaid);
    }
}

TEST_F(TowerScene, AWinPaysOneKeyOrWhatTheBarOfThreeShows) {
    const struct {
        bool paysTheBar;
        int owned;
        bool keyOnTheFloor;
        int bar;
        int after;
    } cases[] = {{false, 1, true, 2, 2},
                 {true, 1, true, 2, 3},
                 {true, 8, true, 3, 11},
                 {true, 8, false, 3, 11}};
    // Without paysTheBar a win pays one key, 1 + 1 = 2. With it the win pays what the bar shows: 1
    // + 2 = 3 for a bar of 2, and 8 + 3 = 11 for a full one, whether or not a key lay on the
    // floor.
    for (const auto& [paysTheBar, owned, keyOnTheFloor, bar, after] : cases) {
        MainModel::remoteConfigValue.setUpX2Key9Chest = paysTheBar;
        MainModel::keyCount = owned;
        StartCastle(
            5, fmt::format(R"([{{"specialKey": {}, "slot3": {{"type": "enemy-1", "point": 1}}}}])",
                           keyOnTheFloor));
        const KeyCount& keys = *World::Find<KeyCount>();
        Meet(0);
        RunUntil([] { return !IsBoardShown(); });
        EXPECT_EQ(keys.Value(), bar);
        EXPECT_EQ(MainModel::keyCount, after);
    }
}

TEST_F(TowerScene, ALostChallengeKeepsItsBoardAndSkipsForFree) {
    StartCastle(1, R"([{"slot3": {"type": "enemy-1", "point": 1}}])", "superhard");
    auto& skip = World::Scene().At("top-menu/btn-skip").Require<Button>();
    Meet(0);
    // Pressed right after the defeat, 1 against 1, the button must do nothing: the level stays 5.
    // Only after the panel is closed does skipping lead to 6.
    skip.Click();
    EXPECT_EQ(MainModel::levelPlaying, 5);
    RunSeconds(1.2f);
    EXPECT_TRUE(IsBoardShown());
    EXPECT_FALSE(skip.Self().At("icon-ads").IsActive());
    Tap("TryAgain/btn-close");
    RunSeconds(4);
    // The sword must be out of reach on a board whose battle is already lost.
    EXPECT_FALSE(Reach::PixelOf(World::Scene().At("btn-sword/bt")));
    Tap("top-menu/btn-skip");
    EXPECT_EQ(MainModel::levelPlaying, 6);
}

TEST_F(TowerScene, SkippingTheLastLevelStartsOver) {
    Start(MainModel::levelConfig.Count() - 1);
    GameController::SkipLevel();
    RunSeconds(3);
    EXPECT_THAT(Reach::Texts(), testing::Contains("Level 0 - Kill enemies"));
}

TEST_F(TowerScene, ABossLevelShowsAPanelThatLeadsHome) {
    // This changes the loaded level list itself, so it has to come before the scene loads.
    MainModel::levelConfig.levels.at(5).levelType = "boss";
    MainModel::levelTH = MainModel::levelPlaying = 5;
    World::LoadScene("HeroTowerMode");
    RunSeconds(2);
    const std::optional<Vec2> leave = Reach::PixelOf(World::Scene().At("btn-leave"));
    // Stops here if the button cannot be reached, as the lines below dereference the pixel.
    ASSERT_TRUE(leave);
    Input::Press(*leave);
    Input::Release(*leave);
    RunUntil([] { return World::SceneName() == "Home"; });
}

} // namespace
} // namespace vex
