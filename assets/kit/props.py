"""Treasure and trinkets, each about 100 across and centred on (0, 0)."""

from kit.palette import GEM, GOLD, INK, RED, SNOW, STEEL, WHITE, BLUE, Tones
from kit.surfaces import glyph, sparkle
from kit.svg import at, box, cel, disc, flat, line, shape, star

HOLLOW = Tones("#5d5273", "#483c5e", "#5d5273")
PILES = (
    ((-20, 8), (20, 14)),
    ((0, -20), (-22, 2), (22, 2), (-40, 26), (40, 26), (0, 28)),
    (
        *((0, -46), (-20, -26), (20, -26), (-40, -4), (40, -4), (0, -6)),
        *((-56, 20), (56, 20), (-20, 16), (20, 16), (-38, 40), (38, 40), (0, 42)),
    ),
)


def coin():
    stamp = flat(disc(0, 0, 30), GOLD.shade) + flat(disc(-1, 2, 27), "#f7b52e")
    shine = line("M12-35q14 5 21 18", WHITE, 5)
    return cel(disc(0, 0, 44), GOLD, 4, -6, 6) + stamp + flat(star(22, 11), GOLD.light) + shine


def gem(tones=GEM):
    body = "M-26-34h52l20 26l-46 52l-46-52z"
    facets = (
        flat("M-46-8h30l16 52z M-26-34l10 26h-30z", tones.shade)
        + flat("M0-34l16 26h-32z M26-34l20 26h-30z", tones.light)
        + flat("M16-8h30l-46 52z", tones.light, 0.4)
    )
    return flat(body, tones.base) + facets + shape(body, "none", 6)


def pile(piece, size):
    """A heap of `piece`, of `size` 1 to 3; the largest is about 160 across."""
    scale = (0.9, 0.66, 0.56)[size - 1]
    heap = (at(x, y, piece, scale, (x * 7 + y * 3) % 36 - 18) for x, y in PILES[size - 1])
    return "".join(heap) + at(42 + 3 * size, -34 - 3 * size, sparkle(8 + 3 * size))


def key(tones=GOLD):
    stem = cel("M-7-10h14v28h17v11h-9v7h9v13h-31z", tones, 4, 0)
    bow = cel(disc(0, -27, 25), tones, 3, -4) + shape(disc(0, -28, 9), INK, 2)
    return at(0, 0, stem + bow, turn=40)


def lock():
    shackle = glyph("M-19-4v-14q0-22 19-22t19 22v14", 9, STEEL.base)
    hole = flat(disc(0, 12, 8), INK) + line("M0 14v15", INK, 7)
    return shackle + cel(box(-36, -10, 72, 56, 14), GOLD, 5, -7, 6) + hole


def gold_star(tones=GOLD):
    body = star(43, 23)
    lit = flat("M0 0V-43L13-19zM0 0L41-13L22 7z", tones.light)
    return at(0, 4, line(body, INK, 12) + cel(body, tones, 4, -6, 0, lit))


def heart(tones=RED):
    body = "M0 42q-46-28-46-56q2-24 24-24q15 0 22 15q7-15 22-15q22 0 24 24q0 28-46 56z"
    return cel(body, tones, outline=6) + line("M22-26q10 1 12 11", tones.light, 6)


def crown(tones=GOLD):
    tips = "".join(
        cel(disc(x, y, 7), tones, 1, -2, 4) for x, y in ((-41, -21), (0, -37), (41, -21))
    )
    body = cel("M-34 28l-7-46l23 17l18-32l18 32l23-17l-7 46z", tones)
    band = cel(box(-38, 24, 76, 15, 6), tones, 0, -4)
    return body + tips + band + shape("M0-4l9 11l-9 11l-9-11z", RED.base, 4)


def gift(tones=RED):
    loop = cel("M0-22q8-28 26-22q14 16-26 22z", GOLD, 2, -3)
    parcel = cel(box(-36, -6, 72, 50, 8), tones) + cel(box(-43, -22, 86, 22, 6), tones, 0, -5)
    return loop + at(0, 0, loop, flip=True) + parcel + cel(box(-9, -22, 18, 66), GOLD, 4, 0)


def skull(eyes=INK):
    bone = cel("M-22 22q-18-8-18-28q2-36 40-36t40 36q0 20-18 28v14q0 6-6 6h-32q-6 0-6-6z", SNOW)
    sockets = shape(disc(-16, -2, 9, 10) + disc(16, -2, 9, 10), eyes, 4)
    return bone + sockets + flat("M0 10l6 12h-12z", INK) + line("M-8 32v9M8 32v9", INK, 4)


def clock():
    dial = cel(disc(0, 0, 44), BLUE, 3, -5, 6) + shape(disc(0, 0, 32), WHITE, 4)
    return dial + line("M0-20v20l14 10", INK, 7) + flat(disc(0, 0, 5), RED.base)


def bolt(tones=GOLD):
    return cel("M-6-45h32l-14 31h22l-48 60l10-42h-24z", tones, 5, -3)


def ad_mark():
    screen = cel(box(-44, -33, 88, 66, 15), SNOW, 0, -7, 6)
    return screen + shape("M-12-19l31 17l-31 17z", RED.base, 5)


def hand():
    """A white glove about 150 long whose fingertip is at (0, 0), pointing up and left."""
    glove = (
        "M-15 16q0-16 15-16t15 16v34q18-10 25 6q18-7 23 9q19-3 19 18q0 30-14 48h-66"
        "q-22-16-42-48q-4-16 12-15q8 2 13 12z"
    )
    creases = line("M15 50v22M40 56v18M63 65v14", INK, 5)
    cuff = cel(box(-6, 124, 82, 26, 10), BLUE, 0, -7, 6) + flat(disc(56, 136, 5), GOLD.base)
    return at(0, 0, cel(glove, SNOW, 7, -6, 6) + creases + cuff, turn=-24)
