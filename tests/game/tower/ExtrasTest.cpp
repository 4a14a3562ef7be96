/*
 * Covers what surrounds the plain climb: the sword reward, the tap duel, the boss girl's story,
 * the path solver, challenge summaries and the conditions for playing a level. Tests set static
 * fields of MainModel first and then start a level or load the scene, so that it opens with them.
 * After that they drive the board through taps, moves and raised events, or hand data straight to
 * the class under test. TowerExtras adds the two sequences that several tests share, the way into
 * the girl's fight and a won duel.
 */
#include "engine/animation/Rig.h"
#include "engine/core/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Reach.h"
#include "game/config/tower/LevelExtras.h"
#include "game/config/tower/SkinConfig.h"
#include "game/hubs/GameController.h"
#include "game/tower/ChallengeInfo.h"
#include "game/tower/THGamePlayScene.h"
#include "game/tower/TowerTest.h"
#include "game/tower/cutscenes/CutSceneController.h"
#include "game/tower/cutscenes/ObjectBossGirl.h"
#include "game/tower/duel/TapBattleController.h"
#include "support/TempFolder.h"

namespace vex {
namespace {

class TowerExtras : public TowerTest {
protected:
    /// Plays the boss girl's story up to the moment when her guards can be fought.
    static void StartGirlsFight(int skin) {
        // Flags, level and skin go in before LoadScene, so that the scene opens on the story and
        // not on the plain level.
        MainModel::useCutSceneBossGirl = MainModel::isPlayLevelBossGirl = true;
        MainModel::levelTH = MainModel::levelPlaying = 18;
        MainModel::skinBossGirl = skin;
        World::LoadScene("HeroTowerMode");
        Tap("btn-fight");
        RunUntil([] { return !Hero().LockInput(); });
    }

    // Needs a duel already on screen, which takes useBossTap and a drop on a boss. The loop ends
    // only when the duel sets its static flag; the 2.2 s after it leave time for the outcome to
    // reach the board.
    void WinDuel() {
        Tap("tap-to-attack");
        while (!TapBattleController::completeActionBattle) {
            Tap("tap-area");
            RunSeconds(0.3f);
        }
        RunSeconds(2.2f);
    }
};

TEST_F(TowerExtras, TheSwordIsGrantedOnceAndAGrownHeroStaysGrown) {
    MainModel::useTutSwordRewarded = false;
    MainModel::pointToScaleHero = 16;
    Start(2);
    Tap("btn-sword/bt");
    // The second press goes straight to the button while the first sword is still on its way. A
    // second grant would leave a health other than 16.
    World::Scene().At("btn-sword/bt").Require<Button>().Click();
    RunSeconds(2.4f);
    EXPECT_TRUE(Hero().LockInput());
    RunSeconds(2);
    EXPECT_FALSE(Hero().LockInput());
    EXPECT_EQ(Hero().Health(), 16);
    // 16 already counts as grown when pointToScaleHero is 16, and the hero must keep that size
    // after the sword has landed and input is back.
    EXPECT_THAT(Hero().Self().Scale(), IsNear(1.2f, 1.2f));
}

// Hero and boss both have 5, and equal power loses, whatever the tapping achieved.
TEST_F(TowerExtras, AWonDuelIsStillDecidedByTheNumbers) {
    MainModel::useBossTap = true;
    StartCastle(5, R"([{"slot3": {"type": "boss-1", "point": 5}}])");
    Drop(0);
    WinDuel();
    EXPECT_EQ(_losses, 1);
}

// After the boss the hero has to get past three floors without occupants to reach the ally on
// floor 4.
TEST_F(TowerExtras, ALevelGoesOnAfterADuel) {
    MainModel::useBossTap = true;
    StartLevel(R"({"goal": "Save ally", "player": {"point": 9}, "castles": [{"floors": [
        {"slot3": {"type": "boss-1", "point": 5}}, {}, {}, {}, {"slot3": {"type": "ally"}}]}]})");
    Drop(0);
    WinDuel();
    Meet(4);
    EXPECT_EQ(_wins, 1);
}

TEST_F(TowerExtras, AKickAtAOneFloorCastleStillOpensTheLevel) {
    MainModel::useCutSceneBossGirl = MainModel::showCutSceneBossGirl = true;
    // This has to be the number under which StartCastle plays its level, or no kick is shown.
    MainModel::levelShowKickBossGirl = 5;
    StartCastle(5, R"([{"slot3": {"type": "enemy-1", "point": 1}}])");
    EXPECT_EQ(Hero().Figure().Current().Name(), "nga_3");
    Meet(0);
    EXPECT_EQ(_wins, 1);
}

