"""The rank shields of troop levels 1 to 10."""

from kit.palette import BRONZE, GEM, GOLD, RED, STEEL, VIOLET, WOOD
from kit.props import crown
from kit.surfaces import centred
from kit.svg import at, cel, line, shape, star, text

SHIELD = "M0-31q14 6 28 5v28q0 22-28 34q-28-12-28-34v-28q14 1 28-5z"
FINS = "M24-18l17-5q2 15-5 21q2 14-14 20z"
WINGS = "M24-14q16-4 22-20q5 18-2 28q3 11-6 17q0 12-18 14z"
# The shield, its trimming, what spreads behind it and what sits on top.
RANKS = (
    (WOOD, WOOD, None, None),
    (BRONZE, BRONZE, FINS, None),
    (STEEL, STEEL, None, None),
    (STEEL, STEEL, FINS, "star"),
    (GOLD, GOLD, FINS, None),
    (GOLD, GOLD, WINGS, "star"),
    (GEM, STEEL, WINGS, "star"),
    (VIOLET, STEEL, WINGS, "star"),
    (VIOLET, GOLD, WINGS, "crown"),
    (RED, GOLD, WINGS, "crown"),
)


def rank(level, face, trim, spread, topper):
    side = cel(spread, trim, 1, -4, 4) if spread else ""
    tops = {
        None: "",
        "star": at(0, -36, shape(star(13, 7), trim.base, 4)),
        "crown": at(0, -37, crown(trim), 0.36),
    }
    body = cel(SHIELD, face, 5, -4) + at(0, 0, line(SHIELD, trim.light, 3), 0.82)
    number = text(0, 14, level, 42 if level < 10 else 36)
    return at(0, 5, side + at(0, 0, side, flip=True) + body + tops[topper] + number)


def bake(sheet):
    for level, look in enumerate(RANKS, 1):
        sheet.picture(str(level), rank(level, *look), centred(100, 100))
