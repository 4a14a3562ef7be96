"""The small pictures that many screens share."""

from kit import emblems, props
from kit.chests import CHESTS, METAL_CHESTS, chest_hoard, chest_icon
from kit.palette import BLUE, GOLD, GREEN, INK, RED, SNOW, WHITE
from kit.surfaces import RARITIES, centred, glyph, mystery_card
from kit.svg import at, box, cel, disc, flat, line, polar, polygon, shape, text

ARROW = "M-38-15h34v-23l44 38l-44 38v-23h-34z"
SPEAKER = "M-42-15h18l26-23v76l-26-23h-18z"
TICK = "M-30 2l20 22l40-46"


def solid(path):
    return cel(path, SNOW, 2, -5, 6)


def cog():
    corners = ((32, -17), (44, -10), (44, 10), (32, 17))
    teeth = [polar(radius, turn + off) for turn in range(0, 360, 45) for radius, off in corners]
    return solid(polygon(teeth)) + flat(disc(0, 0, 15), INK)


def retry():
    ring = "M31 12A32 32 0 1 1 14-27"
    head = shape("M38-42v38h-38z", WHITE)
    return glyph(ring, 14) + head + line(ring, WHITE, 14)


def music():
    stems = glyph("M-14 24v-52l46-9v52", 8)
    return stems + solid(disc(-24, 27, 16, 13)) + solid(disc(22, 18, 16, 13))


def vibration():
    waves = glyph("M-36-20l-6 13l6 13l-6 13M36-20l6 13l-6 13l6 13", 4)
    return solid(box(-22, -40, 44, 80, 10)) + flat(box(-13, -28, 26, 48, 3), BLUE.base) + waves


def controls():
    """White signs, made to lie on a coloured button."""
    return {
        "plus": glyph("M-29 0h58M0-29v58", 18),
        "minus": glyph("M-29 0h58", 18),
        "tick-white": glyph(TICK, 16),
        "pause": solid(box(-32, -36, 24, 72, 8)) + solid(box(8, -36, 24, 72, 8)),
        "play": solid("M-26-38l62 38l-62 38z"),
        "skip": solid("M-38-34l52 34l-52 34z") + solid(box(18, -34, 20, 68, 6)),
        "fast": solid("M-2-32l46 32l-46 32z") + solid("M-40-32l46 32l-46 32z"),
        "home": solid("M0-42l45 42h-13v38h-21v-26h-22v26h-21v-38h-13z"),
        "retry": retry(),
        "settings": cog(),
        "sound": solid(SPEAKER) + glyph("M18-13q9 13 0 26M32-27q19 27 0 54", 5),
        "music": music(),
        "vibration": vibration(),
        "arrow-right": solid(ARROW),
        "arrow-left": at(0, 0, solid(ARROW), flip=True),
        "arrow-up": at(0, 0, solid(ARROW), turn=-90),
        "arrow-down": at(0, 0, solid(ARROW), turn=90),
    }


def marks():
    ban = glyph(disc(0, 0, 40) + "M-28-28l56 56", 8, RED.base)
    return {
        "tick": glyph(TICK, 17, GREEN.base),
        "cross": glyph("M-27-27l54 54M27-27l-54 54", 17, RED.base),
        "upgrade": at(0, 0, cel(ARROW, GREEN, 3, 5, 6), turn=-90),
        "info": cel(disc(0, 0, 42), BLUE, 3, -6, 6) + glyph("M0-22v1M0 2v22", 11),
        "question": cel(disc(0, 0, 42), BLUE, 3, -6, 6) + text(0, 20, "?", 62),
        "ad": props.ad_mark(),
        "no-ads": at(0, 0, props.ad_mark(), 0.72) + ban,
    }


def things():
    return {
        "coin": props.coin(),
        "gem": props.gem(),
        "key": at(0, 0, props.key(), 0.92),
        "key-empty": at(0, 0, props.key(props.HOLLOW), 0.92),
        "lock": props.lock(),
        "star": props.gold_star(),
        "star-empty": props.gold_star(props.HOLLOW),
        "clock": props.clock(),
        "swords": emblems.crossed_swords(),
        "sword": at(0, 0, emblems.sword(), turn=45),
        "shield": at(0, 0, emblems.shield(), 0.95),
        "troops": at(0, 4, emblems.helmet(plume=BLUE), 0.9),
        "heart": props.heart(),
        "power": at(0, 0, emblems.shield(RED, GOLD), 0.95) + at(0, 0, emblems.sword(), 0.8),
        "speed": props.bolt(),
        "crown": at(0, 0, props.crown(), 0.96),
        "gift": props.gift(),
        "skull": props.skull(),
    }


def treasures():
    """Pictures shown large, in a box of 200."""
    pictures = {}
    for size in (1, 2, 3):
        pictures[f"coins-{size}"] = at(0, 0, props.pile(props.coin(), size), 1.18)
        pictures[f"gems-{size}"] = at(0, 0, props.pile(props.gem(), size), 1.18)
    for name, chest in (CHESTS | METAL_CHESTS).items():
        pictures[f"chest-{name}"] = at(0, 0, chest_icon(chest), 1.56)
    for name, chest in CHESTS.items():
        pictures[f"chest-{name}-open"] = at(0, 0, chest_icon(chest, chest_hoard()), 1.56)
    for name, tones in RARITIES.items():
        pictures[f"troop-{name}"] = at(0, 0, mystery_card(tones), 1.7)
    return pictures


def bake(sheet):
    for name, svg in (controls() | marks() | things()).items():
        sheet.picture(name, svg, centred(100, 100))
    for name, svg in treasures().items():
        sheet.picture(name, svg, centred(200, 200), density=1.5)
    dot = cel(disc(0, 0, 19), RED, 2, -4) + line("M0-9v9M0 9v1", WHITE, 6)
    sheet.picture("notice", dot, centred(44, 44))
    sheet.picture("hand", props.hand(), (-20, -10, 160, 160))