TEST_F(TowerExtras, TheSecondSkinShowsTheMarksOfAWonFight) {
    StartGirlsFight(2);
    for (const int floor : {1, 1, 2, 2})
        Meet(floor);
    // Drop leaves the clock to the test, which must see the animations below one after another, in
    // this order.
    Drop(3);
    const Rig& girl = World::Find<ObjectBossGirl>()->Figure();
    for (const char* animation : {"hit", "hit_rachdo", "idle_rachdo", "attack_rachdo"})
        RunUntil([&] { return girl.Current().Name() == animation; });
    EXPECT_EQ(_wins, 0);
}

// The scene is loaded anew in mid-fight, with the blood mask showing. The static attack flag must
// not survive that, and the story must not come up again.
TEST_F(TowerExtras, LeavingTheGirlsFightCountsAsHavingSeenIt) {
    StartGirlsFight(1);
    CutSceneController::BloodMaskBossGirl(true);
    EXPECT_TRUE(World::Scene().At("blood-mask").IsActive());
    World::LoadScene("HeroTowerMode");
    RunFrames(2);
    EXPECT_FALSE(CutSceneController::isAttackLevelCutScene);
    EXPECT_TRUE(MainModel::IsCutSceneBossGirl());
}

TEST_F(TowerExtras, AGirlsStoryWithNobodyToFightIsPassedOverForTheLevel) {
    constexpr char kBoard[] = "levels/level-config/level-cut-scene-girl.json";
    // The shipped path is noted before the redirect, since the redirect outlasts the scene. It is
    // put back once the scene has read the faulty board and before the temporary folder goes out
    // of scope.
    const std::string shipped = Assets::PathOf(kBoard);
    const TempFolder folder;
    Assets::Redirect(kBoard, folder.Write("girl.json", R"({"castles": [{"floors": [{}]}]})"));
    MainModel::useCutSceneBossGirl = MainModel::isPlayLevelBossGirl = true;
    MainModel::levelTH = MainModel::levelPlaying = 18;
    World::LoadScene("HeroTowerMode");
    RunFrames(2);
    Assets::Redirect(kBoard, shipped);
    ExpectErrors(
        {"level-cut-scene-girl.json: castles: there is no occupant for the hero to fight"});
    // The scene is looked for first, because Hero() makes sense only once a board is there.
    RunUntil([] { return World::Find<THGamePlayScene>() && !Hero().LockInput(); });
    EXPECT_THAT(Reach::Texts(), testing::Contains(testing::StartsWith("Level 18 - ")));
    EXPECT_TRUE(MainModel::IsCutSceneBossGirl());
}

TEST_F(TowerExtras, TheBossGirlStaysOutOfSightUntilTheViewGoesToHer) {
    MainModel::useCutSceneBossGirl = true;
    // The shapes run from 4:3 through 16:9 to about 2.37:1. A wider view reaches further to the
    // side, so the widest is the hardest to hide her from.
    for (const Vec2& screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2560, 1080}}) {
        SCOPED_TRACE(screen.x);
        Screen::SetSize(screen);
        MainModel::levelTH = MainModel::levelPlaying = 17;
        World::LoadScene("HeroTowerMode");
        RunFrames(2);
        // Looked up and measured anew at each call, since both her figure and her place can change
        // between frames.
        const auto shown = [] {
            ObjectBossGirl& girl = *World::Find<ObjectBossGirl>();
            return girl.Self().ToWorld().Bounds(girl.Figure().Bounds());
        };
        for (int frame = 0; frame < 30; ++frame, RunFrames())
            ASSERT_GT(shown().min.x, Camera::View().max.x) << frame;
        RunUntil([&] {
            const Rect girl = shown();
            return Camera::View().Contains(girl.min) && Camera::View().Contains(girl.max);
        });
    }
}

