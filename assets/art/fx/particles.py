"""Pale specks for particle emitters to tint."""

from kit.palette import WHITE
from kit.surfaces import centred, sparkle
from kit.svg import at, box, cel, disc, flat, glow, line, star

PALE = (WHITE, "#dcdce6")


def bake(sheet):
    puffs = ((-13, 6, 15), (13, 7, 15), (0, -9, 18), (0, 11, 15))
    arm = line("M0 0v-27M-8-23l8 8l8-8", WHITE, 4.5)
    pictures = {
        "spark": glow(0, 0, 22, WHITE, 0.7) + sparkle(31),
        "star": flat(star(27, 13), WHITE) + line(star(27, 13), WHITE, 5),
        "dust": "".join(cel(disc(*puff), PALE, 2, -3, 0) for puff in puffs),
        "smoke": "".join(glow(x * 0.7, y * 0.7, r + 6, WHITE, 0.9) for x, y, r in puffs),
        "glow": glow(0, 0, 32, WHITE),
        "dot": flat(disc(0, 0, 30), WHITE),
        "confetti": flat(box(-22, -13, 44, 26, 4), WHITE),
        "streak": flat("M-32 0q50-9 63 0q-13 9-63 0z", WHITE),
        "snow": "".join(at(0, 0, arm, turn=turn) for turn in range(0, 360, 60)),
        "plus": line("M-21 0h42M0-21v42", WHITE, 16),
        "flame": cel("M2-31q2 14 13 26q14 30-15 35q-28-4-17-32l6 6q-2-22 13-35z", PALE, 2, -3, 0),
    }
    for name, svg in pictures.items():
        sheet.picture(name, svg, centred(64, 64))
    sheet.picture("ring", line(disc(0, 0, 29), WHITE, 4), centred(64, 64), density=5)
