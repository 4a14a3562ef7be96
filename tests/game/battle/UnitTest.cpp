/*
 * Checks how single units walk, fight, show their health and bear slows, stuns, launches and
 * freezes, and how the field finds targets for them. The cases place units by hand, let time pass
 * in frames or seconds, and read the unit, its child objects or its rig. For status effects the
 * fixture offers a walker whose enemy is far away, so that an effect shows in its speed and no
 * fight gets in the way. Many waits come in pairs, one ending just before an effect should stop
 * and one just after.
 */
#include "engine/animation/Rig.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/scene/World.h"
#include "game/battle/unit/Stance.h"
#include "game/battle/unit/UnitView.h"
#include "game/hubs/GameController.h"
#include "support/BattleTest.h"

#include <gtest/gtest-spi.h>

namespace vex {
namespace {

using enum Team;

class UnitTest : public BattleTest {
protected:
    /// A fighter with a long way to go to its only enemy.
    static Unit& StartWalker() {
        // The two are 100 units apart. At 1.5 units per second the walker does not arrive within
        // any of these tests.
        Unit& walker = PlacePlain(Player, {-50, 0}, {});
        PlaceDummy(Bot, {50, 0});
        Start();
        // Gives the walker time to get going, so that a speed measured afterwards is steady.
        RunSeconds(0.6f);
        return walker;
    }

    static float SpeedOf(const Unit& unit) {
        const float before = unit.Position().x;
        // Six frames are a tenth of a second, hence the factor of 10: 0.15 units covered mean a
        // speed of 1.5.
        RunFrames(6);
        return (unit.Position().x - before) * 10;
    }

