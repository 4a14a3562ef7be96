"""Reading troops off the screen."""

import json
from dataclasses import dataclass
from functools import cache
from pathlib import Path

CONFIG = Path(__file__).resolve().parents[2] / "assets/config"
TOP_LEVEL = 10
SLOTS = 15
RARITIES = {
    "common": ["swordman", "archer", "ironguard", "pikeman", "boomer"],
    "rare": ["orc", "ninja", "shotgun", "gandalf"],
    "epic": ["viking", "witch", "angel", "cyclops"],
    "legendary": ["irontitan", "thunderbeast"],
}


@cache
def read_config(name):
    return json.loads((CONFIG / f"{name}.json").read_text())


@dataclass(frozen=True)
class Troop:
    kind: str
    level: int

    def merges_with(self, other):
        return self == other and self.level < TOP_LEVEL


def troop_on(screen, path):
    """The troop that a slot or a card shows, by its figure or portrait and its badge; or None."""
    pictures = screen.shown(path)
    kinds = [name.split("/")[1] for name in pictures if name.startswith("troops/")]
    levels = [name.split("/")[2] for name in pictures if name.startswith("ui/levels/")]
    return Troop(kinds[0], int(levels[0])) if kinds and levels else None


def troops_on(screen, handler):
    found = {control: troop_on(screen, control.path) for control in screen.all(handler)}
    return {control: troop for control, troop in found.items() if troop}


def camp_of(screen):
    """The troop on each filled slot."""
    return troops_on(screen, "SlotUnit")


def cards_of(screen):
    """The troop on each card of the barrack that is in view."""
    return troops_on(screen, "SimpleDragHandler")


def camp_power(screen):
    """By the game's own measure, from which it makes the enemy's armies."""
    troops = filter(None, (troop_on(screen, f"slot-{slot}") for slot in range(SLOTS)))
    factors = read_config("remote-values")["SET_UP_VALUE_RARITIES"]
    factor = {kind: factors[rarity] for rarity, kinds in RARITIES.items() for kind in kinds}
    return sum(1.5**troop.level * factor[troop.kind] for troop in troops)
