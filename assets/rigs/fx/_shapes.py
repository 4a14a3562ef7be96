"""Fire, smoke, lightning and magic, as effects and the figures that cause them show them."""

import random

from kit.palette import INK, SNOW, STONE, WHITE, WOOD, Tones
from kit.svg import at, box, cel, disc, faded, flat, glow, line, polar, star

POISON = Tones("#a4e832", "#58ad2a", "#eaffb0")
MOONLIGHT = Tones("#ffeea0", "#e8bd5c", "#fffbe6")
BLUE_SPARK = Tones("#5cc8ff", "#2a74e8", "#e4fbff")
RED_SPARK = Tones("#ff6a70", "#d1284e", "#ffe6d8")
DUST = Tones("#f3e2c2", "#cdb08a", "#ffffff")
SPARKS = {"blue": BLUE_SPARK, "red": RED_SPARK}


def flame(tones):
    """100 tall, standing on (0, 0)."""
    path = "M0 0q-44 0-42-38q0-16 8-30q4 10 12 12q-4-30 20-46q-2 22 16 34q6-6 6-16q24 24 22 48q-2 36-42 36z"
    return cel(path, tones, 5, -3, 4.5) + at(2, -4, flat(path, tones.light), 0.58)


def cloud(tones):
    """About 100 across."""
    puffs = [
        disc(*puff)
        for puff in ((-28, 6, 22), (28, 8, 21), (-8, -16, 25), (18, -12, 20), (0, 14, 23))
    ]
    lit = "".join(at(2, -4, flat(puff, tones.base), 0.9) for puff in puffs)
    return (
        "".join(flat(puff, tones.shade) for puff in puffs)
        + lit
        + flat(disc(2, -26, 9, 5), tones.light)
    )


def crescent(tones):
    """100 tall, open to the right."""
    return cel("M28-42A50 50 0 1 0 28 42A43 43 0 1 1 28-42z", tones, 3, -3, 4)


def flask(brew):
    """A round bottle about the middle of its belly."""
    liquid = flat(box(-30, -6, 60, 40), brew.base) + flat(disc(-8, 16, 22, 9), brew.shade)
    shine = flat(disc(8, 2, 3.5), WHITE) + flat(disc(-5, 4, 2), brew.light)
    glass = cel("M-7-30v12a20 20 0 1 0 14 0v-12z", SNOW, 3, -3, 4, liquid + shine)
    return glow(0, 0, 36, brew.base, 0.8) + glass + cel(box(-9, -38, 18, 11, 4), WOOD, 1, -2, 3.5)


def sigil(tones, tips):
    """A magic circle of radius 100, seen from above."""
    marks = "".join(
        at(
            *polar(85, turn),
            line("M-4 4l4-8l4 8" if turn % 40 else "M-4 0h8M0-4v8", WHITE, 2.5),
            turn=turn,
        )
        for turn in range(0, 360, 20)
    )
    figure = disc(0, 0, 97) + disc(0, 0, 73) + star(72, 34, tips) + disc(0, 0, 20)
    return (
        flat(disc(0, 0, 97), tones.shade, 0.45)
        + line(figure, tones.base, 8)
        + line(figure, tones.light, 3)
        + marks
    )


def neon(path, tones, width):
    """A line that glows white at its heart."""
    halo = faded(0.3, line(path, tones.base, width * 2.6))
    return (
        halo
        + line(path, tones.shade, width * 1.4)
        + line(path, tones.base, width)
        + line(path, WHITE, width * 0.45)
    )


def jagged(length, sway, steps, seed):
    """The path of a lightning from (0, 0) to (length, 0), the same for the same `seed`."""
    dice = random.Random(seed)
    bends = "".join(
        f"L{length * (i + dice.uniform(-0.3, 0.3)) / steps:.1f} {sway * dice.uniform(0.3, 1) * (-1) ** (i + seed):.1f}"
        for i in range(1, steps)
    )
    return f"M0 0{bends}L{length} 0"


def burst(tones, radius=60, tips=9):
    """A comic-book bang."""
    rim = star(radius, radius * 0.58, tips)
    outer = line(rim, tones.shade, 6) + flat(rim, tones.base)
    return (
        outer
        + flat(star(radius * 0.7, radius * 0.4, tips), tones.light)
        + flat(disc(0, 0, radius * 0.26), WHITE)
    )


def lightning(tones, height, width, seed):
    """A forked bolt that comes down on (0, 0)."""
    fork = at(
        height * 0.45,
        0,
        neon(jagged(height * 0.3, width, 4, seed + 1), tones, width / 2),
        turn=140 * (-1) ** seed,
    )
    return at(0, 0, fork + neon(jagged(height, width * 2.4, 8, seed), tones, width), turn=-90)


def shard():
    return cel("M-13-6l11-10l15 7l2 14l-14 9l-13-6z", STONE, 3, -3, 3.5)


def cracks(glowing=None):
    """Split earth of radius 100, seen from above."""
    splits = "".join(
        at(0, 0, flat("M-9 0l-2-34l12-18l-6-22l9-26l2 26l9 24l-11 18l7 32z", INK, 0.75), turn=turn)
        for turn in range(10, 360, 45)
    )
    return (
        flat(star(58, 44, 9), INK, 0.35)
        + splits
        + (glow(0, 0, 70, glowing.base) if glowing else "")
    )


def beam(tones, width, height):
    """A column of light that stands on (0, 0) and thins toward its top."""
    shells = (
        (1, tones.base, 0.4),
        (0.72, tones.base, 0.6),
        (0.48, tones.light, 0.85),
        (0.24, WHITE, 1),
    )
    return "".join(
        flat(
            f"M{-half} 0Q{-half} {-height * 0.7} 0 {-height}Q{half} {-height * 0.7} {half} 0a{half} {half / 3} 0 0 1 {-2 * half} 0z",
            colour,
            opacity,
        )
        for half, colour, opacity in ((width * share / 2, *paint) for share, *paint in shells)
    )


def blade_wave(tones):
    """A crescent of force, 200 tall about its middle, that flies to the right."""
    path = "M-50-100Q130 0-50 100Q44 0-50-100z"
    wake = flat(
        "M-50-100Q130 0-50 100l-20-34l-40-8l34-22l-64-14l56-22l-50-26l58-10l-28-26l34-6z",
        tones.base,
        0.35,
    )
    return (
        wake
        + line(path, tones.shade, 7)
        + flat(path, tones.base)
        + flat("M-38-90Q114 0-38 90Q76 0-38-90z", WHITE)
    )
