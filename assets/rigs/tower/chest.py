"""The treasure of a castle, which springs open under the hero's blow."""

from kit import chests
from kit.palette import GOLD
from kit.rig import Rig
from kit.svg import glow

BURST = 0.25


def bake(sheet):
    chest = chests.METAL_CHESTS["gold"]._replace(grade=3)
    rig = Rig(sheet, density=1)
    rig.bone("base", scaleX=0.88, scaleY=0.88)
    for name in ("light", "open-lid", "hoard", "lid"):
        rig.bone(name, "base", y=chests.LID_Y)
    rig.slot("light", reach=150)
    rig.slot("open-lid", reach=150, alpha=0)
    rig.slot("hoard", alpha=0)
    rig.slot("base", reach=160)
    rig.slot("lid", reach=150)
    parts = {"base": chests.chest_base(chest), "lid": chests.chest_lid(chest)}
    inside = {"open-lid": chests.chest_open_lid(chest), "hoard": chests.chest_hoard()}
    rig.skin("default", {**parts, **inside, "light": glow(0, 0, 148, GOLD.light, 0.8)})
    rig.animation("idle", 1.6).sway("base", "scaleY", 1, 1.04).sway("light", "scaleX", 0.9, 1.1)
    opening = rig.animation("open", 1.2).slot("lid", alpha=[(0, 1), (BURST, 0, "Step")])
    opening.bone("base", scaleY=[(0.1, 1), (BURST, 0.8), (0.5, 1, "OutBack")])
    opening.bone("hoard", y=[(BURST, 20), (0.5, -44, "OutQuad"), (0.75, 0, "InQuad")])
    for slot in inside:
        opening.slot(slot, alpha=[(0, 0), (BURST, 1, "Step"), (0.95, 1), (1.2, 0)])
    for slot in ("base", "light"):
        opening.slot(slot, alpha=[(0.95, 1), (1.2, 0)])
    rig.save()
