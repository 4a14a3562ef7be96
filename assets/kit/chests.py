"""Treasure chests in parts. A chest is 220 wide and 180 tall and stands on (0, 0)."""

from typing import NamedTuple

from kit.palette import BLUE, BRONZE, GEM, GOLD, GREEN, INK, RED, STEEL, VIOLET, WOOD, Tones, mix
from kit.props import coin, crown, gem
from kit.svg import at, box, cel, disc, flat, line, shape

LID_Y = -96


class Chest(NamedTuple):
    """`grade` 1 to 5 adds, in turn, studs and inlay, a jewel, wings and a crown."""

    planks: Tones
    metal: Tones
    jewel: Tones
    grade: int


CHESTS = {
    "normal": Chest(WOOD, STEEL, GEM, 1),
    "rare": Chest(BLUE, STEEL, GEM, 2),
    "epic": Chest(VIOLET, GOLD, GEM, 3),
    "legendary": Chest(RED, GOLD, GREEN, 5),
}
METAL_CHESTS = {
    "bronze": Chest(Tones("#96603a", "#6d4128", "#c08a58"), BRONZE, GREEN, 1),
    "silver": Chest(Tones("#7488b5", "#4f5f8c", "#a9b9dd"), STEEL, GEM, 1),
    "gold": Chest(Tones("#f29b2b", "#c46a1b", "#ffd27a"), GOLD, RED, 1),
}


def _mirrored(body):
    return body + at(0, 0, body, flip=True)


def _studs(chest, *heights):
    if chest.grade < 2:
        return ""
    return "".join(shape(disc(84, y, 6), chest.metal.light, 3) for y in heights)


def _inlay(chest):
    if chest.grade < 2:
        return ""
    return cel("M44-64l14 18l-14 18l-14-18z", chest.jewel, 4, -3, 4)


def chest_base(chest):
    wing = cel("M96-84q22-6 36-36q8 26-4 42q6 18-10 28q0 18-22 22z", chest.metal, 3, -6, 6)
    seams = line("M-100-62h200M-100-36h200", chest.planks.shade, 4)
    band = cel(box(68, -96, 34, 96, 8), chest.metal, 6, 0, 6) + _studs(chest, -62, -36)
    return (
        (_mirrored(wing) if chest.grade >= 4 else "")
        + cel(box(-98, -96, 196, 90, 8), chest.planks, 0, -22, 6, seams)
        + _mirrored(band + _inlay(chest))
        + cel(box(-108, -100, 216, 20, 8), chest.metal, 0, -6, 6)
        + _mirrored(cel(box(60, -20, 48, 20, 8), chest.metal, 0, -6, 6))
    )


def _clasp(chest):
    plate = cel("M-27-26h54v34q0 18-27 30q-27-12-27-30z", chest.metal, 4, -5, 6)
    if chest.grade >= 3:
        return plate + at(0, 0, gem(chest.jewel), 0.5)
    return plate + flat(disc(0, -3, 8), INK) + line("M0 0v16", INK, 7)


def chest_lid(chest):
    """The shut lid; its lower edge lies on (0, 0), which belongs at `LID_Y`."""
    dome = "M-100 0q-4-78 44-78h112q48 0 44 78z"
    seams = line("M-100-32h200", chest.planks.shade, 4) + line("M-30-62h66", chest.planks.light, 8)
    band = cel("M68 0q2-56-18-82h20q36 6 33 82z", chest.metal, 5, 0, 6) + _studs(chest, -32)
    return (
        (at(0, -98, crown(chest.metal), 0.75) if chest.grade >= 5 else "")
        + cel(dome, chest.planks, 10, -8, 6, seams)
        + _mirrored(band)
        + cel(box(-108, -16, 216, 20, 8), chest.metal, 0, -6, 6)
        + _clasp(chest)
    )


def chest_open_lid(chest):
    """The lid thrown back and seen from inside, with the same pivot as the shut one."""
    lining = mix(chest.planks.shade, INK, 0.45)
    return (
        cel("M-104-90q4-40 44-40h120q40 0 44 40z", chest.planks, 0, -6, 6)
        + cel("M-92 0l-16-94q0-10 10-10h196q10 0 10 10l-16 94z", chest.metal, 4, -4, 6)
        + shape("M-76 0l-13-86h178l-13 86z", lining, 5)
        + at(0, -110, _clasp(chest), 0.7, 180)
    )


def chest_hoard():
    """What shows above the rim of an open chest, with the same pivot as the lid."""
    spots = ((0, -36), (-32, -24), (34, -24), (-62, -8), (64, -8), (-18, -4), (20, -4))
    return "".join(at(x, y, coin(), 0.5, x) for x, y in spots)


def chest_icon(chest, hoard=None):
    """A whole chest about 110 across and centred; it stands open when it has a `hoard`."""
    if hoard:
        parts = at(0, LID_Y, chest_open_lid(chest) + hoard) + chest_base(chest)
        return at(0, 54, parts, 0.44)
    top = 52 if chest.grade >= 5 else 42
    return at(0, top, chest_base(chest) + at(0, LID_Y, chest_lid(chest)), 0.46)
