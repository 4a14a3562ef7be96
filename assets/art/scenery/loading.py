"""The loading screen: two camps face each other at sunrise, under the game's name."""

import random

from art.scenery import _buildings as buildings
from art.scenery import _plants as plants
from art.scenery import _terrain as terrain
from art.scenery._land import DENSITY, SCREEN_BOX
from art.scenery._terrain import place, row, scatter
from kit import emblems, props
from kit.palette import BLUE, GOLD, INK, RED, STEEL, WHITE, WOOD
from kit.surfaces import centred, rays, sparkle
from kit.svg import ROUND, at, box, cel, disc, faded, gradient, line

# Each letter with the x of its middle.
LETTERS = tuple(zip("VEXMARCH", (-480, -350, -224, -62, 100, 232, 354, 488)))


def army_camp(tones):
    """Far back and to the side: the scene stands its troops in front."""
    tents = place(buildings.ridge_tent(tones), (-1130, 150, 0.9))
    tents += place(buildings.pavilion(tones), (-700, 50, 0.6), (-960, 70, 0.75))
    return tents + place(buildings.banner(tones), (-200, 40, 0.45))


def backdrop(rng):
    road = "M-14-4q-70 50 0 110t-300 480h640q150-330-190-470q-160-60-122-120z"
    return (
        terrain.sky("#2f6fe0", "#7cc0f5", "#ffe9b8", height=900)
        + at(0, -120, rays(1700, 18, WHITE, 0.1))
        + terrain.sun(0, -120, 110, "#fff6cf")
        + row(rng, lambda: terrain.cloud(WHITE, "#fbe3d5"), 480, (-680, -300), (0.9, 1.5), 560)
        + row(
            rng,
            lambda: terrain.mountain(rng, "#a9b8ea", "#8592d6", "#fff6f0"),
            340,
            (-30, 0),
            (1, 1.6),
            380,
        )
        + terrain.haze("#ffefcf")
        + terrain.hills(rng, -40, 14, 1000, "#b0d998", "#96c794")
        + at(0, 0, buildings.castle("#f6eef0", "#5f8ff0", "#8b86b5"), 0.9)
        + row(rng, lambda: plants.pine("#62ad7a"), 46, (-4, 10), (0.4, 0.8), 220)
        + terrain.ground(rng, "#bfe070", "#4fa04c")
        + scatter(rng, lambda: plants.tuft("#559f45"), 300)
        + scatter(rng, lambda: plants.flower(rng.choice((WHITE, "#ffe066"))), 200)
        + gradient(road, "#f6e6ae", "#d9bd7f")
        + army_camp(BLUE)
        + at(0, 0, army_camp(RED), flip=True)
        + row(rng, lambda: plants.bush("#3f8f52"), 220, (430, 480), (1.5, 2.2), 640)
    )


def lettering(paint, drop=0):
    """The name on a gentle arch."""
    font = 'font-family="League Spartan" font-weight="800" font-size="190" text-anchor="middle"'
    return "".join(
        at(
            x,
            84 + drop + x * x / 7000,
            f"<text {font} {ROUND} {paint}>{letter}</text>",
            turn=x / 62,
        )
        for letter, x in LETTERS
    )


def crest():
    blade = cel("M-24 280v-640l24-56l24 56v640z", STEEL, 24, 0, 9)
    grip = cel(box(-13, 290, 26, 64, 8), WOOD, 8, 0, 9) + cel(disc(0, 362, 20), GOLD, 4, -4, 9)
    sword = blade + grip + cel(box(-58, 272, 116, 26, 12), GOLD, 0, -8, 9)
    field = at(0, 0, cel(emblems.SHIELD, BLUE, 6, -3, 2.4), 0.82)
    shield = at(0, 10, cel(emblems.SHIELD, GOLD, 2, -2, 2) + field, 4.6)
    return (
        at(0, 10, sword, turn=-58)
        + at(0, 10, sword, turn=58)
        + shield
        + at(0, -196, props.crown(), 1.8)
    )


def logo():
    def edged(colour, width):
        return f'fill="{colour}" stroke="{colour}" stroke-width="{width}"'

    gilding = (
        '<linearGradient id="gilding" gradientUnits="userSpaceOnUse" x2="0" y1="-130" y2="0">'
        f'<stop stop-color="#fffbe0"/><stop offset=".5" stop-color="{GOLD.base}"/>'
        '<stop offset=".54" stop-color="#ffb52e"/><stop offset="1" stop-color="#ffc93c"/>'
        "</linearGradient>"
    )
    tail = cel("M-520 0l-120 30l52 54l-24 72l130-30z", (RED.shade, RED.shade), outline=9)
    cloth = cel("M-580-34q580-110 1160 0l-20 206q-560-100-1120 0z", RED, 0, -16, 9)
    hem = faded(0.9, line("M-548-14q548-104 1096 0", GOLD.base, 5))
    name = lettering(edged(INK, 30), 14) + lettering(edged(INK, 30))
    name += lettering(edged("#c9701c", 7), 10) + lettering(
        'fill="url(#gilding)" stroke="url(#gilding)" stroke-width="6"'
    )
    glints = place(sparkle(26), (-536, -6, 1), (130, -30, 0.7), (548, 30, 0.9))
    return gilding + crest() + tail + at(0, 0, tail, flip=True) + cloth + hem + name + glints


def bake(sheet):
    sheet.picture("backdrop", at(0, 160, backdrop(random.Random(2))), SCREEN_BOX, density=DENSITY)
    sheet.picture("logo", at(0, 26, logo()), centred(1320, 560), density=1.4)
