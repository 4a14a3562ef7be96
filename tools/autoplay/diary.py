"""What is written down about one run."""

import sqlite3
from contextlib import closing
from dataclasses import dataclass, field


@dataclass
class Level:
    """How one level went. Gold is counted before the shopping for it, and power after."""

    number: int
    power: float = 0
    gold: int = 0
    packs: int = 0
    merges: int = 0
    battle_seconds: list = field(default_factory=list)

    @property
    def tries(self):
        return len(self.battle_seconds)


@dataclass
class BossFight:
    level: int
    # The share of its health with which the boss began.
    health: float


@dataclass
class Diary:
    seed: int
    levels: list = field(default_factory=list)
    boss_fights: list = field(default_factory=list)
    days: int = 1
    # Why the run ended early, if it did.
    fault: str = ""
    classes: int = 0
    heroes: int = 0
    features: int = 0

    def count_unlocks(self, save_file):
        """Reads the save once the game is over; the player never sees it."""
        with closing(sqlite3.connect(save_file)) as save:
            saved = dict(save.execute("SELECT key, value FROM store"))
        self.classes = len(names_in(saved.get("units-unlocked", "")))
        self.heroes = len(names_in(saved.get("hero-unlocked", "")))
        self.features = saved.get("feature-unlock", 0)

    def attempts_on_first_boss(self):
        """A boss that has fallen comes back with full health. None if it never did."""
        later = enumerate(self.boss_fights[1:], start=1)
        return next((attempts for attempts, fight in later if fight.health == 1), None)


def names_in(saved_map):
    """The keys of a text like "Archer:3;Orc:1"."""
    return [name for item in saved_map.split(";") if (name := item.split(":")[0])]
