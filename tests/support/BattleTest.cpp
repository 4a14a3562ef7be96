/*
 * Sets up fights on a bare field and runs them frame by frame. `ResetField` builds the camera, the
 * field and two formations; after that, units come in through the formations with `Stage` or
 * singly through `Enlist`, which the `Place` functions share. `Start` begins the fight, and the
 * waiting functions step it until a condition holds or the time is up. Everything goes through
 * `BattleField::Instance`, so a test has one field at a time.
 */
#include "support/BattleTest.h"

#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/battle/formation/Formation.h"

#include <fmt/core.h>

namespace vex {

namespace {

constexpr int kFramesPerSecond = 60;

Unit& Enlist(Node& node, Team team, Vec2 at, BattleTest::Stats stats) {
    node.SetPosition(at);
    // A bot is mirrored to face the other way. Multiplying keeps the template's own size: a scale
    // of 2 becomes -2 across and stays 2 upwards.
    node.SetScale(node.Scale() * Vec2(team == Team::Bot ? -1 : 1, 1));
    Unit& unit = node.Require<Unit>();
    unit.Init(team, stats.row, stats.health, stats.damage, stats.level, Rarity::Common);
    BattleField::Instance->AddUnit(unit, team);
    return unit;
}

Formation* AddFormation(std::string_view name) {
    return &Template::Load(name).Instantiate<Formation>(World::Scene());
}

} // namespace

BattleTest::BattleTest() {
    ResetField();
}

void BattleTest::ResetField() {
    World::Clear();
    // An earlier fight may have left another time scale behind.
    Time::SetScale(1);
    Spawn(R"({"name": "camera", "Camera": {}, "CameraShake": {}})");
    Spawn(R"({"name": "battle-field", "BattleField": {}})");
    // `Field()` dereferences the instance, so the field has to be spawned before the formations
    // are hung on it.
    Field().playerFormation = AddFormation("battle/player-formation");
    Field().botFormation = AddFormation("levels/level-template");
}

TroopList BattleTest::Grid(const Army& army) {
    TroopList grid(GameConstant::MAX_SLOT_COUNT);
    for (const auto& [slot, name] : army) {
        // Slots that the army does not name stay null, and a slot outside the grid makes `at`
        // throw. An unknown name fails the test but does not stop it, and leaves its slot null.
        grid.at(slot) = Troop(name);
        EXPECT_NE(grid[slot], nullptr) << "no troop " << name;
    }
    return grid;
}

void BattleTest::Stage(const Army& player, const Army& enemy) {
    Field().playerFormation->LoadUnits(Grid(player));
    Field().playerFormation->DefineAllUnits(Team::Player);
    Field().botFormation->LoadUnits(Grid(enemy));
    Field().botFormation->DefineAllUnits(Team::Bot);
}

Unit& BattleTest::Place(std::string_view name, Team team, Vec2 at, Stats stats) {
    return Enlist(Template::Load(name).Instantiate(), team, at, stats);
}

Unit& BattleTest::PlacePlain(Team team, Vec2 at, Stats stats, std::string_view fields) {
    // The fields are pasted in as they are, so they must form a complete JSON object; the doubled
    // braces around them come out as single ones.
    Node& node = Spawn(fmt::format(
        R"({{"template": "units/fighter", "args": {{"rig": "troops/swordman"}}, "Unit": {}}})",
        fields));
    return Enlist(node, team, at, stats);
}

Unit& BattleTest::PlaceDummy(Team team, Vec2 at, int health) {
    return PlacePlain(team, at, {.health = health, .damage = 0, .level = 10},
                      R"({"speed": 0, "attackRangeMax": 0})");
}

void BattleTest::Start() {
    Field().CalculatePlaySoundProb();
    Field().StartBattle();
}

bool BattleTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    const bool held = RunUntilOrTimeUp(condition, seconds);
    EXPECT_TRUE(held) << "waited " << seconds << " s in vain";
    return held;
}

bool BattleTest::RunUntilOrTimeUp(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the time, and once more after the last frame. With 30
    // seconds, up to 1800 frames run, and with 0 seconds the condition still gets its one test.
    for (int frame = 0; !condition(); ++frame) {
        if (static_cast<float>(frame) >= seconds * kFramesPerSecond)
            return false;
        RunFrames();
    }
    return true;
}

std::optional<Team> BattleTest::FightToTheEnd(float seconds) {
    // Running out of time is a valid answer here, so the wait that fails no test is used.
    if (!RunUntilOrTimeUp([] { return Field().End(); }, seconds))
        return std::nullopt;
    return Field().Winner();
}

void BattleTest::OpenBattleScene() {
    World::LoadScene(GameConstant::SCENE_GAME);
    RunSeconds(0.5f);
}

} // namespace vex
