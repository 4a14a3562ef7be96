"""A field of ash between lava streams, under a burning mountain."""

import random

from art.scenery import _plants as plants
from art.scenery import _terrain as terrain
from art.scenery._land import add_land
from art.scenery._terrain import place, row, scatter, soft
from kit.svg import at, disc, flat, glow, gradient, line

LAVA = "#ff7a2e"
HOT = "#ffd75a"


def cone():
    flows = "M-20-226q-10 70-50 110t-50 116M22-226q6 60 40 96t30 130M50-144q50 30 90 110"
    lava = line(flows, LAVA, 15) + line(flows, HOT, 5)
    lava += flat("M-70-240h140v26q-20 26-36 6q-14 36-34 6q-24 22-36-4q-20 12-34-8z", LAVA)
    body = "M-420 20q260-70 360-250q60 14 120 0q100 180 360 250z"
    plume = "".join(
        soft(disc(x, y, radius), "#6b4262", "#c9604f", 0, -12)
        for x, y, radius in ((190, -400, 100), (70, -360, 76), (-10, -310, 52), (10, -256, 40))
    )
    return plume + glow(0, -230, 190, HOT, 0.8) + soft(body, "#83506a", "#633d5e", 70, 0, lava)


def spire(base, shade):
    return soft("M-62 0l24-96l18 20l22-124l28 110l14-22l22 112z", base, shade, 20, 0)


def crack():
    path = "M-60 0l30-8l22 10l30-10l36 6M-8 2l10 14l24 4"
    return line(path, "#ff7a2e44", 12) + line(path, "#ff9a3c", 3)


def land(rng):
    pool = glow(0, 0, 240, LAVA, 0.35) + terrain.pool(rng, 180, "#ff9130", "#3d2a45", HOT)
    return (
        terrain.sky("#2f1c48", "#96375a", "#ffa95a")
        + row(rng, lambda: terrain.cloud("#70375c", "#b84d55"), 480, (-340, -210), (0.8, 1.4))
        + row(rng, lambda: terrain.mountain(rng, "#b55d66", "#8c4664"), 380, (-30, -10), (0.6, 1))
        + terrain.haze("#ff9f5a", 150, 0.6)
        + place(cone(), (-1250, -30, 0.7), (140, -36, 0.98))
        + gradient(terrain.rolling(rng, -34, 4, 600, 60), HOT, "#f2542d", "#f2542d")
        + row(rng, lambda: spire("#6b4260", "#513352"), 230, (-8, 4), (0.25, 0.6), 200)
        + terrain.ground(rng, "#8c5f68", "#453252")
        + scatter(rng, crack, 70)
        + terrain.clearing(rng, "#8b6f79")
        + scatter(rng, lambda: terrain.pebbles("#68506a"), 110)
        + row(rng, lambda: spire("#553a58", "#3b2947"), 240, (30, 70), (0.9, 1.6), 850)
        + place(plants.dead_tree("#3b2947"), (-690, 44, 0.8), (720, 40, 0.6))
        + place(pool, (-1400, 360, 1), (1410, 300, 1), (-330, 800, 1.1), (480, 840, 0.9))
        + scatter(rng, lambda: glow(0, 0, 14, LAVA) + flat(disc(0, 0, 3), HOT), 110, -300)
    )


def corner():
    gems = glow(150, -70, 150, LAVA, 0.5) + at(150, -30, plants.crystals("#ffb04a", "#f2542d"), 1.1)
    return gems + place(terrain.rock("#43304f", "#2f2140"), (10, 0, 2.5), (240, 4, 1.3))


def bake(sheet):
    add_land(sheet, land(random.Random(9)), corner())
