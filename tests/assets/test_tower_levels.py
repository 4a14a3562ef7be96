"""Checks that the tower levels are well formed and are real puzzles."""

import json
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "tower"))

from orders import HABITS, LEVELS, ORDERS, find_order, read_records, wins_by
from rules import SLOTS, Level

RECORDS = read_records()
TOWER = [Level(record) for record in RECORDS]
KEYS = {f"object-key-{colour}" for colour in ("gold", "blue", "green", "violet")}
TYPES = {
    *(f"{kind}-{number}" for kind in ("enemy", "archer") for number in range(1, 6)),
    *(f"boss-{number}" for number in range(1, 5)),
    *(f"weapon-{number}" for number in range(2, 16)),
    *(f"object-{name}" for name in ("boom", "flax", "pillar", "food", "shield", "treasure")),
    *("weapon", "ally", "ally-1", "ally-2"),
    *KEYS,
}
QUARRY = {
    "Kill enemies": ("enemy", "boss"),
    "Save ally": "ally",
    "Find treasure": "object-treasure",
}


def occupants(*castles):
    return [one for castle in castles for floor in castle for one in floor.occupants]


def replay(level, floors):
    position = level.start
    for floor in floors:
        position = level.drop(position, floor)
    return position


def one_castle(power, *floors, **fields):
    """Each floor is a list of (type, point)."""
    records = [
        {name: {"type": kind, "point": point} for name, (kind, point) in zip(SLOTS, floor)}
        for floor in floors
    ]
    return Level({"player": {"point": power}, "castles": [{"floors": records}], **fields})


class Rules(unittest.TestCase):
    def test_one_drop(self):
        giant, archer = [("boss-1", 999)], [("archer-1", 20)]
        chest, ally = [("object-treasure", 5)], [("ally", 0)]
        cases = {
            "a weaker enemy": (one_castle(50, [("enemy-1", 49)], giant), 99, ""),
            "an equal enemy": (one_castle(50, [("enemy-1", 50)], giant), 50, "lost"),
            "division truncates": (one_castle(50, [("object-boom", 3)], giant), 16, ""),
            "a trap to zero": (one_castle(50, [("object-flax", 50)], giant), 50, "lost"),
            "gain before arrows": (one_castle(15, [("weapon", 10)], archer), 5, ""),
            "arrows beat the goal": (
                one_castle(20, chest, archer, goal="Find treasure"),
                20,
                "lost",
            ),
            "no arrows at a rescue": (one_castle(5, ally, archer, goal="Save ally"), 5, "won"),
            "the last is met unasked": (one_castle(5, [("enemy-1", 4), ("enemy-1", 8)]), 17, "won"),
            "a sweep": (
                one_castle(5, [("weapon", 5), ("object-food", 3)], chest, levelType="bonus"),
                30,
                "",
            ),
        }
        for name, (level, power, result) in cases.items():
            with self.subTest(name):
                after = replay(level, [0])
                self.assertEqual((after.power, after.result), (power, result))


class Levels(unittest.TestCase):
    def test_the_set_uses_everything_and_every_fifth_is_a_bonus(self):
        self.assertEqual([level.type == "bonus" for level in TOWER], ([False] * 4 + [True]) * 10)
        self.assertEqual({level.goal for level in TOWER}, set(QUARRY))
        kinds = {"normal", "hard", "superhard", "bonus", "bean", "cutscene"}
        self.assertEqual({level.type for level in TOWER}, kinds)
        self.assertEqual({one.type for level in TOWER for one in occupants(*level.castles)}, TYPES)

    def test_castles_fit_the_screen_and_their_locks_have_keys(self):
        for index, level in enumerate(TOWER):
            for castle in level.castles:
                with self.subTest(index):
                    self.assertIn(len(castle), range(1, 5 if level.type == "bean" else 6))
                    self.assertLess(max(one.point for one in occupants(castle)), 1000)
                    keys = [one.type for one in occupants(castle) if one.type in KEYS]
                    self.assertCountEqual([f.lock for f in castle if f.lock], set(keys))

    def test_occupants_are_packed_to_the_back(self):
        for index, record in enumerate(RECORDS):
            for floor in (floor for castle in record["castles"] for floor in castle["floors"]):
                used = tuple(name for name in SLOTS if name in floor)
                self.assertIn(used, (SLOTS, SLOTS[1:], SLOTS[2:]), f"level {index}")

    def test_the_goal_stands_in_the_last_castle_and_bonus_levels_are_safe(self):
        for index, level in enumerate(TOWER):
            with self.subTest(index):
                if level.type == "bonus":
                    for one in occupants(*level.castles):
                        self.assertTrue(one.type.startswith(("object", "weapon")))
                    self.assertIsNone(find_order(level, "lost"))
                else:
                    last = occupants(level.castles[-1])
                    self.assertTrue(any(one.type.startswith(QUARRY[level.goal]) for one in last))

    def test_the_tutorial_and_the_stories_get_the_boards_they_expect(self):
        def shape(level):
            return [[len(floor.occupants) for floor in castle] for castle in level.castles]

        self.assertEqual([shape(level) for level in TOWER[:2]], [[[1, 1]], [[1], [1], [1]]])
        self.assertEqual(replay(TOWER[0], [0, 1]).result, "won")
        for level, following in zip(TOWER, TOWER[1:]):
            if level.type == "cutscene":
                self.assertGreater(min(len(level.castles[0]), len(following.castles[0])), 1)
        opening, girl = (
            Level(json.loads((LEVELS / "level-config" / f"{name}.json").read_text()))
            for name in ("level-cut-scene", "level-cut-scene-girl")
        )
        self.assertEqual((shape(opening), len(girl.castles)), ([[1]], 1))
        self.assertTrue(find_order(opening, "won") and find_order(girl, "won"))

    def test_every_stored_order_wins_with_time_to_think(self):
        orders = json.loads(ORDERS.read_text())
        for index, (record, level, order) in enumerate(zip(RECORDS, TOWER, orders, strict=True)):
            with self.subTest(index):
                self.assertEqual(replay(level, [floor for _, floor in order]).result, "won")
                if "rescueAlly" in record:
                    self.assertGreaterEqual(record["rescueAlly"]["time"], 5 * len(order))

    def test_from_level_5_an_order_loses(self):
        for index, level in list(enumerate(TOWER))[5:]:
            if level.type != "bonus":
                self.assertTrue(find_order(level, "lost"), f"level {index}")

    def test_from_level_15_each_habit_loses_at_least_half(self):
        late = TOWER[15:]
        for habit in HABITS:
            losses = sum(not wins_by(level, habit) for level in late)
            self.assertGreaterEqual(2 * losses, len(late), habit.__name__)


if __name__ == "__main__":
    unittest.main()
