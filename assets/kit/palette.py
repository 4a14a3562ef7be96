"""The game's colours. A `Tones` triple is (base, shade, highlight)."""

from typing import NamedTuple


class Tones(NamedTuple):
    base: str
    shade: str
    light: str


INK = "#2b1d3a"
WHITE = "#ffffff"

BLUE = Tones("#3d8bff", "#2457c9", "#9cc8ff")
RED = Tones("#f2484f", "#b3263e", "#ffa79c")
# Darker cloth of each side, for what is worn below the tunic.
NAVY = Tones("#2a64d6", "#1d46a3", "#6a9ff2")
CRIMSON = Tones("#c9303f", "#93203a", "#f07a80")
GREEN = Tones("#62d345", "#2f9632", "#b6f58c")
GOLD = Tones("#ffcf40", "#e0921e", "#fff3b0")
VIOLET = Tones("#a86bff", "#6f3bd1", "#dcc2ff")
STEEL = Tones("#cfd9e8", "#8f9fbd", "#ffffff")
BRONZE = Tones("#c99660", "#94633a", "#ecc594")
STONE = Tones("#9aa0ad", "#6f7488", "#c9cdd6")
WOOD = Tones("#b9773f", "#85502b", "#dba46c")
PARCHMENT = Tones("#fff0d2", "#d9a867", "#ffffff")
SKIN = Tones("#ffcfa3", "#eda673", "#ffe8d0")
GEM = Tones("#6fe6ff", "#24a3e8", "#e4fbff")
SNOW = Tones("#ffffff", "#cdd3ea", "#ffffff")


def mix(first, second, amount):
    """The colour `amount` of the way from `first` to `second`."""
    pairs = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)
