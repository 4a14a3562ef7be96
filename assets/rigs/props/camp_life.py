"""What moves in every land's camp: the banners, the bunting and the fire.

It lies on the middle of the picture `scenery/<land>/camp`.
"""

from art.scenery import _buildings as buildings
from kit.palette import BLUE, GOLD, RED, WHITE
from kit.rig import Rig
from kit.svg import at, flat, line

POLE_X = 470
LINE_Y = -342
FLAG_COUNT = 21
FLAG_COLOURS = (BLUE.base, GOLD.base, WHITE, RED.base)
SECONDS = 4.8


def add_bunting(rig, breeze):
    rig.bone("string", y=LINE_Y)
    rig.slot("string", reach=POLE_X + 10)
    rig.skin("default", {"string": line(f"M{-POLE_X} 0Q0 80 {POLE_X} 0", "#f3e6c8", 3)})
    for i in range(FLAG_COUNT):
        name, along = f"flag-{i}", (i + 0.5) / FLAG_COUNT
        rig.bone(name, "string", round((2 * along - 1) * POLE_X), round(160 * along * (1 - along)))
        rig.slot(name, reach=40)
        rig.skin("default", {name: flat("M-15 0h30l-15 32z", FLAG_COLOURS[i % 4])})
        swing = 9 if i % 2 else -9
        breeze.sway(name, "rotation", -swing, swing, 2 + i % 3).sway(name, "scaleY", 1, 0.8, 3)


def add_banners(rig, breeze):
    for name, x, rounds in (("banner-left", -POLE_X, 2), ("banner-right", POLE_X, 3)):
        rig.bone(name, x=x, y=-330)
        rig.slot(name, reach=130)
        rig.skin("default", {name: at(0, 0, buildings.hanging(BLUE), 0.82)})
        breeze.sway(name, "rotation", -4, 4, rounds).sway(name, "scaleX", 1, 0.88, 4)


def add_fire(rig, breeze):
    rig.bone("hearth", x=660, y=-50, scaleX=0.9, scaleY=0.9)
    rig.bone("flame", "hearth", y=-8)
    rig.slot("hearth")
    rig.slot("flame", reach=180)
    rig.skin("default", {"hearth": buildings.hearth(), "flame": buildings.flame()})
    breeze.sway("flame", "scaleY", 0.88, 1.12, 11).sway("flame", "scaleX", 1.06, 0.92, 8)
    breeze.sway("flame", "rotation", -5, 5, 7)


def bake(sheet):
    rig = Rig(sheet, density=1)
    breeze = rig.animation("idle", SECONDS)
    add_bunting(rig, breeze)
    add_banners(rig, breeze)
    add_fire(rig, breeze)
    rig.save()
