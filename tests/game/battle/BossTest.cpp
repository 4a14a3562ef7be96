/*
 * Checks the boss fights, first the bare rules for stages and the attack cycle, then whole fights
 * in the real scene and in the simulator. Boss health and stage are saved between attempts, so
 * many tests open the scene twice and compare what carries over. Damage is mostly dealt directly
 * to the boss, to reach an exact share of his health. For his attacks, a test starts the battle,
 * waits for the sound that marks the blow, and measures time from there.
 */
#include "engine/animation/Rig.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "engine/ui/Input.h"
#include "game/battle/boss/BossChest.h"
#include "game/battle/boss/BossCycle.h"
#include "game/battle/boss/BossFormation.h"
#include "game/battle/boss/BossStage.h"
#include "game/battle/boss/BossStrike.h"
#include "game/battle/simulator/Simulator.h"
#include "game/battle/unit/UnitView.h"
#include "support/BattleTest.h"

#include <set>

namespace vex {
namespace {

TEST(BossRulesTest, AStageBeginsJustBelowItsMark) {
    struct Case {
        int health, saved, reported;
    };
    // The marks lie at 80, 60 and 30 percent, and a stage begins only below its mark: 8000 of
    // 10000 still saves 1, and 7999 saves 2. A health exactly on a mark reports 4, like a full or
    // an empty one. At 0 the saved stage returns to 1, so the next fight starts from the
    // beginning.
    for (const auto [health, saved, reported] : {Case{10000, 1, 4},
                                                 {8000, 1, 4},
                                                 {7999, 2, 1},
                                                 {6000, 2, 4},
                                                 {5999, 3, 2},
                                                 {3000, 3, 4},
                                                 {2999, 4, 3},
                                                 {1, 4, 3},
                                                 {0, 1, 4}}) {
        const float fraction = static_cast<float>(health) / 10000.0f;
        EXPECT_EQ(BossStage::ToSave(fraction), saved) << health;
        EXPECT_EQ(BossStage::ToReport(fraction), reported) << health;
    }
}

TEST(BossRulesTest, PowerModeTurnsTheNextStrongAttackAndEveryTwelfthIntoTheUltimate) {
    // Writes 24 blows as text: a dot for a normal one, S for a strong one, U for the ultimate.
    // From firstInPower on, Empower is called before every blow, as by a boss who stays in power.
    // The blow numbered missed begins but never lands. Counting starts at 1, so 0 means that none
    // is missed, and 99 that power never comes.
    const auto play = [](int firstInPower, int missed) {
        BossCycle cycle;
        std::string blows;
        for (int n = 1; n <= 24; ++n) {
            if (n >= firstInPower)
                cycle.Empower();
            blows += ".SU"[static_cast<int>(cycle.Begin())];
            if (n != missed)
                cycle.Land();
        }
        return blows;
    };
    EXPECT_EQ(play(99, 0), "...S...S...S...S...S...S");
    // Every fourth blow is strong. Power, entered at blow 6, turns blow 8 into the ultimate, and
    // blows 12 and 24 follow as the twelfths. Blows 16 and 20 stay strong although Empower is
    // called again each time, so power is spent once.
    EXPECT_EQ(play(6, 0), "...S...U...U...S...S...U");
    // The ultimate at blow 4 does not land, so the power is not used up and blow 8 is an ultimate
    // again.
    EXPECT_EQ(play(1, 4), "...U...U...U...S...S...U");
}

class BossTest : public BattleTest {
protected:
    static constexpr int kThor = 0;
    static constexpr int kPaladin = 1;

    // Mode and simulator level are static and would otherwise carry over into the tests that run
    // next.
    ~BossTest() override {
        GamePlaySceneShared::gameMode = Simulator::gameMode = GameMode::Normal;
        Simulator::level = 0;
    }

