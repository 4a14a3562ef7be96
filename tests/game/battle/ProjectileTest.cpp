/*
 * Checks how lobbed shots are aimed, where they land and what becomes of them when the battle
 * freezes or the target goes. One test calls AimLob directly, one shoots projectiles by hand from
 * a troop's shot point, and the others start a battle and let the troop shoot. DamageTaken then
 * tells who was hit.
 */
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/battle/projectiles/Arrow.h"
#include "game/hubs/GameController.h"
#include "support/TroopTest.h"

namespace vex {
namespace {

using enum Team;
using Projectiles = TroopTest;
using SlowProjectiles = TroopTest;

TEST(LobAim, NearShotsAreStraightAndFarOnesLoseTheirAim) {
    struct Case {
        Vec2 target;
        float force;
        bool isStraight;
        bool isUnique;
    };
    // Up to some distance the shot is straight; at 5 it is a curve that still has its own aim, and
    // at (8, 1) it no longer has.
    for (const Case& shot : {Case{{3, 0}, 3.954f, true, true}, Case{{5, 0}, 7.582f, false, true},
                             Case{{8, 1}, 9.5f, false, false}}) {
        const LobShot aim = AimLob({0, 0}, shot.target, 1);
        EXPECT_NEAR(aim.force, shot.force, 0.001f);
        EXPECT_EQ(aim.isStraight, shot.isStraight);
        EXPECT_EQ(aim.isUnique, shot.isUnique);
    }
}

TEST_F(SlowProjectiles, LobsLandOnAStandingTargetAnywhereWithinReach) {
    struct Shooter {
        const char* troop;
        const char* projectile;
        float reach;
    };
    for (const Shooter& shooter : {Shooter{"archer", "projectiles/arrow-red", 5.5f},
                                   Shooter{"witch", "projectiles/witch-potion", 4.8f}}) {
        for (float x = 0.25f; x <= shooter.reach; x += 0.25f) {
            for (float y = -4; y <= 4; y += 0.5f) {
                // The corners of the grid lie beyond the reach: (5, 4) is about 6.4 away.
                if (glm::length(Vec2(x, y)) > shooter.reach)
                    continue;
                ResetField();
                // The battle is not started, so the one projectile shot below, with a damage of 1,
                // is all that can wound the target.
                const Unit& troop = PlaceTroop(shooter.troop, Bot, {x, -y});
                Unit& target = PlaceDummy(Player, {0, 0});
                // The shot leaves from the shot point and not from the troop's feet, so the aim
                // has to be computed from there too.
                const Vec2 from = troop.Self().At("shot-point").Position();
                Template::Load(shooter.projectile)
                    .InstantiateAt<LobbedProjectile>(from)
                    .Shoot(target, 1, AimLob(from, {0, 0}, -1));
                RunSeconds(2);
                EXPECT_EQ(DamageTaken(target), 1) << shooter.troop << " at " << x << ", " << y;
            }
        }
    }
}

TEST_F(Projectiles, AnArrowHangsInAFreezeAndPassesThroughOthers) {
    Unit& archer = PlaceTroop("archer", Player, {0, 0});
    const Unit& target = PlaceDummy(Bot, {3, 0});
    Unit& passerBy = PlaceDummy(Bot, {9, 0});
    Start();
    RunAttacks(archer, 1);
    // Stepping into the line of fire only after the shot keeps him from being chosen as its
    // target.
    passerBy.Self().SetPosition({1.5f, 0});
    RunFrames(5);
    const Vec2 place = World::Find<Arrow>()->Position();
    GameController::FreezeBattle();
    RunSeconds(10);
    EXPECT_EQ(World::Find<Arrow>()->Position(), place);
    GameController::UnFreezeBattle();
    Settle(archer);
    EXPECT_EQ(DamageTaken(target), 100);
    EXPECT_EQ(DamageTaken(passerBy), 0);
}

TEST_F(Projectiles, AShotWhoseTargetIsGoneEndsWithoutHurtingAnyone) {
    for (const char* troop : {"archer", "witch", "gandalf", "angel"}) {
        SCOPED_TRACE(troop);
        ResetField();
        Unit& shooter = PlaceTroop(troop, Player, {0, 0});
        Unit& target = PlaceDummy(Bot, {4.4f, 0});
        const Unit& behind = PlaceDummy(Bot, {4.8f, 0});
        Start();
        RunAttacks(shooter, 1);
        // The target goes while the shot is under way. The unit 0.4 behind it must not be hit in
        // its stead, and the shot must still leave the scene.
        target.Die();
        target.Remove();
        Settle(shooter);
        EXPECT_EQ(DamageTaken(behind), 0);
        EXPECT_THAT(Leftovers(), testing::IsEmpty());
    }
}

} // namespace
} // namespace vex
