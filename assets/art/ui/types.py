"""The badge of each unit type."""

from kit import emblems, props
from kit.palette import BLUE, GOLD, GREEN, INK, RED, SNOW, VIOLET, WHITE, Tones
from kit.surfaces import centred
from kit.svg import at, cel, disc, line, shape, star

NIGHT = Tones("#5b4684", "#3a2b55", "#8f78bd")


def bake(sheet):
    moon = cel("M10-44a45 45 0 1 0 34 58q-56 10-34-58z", (VIOLET.light, VIOLET.base))
    sun = shape(star(52, 32, 8), GOLD.light) + cel(disc(0, 0, 24), (WHITE, SNOW.shade), 3, -3)
    badges = {
        "sword": (RED, at(0, 0, emblems.sword(), 1.1, 45)),
        "bow": (GREEN, emblems.bow()),
        "shield": (BLUE, emblems.shield(GOLD)),
        "dark": (NIGHT, moon),
        "light": (GOLD, sun),
        "boss": (Tones(RED.shade, INK, RED.base), props.skull(RED.base)),
    }
    for name, (tones, emblem) in badges.items():
        back = cel(disc(0, 0, 46), tones, 3, -5, 6) + line(disc(0, 0, 40), tones.light, 2)
        sheet.picture(name, back + at(0, 0, emblem, 0.68), centred(100, 100))
