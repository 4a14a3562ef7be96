"""A misty marsh of willows, toadstools and fireflies."""

import random

from art.scenery import _plants as plants
from art.scenery import _terrain as terrain
from art.scenery._land import add_land
from art.scenery._terrain import place, row, scatter, soft
from kit.svg import at, box, disc, flat, glow, gradient, line


def stilt_hut():
    stilts = line("M-44 0v-50M44 0v-50M-44-10l88-34M-70-50h140", "#4a5a55", 7)
    walls = soft(box(-50, -112, 100, 60), "#77806a", "#59665c", 20, 0)
    thatch = soft("M-76-104q50-30 70-84q26 56 82 84z", "#9aa267", "#748558", 18, 0)
    return (
        stilts
        + walls
        + thatch
        + glow(8, -80, 60, "#ffe27a", 0.8)
        + flat(disc(8, -80, 13), "#fff0a8")
    )


def lily():
    return flat("M0 0l26-5a28 9 0 1 0 1 8z", "#8fcf6a") + flat(
        "M-12-2l-4-13l9 5l4-10l4 10l9-5l-4 13z", "#ffc2e0"
    )


def pond(rng):
    water = terrain.pool(rng, 190, "#4fb0a0", "#4b7a4c", "#a9ead0")
    reeds = place(plants.reeds("#3f7048"), (-180, 0, 1), (170, 14, 0.8))
    return water + place(lily(), (-60, -4, 1), (70, 14, 1.1)) + reeds


def firefly():
    return glow(0, 0, 26, "#f4ff8a", 0.7) + flat(disc(0, 0, 3.5), "#fdffd6")


def land(rng):
    lake = gradient(box(-terrain.REACH, -60, 2 * terrain.REACH, 90), "#b5e3c0", "#57ae9f")
    return (
        terrain.sky("#35457a", "#4f9a9c", "#dcf2b8")
        + terrain.sun(140, -235, 58, "#f8ffd9")
        + row(rng, lambda: plants.willow("#86bda6", "#7cb09f"), 210, (-60, -54), (0.4, 0.66))
        + terrain.haze("#d3efc0", 220, 0.75)
        + lake
        + row(rng, lambda: line("M-40 0h80", "#e6fbd5aa", 3), 150, (-50, -10), (0.5, 1.3))
        + row(rng, lambda: plants.dead_tree("#58897e"), 470, (-34, -20), (0.55, 0.85), 200)
        + at(-290, -14, stilt_hut())
        + row(rng, lily, 170, (-30, -12), (0.4, 0.7))
        + terrain.ground(rng, "#8fb866", "#3f7a52")
        + row(rng, lambda: plants.reeds("#4f8552"), 120, (8, 20), (0.35, 0.65))
        + scatter(rng, lambda: plants.tuft("#437a48"), 260)
        + terrain.clearing(rng, "#9aa568")
        + scatter(rng, lambda: terrain.pebbles("#7f8a58"), 60, 150, 620)
        + row(rng, lambda: plants.willow("#4a9160", "#54493f"), 330, (36, 64), (1, 1.3), 760)
        + place(pond(rng), (-1400, 330, 1), (1420, 420, 1.1), (-380, 790, 1.1), (450, 830, 1))
        + place(plants.toadstool("#c473e8"), (-660, 50, 0.7), (-615, 56, 0.45), (690, 54, 0.6))
        + scatter(rng, firefly, 70, -200)
    )


def corner():
    leaves = place(plants.fronds("#2c6650"), (0, -20, 1.7), (250, 20, 1.1))
    caps = place(plants.toadstool("#b862e0"), (130, -24, 1.5))
    return leaves + caps + place(plants.toadstool("#ff8a66"), (205, -20, 0.9))


def bake(sheet):
    add_land(sheet, land(random.Random(5)), corner())
