#pragma once

#include "game/battle/BattleField.h"
#include "game/battle/unit/Unit.h"
#include "support/GameTest.h"

namespace vex {

/// A test on a bare battle field, with two empty formations and no HUD. Stage whole troops in the
/// grids, or place single fighters anywhere, and then `Start`.
class BattleTest : public GameTest {
public:
    /// Slots with a troop each: `{{5, "Archer-3"}, {0, "Orc-1"}}`.
    using Army = std::vector<std::pair<int, std::string>>;

    /// The numbers of a fighter that is placed by hand.
    struct Stats {
        int health = 1000;
        int damage = 100;
        int level = 1;
        int row = 1;
    };

protected:
    BattleTest();

    static BattleField& Field() { return *BattleField::Instance; }
    /// The 15 slots of a grid, or of the camp.
    static TroopList Grid(const Army& army);

    /// Fills both formations from the catalogue, and sends them onto the field.
    static void Stage(const Army& player, const Army& enemy);
    /// One fighter of a template such as "units/archer", facing the other side.
    static Unit& Place(std::string_view name, Team team, Vec2 at, Stats stats);
    /// A plain `Unit` with a swordsman's looks; `fields` is a JSON object of its own fields.
    static Unit& PlacePlain(Team team, Vec2 at, Stats stats, std::string_view fields = "{}");
    /// A target that neither walks nor hurts, and has room for ten attackers of each kind.
    static Unit& PlaceDummy(Team team, Vec2 at, int health = 1'000'000);
    static int DamageTaken(const Unit& unit) { return unit.BaseHealth() - unit.GetHealth(); }

    static void Start();
    /// Runs frames until the condition holds, for at most so many seconds. A time-out fails the
    /// test; the answer lets the caller stop: `ASSERT_TRUE(RunUntil(...))`.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
    /// The same for what may not happen: tells whether it did, and fails nothing.
    [[nodiscard]] static bool RunUntilOrTimeUp(const std::function<bool()>& condition,
                                               float seconds);
    /// Runs until a side is gone. Gives nobody when the time is up first.
    static std::optional<Team> FightToTheEnd(float seconds = 180);

    /// Replaces the bare field with the real battle scene, built from the model, ready for the tap.
    static void OpenBattleScene();
    /// Clears the field for another fight.
    static void ResetField();
};

} // namespace vex
