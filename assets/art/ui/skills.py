"""The round emblems of the four team skills."""

from kit import emblems
from kit.palette import BLUE, GOLD, GREEN, RED, VIOLET, WHITE
from kit.surfaces import centred, rays
from kit.svg import at, cel, clip, disc, flat, line, shape


def emblem(tones, motif):
    field = disc(0, 0, 56)
    burst = flat(field, tones.shade) + rays(70, 10, tones.base) + flat(disc(0, 0, 34), tones.base)
    return cel(disc(0, 0, 66), GOLD, 2, -4, 6) + clip(field, burst + motif) + shape(field, "none")


def bake(sheet):
    volley = "".join(at(x, y, emblems.arrow(), 0.78, 150) for x, y in ((-27, 6), (0, 2), (24, -14)))
    slash = flat("M-46-18q46-52 90 22q-40-48-90-22z", WHITE) + at(0, 4, emblems.sword(), 0.95, 40)
    ward = line(disc(0, 0, 48), WHITE, 4) + at(0, 0, emblems.shield(GOLD), 0.85)
    phalanx = "".join(at(turn, 6, emblems.pike(), 0.92, turn * 0.8) for turn in (-22, 22, 0))
    skills = {
        "archer": (GREEN, volley),
        "swordman": (RED, slash),
        "ironguard": (BLUE, ward),
        "pikeman": (VIOLET, phalanx),
    }
    for name, (tones, motif) in skills.items():
        sheet.picture(name, emblem(tones, motif), centred(140, 140))
