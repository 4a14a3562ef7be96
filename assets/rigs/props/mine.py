"""The gold mine: a rocky hill with a shaft on the left and a cart that fills up on the right.

It is 300 wide and 220 tall, and stands on the origin.
"""

from kit import props
from kit.palette import GOLD, GREEN, INK, STEEL, STONE, WOOD, Tones
from kit.rig import Rig
from kit.surfaces import sparkle
from kit.svg import at, box, cel, disc, flat, glow, gradient, line, shape

ROCK = Tones("#a9a4bd", "#77719a", "#d3cfe0")
SHAFT_X = -52
GLINTS = ((70, -112), (128, -84), (28, -20), (-8, -168))


def nugget(x, y, size):
    return at(x, y, cel("M-10 4l3-12l12-2l7 9l-5 9h-11z", GOLD, 2, -3, 3.5), size)


def hill():
    outline = "M-144-8l6-70l22-26l14-52l46-42l52 6l36 36l44 14l34 52l22 82q-140 16-276 0z"
    facets = flat("M-56-198l52 6l36 36l-44-10zM32-156l44 14l34 52l-42-26z", ROCK.light)
    cracks = line("M-8-166l10 30l-8 16M68-116l-12 26l10 20M-116-104l12 18", ROCK.shade, 4)
    moss = flat("M-110-150l54-54l30 6q2 18-18 16q-4 20-22 14q-6 24-44 18z", GREEN.base)
    ore = nugget(26, -128, 1.1) + nugget(46, -112, 0.7) + nugget(-20, -160, 0.8)
    ground = flat(disc(0, -4, 150, 22), INK, 0.16)
    return ground + cel(outline, ROCK, 16, -4, inside=facets + moss + cracks) + ore


def shaft():
    dark = gradient(box(-44, -112, 88, 108), INK, "#4a3160") + glow(0, -30, 42, GOLD.base, 0.55)
    posts = "".join(cel(box(x, -114, 18, 112, 4), WOOD, 5, 0, 4.5) for x in (-54, 36))
    beam = at(0, -118, cel(box(-68, -12, 136, 24, 5), WOOD, 0, -6, 4.5), turn=-3)
    nails = flat(disc(-45, -116, 3) + disc(45, -121, 3), INK)
    return dark + posts + beam + nails


def rails():
    sleepers = "".join(f"M{x}-6l-5 12" for x in range(-70, 140, 26))
    track = "M-80-2H142"
    return line(sleepers, WOOD.shade, 7) + line(track, INK, 8) + line(track, STEEL.shade, 3.5)


def lantern():
    cage = cel(box(-9, 12, 18, 22, 5), (GOLD.light, GOLD.base), 2, -3, 3.5)
    cap = shape("M-11 14l11-8l11 8z", STONE.shade, 3.5)
    return glow(0, 24, 40, GOLD.base, 0.7) + line("M0 0v8", INK, 3) + cage + cap


def cart():
    tub = cel("M-46-60h92l-11 46h-70z", WOOD, 8, -4, inside=line("M-16-60v46M16-60v46", INK, 2))
    rim = cel(box(-52, -66, 104, 13, 5), STEEL, 0, -4, 4)
    wheel = cel(disc(0, 0, 13), STONE, 2, -2, 4) + flat(disc(0, 0, 4), INK)
    return tub + rim + at(-22, -13, wheel) + at(22, -13, wheel)


def heap(*rows):
    """Coins in rows of so many, from the bottom up."""
    coins = (
        at((i - (count - 1) / 2) * 21, -15 * row, props.coin(), 0.33, turn=i * 40)
        for row, count in reversed(list(enumerate(rows)))
        for i in range(count)
    )
    return "".join(coins)


def add_state(rig, name, load, glints):
    """A loop that shows that attachment of the gold, with so many glints on it."""
    animation = rig.animation(name, 2.4).sway("lantern", "rotation", -9, 9)
    animation.slot("gold", attachment=[(0, load)])
    animation.slot("spill", alpha=[(0, int(load == "max"))])
    animation.sway("cart", "scaleY", 1, 1 + 0.012 * glints, 3)
    for i in range(glints):
        glint, start = f"glint-{len(GLINTS) - 1 - i}", i * 0.5
        animation.slot(glint, alpha=[(start, 0), (start + 0.3, 1), (start + 0.8, 0)])
        animation.bone(glint, rotation=[(start, 0), (start + 0.8, 90, "Linear")])


def bake(sheet):
    rig = Rig(sheet, density=3)
    rig.bone("lantern", x=SHAFT_X - 62, y=-106)
    rig.bone("cart", x=90, y=-2)
    rig.bone("gold", "cart", y=-66)
    rig.bone("spill", y=2)
    rig.slot("hill", "root", 210)
    rig.slot("lantern", reach=70)
    rig.slot("gold", attachment="little")
    rig.slot("cart")
    rig.slot("spill", reach=160, alpha=0)
    pictures = {
        "hill": hill() + at(SHAFT_X, 0, shaft()) + rails(),
        "lantern": lantern(),
        "gold": {"little": at(0, 5, heap(2)), "full": heap(4, 3), "max": heap(4, 5, 4, 3, 1)},
        "cart": cart(),
        "spill": at(128, 0, heap(2, 1)) + at(-122, -2, heap(3, 2, 1)),
    }
    rig.skin("default", pictures)
    for i, (x, y) in enumerate(GLINTS):
        rig.bone(f"glint-{i}", x=x, y=y)
        rig.slot(f"glint-{i}", reach=24, alpha=0)
        rig.skin("default", {f"glint-{i}": sparkle(16)})
    add_state(rig, "idle", "little", 1)
    add_state(rig, "idle_full", "full", 3)
    add_state(rig, "idle_max", "max", 4)
    rig.save()
