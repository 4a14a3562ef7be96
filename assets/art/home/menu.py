"""The pictures of the home menu that change with the player's progress."""

from art.ui.features import spin
from kit import emblems, props
from kit.chests import METAL_CHESTS, chest_icon
from kit.palette import BLUE, GOLD, GREEN, RED, VIOLET, Tones
from kit.surfaces import centred, sparkle
from kit.svg import at, box, cel, disc, flat, star, text

ORANGE = Tones("#ff9a3d", "#d9631e", "#ffd0a0")
CAMP_TENTS = (BLUE, GREEN, VIOLET, RED, GOLD)


def camp(level):
    """A tent and the chest of that level, from 0."""
    metal = ("bronze", "bronze", "silver", "gold", "gold")[level]
    chest = chest_icon(METAL_CHESTS[metal]._replace(grade=level + 1))
    return at(-8, 0, emblems.tent(CAMP_TENTS[level]), 0.92) + at(25, 28, chest, 0.5)


def wheel(page):
    """The later wheels stand on a coloured burst."""
    if page == 0:
        return spin()
    burst = cel(star(56, 45, 12), (BLUE, VIOLET)[page - 1], 2, -3, 4)
    crown = at(32, -36, props.crown(), 0.42, turn=24) if page == 2 else ""
    return burst + at(0, -2, spin(), 0.82) + crown + at(-42, 38, sparkle(12, GOLD.light))


def dot(tones, mark=""):
    return cel(disc(0, 0, 20), tones, 2, -4) + (mark or flat(disc(5, -8, 6, 4), tones.light))


def plate(words, tones, width):
    tag = cel(box(-width / 2, -24, width, 48, 20), tones, 0, -6)
    return tag + at(26 - width / 2, -2, props.skull(), 0.56) + text(24, 9, words, 30)


def bake(sheet):
    for level in range(len(CAMP_TENTS)):
        sheet.picture(f"camp-{level}", camp(level), centred(120, 120))
    for page in range(3):
        sheet.picture(f"spin-{page}", wheel(page), centred(120, 120))
    dots = {
        "easy": dot(GREEN),
        "hard": dot(ORANGE, text(0, 9, "!", 28)),
        "very-hard": dot(RED, at(0, 0, props.skull(), 0.34)),
    }
    for name, svg in dots.items():
        sheet.picture(f"dot-{name}", svg, centred(48, 48), density=3)
    sheet.picture("plate-hard", plate("HARD", ORANGE, 176), centred(290, 64))
    sheet.picture("plate-very-hard", plate("VERY HARD", RED, 256), centred(290, 64))
