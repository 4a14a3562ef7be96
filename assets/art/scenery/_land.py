"""Turns a land into its two pictures: the battlefield and the home camp."""

from art.scenery import _buildings as buildings
from art.scenery._terrain import place
from kit.palette import GOLD, RED
from kit.svg import at

BATTLE_BOX = (-1700, -760, 3400, 1520)
SCREEN_BOX = (-1300, -720, 2600, 1440)
DENSITY = 0.8


def _camp():
    """The furniture stays out of |x| < 560 below the fence, where the board lies.

    What moves is the rig `props/camp-life`.
    """
    fence = buildings.palisade(38)
    return (
        at(-1420, 44, fence, 0.8)
        + at(560, 44, fence, 0.8)
        + place(buildings.banner_pole(), (-470, 60, 0.82), (470, 60, 0.82))
        + place(buildings.ridge_tent(RED), (-1000, 110, 0.85))
        + place(buildings.ridge_tent(GOLD), (1130, 110, 0.85))
        + place(buildings.pavilion(), (-620, 76, 0.62), (620, 76, 0.62), (-1150, 400, 1.15))
        + place(buildings.ridge_tent(), (1120, 380, 1.1))
        + place(buildings.crate(), (-1000, 200, 0.8), (1190, 560, 1))
        + place(buildings.barrel(), (-950, 215, 0.8))
        + place(buildings.weapon_rack(), (1060, 560, 0.9))
        + place(buildings.target(), (-1090, 580, 1))
    )


def _corners(corner, x, y):
    """`corner` grows up and to the right from (0, 0); it is mirrored for the other side."""
    return "".join(
        at(-reach, y + drop, corner) + at(reach, y + drop, corner, flip=True)
        for reach, drop in ((x + 560, -30), (x, 0))
    )


def add_backdrop(sheet, land, corner):
    scene = at(0, -260, land) + _corners(corner, 1070, 640)
    sheet.picture("backdrop", scene, BATTLE_BOX, density=DENSITY)


def add_land(sheet, land, corner):
    add_backdrop(sheet, land, corner)
    camp = at(0, -200, land + _camp()) + _corners(corner, 1000, 610)
    sheet.picture("camp", camp, SCREEN_BOX, density=DENSITY)
