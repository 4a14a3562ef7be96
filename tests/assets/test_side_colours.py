"""Checks that every fighter, in the folder that VEXMARCH_BAKED names, wears its side's colour.

Each figure is posed and drawn alone by the contact sheet tool, as the game places its parts. A
pixel counts as coloured when it is opaque (alpha of 90 % or more, so soft glows and shadows are
left out), its saturation is at least 35 % and its value at least 45 %. That leaves out white,
steel, silver and the other near-greys, the plum outline (value 23 %) and the dark rim where an
outline blends into the colour inside it. Of the coloured pixels, at least a quarter must lie
within 20 degrees of hue of the fighter's side, and at most a twentieth within 20 degrees of the
other side's.
"""

import colorsys
import os
import pathlib
import sys
import unittest

import numpy
from PIL import Image

ROOT = pathlib.Path(__file__).resolve().parents[2]
BAKED = pathlib.Path(os.environ.get("VEXMARCH_BAKED", ROOT / "build" / "assets"))
sys.path.insert(0, str(ROOT / "tools" / "sheets"))
sys.path.insert(0, str(ROOT / "tests" / "assets"))

from sheets import Baked, draw_alone, posed  # noqa: E402
from test_troop_rigs import LEVELS, WOUNDED, cast  # noqa: E402

SIDES = {"blue": "#3d8bff", "red": "#f2484f"}
NEAR = 20
OWN_SHARE, OTHER_SHARE = 0.25, 0.05
# Heroes and Kasim's clone fight for the player, bosses against him.
CHAMPIONS = {
    **{
        f"heroes/{name}": "blue" for name in "evan blaze leo kris kasim luna everlin plague".split()
    },
    "heroes/kasim-clone": "blue",
    "bosses/paladin": "red",
    "bosses/thor": "red",
}


def hue(colour):
    rgb = [int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)]
    return colorsys.rgb_to_hsv(*rgb)[0] * 360


def shares(figure):
    """The shares of the coloured pixels that lie near each side's hue."""
    alpha = numpy.asarray(figure.getchannel("A"))
    hsv = numpy.asarray(figure.convert("RGB").convert("HSV")).astype(float)
    coloured = (alpha >= 230) & (hsv[..., 1] >= 0.35 * 255) & (hsv[..., 2] >= 0.45 * 255)
    hues = hsv[..., 0][coloured] * 360 / 256
    found = {}
    for side, colour in SIDES.items():
        apart = numpy.abs((hues - hue(colour) + 180) % 360 - 180)
        found[side] = numpy.count_nonzero(apart <= NEAR) / max(len(hues), 1)
    return found


def figures():
    """(rig, skin, side) of every fighter's looks in battle, hurt or not."""
    for name, _, _ in cast():
        for line in ("", "-jinglet"):
            for side in SIDES:
                for level in LEVELS:
                    yield name + line, f"{side}_{level}", side
    for name, side in CHAMPIONS.items():
        yield name, "default", side


class SideColours(unittest.TestCase):
    def test_every_fighter_wears_its_side_and_not_the_other(self):
        baked, failures, worst = Baked(BAKED), [], {}
        for rig, skin, side in figures():
            other = next(each for each in SIDES if each != side)
            for look in (skin, f"{skin}+{WOUNDED}"):
                found = shares(draw_alone(baked, posed(baked.read("rigs", rig), look), 0.5))
                own, against = found[side], found[other]
                worst[rig] = min(worst.get(rig, (1, 0, "")), (own, against, look))
                if own < OWN_SHARE or against > OTHER_SHARE:
                    failures.append(f"{rig} {look}: {own:.0%} {side}, {against:.0%} {other}")
        report = "\n".join(f"{rig} {look}: {own:.0%}" for rig, (own, _, look) in worst.items())
        self.assertEqual(failures, [], "\n" + report)


if __name__ == "__main__":
    unittest.main()
