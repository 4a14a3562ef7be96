/*
 * Plays the battle scene as a player would meet it, from loading and the opening tap to the end of
 * the fight and the next visit. A test writes level, camp and flags into MainModel, opens the
 * scene, which builds both armies from them, then acts through the scene's handlers and reads the
 * outcome from the field, the labels and the model. Because the model outlives a scene, opening
 * another one shows what is remembered and what starts anew.
 */
#include "engine/animation/Rig.h"
#include "engine/audio/Audio.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Group.h"
#include "engine/render/Label.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "game/battle/GamePlayScene.h"
#include "game/battle/formation/Formation.h"
#include "game/battle/hud/TimeScaleChangeIngame.h"
#include "game/battle/rules/ArmyRecords.h"
#include "game/common/TripleKey.h"
#include "game/hubs/GameController.h"
#include "support/BattleTest.h"
#include "support/EventRecorder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace vex {
namespace {

class BattleSceneTest : public BattleTest {
protected:
    // The model has to be filled before the scene opens, since the armies are built during
    // loading. Opening again with other values replaces the running battle, so references taken
    // from the old scene must not be used afterwards.
    static void Open(int level, const Army& camp) {
        MainModel::level = level;
        MainModel::campData = Grid(camp);
        MainModel::isFirstTimeShowSkill = false;
        OpenBattleScene();
    }

    static GamePlayScene& Scene() { return *World::Find<GamePlayScene>(); }
    static Node& Part(const char* name) { return World::Scene().At(name); }
    static TimeScaleChangeIngame& Speed() { return Part("speed").Require<TimeScaleChangeIngame>(); }
    static Formation& Enemy() { return *Field().botFormation; }

