"""The ten levels of a troop: what it is made of, and what it has earned."""

from typing import NamedTuple

from kit.palette import GOLD, STEEL, WOOD, Tones

LEATHER = Tones("#b07a4a", "#7d4f2e", "#d9a873")
IRON = Tones("#8d95a6", "#5f667c", "#c3c9d6")
COPPER = Tones("#f0975a", "#b9662f", "#ffd2a6")
JADE = Tones("#46d6a0", "#1d9474", "#c2ffe4")
AMETHYST = Tones("#b278ff", "#7440d4", "#e6d2ff")
OBSIDIAN = Tones("#534a70", "#352c4f", "#9488bd")
# Kept clear of the enemy's red, which it would otherwise lend to the player's troops.
EMBER = Tones("#ffa63d", "#ea7428", "#ffeaa0")
CRYSTAL = Tones("#8cf0ff", "#38b0e8", "#ffffff")
PEARL = Tones("#fffdf4", "#e6cfa0", "#ffffff")
RUBY = Tones("#ff6fa5", "#d12f74", "#ffd6e6")


class Rank(NamedTuple):
    level: int
    metal: Tones  # armour
    trim: Tones  # its edges and fittings
    blade: Tones
    jewel: Tones  # None before level 5
    glow: str  # None before level 8

    @property
    def growth(self):
        """0 at level 1, 1 at level 10."""
        return (self.level - 1) / 9


RANKS = (
    Rank(1, LEATHER, WOOD, Tones("#e3b97f", "#b9854c", "#f7dfb4"), None, None),
    Rank(2, IRON, LEATHER, IRON, None, None),
    Rank(3, COPPER, IRON, COPPER, None, None),
    Rank(4, STEEL, COPPER, STEEL, None, None),
    Rank(5, JADE, STEEL, JADE, GOLD, None),
    Rank(6, GOLD, PEARL, GOLD, RUBY, None),
    Rank(7, AMETHYST, GOLD, AMETHYST, JADE, None),
    Rank(8, OBSIDIAN, EMBER, EMBER, EMBER, "#ff9a3d"),
    Rank(9, CRYSTAL, PEARL, CRYSTAL, AMETHYST, "#7fefff"),
    Rank(10, PEARL, GOLD, Tones("#fff7c9", "#ffc933", "#ffffff"), RUBY, "#ffe45e"),
)
