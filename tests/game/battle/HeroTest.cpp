/*
 * Checks the heroes' stats, attacks and skills in small staged fights, then lets each hero fight
 * whole battles under random disturbance. PlaceHero writes fixed numbers into the shared hero
 * config and then calls Enlist, which clears the field and creates the hero, so other units have
 * to be placed after it. Start begins the fight, Cast or GameController fires the skill, and the
 * tests advance game time themselves before they read the damage taken. Most expected values are
 * multiples of the 250 damage that PlaceHero sets, or of 375 for a skill that uses the ratio of
 * 1.5.
 */
#include "engine/animation/Rig.h"
#include "engine/audio/Audio.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "game/battle/boss/BossFormation.h"
#include "game/battle/heroes/KasimClone.h"
#include "game/battle/projectiles/Projectile.h"
#include "game/hubs/GameController.h"
#include "support/TroopTest.h"

#include <fmt/core.h>

namespace vex {
namespace {

using enum HeroClass;
using enum Team;
using testing::ElementsAre;

constexpr std::array kHeroes{Evan, Blaze, Leo, Kris, Kasim, Luna, Everlin, Plague};

class HeroTest : public TroopTest {
protected:
    // Gives the shared entry itself, so a change outlives ResetField and applies to heroes
    // enlisted later in the test. The hero must be in the config, since the result of the search
    // is used unchecked.
    static HeroConfig& Config(HeroClass hero) {
        return *std::ranges::find(MainModel::heroConfig.heroConfigs, hero, &HeroConfig::heroClass);
    }

    /// On a new field, with the shipped numbers.
    static Hero& Enlist(HeroClass hero, Vec2 at = {}) {
        ResetField();
        return Hero::Enlist(hero, at, World::Scene().AddChild("hero-position"));
    }

    /// With 250 damage and a skill ratio of 1.5.
    static Hero& PlaceHero(HeroClass hero) {
        Config(hero).baseStat = {.health = kHealth, .damage = 250};
        Config(hero).skillDamageRatio = 1.5f;
        return Enlist(hero);
    }

    /// Fires the skill, and holds the hero back from the moment that it has taken effect.
    static void Cast(Hero& hero) {
        // A time scale of 0 stops the hero's animation afterwards, so that his ordinary attacks do
        // not add to the damage of the skill.
        GameController::UseSkillHero();
        ASSERT_TRUE(RunUntil([&] { return !hero.IsUsingSkill(); }));
        Figure(hero).timeScale = 0;
    }

    // Measures game time. If the condition never comes true, the test is marked as failed but
    // still gets the time that was spent.
    static float SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        EXPECT_TRUE(RunUntil(condition));
        return static_cast<float>(Time::Now() - start);
    }

