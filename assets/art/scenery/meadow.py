"""Green hills, woods and a far castle on a summer morning."""

import random

from art.scenery import _plants as plants
from art.scenery import _terrain as terrain
from art.scenery._buildings import castle
from art.scenery._land import add_land
from art.scenery._terrain import place, row, scatter
from kit.svg import at, flat, line

BLOOMS = ("#ffffff", "#ffe066", "#ff9fc0")


def windmill():
    sail = line("M0 0v-70", "#8a6a55", 4) + flat("M2-18h16v-52h-16z", "#fffaf0")
    sails = "".join(at(0, -84, sail, turn=turn) for turn in range(25, 360, 90))
    body = terrain.soft("M-28 0l10-80h36l10 80z", "#f3e6cf", "#cdbfb5", 12, 0)
    return body + flat("M-24-78l24-28l24 28z", "#d9776b") + sails


def distance(rng):
    return (
        row(
            rng,
            lambda: terrain.mountain(rng, "#a9c6ee", "#86a3dc", "#f6faff"),
            400,
            (-40, -10),
            (0.8, 1.3),
        )
        + terrain.haze("#e2f5ff")
        + terrain.hills(rng, -66, 22, 1100, "#a3d6a0", "#8cc79c")
        + at(190, -52, castle("#eef0f7", "#6f9cf0", "#8b93bd"), 0.72)
        + at(-380, -44, windmill(), 0.9)
        + terrain.hills(rng, -30, 14, 800, "#8acb7e", "#74ba78")
        + row(
            rng,
            lambda: plants.pine(rng.choice(("#5aa978", "#68b67e"))),
            44,
            (-4, 10),
            (0.4, 0.75),
            480,
        )
    )


def land(rng):
    return (
        terrain.sky("#3f9ff0", "#7cc8f8", "#e2f5ff")
        + terrain.sun(640, -270, 46, "#fffbe0")
        + row(rng, terrain.cloud, 520, (-330, -190), (0.6, 1.15))
        + distance(rng)
        + terrain.ground(rng, "#b5e06e", "#66b44e")
        + row(rng, lambda: plants.bush("#79bf5c"), 190, (8, 20), (0.3, 0.55))
        + scatter(rng, lambda: plants.tuft("#5ea847"), 260)
        + scatter(rng, lambda: plants.flower(rng.choice(BLOOMS)), 170)
        + terrain.clearing(rng, "#dfd48e")
        + scatter(rng, lambda: terrain.pebbles("#c2b478"), 44, 180, 600)
        + row(
            rng,
            lambda: plants.oak(rng.choice(("#62b84f", "#7cc653"))),
            210,
            (24, 56),
            (0.8, 1.15),
            860,
        )
        + place(
            terrain.rock("#b9bfcc", "#8d94ab"), (-790, 44, 0.6), (830, 56, 0.5), (-1420, 700, 1.2)
        )
    )


def corner():
    blooms = place(plants.flower("#ffffff"), (40, -110, 1.7), (210, -50, 1.5))
    bushes = place(plants.bush("#479a52"), (-10, -30, 2)) + place(
        plants.bush("#56ab52"), (190, 10, 1.4)
    )
    return bushes + blooms + place(plants.flower("#ff9fc0"), (110, -70, 1.6))


def bake(sheet):
    add_land(sheet, land(random.Random(4)), corner())
