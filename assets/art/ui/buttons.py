"""Button faces, switches and tabs."""

from kit.palette import BLUE, GOLD, GREEN, PARCHMENT, RED, SNOW, VIOLET, WOOD, Tones
from kit.surfaces import button_face, centred, glyph, plate
from kit.svg import at, box, cel, disc, flat

GREY = Tones("#aab0c0", "#787e96", "#dde1ea")
FACES = {
    "green": GREEN,
    "blue": BLUE,
    "gold": GOLD,
    "red": RED,
    "violet": VIOLET,
    "grey": GREY,
    "cream": PARCHMENT,
}


def switch(tones, knob_x):
    track = cel(plate(150, 72, 32, 4), tones, 0, 9, 6)
    return track + cel(disc(knob_x, 0, 31), SNOW, 2, -6, 6)


def tab(tones):
    body = "M-77 45v-64q0-26 26-26h102q26 0 26 26v64z"
    gloss = flat(box(-64, -37, 128, 16, 8), tones.light, 0.5)
    return cel(body, tones, 0, -9, 6) + gloss


def bake(sheet):
    for name, tones in FACES.items():
        sheet.picture(name, button_face(120, 100, tones), centred(120, 100), (34, 34, 34, 42))
    cross = at(0, -5, glyph("M-15-15l30 30M15-15l-30 30", 12))
    sheet.picture("close", button_face(90, 90, RED) + cross, centred(90, 90))
    sheet.picture("switch-on", switch(GREEN, 40), centred(150, 72))
    sheet.picture("switch-off", switch(GREY, -40), centred(150, 72))
    sheet.picture("tab-on", tab(GOLD), centred(160, 96), (34, 34, 34, 16))
    sheet.picture("tab-off", tab(WOOD), centred(160, 96), (34, 34, 34, 16))
