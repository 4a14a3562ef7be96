"""Pieces of the bonus wheel, the level strip, the duel panel and the cut scenes."""

from art.scenery._buildings import castle
from art.scenery.tower import SKIES
from kit import emblems, props
from kit.ladder import EMBER
from kit.palette import BLUE, GOLD, GREEN, INK, RED, STEEL, STONE, VIOLET, WHITE, WOOD, mix
from kit.surfaces import centred, glyph, plate
from kit.svg import (
    at,
    cel,
    clip,
    disc,
    faded,
    flat,
    gradient,
    line,
    polar,
    polygon,
    shape,
    star,
)

WHEEL_CELLS = (BLUE, GREEN, EMBER, GREEN, BLUE)
STRIP_ITEMS = {"off": STONE, "on": GREEN, "next": GOLD}


def wheel():
    """Half a disc about (0, 0), in cells of equal angle."""
    step = 180 / len(WHEEL_CELLS)
    face = "M-300 0a300 300 0 0 1 600 0z"
    wedges = "".join(
        shape(
            polygon([(0, 0), polar(400, i * step - 90), polar(400, (i + 1) * step - 90)]), t.base, 6
        )
        for i, t in enumerate(WHEEL_CELLS)
    )
    bulbs = "".join(shape(disc(*polar(316, a), 8), WHITE, 4) for a in range(-81, 90, 18))
    return (
        cel("M-334 22v-22a334 334 0 0 1 668 0v22z", GOLD, 6, -8, 8)
        + clip(face, wedges + flat(disc(0, 0, 140), INK, 0.22))
        + shape(face, "none", 7)
        + bulbs
    )


def wheel_arrow():
    needle = cel("M0-170l34 62l-18-4l8 112h-48l8-112l-18 4z", RED, 10, 0, 7)
    return needle + cel(disc(0, 0, 38), GOLD, 4, -6, 7) + flat(star(20, 9), WHITE)


def land_badge(sky):
    frame = plate(150, 150, 30, 8)
    scene = (
        gradient(frame, *sky.colours)
        + flat(disc(38, -40, 14), sky.sun[3])
        + flat("M-80 50l46-66l34 40l30-30l50 56z", sky.peaks)
        + at(0, 44, castle(mix(sky.cloud, WHITE, 0.6), RED.base, INK), 0.34)
        + flat(disc(0, 84, 120, 44), sky.land)
    )
    return clip(frame, scene) + glyph(frame, 5)


def duel_frame():
    return cel(plate(240, 110, 44, 4), WOOD, 0, -9, 8) + shape(plate(240, 110, 30, 20), INK, 2)


def duel_bar(tones):
    return cel(plate(1000, 64, 26), tones, 0, -14, 0) + line("M-470-17h940", tones.light, 7)


def alarm():
    """Reddens the screen towards its edges."""
    return "".join(faded(0.06, line(plate(320, 180, 0), RED.base, w)) for w in range(4, 90, 4))


def add_strip(sheet):
    for state, tones in STRIP_ITEMS.items():
        for name, height in (("low", 56), ("high", 96)):
            item = cel(plate(96, height, 18, 4), tones, 0, -9, 6)
            sheet.picture(f"strip-{name}-{state}", item, centred(96, height))
    icons = {
        "hard": props.skull(RED.base),
        "bonus": props.gift(VIOLET),
        "boss": props.crown(),
        "done": glyph("M-28 2l20 20l36-42", 16),
    }
    for name, icon in icons.items():
        sheet.picture(f"strip-{name}", at(0, 0, icon, 0.62), centred(64, 64))
    for index, sky in enumerate(SKIES):
        sheet.picture(f"land-{index}", land_badge(sky), centred(150, 150))


def bake(sheet):
    sheet.picture("wheel", wheel(), (-340, -340, 680, 370), density=1.5)
    sheet.picture("wheel-arrow", wheel_arrow(), (-44, -178, 88, 222))
    add_strip(sheet)
    for name, tones in (("on", BLUE), ("off", STEEL)):
        sheet.picture(f"dot-{name}", at(0, 6, emblems.turret(tones), 0.7), centred(64, 96))
    sheet.picture("duel-frame", duel_frame(), centred(240, 110), (60, 0, 60, 0))
    sheet.picture("duel-hero", duel_bar(BLUE), centred(1000, 64), density=1)
    sheet.picture("duel-boss", duel_bar(RED), centred(1000, 64), density=1)
    clash = cel(star(104, 66, 10), GOLD, 5, -7, 7) + at(0, 0, emblems.crossed_swords(), 1.4)
    sheet.picture("duel-clash", clash, centred(220, 220))
    sheet.picture("alarm", alarm(), centred(320, 180))
