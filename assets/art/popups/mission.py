"""The pass: its banner, medals and reward boxes, its two tracks and the premium ticket."""

from kit import props
from kit.palette import BLUE, GOLD, GREEN, INK, PARCHMENT, RED, STONE, VIOLET, WHITE, WOOD, mix
from kit.surfaces import card, centred, plate, rays, sparkle
from kit.svg import at, box, cel, clip, disc, flat, gradient, line, shape, star, text


def banner():
    cloth = "M-176-226h352v400l-176 76l-176-76z"
    hem = line("M-158-226v388l158 68l158-68v-388", GOLD.base, 6)
    knobs = "".join(cel(disc(x, -230, 17), GOLD, 3, -4) for x in (-182, 182))
    return cel(cloth, BLUE, 14, 0, 6, hem) + cel(box(-180, -242, 360, 24, 8), WOOD, 0, -8) + knobs


def medal():
    tail = cel("M-26 0h52v118l-26-20l-26 20z", RED, 8, 0)
    tails = at(0, 0, tail, turn=32) + at(0, 0, tail, turn=-32)
    return tails + cel(star(104, 90, 16), GOLD, 5, -7, 6) + cel(disc(0, 0, 72), VIOLET, -5, 7, 6)


def level(tones):
    return cel(disc(0, 0, 44), tones, 4, -6, 6)


def exp():
    return cel(star(46, 36, 8), VIOLET, 4, -5) + text(0, 12, "XP", 36)


def ticket():
    edge = "M-170-110h340q16 0 16 16v62a32 32 0 0 0 0 64v62q0 16-16 16h-340q-16 0-16-16v-62"
    edge += "a32 32 0 0 0 0-64v-62q0-16 16-16z"
    field = plate(272, 172, 18)
    inside = clip(field, flat(field, VIOLET.base) + rays(220, 12, WHITE, 0.22)) + shape(
        field, "none"
    )
    emblem = at(0, -28, props.crown(), 1.15) + text(0, 68, "PASS", 58, GOLD.base)
    glints = at(160, -92, sparkle(30)) + at(-150, 84, sparkle(18))
    return cel(edge, GOLD, 6, -10, 7) + inside + emblem + glints


def tracks():
    """The free track above the premium one, each with a darker head on the left."""
    outline = plate(1220, 770, 26, 4)
    free = gradient(box(-610, -385, 1220, 385), "#cfe8ff", BLUE.light)
    premium = gradient(box(-610, 0, 1220, 385), VIOLET.base, VIOLET.shade)
    heads = flat(box(-610, -385, 250, 385), BLUE.base)
    heads += flat(box(-610, 0, 250, 385), mix(VIOLET.shade, INK, 0.4))
    seams = line("M-360-385v770M-610 0h250", INK, 6)
    return clip(outline, free + premium + heads + seams) + shape(outline, "none", 7)


def bake(sheet):
    sheet.picture("banner", banner(), centred(408, 512))
    sheet.picture("medal", medal(), centred(240, 240))
    sheet.picture("exp", exp(), centred(100, 100))
    sheet.picture("ticket", ticket(), centred(390, 260))
    sheet.picture("tracks", tracks(), centred(1220, 770), density=1)
    sheet.picture("level-ahead", level(STONE), centred(100, 100))
    sheet.picture("level-passed", level(GREEN), centred(100, 100))
    sheet.picture("level-important", cel(star(58, 46, 10), GOLD, 4, -6, 6), centred(124, 124))
    sheet.picture("box-free", card(180, 220, PARCHMENT, 58), centred(180, 220))
    sheet.picture("box-premium", card(180, 220, GOLD, 58), centred(180, 220))
