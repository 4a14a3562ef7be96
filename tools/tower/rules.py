"""The tower's rules as arithmetic, for proving things about levels without playing them."""

from typing import NamedTuple

ENEMIES = ("enemy", "archer", "boss")
SLOTS = ("slot1", "slot2", "slot3")


class Occupant(NamedTuple):
    type: str
    point: int

    @property
    def is_enemy(self):
        return self.type.startswith(ENEMIES)


class Floor(NamedTuple):
    occupants: tuple  # front first
    lock: str


class Position(NamedTuple):
    """A moment at which the player may drop the hero, or the level's end."""

    power: int
    castle: int
    taken: tuple  # for each floor of that castle, how many occupants are gone
    result: str = ""  # "won", "lost", or nothing while the level goes on


def read_floor(record):
    slots = (record[name] for name in SLOTS if name in record)
    occupants = tuple(Occupant(slot["type"], slot.get("point", 0)) for slot in slots)
    return Floor(occupants, record.get("locked", ""))


def meet(power, occupant):
    """The hero's power after meeting `occupant`, or None when that kills him."""
    kind, point = occupant
    if occupant.is_enemy:
        return power + point if point < power else None
    if kind.startswith("weapon"):
        return power + point
    if kind in ("object-food", "object-shield"):
        return power * point
    if kind in ("object-flax", "object-pillar"):
        return power - point if point < power else None
    if kind == "object-boom":
        return power // point if 0 < point <= power else None
    return power


class Level:
    """One level file. Powers are taken to stay far below the 32 bits at which the game's wrap."""

    def __init__(self, record):
        self.goal = record.get("goal") or "Kill enemies"
        self.type = record.get("levelType", "normal")
        self.castles = [[read_floor(f) for f in castle["floors"]] for castle in record["castles"]]
        self.start = self._enter(0, record["player"]["point"])

    def fronts(self, position):
        """Floor index -> its front occupant, for the floors that take a drop."""
        floors = list(zip(self.castles[position.castle], position.taken))
        keys = {""} | {gone.type for floor, taken in floors for gone in floor.occupants[:taken]}
        return {
            index: floor.occupants[taken]
            for index, (floor, taken) in enumerate(floors)
            if taken < len(floor.occupants) and floor.lock in keys
        }

    def drop(self, position, floor):
        """The position after a drop on that floor of the front castle, and all it sets off."""
        if position.result or floor not in self.fronts(position):
            raise ValueError(f"floor {floor} takes no drop at {position}")
        if self.type == "bonus":
            return self._sweep(position, floor)
        after = self._encounter(position, floor)
        return self._encounter(after, floor) if self._ends_by_itself(after, floor) else after

    def _enter(self, castle, power):
        return Position(power, castle, (0,) * len(self.castles[castle]))

    def _is_last(self, position):
        return position.castle == len(self.castles) - 1

    def _left(self, position):
        floors = zip(self.castles[position.castle], position.taken)
        return [occupant for floor, taken in floors for occupant in floor.occupants[taken:]]

    def _take(self, position, floor):
        """Meets the floor's front occupant; returns the new position and that occupant."""
        taken = list(position.taken)
        occupant = self.castles[position.castle][floor].occupants[taken[floor]]
        power = meet(position.power, occupant)
        if power is None:
            return position._replace(result="lost"), occupant
        taken[floor] += 1
        return Position(power, position.castle, tuple(taken)), occupant

    def _encounter(self, position, floor):
        position, occupant = self._take(position, floor)
        if not position.result and not occupant.type.startswith("ally"):
            position = self._volley(position)
        return self._pass(position, self._meets_goal(position, occupant))

    def _volley(self, position):
        """Every archer left in the castle shoots, even from a locked floor."""
        arrows = [left.point for left in self._left(position) if left.type.startswith("archer")]
        if arrows and sum(arrows) >= position.power:
            return position._replace(result="lost")
        return position._replace(power=position.power - sum(arrows))

    def _sweep(self, position, floor):
        while not position.result and floor in self.fronts(position):
            position, _ = self._take(position, floor)
        return self._pass(position, False)

    def _meets_goal(self, position, occupant):
        if self.goal == "Save ally":
            return occupant.type.startswith("ally")
        if self.goal == "Find treasure":
            return occupant.type == "object-treasure"
        return not any(left.is_enemy for left in self._left(position))

    def _pass(self, position, goal_met):
        """A clear castle is taken; the goal can end only the last one early."""
        if position.result:
            return position
        clear = not self._left(position)
        if self._is_last(position):
            return position._replace(result="won") if clear or goal_met else position
        return self._enter(position.castle + 1, position.power) if clear else position

    def _ends_by_itself(self, position, floor):
        """The board's very last occupant is met without a drop when it shares the hero's floor."""
        if position.result or not self._is_last(position) or not any(position.taken):
            return False
        return len(self._left(position)) == 1 and floor in self.fronts(position)