    // Searches the scene anew on each call, so clones that have left it are no longer in the list.
    static std::vector<KasimClone*> Clones() {
        return World::Scene().GetAllInChildren<KasimClone>();
    }
};

TEST_F(HeroTest, NumbersComeFromTheUnlockedLevelOrElseFromTheFirst) {
    Config(Evan).baseStat = {.health = 100, .damage = 7};
    Config(Evan).statMultiplier = 1.2f;
    Hero& locked = Enlist(Evan);
    // Retry takes percentages: 7 * 130 / 100 is cut to 9 damage, and health rises to 160 while the
    // base stays at 100. Healing must then not pull the boosted health back down to the base.
    locked.Retry(130, 160);
    EXPECT_THAT((std::array{locked.Damage(), locked.GetHealth(), locked.BaseHealth()}),
                ElementsAre(9, 160, 100));
    locked.GetHealed(10);
    EXPECT_EQ(locked.GetHealth(), 160);

    // Level 3 applies the multiplier twice: 100 * 1.2 * 1.2 = 144. At level 200 the product is far
    // beyond an int, and the health has to stop at the largest one.
    MainModel::heroUnlocked = {{"Evan", 3}};
    EXPECT_EQ(Enlist(Evan).GetHealth(), 144);
    MainModel::heroUnlocked = {{"Evan", 200}};
    Hero& giant = Enlist(Evan);
    giant.Retry(30000, 30000);
    EXPECT_EQ(giant.GetHealth(), std::numeric_limits<int>::max());
}

TEST_F(HeroTest, CloseFightersStrikeTwiceAndSomeEvenInAFreeze) {
    struct Case {
        HeroClass hero;
        float delayAtDoubleSpeed;
        bool hitsWhileFrozen;
    };
    for (const Case& one : {Case{Evan, 0.14f, false},
                            {Kasim, 0.17f, false},
                            {Blaze, 0.3f, true},
                            {Luna, 0.23f, true}}) {
        SCOPED_TRACE(ToString(one.hero));
        PlaceHero(one.hero);
        const Unit* dummy = &PlaceDummy(Bot, {1, 0});
        Start();
        // The freeze comes right after the start, before a blow can land. Blaze and Luna still
        // land their first blow of 250 in it, and the second has to wait for the end of the
        // freeze.
        GameController::FreezeBattle();
        RunSeconds(2);
        EXPECT_EQ(DamageTaken(*dummy), one.hitsWhileFrozen ? 250 : 0);
        GameController::UnFreezeBattle();
        RunSeconds(1);
        EXPECT_EQ(DamageTaken(*dummy), 500);

        // The speed is set before the hero is placed again, so that the new hero starts with it.
        // The old dummy went with the old field, hence the new pointer.
        Config(one.hero).animSpeed = 2;
        PlaceHero(one.hero);
        dummy = &PlaceDummy(Bot, {1, 0});
        Start();
        EXPECT_NEAR(SecondsUntil([&] { return DamageTaken(*dummy) > 0; }), one.delayAtDoubleSpeed,
                    0.03f);
    }
}

TEST_F(HeroTest, ShootersHitAStandingTargetAtEveryDistance) {
    for (const HeroClass shooter : {Everlin, Plague, Kris, Leo}) {
        // The distances run from 0.9 to 5.9 in 11 steps, each at three heights, which makes 33
        // places per shooter.
        for (float x = 0.9f; x < 6; x += 0.5f) {
            for (const float y : {-2.f, 0.f, 1.5f}) {
                Hero& hero = PlaceHero(shooter);
                const Unit& dummy = PlaceDummy(Bot, {x, y});
                Start();
                ASSERT_TRUE(RunUntil([&] { return hero.GetState() == UnitState::Attack; }));
                // Long enough for one shot to leave; exactly 250 then means that it hit, and hit
                // once.
                RunSeconds(0.6f);
                Settle(hero);
                EXPECT_EQ(DamageTaken(dummy), 250) << ToString(shooter) << " at " << x << ", " << y;
            }
        }
    }
}

TEST_F(HeroTest, AShootersAttackEventShootsEvenWhenHisTargetHasFallen) {
    for (const HeroClass heroClass : {Kris, Leo, Plague, Everlin}) {
        SCOPED_TRACE(ToString(heroClass));
        Hero& hero = PlaceHero(heroClass);
        Unit& first = PlaceDummy(Bot, {3, 0});
        const Unit& second = PlaceDummy(Bot, {4, 1});
        Start();
        first.Die();
        // The event is raised by hand, so that the shot falls after the target's death and before
        // the hero can choose another.
        Figure(hero).onEvent.Raise(Figure(hero).Current(), "attack");
        EXPECT_EQ(World::Scene().GetAllInChildren<Projectile>().size(), 1u);
        // The stun outlasts the two seconds that follow, so a wound can come only from the shot
        // already in flight.
        hero.Stun(10);
        RunSeconds(2);
        EXPECT_EQ(DamageTaken(second), heroClass == Everlin ? 0 : 250) << "she keeps her target";
    }
}

TEST_F(HeroTest, EachSkillHurtsTheRightEnemiesAtTheRightTime) {
    struct Case {
        HeroClass hero;
        std::vector<Vec2> enemies;
        std::vector<int> damage;
        /// From the click to the first wound.
        float seconds;
    };
    // Damage is listed in the order in which the enemies are placed. With the ratio a hit is 250 *
    // 1.5 = 375, and Kris's lone enemy takes two of them, 750. Blaze and Everlin hit for the plain
    // 250, and Plague adds 60 to it, which a close neighbour suffers too.
    const std::vector<Case> cases{
        {Evan, {{3, 0}, {3, 1}, {-3, 0}}, {375, 375, 0}, 0.63f + 0.83f},
        {Evan, {{3, 0}}, {375}, 0.63f + 0.83f},
        {Blaze, {{3, 0}, {8, 0.5f}, {3, -2}, {-4, 0}}, {250, 250, 0, 0}, 0.05f + 0.32f},
        {Blaze, {{-3, 0}, {4, 0}}, {250, 0}, 0.05f + 0.52f},
        {Kris, {{3, 0}, {3, -3}}, {375, 375}, 1 + 0.75f},
        {Kris, {{3, 0}}, {750}, 1 + 0.75f},
        {Everlin, {{2, 0}, {9, 1}, {4, -3}, {-3, 0}}, {250, 250, 250, 0}, 0.6f + 0.63f},
        {Plague, {{3, 0}, {3.8f, 0.5f}, {7, 0}}, {250 + 60, 60, 0}, 1.475f + 0.3f},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(fmt::format("{} against {}", ToString(one.hero), one.enemies.size()));
        Hero& hero = PlaceHero(one.hero);
        const Unit& ally = PlaceDummy(Player, {2, 0});
        for (const Vec2& place : one.enemies)
            PlaceDummy(Bot, place);
        const auto wounds = [] {
            std::vector<int> all;
            for (const Unit* enemy : Field().BotUnits())
                all.push_back(DamageTaken(*enemy));
            return all;
        };
        Start();
        RunFrames();
        const double click = Time::Now();
        Cast(hero);
        ASSERT_TRUE(RunUntil([&] { return std::ranges::max(wounds()) > 0; }));
        EXPECT_NEAR(Time::Now() - click, one.seconds, 0.08);
        // Leaves time for later wounds, such as the second hit on a lone enemy, and for wrong ones
        // to show up. The hero is held back by now, so they all stem from the skill.
        RunSeconds(6);
        EXPECT_EQ(wounds(), one.damage);
        EXPECT_EQ(DamageTaken(ally), 0);
    }
}

TEST_F(HeroTest, EvanPicksTheWeakestAndHisSwordOutlivesItsTarget) {
    Hero& evan = PlaceHero(Evan);
    std::vector<Unit*> enemies;
    // All stand 30 away, too far to be struck by hand within this test, so only the sword can
    // wound them.
    for (const int level : {5, 3, 7, 1})
        enemies.push_back(&Place("units/swordman", Bot, {30, 0}, {.level = level}));
    Start();
    Cast(evan);
    // The level 1 enemy falls after the skill has taken effect. The sword must then strike the
    // next weakest, level 3, for 375. The removed enemy is not read again.
    enemies[3]->Die();
    enemies[3]->Remove();
    RunSeconds(1);
    EXPECT_THAT(
        (std::array{DamageTaken(*enemies[0]), DamageTaken(*enemies[1]), DamageTaken(*enemies[2])}),
        ElementsAre(0, 375, 0));
}

TEST_F(HeroTest, LunasImmortalityLastsTwoSecondsThroughStunsAndSkills) {
    Hero& luna = PlaceHero(Luna);
    Unit& ally = PlaceTroop("archer", Player, {-1, 0});
    const Unit& enemy = PlaceDummy(Bot, {30, 0});
    Start();
    GameController::UseSkillHero();
    EXPECT_NEAR(SecondsUntil([&] { return ally.IsImmortal(); }), 1, 0.03f);
    EXPECT_TRUE(luna.IsImmortal());
    EXPECT_FALSE(enemy.IsImmortal());
    // Neither a stun of Luna nor a skill of the ally may shorten or lengthen the two seconds; the
    // wait below ends only when both have lost their immortality.
    luna.Stun(1);
    GameController::DoSkillTeamate("Archer");
    EXPECT_NEAR(SecondsUntil([&] { return !ally.IsImmortal() && !luna.IsImmortal(); }), 2, 0.03f);
}

TEST_F(HeroTest, TheEndOfLunasImmortalityLeavesAGuardHisOwn) {
    PlaceHero(Luna);
    const Unit& guard = PlaceTroop("ironguard", Player, {-1, 0});
    PlaceDummy(Bot, {30, 0});
    Start();
    GameController::UseSkillHero();
    GameController::DoSkillTeamate("IronGuard");
    // Luna's immortality takes one second to come and lasts two, so after four only the guard's
    // own can be left.
    RunSeconds(4);
    EXPECT_TRUE(guard.IsImmortal());
}

TEST_F(HeroTest, KrissCirclesStayArmedForLongerThanLeos) {
    for (const HeroClass caster : {Kris, Leo}) {
        Hero& hero = PlaceHero(caster);
        const Unit& first = PlaceDummy(Bot, {4, 0});
        // Kris's circles wound and Leo's stun, so either sign counts as being caught.
        const auto isAffected = [](const Unit& unit) {
            return DamageTaken(unit) > 0 || unit.GetState() == UnitState::Stun;
        };
        Start();
        Cast(hero);
        EXPECT_NEAR(SecondsUntil([&] { return isAffected(first); }), 0.75f, 0.05f);
        RunSeconds(2.7f);
        EXPECT_EQ(first.GetState() == UnitState::Stun, caster == Leo);
        // A newcomer on the same spot, about 3.5 seconds after the skill took effect, is caught by
        // Kris's circles but no longer by Leo's.
        const Unit& late = PlaceDummy(Bot, {4, 0});
        RunFrames(3);
        EXPECT_EQ(isAffected(late), caster == Kris);
    }
}

TEST_F(HeroTest, PlagueThrowsNothingAtATargetThatIsGone) {
    PlaceHero(Plague);
    Unit& target = PlaceDummy(Bot, {3, 0});
    const Unit& other = PlaceDummy(Bot, {4, 0});
    Start();
    GameController::UseSkillHero();
    target.Die();
    ASSERT_TRUE(RunUntil([&] { return DamageTaken(other) > 0; }));
    // Exactly 250 is an ordinary attack. The skill would have shown as 250 + 60, or as 60 for a
    // neighbour.
    EXPECT_EQ(DamageTaken(other), 250);
}

TEST_F(HeroTest, ClonesAmbushTheRearAndDieOnTimeEvenIfStunned) {
    Hero& kasim = PlaceHero(Kasim);
    // Doubles Kasim's own damage, so that the sum at the end shows whether his clones share the
    // boost.
    kasim.Retry(200, 100);
    const Unit& front = PlaceDummy(Bot, {3, 0});
    const Unit& rear = PlaceDummy(Bot, {6, -1});
    Start();
    Cast(kasim);
    RunFrames();
    const std::vector<KasimClone*> clones = Clones();
    ASSERT_EQ(clones.size(), 3u);
    for (KasimClone* clone : clones) {
        // Damage worth a dummy's full health must not kill a clone: two of them still have to
        // deliver all their blows. They appear 0.5 behind the rear enemy, not at the front one.
        clone->GetDamage(kHealth);
        EXPECT_THAT(clone->Position(), IsNear(6.5f, -1));
    }
    // The stunned clone strikes nobody, which leaves two to add up, but its time runs on and it
    // dies with about 3.9 seconds gone.
    clones[0]->Stun(100);
    EXPECT_NEAR(SecondsUntil([&] { return clones[0]->IsDead(); }), 3.9f, 0.1f);
    RunSeconds(2);
    // Two clones, three attacks each of two unboosted blows.
    EXPECT_EQ(DamageTaken(rear), 2 * 3 * 2 * 250);
    EXPECT_EQ(DamageTaken(front), 0);
    EXPECT_THAT(Clones(), testing::IsEmpty());
}

TEST_F(HeroTest, ACloneThatJumpsDownComesUpBehindItsTargetAndFightsOn) {
    Hero& kasim = PlaceHero(Kasim);
    Unit& enemy = PlaceDummy(Bot, {6, 0});
    Start();
    Cast(kasim);
    RunSeconds(1.1f);
    KasimClone& clone = *Clones().front();
    // Moves the clone far from the enemy, so that only the jump can bring it back to 0.5 behind
    // him.
    clone.Self().SetPosition({-3, 1});
    Figure(clone).Play("jump_down");
    EXPECT_TRUE(RunUntil([&] { return Figure(clone).Current().Name() == "jump_up"; }, 1));
    EXPECT_EQ(clone.Position(), enemy.Position() + Vec2(0.5f, 0));
    EXPECT_TRUE(RunUntil([&] { return Figure(clone).Current().Name().starts_with("attack"); }, 1));
}

TEST_F(HeroTest, ClonesDecideNothingAndFallWithKasim) {
    int events = 0;
    const Subscription ends = GameController::onEndBattle.Subscribe([&] { ++events; });
    const Subscription deaths = GameController::heroDead.Subscribe([&] { ++events; });
    for (const bool kasimFalls : {false, true}) {
        events = 0;
        Hero& kasim = PlaceHero(Kasim);
        Unit& enemy = PlaceDummy(Bot, {6, 0});
        Start();
        GameController::UseSkillHero();
        ASSERT_TRUE(RunUntil([] { return !Clones().empty(); }));
        (kasimFalls ? kasim : enemy).Die();
        // Clones fall with Kasim at once or nearly so; if he lives, they are given time to live
        // out their own span.
        RunSeconds(kasimFalls ? 1.5f : 6);
        EXPECT_THAT(Clones(), testing::IsEmpty());
        EXPECT_EQ(events, kasimFalls ? 2 : 1);
    }
}

TEST_F(HeroTest, AStunLosesTheSkillButNeitherTheFightNorTheNextSkill) {
    for (const HeroClass heroClass : kHeroes) {
        SCOPED_TRACE(ToString(heroClass));
        Hero& hero = PlaceHero(heroClass);
        const Unit& dummy = PlaceDummy(Bot, {1.2f, 0});
        const auto casts = [sound = "skill-" + ToLower(ToString(heroClass))] {
            return Audio::TimesPlayed(sound);
        };
        Start();
        GameController::UseSkillHero();
        hero.Stun(0.5f);
        // More than 1000 takes at least five blows of 250, so the hero has really gone back to
        // fighting, while the silent sound shows that the skill was lost.
        EXPECT_TRUE(RunUntil([&] { return DamageTaken(dummy) > 1000; }));
        EXPECT_EQ(casts(), 0);

        // A skill fired during a stun lifts it: the long stun would otherwise still show its mark
        // at the end.
        hero.Stun(100);
        Cast(hero);
        EXPECT_EQ(casts(), 1);
        EXPECT_FALSE(hero.Self().At("stun").IsActive());
    }
}

TEST_F(HeroTest, ASecondClickStartsOnlySomeSkillsAnew) {
    // Both skills take one second. A click halfway leaves Kris the remaining 0.5, but makes Luna
    // start over with a full second.
    for (const auto& [heroClass, left] : {std::pair{Kris, 0.5f}, {Luna, 1.f}}) {
        const Hero& hero = PlaceHero(heroClass);
        PlaceDummy(Bot, {30, 0});
        Start();
        GameController::UseSkillHero();
        RunSeconds(0.5f);
        GameController::UseSkillHero();
        EXPECT_NEAR(SecondsUntil([&] { return !hero.IsUsingSkill(); }), left, 0.04f);
    }
}

class SlowHeroBattles : public HeroTest {
protected:
    static void StageBattle(HeroClass hero, GameMode mode, int round) {
        GamePlaySceneShared::gameMode = mode;
        // Comes first because Enlist resets the field and would sweep away armies that were staged
        // before it.
        Enlist(hero, {-4, -1});
        const Army player{{0, "IronGuard-5"}, {5, "SwordMan-5"}, {11, "Archer-5"}};
        if (mode == GameMode::Normal) {
            Stage(player, {{0, "Orc-6"}, {1, "Cyclops-5"}, {2, "Ninja-5"}, {4, "Shotgun-6"}});
            return;
        }
        Stage(player, {});
        // The boss formation takes the place of the ordinary enemy one. The field has to know it,
        // and its groups have to be defined, before its units are.
        Field().botFormation = nullptr;
        BossFormation& boss = BossFormation::Create(round, World::Scene());
        Field().bossFormation = &boss;
        Field().chestCorner = &Field().Self();
        boss.DefineUnitGroups();
        boss.DefineAllUnits(Bot);
    }

