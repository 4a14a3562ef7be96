#!/usr/bin/python3
"""Searches the tower levels: reports on each, and stores a winning order for the replay test."""

import functools
import json
import pathlib
import subprocess

from rules import Level

ROOT = pathlib.Path(__file__).resolve().parents[2]
LEVELS = ROOT / "assets" / "levels"
ORDERS = ROOT / "tests" / "game" / "tower" / "winning-orders.json"


def read_records():
    return [json.loads(file.read_text()) for file in sorted((LEVELS / "tower").glob("*.json"))]


def find_order(level, result):
    """The shortest list of [castle, floor] drops that ends in `result`, or None."""
    orders = {level.start: []}
    queue = [level.start]
    for position in queue:
        if position.result == result:
            return orders[position]
        for floor in () if position.result else level.fronts(position):
            after = level.drop(position, floor)
            if after not in orders:
                orders[after] = [*orders[position], [position.castle, floor]]
                queue.append(after)
    return None


def luck(level):
    """The chance of a player who drops at random, but never to an instant death."""

    @functools.cache
    def chance(position):
        if position.result:
            return 1
        steps = [level.drop(position, floor) for floor in level.fronts(position)]
        alive = [step for step in steps if step.result != "lost"]
        return sum(map(chance, alive)) / len(alive) if alive else 0

    return chance(level.start)


def weakest_enemy(fronts):
    return min(fronts, key=lambda floor: (not fronts[floor].is_enemy, fronts[floor].point))


def smallest_number(fronts):
    return min(fronts, key=lambda floor: fronts[floor].point)


def lowest_floor(fronts):
    return min(fronts)


HABITS = (weakest_enemy, smallest_number, lowest_floor)


def wins_by(level, habit):
    """Whether always dropping on the floor that `habit` picks wins the level."""
    position = level.start
    while not position.result:
        position = level.drop(position, habit(level.fronts(position)))
    return position.result == "won"


def summarise(levels):
    """The figures that make the set a puzzle: orders that lose, and habits that fail."""
    unsafe = [i for i, level in enumerate(levels[5:], 5) if level.type != "bonus"]
    losable = sum(find_order(levels[i], "lost") is not None for i in unsafe)
    print(
        f"from level 5: {losable} of {len(unsafe)} levels that are no bonus have an order that loses"
    )
    for habit in HABITS:
        lost = sum(not wins_by(level, habit) for level in levels[15:])
        print(f"from level 15: {habit.__name__} loses {lost} of {len(levels[15:])}")


def main():
    orders = []
    levels = [Level(record) for record in read_records()]
    for index, level in enumerate(levels):
        order = find_order(level, "won")
        if not order:
            raise SystemExit(f"level {index} cannot be won")
        orders.append(order)
        habits = " ".join(habit.__name__ for habit in HABITS if wins_by(level, habit))
        print(f"{index:2} {level.type:9} {len(order):2} drops, luck {luck(level):4.0%}  {habits}")
    summarise(levels)
    ORDERS.write_text(json.dumps(orders))
    subprocess.run([ROOT / "tools" / "format_json.py", ORDERS], check=True)


if __name__ == "__main__":
    main()
