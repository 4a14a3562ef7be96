"""Dunes, mesas and old ruins under a hot sun."""

import random

from art.scenery import _plants as plants
from art.scenery import _terrain as terrain
from art.scenery._land import add_land
from art.scenery._terrain import place, row, scatter, soft
from kit.svg import at, box, flat, line


def mesa():
    strata = line("M-200-120h400M-200-84h400", "#f7c29a", 9)
    body = "M-200 20l70-70l16-104l30-12h110l18 34l50 6l20 80l76 66z"
    return soft(body, "#eda880", "#d58c7c", 50, 0, strata)


def pyramid():
    courses = "".join(f"M{-y * 1.1} {y - 180}h{y * 2.2}" for y in range(30, 180, 30))
    faces = flat("M0-180l200 180h-400z", "#fbdc9c") + flat("M0-180l-50 180h-150z", "#e0ac7a")
    return faces + line(courses, "#d9a06c66", 3) + flat("M0-180l33 30h-66z", "#fff3b0")


def column(height):
    flutes = line(f"M-6-20v{30 - height}M10-20v{30 - height}", "#d9b080", 4)
    shaft = soft(f"M-24 0v{-height}l16-12l12 14l20-8v{height + 6}z", "#fbe6b8", "#d9b080", 12, 0)
    return (
        terrain.shadow(50)
        + shaft
        + flutes
        + soft(box(-34, -18, 68, 20, 4), "#fbe6b8", "#d9b080", 12, 0)
    )


def oasis(rng):
    palms = place(plants.palm("#58b368"), (-130, -14, 0.95), (120, -12, 1.1), (190, 6, 0.75))
    water = terrain.pool(rng, 190, "#5fd0dd", "#a9cf72", "#d8fbff")
    return water + palms + place(plants.fronds("#6cbf5f"), (-190, 16, 0.4), (150, 34, 0.34))


def land(rng):
    return (
        terrain.sky("#3fb0e0", "#9adfe6", "#ffeec2")
        + terrain.sun(-330, -240, 62, "#fffbe0")
        + row(rng, lambda: terrain.cloud("#fffaf0", "#fbe8d5"), 900, (-320, -240), (0.5, 0.8))
        + row(rng, mesa, 620, (-30, -10), (0.8, 1.35), 560)
        + terrain.haze("#ffeec2", 150, 0.7)
        + place(pyramid(), (330, -36, 0.7), (110, -30, 1.1), (-110, -30, 0.5))
        + terrain.hills(rng, -42, 17, 760, "#fad994", "#e9b877")
        + terrain.hills(rng, -16, 12, 560, "#f8d083", "#e5ae68")
        + terrain.ground(rng, "#fbdf9d", "#e9ae5c")
        + scatter(rng, lambda: line("M-60 0q30-12 60 0t60 0M-24 14q24-8 48 0", "#dba15a88", 4), 90)
        + terrain.clearing(rng, "#fae0a6")
        + scatter(rng, lambda: terrain.pebbles("#d39c5e"), 80)
        + scatter(rng, lambda: plants.tuft("#b9a04e"), 40, 680)
        + at(-960, 46, oasis(rng))
        + place(column(120), (820, 40, 0.9), (1010, 50, 1))
        + place(column(56), (915, 48, 0.9))
        + place(
            plants.cactus("#6db56a"),
            (-520, 24, 0.45),
            (600, 26, 0.5),
            (1240, 70, 1),
            (-1480, 90, 1),
        )
        + place(
            terrain.rock("#de9a6a", "#b8735a"), (680, 36, 0.55), (1500, 120, 1.3), (-1400, 660, 1)
        )
    )


def corner():
    rocks = place(terrain.rock("#cf8757", "#a5624e"), (0, -10, 2.2), (170, -6, 1.2))
    return (
        at(70, -50, plants.cactus("#4f9e5f"), 1.05)
        + rocks
        + at(270, 0, plants.fronds("#7fa85a"), 0.75)
    )


def bake(sheet):
    add_land(sheet, land(random.Random(7)), corner())