// Each path begins with the starting power, followed by the floor and the power after each move.
// In the first case 10 cannot beat the enemy's 10, so floor 1 doubles it to 20; then floor 0 gives
// 20 + 10 = 30 and 30 / 4 = 7. The archer of 99 neither stops the hero nor adds to his power.
TEST_F(TowerExtras, TheSolverTakesTheLowestFloorThatItSurvives) {
    using Path = std::vector<PathStep>;
    struct Case {
        const char* floors;
        std::optional<Path> path;
    };
    const Case cases[] = {
        {R"([{"slot2": {"type": "enemy-1", "point": 10}, "slot3": {"type": "object-boom", "point": 4}},
             {"slot3": {"type": "object-food", "point": 2}}])",
         Path{{0, 10}, {1, 20}, {0, 30}, {0, 7}}},
        {R"([{"slot2": {"type": "archer-1", "point": 99}, "slot3": {"type": "weapon", "point": 1}}])",
         Path{{0, 10}, {0, 10}, {0, 11}}},
        {R"([{"slot3": {"type": "object-boom", "point": 0}}])", std::nullopt},
        // A gap counts as a place, but offers no move.
        {R"([{"slot1": {"type": "ally"}, "slot3": {"type": "ally"}}])", std::nullopt},
    };
    Start(3);
    THGamePlayScene& scene = *World::Find<THGamePlayScene>();
    for (const Case& each : cases) {
        const Json file = Json::Parse(each.floors);
        CastleModeConfig level;
        level.player.point = 10;
        Read(Source{file}, level.castles.emplace_back().floors);
        // The answer is left in pathToWin. The cases without a path come after two that have one,
        // so an old path must not remain.
        scene.FindPathToWin(level);
        EXPECT_EQ(scene.pathToWin, each.path) << each.floors;
    }
}

TEST_F(TowerExtras, AChosenWeaponAddsItsPower) {
    StartCastle(5, R"([{"slot3": {"type": "enemy-1", "point": 1}}])");
    // Only the 30 goes into the power, 5 + 30 = 35.
    GameController::onUpgradeChooseYourWeapon.Raise(30, 7);
    RunSeconds(1);
    EXPECT_EQ(ShownPower(), "35");
}

TEST_F(TowerExtras, AChallengeIsSummedUpByHowThePlayerFared) {
    CastleModeConfig level;
    level.levelType = "superhard";
    level.castles.resize(3);
    MainModel::levelTH = 9;
    MainModel::levelsChallengePassed = {"1"};
    MainModel::levelsChallengePaid = {"1", "2", "9"};
    using enum ChallengeState;
    // Level 1 is paid and passed, 2 is paid but not passed, 3 is neither. Level 9 is paid as well,
    // but as the current level it is still Lock.
    for (const auto& [number, state] : {std::pair{1, Pass}, {2, Fail}, {3, Skipped}, {9, Lock}})
        EXPECT_EQ(ChallengeInfo(number, level).state, state) << number;
    EXPECT_EQ(ChallengeInfo(1, level).nTowers, 3);
    level.levelType = "boss";
    // The level still has three castles; a boss challenge just doesn't count them.
    EXPECT_EQ(ChallengeInfo(1, level).nTowers, 0);
    level.levelType = "hard";
    EXPECT_EQ(ChallengeInfo(1, level).title, "");
    ExpectErrors({"Level type is not valid"});

    const SkinConfig catalogue{{{.rescue = 12}}};
    EXPECT_EQ(RescueSkinInfo(catalogue.skins.front()).levelUnlock, 12);
}

TEST_F(TowerExtras, OnlyAnUnpaidRequirementOfASpecialLevelAsksToBeMet) {
    std::vector<PopupType> asked;
    const Subscription asking = GameController::openPopupEvent.Subscribe(
        [&](PopupType type, const PopupData&) { asked.push_back(type); });
    for (const int level : {3, 4, 15, 23}) {
        Start(level);
        RequireCondition& require = MainModel::levelConfig.levels.at(level).require;
        Requirement::RequireAds(require);
        Requirement::RequireDiamond(require, 2);
        Requirement::RequireGold(require, 50);
        // The last call wins: asking for gold wipes the ads and diamond requirements set before
        // it.
        EXPECT_THAT(require, testing::FieldsAre(false, 50, 0));
        GameController::onShowRequireToPlay.Raise();
        Requirement::Free(require);
        GameController::onShowRequireToPlay.Raise();
    }
    using enum PopupType;
    // Eight raises give three popups and one error. The four after Free must stay silent, and one
    // of the four levels has no popup of its own.
    EXPECT_THAT(asked, testing::ElementsAre(LevelBonus, LevelChallenge, LevelChallenge));
    ExpectErrors({"PopupType is not set"});
}

} // namespace
} // namespace vex