    /// Now and then fires the hero's skill, or pauses, perhaps for a team skill; or both.
    static void Disturb() {
        constexpr std::array kTroops{"IronGuard", "SwordMan", "Archer"};
        // The range shrinks as time speeds up, 500 at scale 1 and 125 at scale 4, so that faster
        // battles are disturbed in more of their frames. 0 fires the hero's skill only, 1 fires it
        // and pauses, 2 fires a team skill and pauses, 3 just pauses, and higher values do
        // nothing.
        const int chance = Random::Range(0, Truncate(500 / Time::Scale()));
        if (chance <= 1)
            GameController::UseSkillHero();
        if (chance == 2)
            GameController::DoSkillTeamate(Random::Pick(kTroops));
        if (chance < 1 || chance > 3)
            return;
        GameController::ExpireSkillTeamate("IronGuard");
        GameController::FreezeBattle();
        RunFrames(Random::Range(1, 40));
        GameController::UnFreezeBattle();
    }
};

TEST_F(SlowHeroBattles, EveryHeroFightsInBothModesToACleanEnd) {
    for (const HeroClass hero : kHeroes) {
        for (const GameMode mode : {GameMode::Normal, GameMode::Boss}) {
            for (int round = 0; round < 6; ++round) {
                SCOPED_TRACE(fmt::format("{}, {}, {}", ToString(hero), ToString(mode), round));
                MainModel::heroUnlocked = {{ToString(hero), 1 + round}};
                StageBattle(hero, mode, round);
                // The remainder is taken before the shift, so the six rounds run at scales 1, 2,
                // 4, 1, 2 and 4.
                Time::SetScale(static_cast<float>(1 << round % 3));
                Start();
                EXPECT_LT(Fight(Disturb), kLongestIdle);
                ASSERT_TRUE(Field().End());

                Time::SetScale(4);
                // Gives bodies and projectiles time to vanish before the field is searched for
                // leftovers. Under the hero's place only the hero himself may remain, so a clone
                // left there would fail the name check.
                RunSeconds(3);
                EXPECT_THAT(Leftovers(), testing::IsEmpty());
                for (const Node* node : World::Scene().At("hero-position").Children())
                    EXPECT_EQ(node->name, ToLower(ToString(hero)));
            }
        }
    }
}

} // namespace
} // namespace vex
