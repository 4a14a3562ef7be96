"""The torchlit arena in which bosses are fought."""

import random

from art.scenery import _terrain as terrain
from art.scenery._buildings import bunting, flame, hanging
from art.scenery._land import add_backdrop
from art.scenery._terrain import DEPTH, REACH, place, row, scatter, soft
from kit.palette import GOLD, RED, VIOLET, mix
from kit.svg import at, box, disc, faded, flat, glow, gradient, line, star

WALL = "#9a86a8"
SHADE = "#75638f"
DARK = "#3a2a55"
COATS = ("#e8707a", "#6f9cf0", "#f0c060", "#7fc98a", "#c49af0")


def course(y, height, colour):
    return flat(box(-REACH, y, 2 * REACH, height), colour)


def arch(half, height):
    return f"M{-half} 0v{half - height}a{half} {half} 0 0 1 {2 * half} 0v{height - half}z"


def stands(rng):
    def spectator():
        coat = flat(arch(13, 22), mix(rng.choice(COATS), SHADE, 0.45))
        return coat + flat(disc(0, -28, 9), mix(rng.choice(("#ffcfa3", "#c98f62")), SHADE, 0.4))

    piers = "".join(at(x, -230, flat(arch(34, 76), "#4b3468")) for x in range(-REACH, REACH, 108))
    merlons = "".join(box(x, -346, 50, 24) for x in range(-REACH, REACH, 86))
    tiers = "".join(
        row(rng, spectator, 30, (y, y + 4), (0.9, 1.1)) + course(y, 40, colour)
        for y, colour in ((-196, "#66527f"), (-160, "#6d5986"), (-122, SHADE))
    )
    return (
        flat(merlons, SHADE)
        + course(-326, 220, SHADE)
        + course(-228, 40, "#5d4978")
        + piers
        + tiers
    )


def wall(rng):
    bricks = row(rng, lambda: flat(box(-26, 0, 52, 20, 4), SHADE, 0.45), 46, (-96, -24), (0.8, 1.1))
    return course(-112, 120, WALL) + bricks + course(-122, 16, "#bba8c4") + course(-8, 16, SHADE)


def gate():
    bars = "".join(f"M{x} 0v{abs(x) * 0.5 - 168}" for x in range(-66, 67, 33))
    grille = line(bars + "M-88-40h176M-88-96h176", "#241838", 8)
    opening = gradient(arch(92, 176), DARK, "#d9484f") + grille
    horn = flat("M30-222q40 0 44-46q24 60-36 76z", "#f3e6cf")
    boss = soft("M-40-230q40-26 80 0v34l-40 30l-40-30z", GOLD.base, GOLD.shade)
    eyes = flat("M-28-214l22 8l-16 8zM28-214l-22 8l16 8z", RED.shade)
    frame = soft(arch(128, 220), "#bba8c4", WALL, 14, 0)
    return frame + opening + horn + at(0, 0, horn, flip=True) + boss + eyes


def brazier():
    pillar = soft(box(-26, -130, 52, 130), "#bba8c4", WALL, 16, 0) + flat(
        box(-36, -16, 72, 20, 4), WALL
    )
    bowl = soft("M-48-156h96q-8 32-48 32t-48-32z", GOLD.base, GOLD.shade)
    return pillar + at(0, -150, flame(), 0.9) + bowl


def floor(rng):
    rings = line(disc(0, 380, 1010, 290), "#a87d68", 18) + line(
        disc(0, 380, 940, 256), "#a87d68", 5
    )
    seal = flat(star(420, 170, 8), "#a87d68") + line(disc(0, 0, 470), "#a87d68", 18)
    sand = gradient(box(-REACH, 0, 2 * REACH, DEPTH), "#b98f80", "#d9ad7f", "#8c6468")
    light = glow(0, 0, 1300, "#ffe9b0", 0.7) + faded(0.35, seal)
    laid_flat = f'<g transform="translate(0 380) scale(1 .3)">{light}</g>'
    grit = scatter(rng, lambda: terrain.pebbles("#a07866"), 130)
    return sand + laid_flat + faded(0.5, rings) + grit + faded(0.2, course(0, 30, DARK))


def bake(sheet):
    rng = random.Random(3)
    posts = range(-1500, 1501, 600)
    land = (
        terrain.sky("#241a4d", "#a8487a", "#ffb070")
        + terrain.stars(rng, -520, -340)
        + stands(rng)
        + "".join(at(x, -300, bunting(600, (RED.base, GOLD.base, VIOLET.base))) for x in posts[:-1])
        + floor(rng)
        + wall(rng)
        + place(hanging(RED), *((x, -120, 0.8) for x in (-1200, -600, 600, 1200)))
        + at(0, 8, gate())
        + place(brazier(), *((x, 26, 1) for x in posts))
    )
    add_backdrop(sheet, land, place(terrain.rock(SHADE, "#54437a"), (20, -10, 2.2), (200, 0, 1.2)))
