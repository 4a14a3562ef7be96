"""A frozen valley under the northern lights."""

import random

from art.scenery import _plants as plants
from art.scenery import _terrain as terrain
from art.scenery._land import add_land
from art.scenery._terrain import place, row, scatter, soft
from kit.svg import at, box, disc, faded, flat, glow, gradient, line


def aurora(y, colour):
    curtain = "M-1800 0" + "q300-130 600-20t600-10" * 3 + "v-150" + "q-300 120-600 10t-600 20" * 3
    return at(0, y, faded(0.6, gradient(curtain + "z", colour + "00", colour + "55", colour)))


def cabin():
    logs = line("M-60-16h120M-60-32h120M-60-48h120", "#6d4a3c", 3)
    walls = soft("M-56 0v-56l56-40l56 40v56z", "#a06f4c", "#7d563f", 16, 0, logs)
    light = glow(22, -34, 50, "#ffd76a", 0.8) + flat(box(10, -46, 26, 24, 3), "#ffe9a0")
    roof = flat(box(26, -112, 16, 40), "#7d7f9c") + line("M-70-50l70-52l70 52", "#ffffff", 19)
    return walls + light + flat(box(-36, -44, 26, 44, 4), "#533a38") + roof


def snowman():
    balls = "".join(
        soft(disc(0, y, r), "#ffffff", "#c3d4f0", 7, -5) for y, r in ((-32, 38), (-86, 26))
    )
    face = flat(disc(-6, -92, 3) + disc(10, -92, 3) + box(-16, -134, 32, 28, 3), "#43406b")
    dress = line("M-20-64q20 10 40 0M12-60l6 24", "#f2484f", 9) + line("M-24-107h48", "#43406b", 6)
    arms = line("M-32-48l-32-20M32-48l32-24", plants.BARK, 5)
    return terrain.shadow(48) + arms + balls + face + dress + flat("M2-88l26 5l-26 5z", "#ff8a3c")


def land(rng):
    def fir(colour):
        return lambda: plants.pine(colour, snowy=True)

    return (
        terrain.sky("#2c3f94", "#6487dc", "#f0d9f2")
        + terrain.stars(rng, -520, -170)
        + aurora(-200, "#7dffd0")
        + row(
            rng,
            lambda: terrain.mountain(rng, "#aabcee", "#7585cf", "#ffffff"),
            380,
            (-20, 0),
            (0.85, 1.4),
        )
        + terrain.haze("#e9ecff", 140)
        + terrain.hills(rng, -44, 16, 900, "#eef4ff", "#c9d6f5")
        + row(rng, fir("#86aecb"), 56, (-14, 4), (0.3, 0.55), 240)
        + terrain.ground(rng, "#f4f9ff", "#b7d0f2")
        + at(-40, 34, terrain.pool(rng, 150, "#a5e0f7", "#ffffff", "#effcff"))
        + terrain.clearing(rng, "#cfe2f8")
        + scatter(rng, lambda: flat("M-60 0q50-34 120 0q-60 8-120 0z", "#ffffff", 0.55), 70)
        + scatter(rng, lambda: terrain.pebbles("#a9c2e8"), 60)
        + place(cabin(), (330, 16, 0.8), (-600, 20, 0.65))
        + row(rng, fir("#3f8a8c"), 130, (24, 70), (1, 1.6), 830)
        + at(650, 50, snowman(), 0.7)
        + place(plants.crystals("#d5f6ff", "#86cdf0"), (-740, 50, 0.6), (1420, 690, 1.2))
        + scatter(rng, lambda: flat(disc(0, 0, 5), "#ffffff", 0.8), 260, -300)
    )


def corner():
    drift = soft(
        "M-220 130q60-230 250-220q90 0 130 40q130-10 260 180v40h-640z",
        "#ffffff",
        "#cfdff7",
        10,
        -24,
    )
    ice = place(plants.crystals("#c9f2ff", "#72bdeb"), (60, -70, 1.3), (210, -30, 0.8))
    return ice + drift


def bake(sheet):
    add_land(sheet, land(random.Random(11)), corner())
