"""The ground under the castles, clouds, and the beanstalk."""

from art.scenery import _plants as plants
from art.scenery import _terrain as terrain
from kit.palette import GOLD, GREEN, INK, WHITE, Tones, mix
from kit.props import gold_star
from kit.surfaces import centred
from kit.svg import at, box, cel, disc, flat, glow, line

STRIP, DEPTH = 960, 200
# Turf and soil under each of the five skies.
GROUNDS = (
    ("#7fd05a", "#a5713f"),
    ("#f0d07e", "#c48f55"),
    ("#b08a8e", "#64446c"),
    ("#4b8a86", "#353560"),
    ("#f4f8ff", "#93a6d6"),
)
VINE = Tones("#4fbf4a", "#2b8a3e", "#a8ee86")
STALK_HEIGHT = 450


def ground(turf, soil):
    """Repeats sideways."""
    fringe = f"M-120 0h{STRIP + 240}v52" + "q-30 30-60 6q-30 18-60-6" * (STRIP // 120 + 2) + "z"
    stones = terrain.pebbles(mix(soil, WHITE, 0.22))
    return (
        flat(box(-10, 30, STRIP + 20, DEPTH), soil)
        + at(0, 14, flat(fringe, mix(soil, INK, 0.25)))
        + flat(fringe, turf)
        + flat(box(-10, 0, STRIP + 20, 12), mix(turf, WHITE, 0.3))
        + terrain.place(stones, (120, 130, 2), (400, 165, 1.5), (610, 118, 1.4), (830, 150, 2.2))
        + terrain.place(plants.tuft(turf), (90, 3, 1.3), (450, 3, 1), (740, 3, 1.4))
    )


def stalk():
    """Two vines that twist about each other; it repeats upwards."""

    def vine(side, tones, turns):
        path = "".join(f"M0 {y}q{side * 76 * (-1) ** (y // 225)} 112.5 0 225" for y in turns)
        shine = at(9, 0, line(path, tones.base, 34))
        return line(path, INK, 74) + line(path, tones.shade, 60) + shine

    turns = range(-STALK_HEIGHT, STALK_HEIGHT, 225)
    return vine(1, VINE, turns) + vine(-1, GREEN, turns)


def leaf(tones=GREEN):
    veins = line("M0 0h130M40 0l26-22M80 0l22-18M50 0l24 20", tones.shade, 4)
    return cel("M0 0q60-76 170 0q-110 70-170 0z", tones, 0, -12, 7, veins)


def platform():
    """A great leaf whose stem, on the right, joins the stalk. Its top is the floor line."""
    veins = "M-280 16h600" + "".join(f"M{x} 16l-50 34" for x in range(-170, 300, 85))
    blade = "M-330-24q40 14 90 10h480q56 0 70 22q-30 62-260 58q-300 4-380-90z"
    stem = "M280 14q50 0 70 36"
    top = flat("M-330-30h660v38h-600z", GREEN.light, 0.55)
    return (
        line(stem, INK, 36)
        + line(stem, VINE.base, 22)
        + cel(blade, GREEN, 0, -16, 7, top + line(veins, GREEN.shade, 5))
    )


def crown_of_leaves():
    fan = "".join(
        at(0, 0, leaf(tones), 1.35, turn)
        for turn, tones in ((-172, VINE), (-8, VINE), (-138, GREEN), (-42, GREEN))
    )
    petals = "".join(
        at(0, 0, cel(disc(0, -62, 34, 46), GOLD, 5, -5, 7), turn=t * 60) for t in range(6)
    )
    bloom = glow(0, 0, 150, GOLD.light) + petals + at(0, 0, gold_star(), 1.3)
    return at(0, 76, terrain.cloud(), 1.9) + fan + at(0, -110, bloom)


def roots():
    mound = cel("M-190 0q50-74 190-74t190 74z", Tones("#a5713f", "#7d4f2e", WHITE), 14, -10, 7)
    return at(-30, -56, leaf(VINE), 1, -158) + at(30, -56, leaf(), 1, -24) + mound


def bake(sheet):
    for index, colours in enumerate(GROUNDS):
        sheet.picture(f"ground-{index}", ground(*colours), (0, -30, STRIP, DEPTH + 30), density=1)
    sheet.picture("cloud", at(0, 100, terrain.cloud(), 1.8), centred(680, 240), density=1)
    sheet.picture("stalk", stalk(), centred(170, STALK_HEIGHT), density=1)
    sheet.picture("stalk-foot", roots(), (-220, -160, 440, 166), density=1)
    sheet.picture("stalk-top", crown_of_leaves(), (-360, -290, 720, 380), density=1)
    for side in ("left", "right"):
        picture = at(0, 108, platform(), flip=side == "right")
        sheet.picture(f"leaf-{side}", picture, centred(760, 380), density=1)