    // Returns null when no enemy carries a key, so callers must check before they use the result.
    static Unit* KeyCarrier() {
        const auto found = std::ranges::find_if(Field().BotUnits(), &Unit::IsHaveKey);
        return found == Field().BotUnits().end() ? nullptr : found->Get();
    }
};

TEST_F(BattleSceneTest, TheTapCountsOnlyAfterTheFirstFrames) {
    // Loading the scene directly leaves the frame count to the test: the tap after 5 frames is
    // ignored, the one after 15 starts the battle and plays the shout once.
    World::LoadScene("InGame");
    RunFrames(5);
    Scene().TapToStartOnClick();
    EXPECT_EQ(Audio::TimesPlayed("battle_shout"), 0);
    RunFrames(10);
    Scene().TapToStartOnClick();
    EXPECT_EQ(Audio::TimesPlayed("battle_shout"), 1);
}

TEST_F(BattleSceneTest, BothArmiesStandUnderTheCoverBeforeTheLevelIsSaved) {
    const auto armies = [] {
        return fmt::format("{} blue, {} red", Count(Field().PlayerUnits()),
                           Count(Field().BotUnits()));
    };
    // The first level is reported by the battle itself, and a generated one is recorded.
    struct Case {
        int level;
        std::vector<std::string> seen;
        std::string shown;
    };
    for (const Case& given :
         {Case{0,
               {"LEVEL_START_0", "LEVEL_START", "level_start", "saved with 4 blue, 2 red"},
               "4 blue, 2 red, 2"},
          Case{40, {"saved with 4 blue, 32 red, recorded"}, "4 blue, 32 red, 32"}}) {
        MainModel::level = given.level;
        MainModel::campData = Grid({{13, "SwordMan-7"}});
        // Without a record the generated level has to build its army and record it during this
        // very load.
        MainModel::autoGenListNew = {};
        EventRecorder events;
        std::vector<std::string> seen;
        // Takes the events gathered so far and appends them to the list. It runs both at a flush
        // and after every frame, so events sent before a save are listed before its entry and the
        // final list shows the true order.
        const auto takeEvents = [&] { std::ranges::move(events.TakeNames(), back_inserter(seen)); };
        // The text is made at the moment of the flush, so it proves that both armies already stood
        // on the field and whether the record was in the model when it was saved.
        Store::WatchFlushes([&] {
            takeEvents();
            const bool recorded =
                FindRecordedArmy(MainModel::autoGenListNew, given.level).has_value();
            seen.push_back(fmt::format("saved with {}{}", armies(), recorded ? ", recorded" : ""));
        });
        std::vector<std::string> shown;
        World::LoadScene("InGame");
        for (int frame = 0; frame < 12; ++frame) {
            RunFrames();
            takeEvents();
            // The iris opens from nothing: while it is a few units wide, nothing shows.
            const Node& iris = Part("transition/iris");
            if (!iris.IsActive() || iris.Size().x > 50)
                shown.push_back(armies() + ", " + Part("red-count").Require<Label>().text);
        }
        // The callback refers to locals of this loop pass and must be removed before they go out
        // of scope.
        Store::WatchFlushes(nullptr);
        EXPECT_EQ(seen, given.seen) << given.level;
        EXPECT_THAT(shown, testing::Each(given.shown)) << given.level;
    }
}

TEST_F(BattleSceneTest, ArmiesStandInTheirRowsFacingEachOther) {
    // A record of eight empty slots with one Archer-2 in slot 5 fixes the enemy, so nothing random
    // enters the positions. Level 12 is read from autoGenListNew, while the records for level 5
    // further down are put into autoGenList.
    MainModel::autoGenListNew = {{12, CountList(8, {"Null", 1})}};
    MainModel::autoGenListNew[0].second[5] = {"Archer", 2};
    Open(12, {{13, "SwordMan-7"}});

    ASSERT_EQ(Field().TotalPlayerUnits(), 4);
    ASSERT_EQ(Field().TotalBotUnits(), 2);
    const Unit& own = *Field().PlayerUnits()[0];
    const Unit& foe = *Field().BotUnits()[0];
    // Slot 13 of the player and slot 5 of the enemy both lie in row 2, so the two must stand at
    // nearly the same height, on opposite sides of x = 0.
    EXPECT_EQ(std::pair(own.Row(), own.Facing()), std::pair(2, 1.0f));
    EXPECT_EQ(std::pair(foe.Row(), foe.Facing()), std::pair(2, -1.0f));
    EXPECT_LT(own.Position().x, 0);
    EXPECT_GT(foe.Position().x, 0);
    EXPECT_NEAR(own.Position().y, foe.Position().y, 0.9f);
    EXPECT_EQ(Part("blue-count").Require<Label>().text, "4");
}

TEST_F(BattleSceneTest, RetriesBoostTheArmyAndTheSuperRetryDoublesTheGold) {
    struct Case {
        bool retry, super, god;
        int percentage, nXGold;
    };
    const int health = Troop("IronTitan-10")->health;
    // The percentage is applied before the division by 100: 72,000 * 30,160 is 2,171,520,000, just
    // above the largest 32-bit int, 2,147,483,647. The troop must be this strong for the case to
    // prove that the sum is done in 64 bits.
    ASSERT_GT(health, 72'000) << "too low to overflow under the god retry";
    // A plain retry adds 30 percent, a super retry brings the total to 160, and the god retry adds
    // another 30,000 on top of that. The gold is doubled whenever the super flag is set.
    for (const Case& given : {Case{false, false, false, 100, 1}, Case{true, false, false, 130, 1},
                              Case{true, true, false, 160, 2}, Case{false, true, true, 30160, 2}}) {
        MainModel::isRetry = given.retry;
        MainModel::isSuperRetry = given.super;
        MainModel::isSuperGodRetry = given.god;
        Open(1, {{0, "IronTitan-10"}});
        EXPECT_EQ(Field().PlayerUnits()[0]->GetHealth(),
                  std::int64_t{health} * given.percentage / 100);
        EXPECT_EQ(Enemy().nXGold, given.nXGold);
        EXPECT_EQ(Part("super-retry-buff").IsActive(), given.super);
    }
}

TEST_F(BattleSceneTest, TheGodRetryReloadsTheLevelWithAnArmyThatCannotLose) {
    Open(9, {{0, "SwordMan-1"}});
    // The handle turns empty once the old scene is destroyed, which is how the test knows that the
    // reload has happened. A plain reference would dangle here.
    const Handle<GamePlayScene> before = &Scene();
    Scene().OnSuperGodStart();
    ASSERT_TRUE(RunUntil([&] { return !before; }));
    RunSeconds(1);
    // 301 is the troop's own damage plus 300 times as much, the 30,000 percent of the god retry.
    EXPECT_EQ(Field().PlayerUnits()[0]->Damage(), Troop("SwordMan-1")->damage * 301);
    Scene().TapToStartOnClick();
    Speed().OnClickSpeedX2();
    EXPECT_EQ(FightToTheEnd(), Team::Player);
}

TEST_F(BattleSceneTest, AnAddedTroopOfAnyLevelTakesTheFirstEmptySlotAndJoinsTheField) {
    Open(1, {{0, "Orc-1"}});
    for (const char* name : {"Boomer-4", "Viking-3", "IronTitan-3", "Archer-9"})
        Field().playerFormation->AddUnit(Troop(name));
    // Slot 0 is taken by the Orc, so the four newcomers fill slots 1 to 4 in the order of the
    // calls, and the third of them is in slot 3.
    EXPECT_EQ(Field().PlayerUnitGroupInfo().at(3), Troop("IronTitan-3"));
    // Units per troop in slot order: one Orc, two Boomers, two Vikings, one Titan and four
    // Archers. A troop is a group, so slots and units must not be confused.
    EXPECT_EQ(Field().TotalPlayerUnits(), 1 + 2 + 2 + 1 + 4);
    EXPECT_EQ(Field().PlayerUnits().back()->GetHealth(), Troop("Archer-9")->health);
}

TEST_F(BattleSceneTest, ALevelBringsTheSameArmyAgainAfterARestartWithAnotherCamp) {
    for (const int level : {5, 10, 11, 25}) {
        Open(level, {{0, "SwordMan-4"}, {1, "Archer-4"}, {5, "SwordMan-5"}});
        // A restart makes the catalogue again, so the troops are compared by name.
        const CountList army = AsRecord(Enemy().Troops());
        EXPECT_GT(Field().TotalBotUnits(), 0);
        Restart();
        // The second camp differs strongly from the first, so an army worked out again from the
        // camp would not be expected to match. The equality shows that it comes from what was kept
        // over the restart.
        Open(level, {{0, "Orc-1"}});
        EXPECT_EQ(AsRecord(Enemy().Troops()), army) << "level " << level;
    }
}

TEST_F(BattleSceneTest, AShortRecordRepeatsItsLastTroopAndABrokenOneIsReplaced) {
    // The record ends after slot 1. Slot 0 stays empty and the Orc-2 is repeated until five groups
    // of level 2 stand there, hence lv2-5.
    MainModel::autoGenList = {{5, {{"Null", 1}, {"Orc", 2}}}};
    Open(5, {{0, "Archer-4"}});
    EXPECT_EQ(Enemy().Stats().StatsLevel(), "lv2-5");

    MainModel::autoGenList = {{5, {{"Dragon", 1}}}};
    Open(5, {{0, "Archer-4"}});
    // Still one record means that the broken one was overwritten and not joined by a second for
    // the same level. The check also guards the index below.
    ASSERT_EQ(MainModel::autoGenList.size(), 1u);
    EXPECT_EQ(MainModel::autoGenList[0].second[0].first, "Archer") << "it mirrors the camp";
}

TEST_F(BattleSceneTest, RemoteLevelDataTakesThePlaceOfTheShipped) {
    AllLevelData data;
    data.difficulty = "VeryHard";
    data.dps = 100;
    data.gold = 77;
    data.nxGold = 3;
    data.specialUnit = "Ninja";
    // The list holds a single entry, and level 14 is expected to use it.
    MainModel::remoteConfigValue.allLevelDataConfig.data = {data};
    Open(14, {{0, "SwordMan-9"}});
    EXPECT_EQ(std::pair(Enemy().gold, Enemy().nXGold), std::pair(77, 3));
    EXPECT_TRUE(Enemy().Stats().TroopStats().contains(UnitClass::Ninja));
    EXPECT_GT(Enemy().GetCurrentPower(), Field().playerFormation->GetCurrentPower());
}

TEST_F(BattleSceneTest, ABattleWithAnEmptySideEndsAtTheTap) {
    int ends = 0;
    const Subscription counting = GameController::onEndBattle.Subscribe([&] { ++ends; });
    Open(6, {});
    Scene().TapToStartOnClick();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Field().Winner(), Team::Bot);

    // With so small a reference power the generator can afford no troop, so this time the enemy's
    // side is empty and the player wins. The counter runs on from the first battle, hence 2.
    MainModel::oldPlayerPower = 0.01f;
    Open(12, {{0, "SwordMan-1"}});
    Scene().TapToStartOnClick();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(Field().Winner(), Team::Player);
}

TEST_F(BattleSceneTest, AKeyCountsAsItDropsFliesToTheBarAndIsNotFoundTwice) {
    MainModel::keyCount = 1;
    Open(3, {{0, "SwordMan-1"}});
    ASSERT_TRUE(KeyCarrier());
    // Far more damage than the carrier has health, so the key drops in this call. The model counts
    // it at once, while the bar still shows the old number until the key has flown there about a
    // second later. A player who leaves in between therefore loses no key in the model.
    KeyCarrier()->GetDamage(1'000'000);
    EXPECT_EQ(MainModel::keyCount, 2);
    EXPECT_EQ(Part("key-bar").Require<TripleKey>().KeyCount(), 1);
    RunSeconds(1.05f);
    EXPECT_EQ(Part("key-bar").Require<TripleKey>().KeyCount(), 2);
    EXPECT_GT(Part("key-bar").Require<Group>().alpha, 0.9f);

    // The model is left as it is, so this is the same level with the key already found.
    OpenBattleScene();
    EXPECT_FALSE(KeyCarrier());
}

TEST_F(BattleSceneTest, OnlyDoubleSpeedIsLockedAndRemembered) {
    Open(4, {{0, "SwordMan-1"}});
    // On level 4 the double speed is still locked and the click does nothing, while the fourfold
    // speed works. It is gone on the next level, because only the double speed is remembered.
    Speed().OnClickSpeedX2();
    EXPECT_EQ(Time::Scale(), 1);
    Speed().OnClickSpeedX4();
    EXPECT_EQ(Time::Scale(), 4);

    Open(5, {{0, "SwordMan-1"}});
    EXPECT_EQ(Time::Scale(), 1);
    Speed().OnClickSpeedX2();
    Speed().OnClickSpeedX4();
    GameController::FreezeBattle();
    EXPECT_FALSE(Part("speed").IsActive());
    GameController::UnFreezeBattle();
    // After the freeze the time returns to the remembered 2, although the fourfold speed was
    // clicked last. One more click on the double speed turns it off, in the model too.
    EXPECT_EQ(Time::Scale(), 2);
    Speed().OnClickSpeedX2();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(MainModel::isEnableSpeedMode);
}

TEST_F(BattleSceneTest, TheSpeedTutorialNeverLeavesTheTimeStopped) {
    for (const auto interrupt : {GameController::EndBattle, GameController::FreezeBattle}) {
        Open(5, {{0, "IronGuard-5"}});
        Scene().TapToStartOnClick();
        // The tutorial stops the time soon after the tap. It has to do so in the second pass as
        // well, so an interrupted tutorial must not count as seen.
        ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; }, 3.1f));
        interrupt();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Part("speed-tutorial").ActiveSelf());
    }
}

