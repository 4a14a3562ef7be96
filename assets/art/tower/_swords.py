"""The hero's swords, upright with the grip at (0, 0). Number 0 is the one he starts with."""

from kit import body
from kit.ladder import AMETHYST, COPPER, CRYSTAL, EMBER, IRON, JADE, LEATHER, OBSIDIAN, PEARL, RUBY
from kit.palette import BLUE, GOLD, GREEN, RED, STEEL
from kit.svg import box, cel, disc, faded, line

BLADES = {
    "short": "M-8-14l-2-56l10-20l10 20l-2 56z",
    "leaf": "M-6-14q-18-50 6-88q24 38 6 88z",
    "sabre": "M-7-14q6-44-12-90q44 34 27 90z",
    "broad": "M-11-14l-4-68l15-22l15 22l-4 68z",
    "cleaver": "M-9-14v-90l32 16q-2 34-14 74z",
    "flame": "M-8-14q-12-16-3-30q-10-18 1-32q-2-18 10-34q2 16 12 28q-6 12 1 26q-6 10-1 22l-4 20z",
    "saw": "M-9-14l-9-20l8-4l-9-18l9-4l-7-18l17-30l17 30l-7 18l9 4l-9 18l8 4l-9 20z",
    "bolt": "M-8-14l-2-26l-10-4l12-26l-8-4l24-36l-1 28l11 4l-10 26l10 4l-10 34z",
}
GUARDS = {
    "bar": "M-19-22h38q4 5 0 10h-38q-4-5 0-10z",
    "swept": "M-27-33q8 11 27 9q19 2 27-9q4 21-27 22q-31-1-27-22z",
    "winged": "M0-26l14 2l20-14q0 12-8 16q-2 12-26 11q-24 1-26-11q-8-4-8-16l20 14z",
}
# Blade, its metal, guard, its metal, jewel.
SWORDS = {
    0: ("short", STEEL, "bar", GOLD, None),
    2: ("leaf", COPPER, "bar", IRON, None),
    3: ("sabre", STEEL, "bar", COPPER, None),
    4: ("cleaver", IRON, "bar", LEATHER, None),
    5: ("broad", STEEL, "swept", GOLD, BLUE),
    6: ("leaf", JADE, "swept", STEEL, GOLD),
    7: ("saw", STEEL, "swept", IRON, RED),
    8: ("sabre", GOLD, "swept", RED, JADE),
    9: ("broad", AMETHYST, "swept", GOLD, JADE),
    10: ("flame", EMBER, "swept", OBSIDIAN, RED),
    11: ("saw", CRYSTAL, "winged", PEARL, AMETHYST),
    12: ("bolt", GOLD, "winged", BLUE, CRYSTAL),
    13: ("cleaver", RUBY, "winged", GOLD, GREEN),
    14: ("flame", BLUE, "winged", GOLD, RUBY),
    15: ("broad", PEARL, "winged", GOLD, RUBY),
}
FIRST_SHINING = 10


def sword(number):
    blade, metal, guard, fitting, jewel = SWORDS[number]
    path = BLADES[blade]
    light = faded(0.45, line(path, metal.base, 18)) if number >= FIRST_SHINING else ""
    return (
        light
        + cel(path, metal, 6, 0, 4.5, line("M3-26v-48", metal.light, 3))
        + cel(box(-4.5, -14, 9, 30, 4), LEATHER, 3, 0, 4)
        + cel(disc(0, 17, 6), fitting, 1, -1, 3.5)
        + cel(GUARDS[guard], fitting, 0, -3, 4)
        + (body.jewel(0, -19, jewel, 6) if jewel else "")
    )
