"""Arms and buildings as they appear on icons, each about 100 across and centred on (0, 0)."""

from kit.palette import BLUE, GOLD, INK, RED, STEEL, STONE, WHITE, WOOD
from kit.svg import at, box, cel, disc, flat, line, shape

SHIELD = "M0-46q18 10 40 9q4 60-40 85q-44-25-40-85q22 1 40-9z"


def sword(metal=STEEL):
    blade = cel("M-10 20v-58l10-18l10 18v58z", metal, 10, 0)
    grip = shape(box(-5, 24, 10, 22, 3), WOOD.shade) + shape(disc(0, 48, 7), GOLD.base, 4)
    return blade + grip + cel(box(-23, 16, 46, 13, 6), GOLD, 0, -4)


def crossed_swords():
    return at(0, 0, sword(), turn=-42) + at(0, 0, sword(), turn=42)


def shield(face=BLUE, rim=STEEL):
    field = at(0, 0, cel(SHIELD, face, 9, -5, 5), 0.7)
    return cel(SHIELD, rim, 4, -4) + field + cel(disc(0, -2, 10), GOLD, 2, -2, 4)


def arrow():
    """Points up."""
    shaft = shape(box(-3, -30, 6, 72), WOOD.light, 4)
    fletching = shape("M0 24l11 9v17l-11-8l-11 8v-17z", RED.base, 4)
    return shaft + fletching + cel("M0-52l13 26h-26z", STEEL, 6, 0, 4)


def bow():
    string = line("M-46 4L0 24L46 4", INK, 7) + line("M-46 4L0 24L46 4", WHITE, 2.5)
    limb = cel("M-50 6q50-72 100 0q-50-38-100 0z", WOOD, 0, -4)
    return at(0, 0, string + limb + arrow(), turn=45)


def pike():
    shaft = shape(box(-4, -20, 8, 74, 3), WOOD.base, 4)
    head = cel("M0-58q18 24 10 38h-20q-8-14 10-38z", STEEL, 8, 0, 4)
    return shaft + head + shape(box(-11, -22, 22, 9, 4), GOLD.base, 4)


def pennant(tones=GOLD):
    """A small flag whose pole stands on (0, 0)."""
    return shape("M0-24l26 8l-26 9z", tones.base, 4) + line("M0 0v-25", INK, 5)


def tent(tones=BLUE):
    stripes = flat("M0-34L-34 46h16zM0-34L34 46h-16z", WHITE, 0.85)
    canvas = cel("M0-32q20 40 52 76h-104q32-36 52-76z", tones, 10, 0, inside=stripes)
    return at(0, -30, pennant()) + canvas + shape("M0 8q4 22 16 36h-32q12-14 16-36z", INK)


def helmet(metal=STEEL, plume=RED):
    crest = cel("M-6-26q-10-30 20-28q26 2 28 28q-16-14-30 2z", plume, 2, -5)
    visor = shape("M-24 0h48v12h-17v30h-14v-30h-17z", INK, 3)
    dome = cel("M-36 36v-34q0-36 36-36t36 36v34q-36 20-72 0z", metal)
    return crest + dome + visor + line("M10-23q12 3 16 13", metal.light, 5)


def turret(tones=STONE):
    wall = cel("M-24-14h48l6 62h-60z", tones, 9, 0)
    top = cel("M-34-34h15v9h11v-9h16v9h11v-9h15v26h-68z", tones, 4, -5)
    door = shape("M-11 48v-16q11-20 22 0v16z", WOOD.shade, 4) + flat(box(-4, 0, 8, 14, 4), INK)
    return at(0, -32, pennant(RED)) + wall + top + door
