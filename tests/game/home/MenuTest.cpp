/*
 * Loads the home menu for a chosen state of the game and checks which buttons, dots and pictures
 * show, whether they fit the screen, and what a tap on play sets off. Settle and the model fields
 * come first, then Load or Arrive builds the scene from them. Later changes go through the
 * controllers or their events, and the menu has to follow without being loaded again.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "game/home/menu/MenuRules.h"
#include "game/hubs/GameController.h"
#include "game/state/MissionManager.h"
#include "support/EventRecorder.h"
#include "support/HomeTest.h"

namespace vex {
namespace {

class MenuTest : public HomeTest {
protected:
    static bool HasSprite(std::string_view path, std::string_view sprite) {
        return At(path).Require<Image>().sprite == Sprite::Named(sprite);
    }
};

TEST_F(MenuTest, AButtonShowsOnceItsLevelIsPassed) {
    using enum FeatureType;
    // The number is the last level without the button: spin is still missing at 5 and there at 6.
    for (const auto& [feature, level] : {std::pair{Camp, 1},
                                         {Book, 2},
                                         {Shop, 2},
                                         {IdleReward, 3},
                                         {Spin, 5},
                                         {Mission, 10},
                                         {BossFight, 15},
                                         {Tower, 20}}) {
        MainModel::level = level;
        EXPECT_FALSE(MenuRules::HasButton(feature)) << ToString(feature);
        ++MainModel::level;
        EXPECT_TRUE(MenuRules::HasButton(feature)) << ToString(feature);
    }
}

TEST_F(MenuTest, TheRightColumnFitsEveryScreen) {
    Settle(85);
    MainModel::isUnlockBarrack = true;
    Load();
    for (const Vec2& screen :
         {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2560, 1080}, Vec2{768, 1024}}) {
        Screen::SetSize(screen);
        // The new size needs a frame to reach the layout, so the view and the rectangles are read
        // after it.
        RunFrames();
        const Rect view = Camera::View();
        for (const char* button :
             {"btn-boss", "btn-tower", "btn-hero", "btn-barrack", "btn-camp", "btn-play"}) {
            // Without this a missing button would pass, since hidden nodes are skipped below.
            ASSERT_TRUE(Shows(button)) << button;
            for (const Node* node : At(button).Subtree()) {
                if (!node->IsActive() || !node->Get<Graphic>())
                    continue;
                SCOPED_TRACE(node->name + " at " + std::to_string(int(screen.x)));
                const Rect drawn = node->WorldRect();
                EXPECT_TRUE(view.Contains(drawn.min) && view.Contains(drawn.max));
                // Letters can run over the edge of their own node, so a node inside the view is
                // not enough. The bounds count from the node's corner, with half a unit of
                // tolerance.
                if (const Label* label = node->Get<Label>()) {
                    const Rect letters = label->Layout().bounds;
                    const Vec2 room = node->LocalRect().Size();
                    // A side of no length sets no limit.
                    EXPECT_TRUE(room.x == 0 ||
                                (letters.min.x >= -0.5f && letters.max.x <= room.x + 0.5f));
                    EXPECT_TRUE(room.y == 0 ||
                                (letters.min.y >= -0.5f && letters.max.y <= room.y + 0.5f));
                }
            }
        }
    }
}

TEST_F(MenuTest, ButtonsAndDotsFollowTheGame) {
    Settle(20);
    MainModel::totalGold = 1999;
    MainModel::heroUnlocked = {};
    Load();
    RunFrames();
    EXPECT_EQ(At("btn-boss").AnchoredPosition().x, At("btn-daily").AnchoredPosition().x);
    // Sees the path hidden first, then shown right after the change with no frame in between, so
    // the menu must react within the call itself.
    const auto appears = [](const char* path, const Callback& change) {
        EXPECT_FALSE(Shows(path)) << path;
        change();
        EXPECT_TRUE(Shows(path)) << path;
    };
    // One more coin takes the 1999 gold to 2000, and the notice comes on.
    appears("btn-camp/icon-notice", [] { MainController::OpenMoneyTreasure(1, true); });
    appears("btn-hero", MainController::UnlockHero);
    appears("btn-barrack", [] {
        MainModel::UnlockFeatureBarrack();
        MainController::UnlockNewFeature();
    });
    appears("btn-mission/claim", [] {
        // Setting the level tells the menu nothing; the event after it makes the button look
        // again.
        MissionManager::missionLevel = 2;
        MainController::onClaimPassReward.Raise();
    });
    EXPECT_TRUE(Shows("btn-skin"));
    MainController::UpdateSkin(SkinType::Jinglet);
    EXPECT_FALSE(Shows("btn-skin"));
}

TEST_F(MenuTest, TheProgressBarShowsTheCurrentTenLevels) {
    Settle(20);
    Load();
    // The large dot marks the current level. Level 20 is the last of 11 to 20 and so dot 9, which
    // makes dot 4 level 15. Level 21 opens the next ten at dot 0.
    EXPECT_EQ(At("dot-9/dot").Scale().x, 1.5f);
    EXPECT_TRUE(HasSprite("dot-9/reward", "ui/icons/chest-epic"));
    EXPECT_TRUE(HasSprite("dot-4/reward", "ui/icons/chest-normal"));
    EXPECT_FALSE(Shows("dot-0/box"));
    EXPECT_TRUE(Shows("difficulty") && HasSprite("difficulty", "home/menu/plate-very-hard"));

    Settle(21);
    Load();
    EXPECT_EQ(At("dot-0/dot").Scale().x, 1.5f);
    EXPECT_FALSE(Shows("difficulty"));
}

TEST_F(MenuTest, OnlyTheFirstHundredLevelsHaveAnEventOfTheirOwn) {
    for (const int level : {100, 101}) {
        Settle(level);
        Arrive();
        // Starts after the arrival, so that the names come from the tap alone.
        EventRecorder events;
        Tap("btn-play");
        const std::vector<std::string> names = events.TakeNames();
        EXPECT_EQ(std::ranges::count(names, "LEVEL_START"), 1);
        // The comparison counts as 1 for level 100 and as 0 for 101.
        EXPECT_EQ(std::ranges::count(names, "LEVEL_START_" + std::to_string(level)), level == 100);
    }
}

TEST_F(MenuTest, StartLevelSetsOutForTheTowersNextLevelFromTheLiveScene) {
    Settle(30);
    MainModel::levelTH = 7;
    GameController::isPlayChallenge = true;
    Arrive();
    // The second arrival replaces the first scene. The button made below finds its action by name,
    // and that name must lead to the scene now alive.
    Arrive();
    Template::FromJson(Json::Parse(R"({"name": "start", "template": "ui/button", "order": 9000,
                                       "args": {"onClick": "MainScene.StartLevel"}})"),
                       "test")
        .Instantiate(At("main-ui"));
    Tap("start");
    EXPECT_EQ(MainModel::levelPlaying, 7);
    EXPECT_FALSE(GameController::isPlayChallenge);
    RunSeconds(3);
    EXPECT_EQ(World::SceneName(), "HeroTowerMode");
}

} // namespace
} // namespace vex
