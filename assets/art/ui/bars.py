"""Progress bars and sliders. A fill lies 5 units inside its back."""

from kit.palette import BLUE, GOLD, GREEN, RED, SNOW, VIOLET
from kit.surfaces import centred, plate
from kit.svg import box, cel, disc, flat

FILLS = {"green": GREEN, "blue": BLUE, "red": RED, "gold": GOLD, "violet": VIOLET, "white": SNOW}


def bake(sheet):
    back = cel(plate(120, 40, 16, 3), ("#54437a", "#3a2b55"), 0, 7, 6)
    sheet.picture("back", back, centred(120, 40), (20, 18, 20, 18))
    for name, tones in FILLS.items():
        gloss = flat(box(-46, -11, 92, 6, 3), tones.light, 0.75)
        fill = cel(plate(110, 30, 13), tones, 0, -6, 0) + gloss
        sheet.picture(f"fill-{name}", fill, centred(110, 30), (14, 13, 14, 13))
    knob = cel(disc(0, 0, 28), GOLD, 2, -6, 6) + flat(disc(8, -11, 8, 5), GOLD.light)
    sheet.picture("knob", knob, centred(64, 64))
