/*
 * Places troops in a battle and follows them through the animations of their figures. RunAttacks
 * counts a figure's events, Fight times how long fighters stand idle, and Leftovers lists what
 * remains at the top of the scene.
 */
#include "support/TroopTest.h"

#include "engine/animation/Rig.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "game/battle/projectiles/Arrow.h"
#include "game/battle/unit/UnitView.h"
#include "game/config/UnitClasses.h"

#include <map>

namespace vex {

std::vector<UnitClass> TroopTest::AllTroops() {
    std::vector<UnitClass> all;
    for (const Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary})
        for (const UnitClass troop : UnitRarityPools::PoolOf(rarity))
            all.push_back(troop);
    return all;
}

Unit& TroopTest::PlaceTroop(std::string_view name, Team team, Vec2 at, int damage, int health) {
    return Place("units/" + std::string(name), team, at, {.health = health, .damage = damage});
}

void TroopTest::RunAttacks(const Unit& unit, int count) {
    // The callback counts down this function's own copy of count, so a count of 3 reaches 0 at the
    // third event.
    const Subscription counting = Figure(unit).onEvent.Subscribe(
        [&count](const TrackEntry&, const std::string&) { --count; });
    EXPECT_TRUE(RunUntil([&] { return count == 0; })) << unit.ClassName() << " stopped attacking";
}

void TroopTest::Settle(Unit& unit) {
    RunFrames(2);
    // The long stun keeps the unit from acting while its earlier effects run out.
    unit.Stun(1000);
    RunSeconds(2.5f);
}

float TroopTest::Fight(const Callback& disturb) {
    constexpr double kLongestBattle = 180;
    std::map<const Unit*, float> idle;
    float longest = 0;
    // Bounds a battle that does not end; the result is then the longest idleness so far.
    const double deadline = Time::Now() + kLongestBattle;
    while (!Field().End() && Time::Now() < deadline) {
        disturb();
        RunFrames();
        for (const Unit* unit : Field().AllUnits()) {
            const TrackEntry playing = Figure(*unit).Current();
            // An animation that has played out counts as standing, whatever its name.
            const bool stands =
                playing.Name().find("idle") != std::string::npos || playing.IsComplete();
            const bool isIdle = stands && unit->GetState() != UnitState::Stun;
            // A frame of action or stun sets the unit's time back to 0: 2 s idle, a blow and 1 s
            // idle give a longest of 2, not 3.
            idle[unit] = isIdle ? idle[unit] + Time::Delta() : 0;
            longest = std::max(longest, idle[unit]);
        }
    }
    return longest;
}

Rig& TroopTest::Figure(const Unit& unit) {
    return unit.Self().Require<UnitView>().Skeleton();
}

std::vector<std::string> TroopTest::Leftovers() {
    std::vector<std::string> names;
    for (const Node* node : World::Scene().Children()) {
        // Of all that stands at the top of the bare field, only they have an order of their own.
        const Arrow* arrow = node->Get<Arrow>();
        if (node->order && (!arrow || arrow->IsFlying()))
            names.push_back(node->name);
    }
    return names;
}

} // namespace vex
