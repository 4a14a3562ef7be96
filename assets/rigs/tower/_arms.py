"""The enemies' weapons, upright with the grip at (0, 0)."""

from kit.palette import STEEL, WOOD
from kit.svg import at, box, cel, disc, line, star


def _haft(top):
    return cel(box(-4.5, top, 9, 24 - top, 4), WOOD, 3, 0, 4)


def club():
    knots = line("M2-60v14M-4-36v8", WOOD.shade, 3)
    return cel("M-5 18l-1-38q-20-58 6-60q26 2 6 60l-1 38z", WOOD, 6, 0, 4.5, knots)


def axe(metal=STEEL):
    bit = cel("M3-78q14 0 24-14q18 28 0 56q-10-14-24-14z", metal, 4, -4, 4.5)
    return _haft(-92) + bit + at(0, 0, bit, flip=True)


def fork(metal=STEEL):
    tines = "M-4-66q-18 0-17-36l8 10q0 14 9 15l4-34l4 34q9-1 9-15l8-10q1 36-17 36z"
    return _haft(-70) + cel(tines, metal, 2, 0, 4)


def mace(metal=STEEL):
    ball = cel(star(30, 17, 8), metal, 3, -3, 4) + cel(disc(0, 0, 17), metal, 3, -4, 4)
    return _haft(-56) + at(0, -66, ball)


def hammer(metal=STEEL):
    bands = line("M-16-96v44M16-96v44", metal.light, 5)
    return _haft(-70) + cel(box(-30, -94, 60, 38, 8), metal, 4, -6, 4.5, bands)