    static Rig& RigOf(const Unit& unit) { return unit.Self().At("figure").Require<Rig>(); }
    static bool Shows(const Unit& unit, const char* part) {
        return unit.Self().At(part).IsActive();
    }
};

TEST_F(UnitTest, AWaitThatRunsOutFailsTheTest) {
    PlaceDummy(Bot, {3, 0});
    Start();
    // RunUntil reports the failure itself and also returns false. The macro wants exactly one
    // failure, so the inner expectation has to hold. RunUntilOrTimeUp returns false without
    // reporting anything.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(RunUntil([] { return false; }, 0.5f)), "in vain");
    EXPECT_FALSE(RunUntilOrTimeUp([] { return false; }, 0.5f));
}

TEST_F(UnitTest, WalksUpKillsItsTargetsInTurnAndEndsTheBattleOnce) {
    Unit& fighter = PlacePlain(Player, {0, 0}, {.damage = 100});
    // This reference is read after the unit is gone, when it must still know the team and the last
    // position.
    const UnitRef ahead = &PlaceDummy(Bot, {3, 0}, 200);
    Unit& behind = PlaceDummy(Bot, {-4, -2}, 100);
    int ends = 0;
    const Subscription counting = GameController::onEndBattle.Subscribe([&] { ++ends; });
    Start();

    ASSERT_TRUE(RunUntil([&] { return ahead.IsDead(); }));
    // The fighter stops 1.2 units short of the enemy at x = 3.
    EXPECT_NEAR(fighter.Position().x, 1.8f, 0.05f);
    EXPECT_EQ(DamageTaken(behind), 0);
    EXPECT_EQ(Field().AllUnits().size(), 3u) << "the dying are still drawn";

    EXPECT_EQ(FightToTheEnd(), Player);
    // He has turned left to the second enemy. The bar must not be mirrored with him, which a
    // negative determinant would show.
    EXPECT_EQ(fighter.Facing(), -1);
    EXPECT_GT(fighter.Self().At("health-bar").ToWorld().Determinant(), 0);
    // After the end, damage is ignored and the end is not announced again.
    fighter.GetDamage(5000);
    RunSeconds(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(DamageTaken(fighter), 0);
    EXPECT_EQ(Field().NBotUnitsDead(), 2);
    EXPECT_EQ(Field().AllUnits().size(), 1u);

    EXPECT_EQ(ahead.Get(), nullptr);
    EXPECT_EQ(ahead.GetTeam(), Bot);
    EXPECT_THAT(ahead.Position(), IsNear(3, 0));
}

TEST_F(UnitTest, ShowsEachChangeOfHealth) {
    Unit& unit = PlacePlain(Bot, {0, 0}, {.health = 4000});
    PlaceDummy(Player, {-5, 0});
    // The newest child of the scene is the number that has just popped up.
    const auto lastNumber = [] { return World::Scene().Children().back()->GetInChildren<Label>(); };

    unit.GetDamage(1000);
    EXPECT_EQ(lastNumber()->text, "-1000");
    EXPECT_EQ(World::Scene().Children().back()->Scale().x, 1);
    // A loss of 1000 is still shown plainly. One point more counts as a big hit, red and 1.3 times
    // as large.
    unit.GetDamage(1001);
    EXPECT_EQ(lastNumber()->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(World::Scene().Children().back()->Scale().x, 1.3f);

    RunSeconds(1.5f);
    EXPECT_TRUE(Shows(unit, "bar"));
    // 2001 of 4000 are lost, so the trail has shrunk to about half by now.
    EXPECT_NEAR(unit.Self().At("trail").Require<Image>().fill, 0.5f, 0.01f);
    RunSeconds(0.2f);
    EXPECT_FALSE(Shows(unit, "bar"));

    // The number shows the whole 9000, although the health stops at its maximum of 4000.
    unit.GetHealed(9000);
    EXPECT_EQ(lastNumber()->text, "+9000");
    EXPECT_EQ(unit.GetHealth(), 4000);
}

TEST_F(UnitTest, WearsItsWoundsWhileBelowHalfOfItsHealth) {
    using Skins = std::vector<std::string>;
    PlaceDummy(Player, {-5, 0});
    for (const char* name :
         {"units/swordman", "units/thunderbeast", "units/witch", "heroes/kris"}) {
        SCOPED_TRACE(name);
        Unit& unit = Place(name, Bot, {0, 0}, {.health = 1000, .level = 4});
        const Rig& rig = unit.Self().Require<UnitView>().Skeleton();
        const Skins whole = rig.Skins();
        ASSERT_FALSE(whole.empty());
        // The overlay comes last. The lists are compared in order, so its place matters as well as
        // its presence.
        const Skins hurt = [&] {
            Skins skins = whole;
            skins.emplace_back("wounded");
            return skins;
        }();

        // The health runs 500, 499, 399, 449, 500 and 399 through these steps, and the overlay is
        // worn at each value below 500.
        unit.GetDamage(500);
        EXPECT_EQ(rig.Skins(), whole) << "half is not below half";
        unit.GetDamage(1);
        EXPECT_EQ(rig.Skins(), hurt);
        unit.GetDamage(100);
        EXPECT_EQ(rig.Skins(), hurt) << "it wears the overlay once";
        unit.GetHealed(50);
        EXPECT_EQ(rig.Skins(), hurt);
        unit.GetHealed(51);
        EXPECT_EQ(rig.Skins(), whole) << "healed back to half, it looks whole";
        unit.GetDamage(101);
        EXPECT_EQ(rig.Skins(), hurt);
        // The next unit is placed on the same spot.
        unit.Remove();
    }
}

TEST_F(UnitTest, FiguresOnOneSpotEdgeApartWithoutMovingTheirUnitsAndSettleBack) {
    Unit& one = PlaceDummy(Player, {0, 0});
    Unit& other = PlaceDummy(Bot, {0, 0});
    // Where the figure is drawn, which may differ from where the unit stands.
    const auto seen = [](const Unit& unit) { return unit.GetStance().Position(); };
    RunSeconds(2);
    EXPECT_GT(glm::distance(seen(one), seen(other)), 0.8f);
    EXPECT_EQ(one.Self().At("body").Position(), other.Self().At("body").Position());

    // With nobody left to avoid, the figure must drift back to its unit.
    other.Self().SetPosition({5, 0});
    RunSeconds(5);
    EXPECT_LT(glm::length(seen(one)), 0.2f);
}

TEST_F(UnitTest, AFlurryOfHitsLeavesOnlyTheLastThreeNumbers) {
    Unit& unit = PlaceDummy(Bot, {0, 0});
    PlaceDummy(Player, {-5, 0});
    // Different amounts, so that the texts tell which numbers were dropped: the oldest ones.
    for (int damage = 1; damage <= 5; ++damage)
        unit.GetDamage(damage);
    RunFrames();
    std::vector<std::string> numbers;
    for (const Label* label : World::Scene().GetAllInChildren<Label>())
        numbers.push_back(label->text);
    EXPECT_THAT(numbers, testing::ElementsAre("-3", "-4", "-5"));
}

TEST_F(UnitTest, SlowsMultiplyAndTheFirstToEndRestoresTheSpeedEvenAfterAStun) {
    Unit& walker = StartWalker();
    walker.GetSlow(30, 2);
    walker.GetSlow(30, 60);
    // Two slows of 30 percent leave 0.7 * 0.7 = 0.49 of the speed, about 0.74 instead of 1.5.
    EXPECT_NEAR(SpeedOf(walker), 1.5f * 0.49f, 0.01f);

    walker.Stun(0.5f);
    RunSeconds(2.5f);
    // The first slow has run out by now and takes the second with it, although that one was given
    // 60 seconds.
    EXPECT_NEAR(SpeedOf(walker), 1.5f, 0.01f);
}

TEST_F(UnitTest, ImmortalityRestartsAndEndsOnTimeThroughStunsAndLaunches) {
    Unit& walker = StartWalker();
    walker.BecomeImmortal(1);
    RunSeconds(0.5f);
    // The second call starts the full second again, so the end comes 1.5 seconds after the first
    // call.
    walker.BecomeImmortal(1);
    walker.Stun(5);
    EXPECT_TRUE(Shows(walker, "stun"));
    walker.LaunchIntoTheAir(1, 1);
    EXPECT_FALSE(Shows(walker, "stun"));

    RunSeconds(0.9f);
    // After 0.9 seconds the 10 are ignored, and after 1.1 the single point counts. The total of 1
    // proves both.
    walker.GetDamage(10);
    RunSeconds(0.2f);
    walker.GetDamage(1);
    EXPECT_EQ(DamageTaken(walker), 1);
}

TEST_F(UnitTest, AFreezeHoldsAStunAndASecondFreezeChangesNothing) {
    Unit& walker = StartWalker();
    walker.Stun(1);
    GameController::FreezeBattle();
    GameController::FreezeBattle();
    RunSeconds(3);
    GameController::UnFreezeBattle();
    // If the second freeze took the halted animation speed for the normal one, the rig would not
    // return to 1 here.
    EXPECT_EQ(RigOf(walker).timeScale, 1);

    // The three frozen seconds do not use up the stun: it lasts past 0.8 seconds of running time
    // and is over by 1.3.
    RunSeconds(0.8f);
    EXPECT_EQ(walker.GetState(), UnitState::Stun);
    RunSeconds(0.5f);
    EXPECT_NE(walker.GetState(), UnitState::Stun);
    EXPECT_FALSE(Shows(walker, "stun"));
}

TEST_F(UnitTest, ComesBackToTheGroundWhenLaunchedAgainOrStunnedInTheAir) {
    Unit& walker = StartWalker();
    walker.LaunchIntoTheAir(2, 4);
    RunSeconds(0.5f);
    EXPECT_NEAR(walker.Position().y, 2, 0.05f);
    // The second launch begins at a height of 2. If it took that for the ground, the unit would
    // come to rest in the air.
    walker.LaunchIntoTheAir(2, 4);
    RunSeconds(0.3f);
    walker.Stun(2);
    RunSeconds(1);
    EXPECT_NEAR(walker.Position().y, 0, 1e-3f);
}

TEST_F(UnitTest, SeekersSpreadOverEnemiesWithRoomAndADeathMakesRoomAgain) {
    // The first in the list but the furthest away, so that order and distance pull in different
    // directions.
    Unit& first = PlacePlain(Bot, {6, 0}, {.row = 0});
    Unit& near = PlacePlain(Bot, {2, 0}, {.row = 0});
    Unit& second = PlacePlain(Bot, {4, 0}, {.row = 0});
    Unit& seeker = PlacePlain(Player, {-2, 0}, {.row = 2});
    for (int i = 0; i < 3; ++i)
        PlacePlain(Player, {-2, 0}, {.row = 2});
    PlacePlain(Player, {-9, 0}, {.row = 2}, R"({"attackRangeMax": 3})");
    Start();

    EXPECT_EQ(near.enemyMeleeCount, 1);
    EXPECT_EQ(near.enemyRangeCount, 1);
    EXPECT_EQ(second.enemyMeleeCount, 1);
    // Four melee seekers share three enemies: one takes near, one second, and the last two first.
    // The ranged one is counted separately and can join near.
    EXPECT_EQ(first.enemyMeleeCount, 2) << "the first of the list is taken even when full";
    seeker.GetDamage(1000);
    EXPECT_EQ(near.enemyMeleeCount, 0);
}

TEST_F(UnitTest, TheFieldAnswersSearches) {
    Unit& seeker = PlacePlain(Player, {0, 1}, {.row = 1});
    Unit& behind = PlacePlain(Bot, {-2, 0}, {.row = 1});
    Unit& ahead = PlacePlain(Bot, {2, 0}, {.row = 1});
    Unit& low = PlacePlain(Bot, {6, -3}, {.row = 2});
    Unit& high = PlacePlain(Bot, {5.2f, 0.5f}, {.row = 0});
    Unit& ninja = PlacePlain(Bot, {9, 1}, {.row = 0}, R"({"unitClass": "Ninja"})");

    // Behind and ahead are equally far away. The one placed earlier wins.
    EXPECT_EQ(Field().FindNearestUnitSameRow(seeker), &behind);
    // The ninja at x = 9 is passed over, and high comes before low until an enemy is counted
    // against it.
    EXPECT_EQ(Field().FindFurthestUnit(seeker.Position(), Field().BotUnits()), &high);
    high.enemyMeleeCount = 1;
    EXPECT_EQ(Field().FindFurthestUnit(seeker.Position(), Field().BotUnits()), &low);
    // Five are asked for but four stand ahead, so fewer may come back. Here the ninja does count.
    EXPECT_THAT(Field().FindRandomTargetsInfrontOfFace(seeker, 5),
                testing::UnorderedElementsAre(&ahead, &low, &high, &ninja));
    EXPECT_EQ(Field().FindAllyTarget(seeker), nullptr);
    EXPECT_EQ(Field().FindNearestUnit(seeker, {}), nullptr);

    RunFrames();
    // The order grows as y falls: 0.5 for high, 0 for ahead and -3 for low, so units lower down
    // cover those above.
    EXPECT_LT(high.Self().order, ahead.Self().order);
    EXPECT_LT(ahead.Self().order, low.Self().order);
}

} // namespace
} // namespace vex