    /// The real scene, with a boss that has so many percent of its health saved.
    static void Open(int bossLevel, int percent = 0, const Army& camp = {}) {
        GamePlaySceneShared::gameMode = GameMode::Boss;
        MainModel::level = 16;
        MainModel::bossLevel = bossLevel;
        MainModel::campData = Grid(camp);
        MainModel::isFirstTimeShowSkill = false;
        Store::SetInt("tutorial-x2-speed", 1);
        OpenBattleScene();
        // Zero means that the saved health is left alone, so a second Open continues the fight
        // that the test began, and does not mean a dead boss.
        if (percent == 0)
            return;
        // The boss's name and full health can be asked only once the scene stands, so it is opened
        // a first time for them and a second time to load the health written here.
        MainModel::bossesHP[Lair().BossName()] = Share(percent);
        OpenBattleScene();
    }

    static BossFormation& Lair() { return *Field().bossFormation; }
    static Unit& Boss() { return *Field().BotUnits().front(); }
    // Whole-number percent of the full health, not of what is left, so shares dealt one after the
    // other add up.
    static int Share(int percent) { return Lair().BossMaxHP() * percent / 100; }
    // The player's side lies to the left of the boss, so offsets in front of him have a negative
    // x. The dummy also keeps that side from being empty, which would end the battle at the start.
    static Unit& Dummy(Vec2 fromBoss) {
        return PlaceDummy(Team::Player, Boss().Position() + fromBoss);
    }
    /// A dummy of another row, which the boss does not choose first.
    static Unit& Bystander(Vec2 fromBoss) {
        return PlacePlain(Team::Player, Boss().Position() + fromBoss, {.damage = 0, .row = 0},
                          R"({"speed": 0, "attackRangeMax": 0})");
    }
    template <class T>
    static std::size_t CountOf() {
        return World::Scene().GetAllInChildren<T>().size();
    }
    static bool RunUntilSound(const char* name) {
        return RunUntil([=] { return Audio::TimesPlayed(name) > 0; });
    }
};

TEST_F(BossTest, AHitDropsOneChestAndTheKillAllThatAreOwed) {
    Open(kThor);
    Dummy({-9, 0});
    // Half the health passes the marks at 80 and 60 percent in one hit, yet only one chest falls.
    // The second stays owed.
    Boss().GetDamage(Share(50));
    EXPECT_EQ(CountOf<BossChest>(), 1u);
    EXPECT_EQ(MainModel::bossesStage.Get("Thor"), BossStage::kBronze);

    const int gold = MainModel::totalGold;
    // 50 + 70 percent is more than he has. The kill brings the chests to four, one for each of the
    // three marks and one for the death, while the gold is paid for 100 percent and not for 120.
    Boss().GetDamage(Share(70));
    EXPECT_EQ(CountOf<BossChest>(), 4u);
    RunSeconds(3);
    EXPECT_EQ(MainModel::totalGold - gold, Lair().TotalPrize().gold + 100 * Lair().goldPerPecent);
    EXPECT_EQ(MainModel::unitRewardIngame.back(), std::pair(std::string("Orc"), 3));
    EXPECT_EQ(Lair().TotalPrize().troops.size(), 4u);
    EXPECT_EQ(MainModel::bossesHP.Get("Thor", -1), 0);
    // After the kill the saved health is 0 and the stage is fresh again. The normal level number
    // stays as it was, since a boss fight does not advance it.
    EXPECT_EQ(MainModel::bossesStage.Get("Thor"), BossStage::kFresh);
    EXPECT_EQ(MainModel::level, 16);
    RunSeconds(3.5f);
    EXPECT_EQ(CountOf<BossChest>(), 0u);
}

TEST_F(BossTest, ALostFightPaysWhatIsOwedAndTheNextPaysNothingTwice) {
    Open(kThor);
    Unit& last = Dummy({-9, 0});
    Boss().GetDamage(Share(70));
    last.Die();
    RunSeconds(3);
    // The attempt is booked as a win even though the player's last unit fell. Two troops are paid,
    // for 80 and 60 percent: the boss stands exactly on the 30 percent mark, which is not yet
    // passed.
    EXPECT_EQ(GamePlaySceneShared::battleResult, BattleResult::Win);
    EXPECT_EQ(Lair().TotalPrize().troops.size(), 2u);

    Open(kThor);
    Dummy({-9, 0});
    EXPECT_EQ(Boss().GetHealth(), Share(30));
    // A hit of 0 must not pay again for marks already passed. One more point takes him below 30
    // percent, and only that mark is paid.
    Boss().GetDamage(0);
    EXPECT_EQ(CountOf<BossChest>(), 0u);
    Boss().GetDamage(1);
    EXPECT_EQ(Lair().Stage(), BossStage::kGold);
    EXPECT_EQ(Lair().TotalPrize().troops.size(), 1u);
}

TEST_F(BossTest, ASavedHealthOutOfRangeGivesAWholeBoss) {
    // Both values are written to the save by Open. Neither a negative health nor one above the
    // maximum may reach the boss.
    for (const int percent : {-5, 150}) {
        Open(kPaladin, percent);
        EXPECT_EQ(Boss().GetHealth(), Lair().BossMaxHP()) << percent;
    }
}

TEST_F(BossTest, AnEmptyCampEndsTheAttemptWithNothingWon) {
    Open(kThor);
    const int gold = MainModel::totalGold;
    Start();
    RunSeconds(3);
    EXPECT_EQ(GamePlaySceneShared::battleResult, BattleResult::Win);
    EXPECT_EQ(MainModel::totalGold, gold);
    // The untouched boss is saved with full health, so an attempt without troops costs the player
    // no progress.
    EXPECT_EQ(MainModel::bossesHP.Get("Thor"), Lair().BossMaxHP());
}

TEST_F(BossTest, WoundsEnrageHimAndStunsDoNothing) {
    Open(kPaladin);
    Dummy({-9, 0});
    const int base = Boss().Damage();
    Boss().GetDamage(Share(75));
    // His damage grows by the share of health he has lost: 75 percent gone gives 1 + 0.75 = 7/4 of
    // the base.
    EXPECT_EQ(Boss().Damage(), base * 7 / 4);
    Boss().Stun(5);
    EXPECT_NE(Boss().GetState(), UnitState::Stun);
}

TEST_F(BossTest, HisWoundsShowBelowHalfOfHisFullHealthEvenInAResumedFight) {
    const auto wounded = [] {
        const std::vector<std::string>& skins =
            Boss().Self().Require<UnitView>().Skeleton().Skins();
        return std::ranges::find(skins, "wounded") != skins.end();
    };
    for (const int boss : {kThor, kPaladin}) {
        SCOPED_TRACE(boss);
        Open(boss);
        Dummy({-9, 0});
        // Exactly half is not yet wounded; the next single point is. The resumed fights at 45 and
        // 80 percent show that the half is measured from his full health and that the skin is set
        // on loading, without a hit.
        Boss().GetDamage(Share(50));
        EXPECT_FALSE(wounded());
        Boss().GetDamage(1);
        EXPECT_TRUE(wounded());

        Open(boss, 45);
        EXPECT_TRUE(wounded()) << "less than half is left of him";
        Open(boss, 80);
        EXPECT_FALSE(wounded());
    }
}

TEST_F(BossTest, TheWaveHurtsKnocksBackAndStunsThoseInItsWay) {
    Open(kPaladin);
    Dummy({-2, 0});
    const Unit& behind = Bystander({-4, 0});
    const Unit& aside = Bystander({-4, 2.5f});
    const float x = behind.Position().x;
    Start();
    ASSERT_TRUE(RunUntilSound("paladin-wave"));
    RunSeconds(0.6f);
    // The target at 2 stops neither the wave nor its force: the one at 4 behind it takes 35
    // percent of the boss's damage and is pushed 0.5 further away. The one 2.5 to the side is out
    // of its path.
    EXPECT_EQ(DamageTaken(behind), Boss().Damage() * 35 / 100);
    EXPECT_EQ(behind.GetState(), UnitState::Stun);
    EXPECT_NEAR(behind.Position().x, x - 0.5f, 0.001f);
    EXPECT_EQ(DamageTaken(aside), 0);
}

TEST_F(BossTest, TheWaveHurtsThoseWhoWalkIntoItForTwoSeconds) {
    Open(kPaladin);
    Dummy({-2, 0});
    Start();
    ASSERT_TRUE(RunUntilSound("paladin-wave"));
    // Times count from the sound. The first newcomer enters at 1.7 seconds and is hit by 1.9. The
    // second enters at 2.1, after the two seconds are over, and must stay unhurt.
    RunSeconds(1.7f);
    const Unit& late = Bystander({-4, 0});
    RunSeconds(0.2f);
    EXPECT_EQ(DamageTaken(late), Boss().Damage() * 35 / 100);
    EXPECT_EQ(late.GetState(), UnitState::Stun);
    RunSeconds(0.2f);
    const Unit& later = Bystander({-4, 0.6f});
    RunSeconds(0.2f);
    EXPECT_EQ(DamageTaken(later), 0);
}

TEST_F(BossTest, ThorsLastAttackIsNoNormalOne) {
    // The two bosses share the first attack animation, but attack_3 may appear only for the
    // Paladin.
    for (const auto& [boss, drawsLast] : {std::pair(kThor, false), {kPaladin, true}}) {
        Open(boss);
        Dummy({-2, 0});
        Start();
        const Rig& rig = Boss().Self().Require<UnitView>().Skeleton();
        std::set<std::string> played;
        // Watches every frame of the 20 seconds.
        EXPECT_FALSE(RunUntilOrTimeUp(
            [&] {
                played.insert(rig.Current().Name());
                return false;
            },
            20));
        EXPECT_TRUE(played.contains("attack_1")) << boss;
        EXPECT_EQ(played.contains("attack_3"), drawsLast) << boss;
    }
}

TEST_F(BossTest, AResumedBossStartsInPowerAndHisExplosionWarnsFirst) {
    Open(kPaladin, 50);
    Dummy({-2, 0});
    const Unit& behind = Bystander({-4, 0});
    Start();
    ASSERT_TRUE(RunUntilSound("paladin-charge"));
    // Half his health is gone, so his first strong blow is already the ultimate. The charge sounds
    // in place of the wave, which must not have been heard before.
    EXPECT_EQ(Audio::TimesPlayed("paladin-wave"), 0);
    // The charge is a warning: 0.9 seconds after it nobody is hurt, and by 2.4 seconds the
    // explosion has dealt 20 percent of his damage and its strike object has been removed.
    RunSeconds(0.9f);
    EXPECT_EQ(DamageTaken(behind), 0);
    RunSeconds(1.5f);
    EXPECT_EQ(DamageTaken(behind), Boss().Damage() * 20 / 100);
    EXPECT_EQ(CountOf<BossStrike>(), 0u);
}

TEST_F(BossTest, DeathInMidThrowRemovesTheHammerAndThenTheCorpse) {
    Open(kThor);
    Dummy({-2, 0});
    Start();
    ASSERT_TRUE(RunUntilSound("thor-throw"));
    RunSeconds(0.3f);
    ASSERT_EQ(CountOf<BossStrike>(), 1u);
    // The unit is destroyed later in this test, so it is held by a handle, which then reads as
    // empty.
    const Handle<Unit> thor = &Boss();
    thor->GetDamage(Share(100));
    RunFrames();
    // The hammer must go with its thrower at once. The corpse stays a little longer, and the sound
    // of the returning hammer must never play.
    EXPECT_EQ(CountOf<BossStrike>(), 0u);
    RunSeconds(1.3f);
    EXPECT_FALSE(thor);
    EXPECT_EQ(Audio::TimesPlayed("thor-return"), 0);
}

TEST_F(BossTest, ThunderPassesOverThoseWhoAreGoneAndThorFightsOn) {
    Open(kThor, 50);
    const Unit& target = Dummy({-2, 0});
    const UnitList doomed{&Bystander({-8, 0}), &Bystander({-8, 2}), &Bystander({-8, -2})};
    Start();
    ASSERT_TRUE(RunUntilSound("thor-thunder"));
    const int before = DamageTaken(target);
    // The three are removed after the thunder has begun, so its later strikes have to cope with
    // targets that no longer exist.
    for (Unit* unit : doomed) {
        unit->Die();
        unit->Remove();
    }
    RunSeconds(5);
    // More than one further blow within five seconds shows that the attack came to an end and that
    // he went on fighting.
    EXPECT_GT(DamageTaken(target), before + Boss().Damage());
}

TEST_F(BossTest, TheSimulatorDropsEveryChestAtOnceAndLeavesTheSaveAlone) {
    MainModel::bossesHP["Paladin"] = 7;
    MainModel::SaveGame();
    Simulator::gameMode = GameMode::Boss;
    Simulator::level = 9;
    World::LoadScene("Simulator");
    RunFrames(3);
    ASSERT_EQ(Boss().GetUnitClass(), UnitClass::Paladin);
    Boss().GetDamage(Share(75));
    // At 25 percent all three marks are passed. Here one hit drops all three chests, where the
    // real battle drops one for each hit.
    EXPECT_EQ(CountOf<BossChest>(), 3u);
    // The 7 saved beforehand is still there, and no stage was written, so trying out a boss leaves
    // the player's progress alone.
    EXPECT_EQ(MainModel::bossesHP.Get("Paladin"), 7);
    EXPECT_FALSE(MainModel::bossesStage.Contains("Paladin"));
}

TEST_F(BossTest, TheSimulatorsKeysChangeTheSpeedWhileHeld) {
    World::LoadScene("Simulator");
    RunFrames(3);
    // Holds a key for a number of frames, then lets one more frame pass so that the release is
    // noticed before the scale is read.
    const auto hold = [](const char* key, int frames) {
        Input::Key(key, true);
        RunFrames(frames);
        Input::Key(key, false);
        RunFrames();
        return Time::Scale();
    };
    // Five frames add 0.1 each to the scale of 1. Thirty frames the other way would reach -1.5, so
    // the 0 shows the lower bound. The last key returns to 1 at once.
    EXPECT_NEAR(hold(".", 5), 1.5f, 0.001f);
    EXPECT_EQ(hold(",", 30), 0);
    EXPECT_EQ(hold("/", 1), 1);
}

using SlowBossTest = BossTest;

TEST_F(SlowBossTest, APlainArmyNeedsSeveralAttempts) {
    const Army camp{{0, "SwordMan-5"},  {1, "Pikeman-4"}, {2, "Archer-4"},
                    {5, "IronGuard-5"}, {6, "Gandalf-4"}, {7, "Archer-5"},
                    {10, "Orc-4"},      {11, "Ninja-4"},  {12, "Boomer-4"}};
    MainModel::heroData = HeroClass::Evan;
    for (const int bossLevel : {kThor, kPaladin}) {
        int attempts = 0;
        do {
            // With percent 0 the boss keeps the wounds of the last attempt, so the damage adds up
            // over the loop while the camp starts anew.
            Open(bossLevel, 0, camp);
            Start();
            ASSERT_TRUE(FightToTheEnd());
            RunSeconds(2);
        } while (++attempts < 10 && Field().Winner() == Team::Bot);
        EXPECT_TRUE(attempts >= 3 && attempts <= 8) << Lair().BossName() << ": " << attempts;
    }
}

} // namespace
} // namespace vex
