"""The picture of each feature, for its menu button and for the popup that unlocks it."""

from kit import emblems, props
from kit.chests import CHESTS, chest_hoard, chest_icon
from kit.palette import BLUE, GOLD, GREEN, INK, PARCHMENT, RED, SNOW, STONE, VIOLET, WHITE, WOOD
from kit.surfaces import centred, glyph, sparkle
from kit.svg import at, box, cel, disc, flat, line, polar, polygon, shape, text


def shop():
    stall = cel(box(-42, -16, 84, 62, 5), WOOD) + shape(box(-33, -14, 66, 36), "#5b3a34", 4)
    stripe = "M-10-44h20l1 30q-11 16-22 0z"
    awning = "".join(
        f'<g transform="skewX({i * 7})">{at(i * 23, 0, cel(stripe, tones, 0, -6, 4))}</g>'
        for i, tones in ((-2, RED), (2, RED), (-1, SNOW), (1, SNOW), (0, RED))
    )
    wares = at(-14, 12, props.coin(), 0.34) + at(16, 11, props.gem(), 0.34)
    return stall + wares + cel(box(-48, 20, 96, 12, 5), WOOD, 0, -4) + awning


def spin():
    colours = (RED, PARCHMENT, BLUE, GOLD, GREEN, VIOLET)
    wedge = "M0 0V-38A38 38 0 0 1 32.9-19z"
    wedges = (at(0, 0, shape(wedge, c.base, 3), turn=i * 60 - 30) for i, c in enumerate(colours))
    bulbs = (flat(disc(*polar(43, turn), 2.5), WHITE) for turn in range(0, 360, 30))
    wheel = cel(disc(0, 0, 49), GOLD, 2, -3) + "".join(wedges) + "".join(bulbs)
    pointer = shape("M-11-55h22l-11 24z", RED.base, 4)
    return at(0, 3, wheel + cel(disc(0, 0, 10), GOLD, 2, -2, 4) + pointer)


def book():
    cover = cel(box(-38, -46, 76, 92, 9), VIOLET, 12, 0)
    pages = shape(box(-30, 28, 68, 15, 5), PARCHMENT.base, 4)
    marker = shape("M10 34h14v20l-7-6l-7 6z", RED.base, 3)
    return at(0, -2, cover + pages + marker + at(5, -8, emblems.shield(RED, GOLD), 0.56), turn=-8)


def barrack():
    walls = cel(box(-42, -6, 84, 52, 4), (PARCHMENT.base, PARCHMENT.shade), 9, 0)
    roof = cel("M-54 2l18-36h72l18 36z", RED, 0, -7)
    door = shape("M-15 46v-20q15-24 30 0v20z", WOOD.shade, 4)
    return (
        at(0, -32, emblems.pennant(BLUE))
        + walls
        + door
        + roof
        + at(0, -14, emblems.crossed_swords(), 0.42)
    )


def extra_space():
    tile = cel(box(-50, 0, 100, 46, 14), ("#f3dfae", "#c9a56a"), 0, -11)
    return tile + at(0, -14, glyph("M-24 0h48M0-24v48", 16, GREEN.base))


def daily():
    page = cel(box(-42, -38, 84, 84, 11), SNOW, 0, -7)
    head = cel("M-42-14v-13q0-11 11-11h62q11 0 11 11v13z", RED, 0, -5)
    rings = glyph("M-20-46v14M20-46v14", 4, GOLD.base)
    return page + head + rings + text(0, 30, 7, 48, GOLD.base)


def mission():
    roll = cel(box(-44, -8, 88, 16, 8), (PARCHMENT.shade, WOOD.base), 0, -4)
    rows = "".join(
        at(-17, y, line("M-7 0l5 6l10-12", GREEN.shade, 5) + line("M17 0h22", WOOD.base, 5))
        for y in (-19, 0, 19)
    )
    return cel(box(-35, -40, 70, 80), PARCHMENT, 6, 0) + rows + at(0, -42, roll) + at(0, 42, roll)


def boss():
    horn = cel("M24-26q20 0 20-26q22 32-10 50z", RED, 3, -3)
    return at(0, 4, horn + at(0, 0, horn, flip=True) + props.skull(RED.base))


def skin():
    tunic = "M-16-40q16 14 32 0l34 18l-12 24l-12-6l4 48h-60l4-48l-12 6l-12-24z"
    hem = flat(box(-40, 32, 80, 14), WHITE) + flat(box(-40, 10, 80, 11), INK)
    buckle = shape(polygon([(-8, 8), (8, 8), (8, 23), (-8, 23)]), GOLD.base, 4)
    collar = glyph("M-17-38q17 20 34 0", 7)
    return cel(tunic, RED, inside=hem) + buckle + collar + at(42, 22, sparkle(13, GOLD.base))


def bake(sheet):
    idle = chest_icon(CHESTS["normal"], chest_hoard()) + at(33, 31, props.clock(), 0.46)
    recruit = at(-4, 2, emblems.helmet(plume=BLUE)) + at(
        34, 30, glyph("M-13 0h26M0-13v26", 10, GREEN.base)
    )
    pictures = {
        "shop": shop(),
        "spin": spin(),
        "book": book(),
        "barrack": barrack(),
        "camp": at(0, 4, emblems.tent()),
        "recruit": recruit,
        "extra-space": extra_space(),
        "daily": daily(),
        "mission": mission(),
        "tower": at(0, 3, emblems.turret(STONE)),
        "boss": boss(),
        "idle": idle,
        "hero": at(0, 4, emblems.helmet(GOLD, RED)) + at(-42, -28, sparkle(13, GOLD.base)),
        "skin": skin(),
    }
    for name, svg in pictures.items():
        sheet.picture(name, svg, centred(120, 120), density=3)
