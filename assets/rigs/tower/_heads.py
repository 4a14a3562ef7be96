"""The peoples of the enemy castles. Each gives its skin tones and the slots above the neck."""

from typing import NamedTuple

from kit import body, faces
from kit.ladder import EMBER, IRON, OBSIDIAN
from kit.palette import GOLD, INK, RED, WHITE, Tones
from kit.svg import at, box, cel, disc, flat, line, shape
from rigs.troops._gear import IVORY

MOSS = Tones("#a5d84a", "#6ba334", "#d8f59a")
PLUM = Tones("#b98af0", "#8558c9", "#e3ccff")
PINK = Tones("#f5a9a0", "#d17c80", "#ffd6cc")
FUR = Tones("#a8714a", "#7a4b33", "#d9a873")
FROST = Tones("#9fd8e8", "#62a3c7", "#e4fbff")
SCALES = Tones("#3fc9a4", "#21917f", "#b4f5d8")


class Folk(NamedTuple):
    skin: Tones
    slots: dict


def _pair(left, x, y):
    """`left` on the near side of the skull and its mirror image on the far side."""
    return at(8 + x, y, left, 0.9, flip=True) + at(-x, y, left)


def _ears(skin):
    fold = line("M-2 0q-14-2-22-12", skin.shade, 4)
    return _pair(cel("M4-12q-20 0-36-14q0 34 36 38z", skin, 2, -3, 4.5, fold), 36, -32)


def _horns(size, tones=IVORY):
    horn = cel("M8 6q-36 4-28-44q8 24 30 24z", tones, 3, -2, 4.5 / size)
    return _pair(at(0, 0, horn, size), 28, -62)


def _fangs():
    return shape("M12-11l4 9l4-8zM26-10l4 8l3-9z", WHITE, 2.5)


def _folk(skin, behind="", over="", hat="", **features):
    return Folk(
        skin,
        {
            "head": behind + cel(faces.SKULL, skin, 6, -6),
            "face": faces.faces(over, **{"brow": 7, "iris": "#ffb42e", **features}),
            "hat": hat,
        },
    )


def _snout(tones):
    return cel(disc(24, -10, 19, 13), tones, 2, -3, 4) + line("M18-12v5M30-12v5", INK, 4.5)


def kettle_hat(metal=IRON):
    dome = cel("M-36-56q2-34 40-34t40 34z", metal, 6, -4, 4.5, line("M4-92v40", RED.base, 12))
    return dome + cel(box(-50, -62, 108, 12, 6), metal, 0, -4, 4.5)


def bandana(cloth=RED):
    knot = cel("M-40-50l-22-10l4 16l-8 14l24-8z", cloth, 2, -2, 4)
    dots = flat(disc(-14, -62, 4) + disc(8, -70, 4) + disc(28, -62, 4), WHITE)
    return knot + cel("M-44-40q0-42 48-42q40 0 46 30q-52-10-94 12z", cloth, 5, -4, 4.5, dots)


def feathered_cap(cloth=RED):
    feather = at(-12, -66, cel("M0 0q-14-22 0-46q14 22 0 46z", GOLD, 4, 0, 4), turn=-38)
    cap = cel("M-42-52q8-34 34-38q34 8 56 36z", cloth, 5, -4, 4.5)
    return cap + feather + cel("M-48-44l-2-20q60 6 114 12q-60-2-112 8z", cloth, 0, -4, 4.5)


def goblin(hat=""):
    nose = cel("M20-26q24-2 26 8q-12 6-26 0", MOSS, 0, -3, 3.5)
    return _folk(MOSS, _ears(MOSS), _fangs() + nose, hat)


def skeleton(hat=""):
    sockets = flat(disc(7, -31, 12, 13) + disc(35, -31, 11, 13), "#8577a3")
    jaw = cel(box(-6, -14, 50, 22, 8), IVORY, 3, -3, 4.5)
    teeth = line("M4-6h36M12-11v11M22-11v11M32-11v11", INK, 3) + flat("M22-22l4 7h-8z", INK)
    folk = _folk(IVORY, jaw, teeth, hat, iris=RED.base, lips=False)
    folk.slots["head"] += sockets + line("M-26-62l8 12l-6 8", INK, 3)
    return folk


def boar(hat=""):
    tusks = _pair(cel("M-5 0q-8-12-2-24q4 12 12 18z", IVORY, 2, 0, 3.5), 20, 0)
    ears = _pair(cel("M8 8q-26 0-26-28q24 0 34 16z", PINK, 2, -3, 4.5), 34, -52)
    return _folk(PINK, ears, at(20, 2, tusks) + _snout(PINK), hat, lips=False)


def imp(hat=""):
    return _folk(PLUM, _ears(PLUM) + _horns(0.8), _fangs(), hat, smile=9)


def toadstool():
    spots = flat(disc(-30, -72, 13, 10) + disc(10, -90, 14, 9) + disc(44, -68, 10, 9), WHITE)
    cap = cel("M-62-46q0-60 66-60t66 56q-60-14-132 4z", RED, 7, -6, inside=spots)
    return _folk(IVORY, hat=cap, smile=-5)


def minotaur():
    ring = line(disc(24, 4, 8), INK, 8) + line(disc(24, 4, 8), GOLD.base, 3.5)
    forelock = cel("M-18-72q22-20 50-2l-8 16l-9-8l-9 12l-9-12l-10 6z", OBSIDIAN, 2, -3, 4)
    return _folk(FUR, _horns(1.35) + _ears(FUR), ring + _snout(PINK), forelock, lips=False)


def frost_troll():
    beard = cel(
        "M-24-14q40 14 74-4q2 22-10 32l-7-8l-10 16l-10-14l-12 10q-22-10-25-32z", IVORY, 3, -3, 4
    )
    crown = cel(
        "M-34-58l-6-34l18 14l10-28l16 24l16-24l10 28l18-14l-6 34q-38-10-76 0z", FROST, 4, -3, 4.5
    )
    nose = cel(disc(23, -17, 11, 9), FROST, 2, -2, 3.5)
    return _folk(FROST, _ears(FROST), beard + nose, crown, lips=False)


def drake(hat=""):
    muzzle = cel("M2-20q54-10 58 8q0 18-52 16", SCALES, 0, -4, 4) + line("M48-15h3", INK, 4)
    teeth = line("M10-6q24 4 46-2", INK, 3) + shape("M20-5l4 8l4-8zM38-5l4 8l4-9z", WHITE, 2.5)
    frill = cel("M-30-60l-30-4l14 20l-20 12l22 8l-10 20l26-4z", EMBER, 3, -3, 4.5)
    return _folk(SCALES, frill + _horns(0.9, GOLD), muzzle + teeth, hat, lips=False)


def dread_knight():
    helm = cel("M-44 4v-46q0-42 48-42t48 42v46q-48 14-96 0z", OBSIDIAN, 7, -5)
    visor = shape("M-14-46l36 6l30-6v22l-22 4v24h-16v-24l-28-4z", INK, 3)
    lights = {"hurt": "M0-34h10M34-34h10", "blink": "M2-31h8M34-31h8"}
    eyes = {m: line(lights.get(m, "M-2-36l14 4M46-36l-14 4"), EMBER.base, 6) for m in faces.MOODS}
    crown = at(4, -74, body.crown(GOLD, RED), 1.05)
    return Folk(OBSIDIAN, {"head": _horns(1.1, RED) + helm + visor, "face": eyes, "hat": crown})
