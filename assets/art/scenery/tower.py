"""The five skies behind the castles of the tower mode."""

import random
from typing import NamedTuple

from art.scenery import _plants as plants
from art.scenery import _terrain as terrain
from art.scenery._buildings import castle
from art.scenery._land import DENSITY, SCREEN_BOX
from art.scenery._terrain import row
from kit.palette import WHITE, mix
from kit.svg import at, flat

HORIZON = 400


class Sky(NamedTuple):
    colours: tuple
    sun: tuple
    cloud: str
    peaks: str
    land: str
    starry: bool = False


SKIES = (
    Sky(("#2f8fea", "#7cc8f8", "#e2f5ff"), (860, -760, 62, "#fffbe0"), WHITE, "#9fbdea", "#72bd72"),
    Sky(
        ("#4fb6e0", "#b5e6e0", "#ffe9b0"),
        (-560, -560, 80, "#fffbe0"),
        "#fffaf0",
        "#e8ab8a",
        "#d9b866",
    ),
    Sky(
        ("#5b48a8", "#ee7f96", "#ffd68a"),
        (380, -270, 120, "#fff0b8"),
        "#ffc9b8",
        "#a868a0",
        "#74508f",
    ),
    Sky(
        ("#151542", "#2f3a85", "#6f7fd0"),
        (-600, -700, 70, "#f2f4ff"),
        "#5561ad",
        "#48529e",
        "#2c4678",
        True,
    ),
    Sky(
        ("#6f7fe0", "#cdb5f2", "#ffe6ee"),
        (660, -480, 66, "#ffffff"),
        "#fff5fb",
        "#aab0ea",
        "#c5d9f5",
        True,
    ),
)


def far_land(rng, look):
    mist = look.colours[-1]
    far, dark = mix(look.land, mist, 0.45), mix(look.land, "#1f3560", 0.16)

    def peak():
        return terrain.mountain(
            rng, look.peaks, mix(look.peaks, "#3a3a8a", 0.3), mix(mist, WHITE, 0.4)
        )

    return (
        row(rng, peak, 400, (-30, 0), (0.9, 1.6))
        + terrain.haze(mist, 220, 0.7)
        + at(rng.choice((-640, 700)), -30, castle(mix(far, WHITE, 0.4), look.peaks, look.land), 0.7)
        + terrain.hills(rng, -34, 18, 1000, far, mix(far, look.land, 0.5))
        + row(rng, lambda: plants.pine(mix(dark, mist, 0.2)), 60, (26, 46), (0.35, 0.7))
        + flat(terrain.rolling(rng, 36, 10, 900), look.land)
        + flat(terrain.rolling(rng, 130, 18, 1200), dark)
    )


def scene(rng, look):
    def cloud():
        return terrain.cloud(look.cloud, mix(look.cloud, look.colours[1], 0.45))

    return (
        terrain.sky(*look.colours, height=1140)
        + (terrain.stars(rng, -1120, -360, 300) if look.starry else "")
        + terrain.sun(*look.sun)
        + row(rng, cloud, 760, (-920, -640), (1, 1.6))
        + row(rng, cloud, 560, (-520, -280), (0.5, 1))
        + far_land(rng, look)
    )


def bake(sheet):
    for index, look in enumerate(SKIES):
        picture = at(0, HORIZON, scene(random.Random(index), look))
        sheet.picture(f"sky-{index}", picture, SCREEN_BOX, density=DENSITY)