TEST_F(BattleSceneTest, TheWinterLineDressesSomeEnemyClassesButNotAll) {
    std::set<int> dressedCounts;
    for (int seed = 0; seed < 12; ++seed) {
        Random::Seed(seed);
        ResetField();
        Enemy().LoadUnits(Grid({{0, "Orc-1"}, {1, "Archer-1"}, {2, "Ninja-1"}}));
        Enemy().SetRandomSkinBot();
        int dressed = 0;
        for (const Rig* rig : Enemy().Self().GetAllInChildren<Rig>())
            dressed += rig->Data().Name().ends_with("-jinglet");
        dressedCounts.insert(dressed);
    }
    // A sorted set equal to 1 and 2 proves both halves: over the 12 seeds neither none nor all
    // three were dressed, and both allowed counts did occur.
    EXPECT_THAT(dressedCounts, testing::ElementsAre(1, 2));
}

TEST_F(BattleSceneTest, AGridTurnsIntoTextAndBack) {
    // The round trip cleans the text: Orge is read as Orc, Null and the unknown Dragon become
    // empty slots, and the short list is filled up to 15 entries, which makes 14 commas.
    Enemy().currentFormation = "SwordMan-3,,Orge-2,Null,Dragon-4";
    Enemy().SetSimulationCamp();
    Enemy().GetSimulationCamp();
    EXPECT_EQ(Enemy().currentFormation, "SwordMan-3,,Orc-2,,,,,,,,,,,,");
}

} // namespace
} // namespace vex
