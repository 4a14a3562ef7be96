/*
 * Checks what single troops do beyond their plain blow: the special that comes with the third
 * attack, the team skills, and effects on death or at low health. Most cases place a troop among
 * dummies at chosen spots, start the battle, count off attacks with RunAttacks and then read
 * damage, animation, sound or state. Units are placed before Start, because the battle begins with
 * whoever stands there. Cases that stage more than one battle reset the field before each.
 */
#include "engine/animation/Rig.h"
#include "engine/audio/Audio.h"
#include "game/hubs/GameController.h"
#include "support/TroopTest.h"

namespace vex {
namespace {

using enum Team;
using TroopSpecials = TroopTest;

struct Victim {
    // Given for a troop of the player's side at the origin. For the bot's side the test flips x.
    Vec2 at;
    /// The health that it has lost after three attacks of 100.
    int lost;
};

struct Special {
    const char* troop;
    // The animation that must be current right after the third attack.
    const char* animation;
    // Must have been played at least once since the record was cleared.
    const char* sound;
    /// The first is the target.
    std::vector<Victim> enemies;
};

// The first two attacks take 200 from the target, so the rest of its loss is the special. The
// orc's 335 leaves 135: the blow of 100 and the same 35 that his neighbour at 2.4 takes. The iron
// titan's 250 leaves 50, so there the special replaces the blow. The zeros mark enemies just out
// of reach, ahead or to the side.
const Special kSpecials[] = {
    {"orc",
     "skill_1",
     "ground-break",
     {{{1, 0}, 335}, {{2.4f, 0.5f}, 35}, {{4, 0}, 0}, {{1.5f, 2}, 0}}},
    {"cyclops", "skill", "laser", {{{1, 0}, 335}, {{4, 0}, 35}, {{5.5f, 0}, 0}, {{2, 2}, 0}}},
    {"irontitan", "attack_3", "slash", {{{1, 0}, 250}, {{4, 0.5f}, 50}, {{9, 0}, 50}, {{3, 2}, 0}}},
    {"thunderbeast",
     "attack_1",
     "thunder",
     {{{1, 0}, 250}, {{2.7f, 0}, 50}, {{4.3f, 0}, 50}, {{5.9f, 0}, 0}}},
    {"shotgun", "skill", "blast", {{{3, 0}, 320}, {{3.5f, 0.3f}, 20}, {{5, 0}, 0}}},
    {"gandalf", "skill_1", "thunder-ball", {{{4, 0}, 300}, {{8, 1}, 35}, {{9, -3}, 35}}},
};

TEST_F(TroopSpecials, TheThirdAttackHurtsTheRightEnemiesFromEitherSide) {
    for (const Special& special : kSpecials) {
        for (const Team team : {Player, Bot}) {
            SCOPED_TRACE(std::string(special.troop) + " of " + std::string(ToString(team)));
            ResetField();
            Audio::ClearRecord();
            // Only x is flipped: an enemy at (2.4, 0.5) stands at (-2.4, 0.5) when the troop
            // fights for the bot.
            const Vec2 mirror(team == Player ? 1 : -1, 1);
            Unit& troop = PlaceTroop(special.troop, team, {0, 0});
            // The ally stands in the way of the special, so a hit that ignores teams would show up
            // as damage to him.
            const Unit& ally = PlaceDummy(team, Vec2(2, 0.1f) * mirror);
            // Kept in the order of the table, so that index i means the same enemy in both lists.
            std::vector<const Unit*> enemies;
            for (const Victim& victim : special.enemies)
                enemies.push_back(&PlaceDummy(team == Player ? Bot : Player, victim.at * mirror));
            Start();

            // After two attacks the target has lost 200 and its neighbour nothing, which proves
            // that the special does not come early.
            RunAttacks(troop, 2);
            RunSeconds(0.5f);
            EXPECT_EQ(DamageTaken(*enemies[0]), 200);
            EXPECT_EQ(DamageTaken(*enemies[1]), 0);

            RunAttacks(troop, 1);
            // Read before Settle, because the troop may have gone on to another animation by the
            // end of that wait.
            EXPECT_EQ(Figure(troop).Current().Name(), special.animation);
            Settle(troop);
            for (std::size_t i = 0; i < enemies.size(); ++i)
                EXPECT_EQ(DamageTaken(*enemies[i]), special.enemies[i].lost) << "enemy " << i;
            EXPECT_EQ(DamageTaken(ally), 0);
            EXPECT_GT(Audio::TimesPlayed(special.sound), 0);
        }
    }
}

TEST_F(TroopSpecials, ThunderboltsFallHalfASecondApartEvenAfterTheBeastDies) {
    Unit& beast = PlaceTroop("thunderbeast", Player, {0, 0});
    // Keeps the player's side from being empty once the beast is dead.
    PlaceDummy(Player, {-5, 0});
    PlaceDummy(Bot, {1, 0});
    const Unit& second = PlaceDummy(Bot, {2.7f, 0});
    Start();
    RunAttacks(beast, 3);
    // The beast dies before the second bolt is due, so that bolt must not depend on its owner.
    beast.GetDamage(kHealth);
    // The two waits close in on half a second: nothing has fallen after 0.45 seconds, and 50 is
    // lost after 0.55.
    RunSeconds(0.45f);
    EXPECT_EQ(DamageTaken(second), 0);
    RunSeconds(0.1f);
    EXPECT_EQ(DamageTaken(second), 50);
}

TEST_F(TroopSpecials, AChainLeapsToThreeOthersAtMost) {
    // With an attack of 50 the chain takes 35 percent, 17.5, which is cut to 17.
    Unit& wizard = PlaceTroop("gandalf", Player, {0, 0}, 50);
    PlaceDummy(Bot, {4, 0});
    std::vector<const Unit*> others;
    for (const float y : {-3.f, -2.f, -1.f, 0.f, 1.f})
        others.push_back(&PlaceDummy(Bot, {8, y}));
    Start();
    RunAttacks(wizard, 3);
    Settle(wizard);
    std::vector<int> losses;
    for (const Unit* other : others)
        losses.push_back(DamageTaken(*other));
    // Five enemies are within reach but three are hit. Which three is left open, hence the
    // comparison without order.
    EXPECT_THAT(losses, testing::UnorderedElementsAre(17, 17, 17, 0, 0));
}

TEST_F(TroopSpecials, AShotgunKnocksBackAndStunsButNotWithACloseShot) {
    Unit& gunner = PlaceTroop("shotgun", Player, {0, 0});
    Unit& enemy = PlaceDummy(Bot, {0.9f, 0.3f});
    Start();
    RunAttacks(gunner, 3);
    RunFrames(2);
    // Three plain hits. From this close the third adds nothing to its 100.
    EXPECT_EQ(DamageTaken(enemy), 300);

    // From 3 units away the next three attacks take 320, which makes 620 in all, and the last one
    // pushes the enemy half a unit back to 3.5.
    enemy.Self().SetPosition({3, 0});
    RunAttacks(gunner, 3);
    RunSeconds(0.9f);
    EXPECT_EQ(DamageTaken(enemy), 620);
    EXPECT_THAT(enemy.Position(), IsNear(3.5f, 0));
    EXPECT_EQ(enemy.GetState(), UnitState::Stun);
    // The stun still holds after 0.9 seconds and must be over after 1.3.
    RunSeconds(0.4f);
    EXPECT_NE(enemy.GetState(), UnitState::Stun);
}

TEST_F(TroopSpecials, ACyclopsGoesOnWhenHisBeamKillsHisTarget) {
    const Unit& cyclops = PlaceTroop("cyclops", Player, {0, 0});
    // Two attacks leave 50 of the 250 health, so the beam of the third one kills. The fourth must
    // then find the next enemy, who stands outside the beam and loses exactly 100.
    PlaceDummy(Bot, {1, 0}, 250);
    const Unit& next = PlaceDummy(Bot, {2, 3});
    Start();
    RunAttacks(cyclops, 4);
    EXPECT_EQ(DamageTaken(next), 100);
}

TEST_F(TroopSpecials, AnAngelHealsAnAllyAndNeverShootsHimAfterAStun) {
    Unit& ally = PlaceDummy(Player, {-1, 1});
    Unit& angel = PlaceTroop("angel", Player, {0, 0});
    const Unit& enemy = PlaceDummy(Bot, {4, 0});
    Start();
    // The third attack turns into a heal of 100: the ally goes from 500 lost to 400, while the
    // enemy has taken just the first two shots.
    ally.GetDamage(500);
    RunAttacks(angel, 3);
    EXPECT_EQ(DamageTaken(ally), 400);
    EXPECT_EQ(DamageTaken(enemy), 200);

    angel.Stun(0.5f);
    // The attack after the stun has to go to the enemy again. A target left over from the heal
    // would change the ally's 400.
    RunAttacks(angel, 1);
    Settle(angel);
    EXPECT_EQ(DamageTaken(ally), 400);
    EXPECT_EQ(DamageTaken(enemy), 300);
    EXPECT_EQ(Figure(angel).Current().Name(), "idle_2");
}

TEST_F(TroopSpecials, AngelsOfAGroupPassEachOtherOverWhenTheyHeal) {
    Stage({{0, "IronGuard-1"}, {6, "Angel-2"}}, {{0, "IronGuard-1"}});
    const UnitList& army = Field().PlayerUnits();
    // The last unit of the army is an angel and the first is the guard. The angel must choose him
    // and not the other angel.
    EXPECT_EQ(Field().FindAllyTarget(*army.back()), army.front());
}

TEST_F(TroopSpecials, ALegendaryEnemyWearsARigOfItsOwn) {
    EXPECT_EQ(Figure(PlaceTroop("irontitan", Bot, {})).Data().Name(), "troops/irontitan-enemy");
    EXPECT_EQ(Figure(PlaceTroop("irontitan", Player, {})).Data().Name(), "troops/irontitan");
}

TEST_F(TroopSpecials, APotionSplashesOnlyOverTheEnemyArmy) {
    // The target takes the direct hit and the splash, 250 + 60 = 310, and the neighbour the splash
    // alone. Thrown by the bot's witch, the potion does just its 250 to the target.
    for (const auto& [team, splash] : {std::pair(Player, 60), std::pair(Bot, 0)}) {
        ResetField();
        const Team other = team == Player ? Bot : Player;
        Unit& witch = PlaceTroop("witch", team, {0, 0}, 250);
        const Unit& target = PlaceDummy(other, {3, 0});
        const Unit& neighbour = PlaceDummy(other, {3.2f, 0.4f});
        Start();
        RunAttacks(witch, 1);
        // Long enough for the potion to land. A second one landing within this time would spoil
        // the exact sums.
        RunSeconds(0.7f);
        EXPECT_EQ(DamageTaken(target), 250 + splash);
        EXPECT_EQ(DamageTaken(neighbour), splash);
    }
}

TEST_F(TroopSpecials, ABoomerBlowsUpAfterHisDeathAndIsGone) {
    // A handle and not a reference, because the boomer is destroyed during the test and the handle
    // then reads as empty.
    const Handle<Unit> boomer = &PlaceTroop("boomer", Player, {0, 0}, 7);
    const Unit& ally = PlaceDummy(Player, {0.5f, 0.5f});
    const Unit& ahead = PlaceDummy(Bot, {1, 0});
    const Unit& behind = PlaceDummy(Bot, {-1, 0.5f});
    const Unit& far = PlaceDummy(Bot, {3, 0});
    Start();
    boomer->GetDamage(kHealth);
    // At the end of the death animation there has been no blast yet. It comes within the next two
    // seconds and reaches ahead and behind alike, but not as far as 3 units.
    RunSeconds(Figure(*boomer).Data().Duration("dead"));
    EXPECT_EQ(DamageTaken(ahead), 0);
    RunSeconds(2);
    EXPECT_THAT(
        (std::array{DamageTaken(ahead), DamageTaken(behind), DamageTaken(far), DamageTaken(ally)}),
        testing::ElementsAre(10, 10, 0, 0));
    EXPECT_FALSE(boomer);
    EXPECT_EQ(Field().AllUnits().size(), 4u);
}

TEST_F(TroopSpecials, AVikingRagesBelowHalfHealth) {
    // Half of 101 counts as 50 in whole numbers. Losing 51 leaves 50, which is not below half, and
    // one more point leaves 49 and starts the rage.
    Unit& viking = PlaceTroop("viking", Player, {0, 0}, 100, 101);
    const Unit& enemy = PlaceDummy(Bot, {1, 0});
    Start();
    viking.GetDamage(51);
    EXPECT_NE(Figure(viking).Current().Name(), "skill_1");
    viking.GetDamage(1);
    EXPECT_EQ(Figure(viking).Current().Name(), "skill_1");

    RunAttacks(viking, 1);
    EXPECT_THAT(Figure(viking).Current().Name(), testing::StartsWith("power_attack"));
    RunSeconds(5);
    // Ten times his attack of 100 within the five seconds.
    EXPECT_GE(DamageTaken(enemy), 1000);
}

TEST_F(TroopSpecials, ANinjaLandsBehindTheRearmostEnemyEvenIfThatOneIsGone) {
    for (const bool targetLives : {true, false}) {
        ResetField();
        const Unit& ninja = PlaceTroop("ninja", Player, {-4, 0});
        PlaceDummy(Bot, {2, 0});
        Unit& rearmost = PlaceDummy(Bot, {6, -2});
        Start();
        // The rearmost enemy goes after the start, and the ninja must still land on the same spot,
        // so he cannot depend on the unit being there.
        if (!targetLives) {
            rearmost.Die();
            rearmost.Remove();
        }
        // Crossing x = 0 shows that he has jumped. The limit of 120 frames keeps a ninja who stays
        // put from hanging the test.
        for (int frame = 0; frame < 120 && ninja.Position().x < 0; ++frame)
            RunFrames();
        // Half a unit behind the rearmost enemy, who stood at x = 6.
        EXPECT_THAT(ninja.Position(), IsNear(6.5f, -2));
        RunAttacks(ninja, 1);
    }
}

TEST_F(TroopSpecials, AVolleySendsHalfDamageAtEachEnemyAhead) {
    // Half of 9 is 4.5, which is cut to 4. A plain arrow would take 9.
    Unit& archer = PlaceTroop("archer", Player, {0, 0}, 9);
    const Unit& near = PlaceDummy(Bot, {3, 1});
    const Unit& far = PlaceDummy(Bot, {5, -2});
    const Unit& behind = PlaceDummy(Bot, {-4, 0});
    Start();
    GameController::DoSkillTeamate("Archer");
    RunAttacks(archer, 1);
    Settle(archer);
    EXPECT_THAT((std::array{DamageTaken(near), DamageTaken(far), DamageTaken(behind)}),
                testing::ElementsAre(4, 4, 0));
    EXPECT_EQ(Figure(archer).Current(1).Name(), "weapon");
}

TEST_F(TroopSpecials, ASpearThrustReplacesTheHitAndWorksAgain) {
    Unit& pikeman = PlaceTroop("pikeman", Player, {0, 0});
    const Unit& target = PlaceDummy(Bot, {1.5f, 0});
    const Unit& second = PlaceDummy(Bot, {3.5f, 0});
    const Unit& aside = PlaceDummy(Bot, {2.5f, 2});
    Start();
    // The field is not reset between the thrusts, so the losses add up. If the plain hit came on
    // top of the thrust, the target would have lost 200 after the first round.
    for (const int lost : {100, 200}) {
        GameController::DoSkillTeamate("Pikeman");
        RunAttacks(pikeman, 1);
        Settle(pikeman);
        EXPECT_THAT((std::array{DamageTaken(target), DamageTaken(second), DamageTaken(aside)}),
                    testing::ElementsAre(lost, lost, 0));
    }
}

TEST_F(TroopSpecials, AGuardIsImmortalFromTheEndOfHisPoseUntilTheSkillExpires) {
    const Unit& guard = PlaceTroop("ironguard", Player, {0, 0});
    const Unit& enemyGuard = PlaceTroop("ironguard", Bot, {8, 0});
    Start();
    GameController::DoSkillTeamate("IronGuard");
    // The two frozen seconds must not count towards the pose, so the guard is still mortal when
    // the battle goes on.
    GameController::FreezeBattle();
    RunSeconds(2);
    GameController::UnFreezeBattle();
    EXPECT_FALSE(guard.IsImmortal());
    EXPECT_EQ(Figure(guard).Current(1).Name(), "weapon");
    RunSeconds(1.5f);
    EXPECT_TRUE(guard.IsImmortal());
    // The skill belongs to the player's team, so a guard of the same class on the other side gains
    // nothing.
    EXPECT_FALSE(enemyGuard.IsImmortal());
    GameController::ExpireSkillTeamate("IronGuard");
    EXPECT_FALSE(guard.IsImmortal());
}

TEST_F(TroopSpecials, ASwordManRushesUntilTheSkillExpires) {
    const Unit& swordMan = PlaceTroop("swordman", Player, {0, 0});
    // Far enough away that he is still walking during both measurements.
    PlaceDummy(Bot, {30, 0});
    // The distance covered in one second is the speed in units per second.
    const auto pace = [&] {
        const float from = swordMan.Position().x;
        RunSeconds(1);
        return swordMan.Position().x - from;
    };
    Start();
    GameController::DoSkillTeamate("SwordMan");
    RunSeconds(2);
    EXPECT_NEAR(pace(), 2.6f, 0.05f);
    EXPECT_EQ(Figure(swordMan).timeScale, 2);
    GameController::ExpireSkillTeamate("SwordMan");
    // From 2.6 back to the plain 1.5, with the animation slowed down from double speed to match.
    EXPECT_NEAR(pace(), 1.5f, 0.05f);
    EXPECT_EQ(Figure(swordMan).timeScale, 1);
}

TEST_F(TroopSpecials, AnArchersSideStepNeverCutsAnAttackShort) {
    // Slowed this much, a step outlasts the pause between two arrows.
    Unit& archer = PlaceTroop("archer", Player, {0, 0});
    PlaceDummy(Bot, {3, 0});
    Start();
    archer.GetSlow(50, 1000);
    // There is no expectation after this, so the check lies in RunAttacks getting through all 15
    // attacks.
    RunAttacks(archer, 15);
}

} // namespace
} // namespace vex
