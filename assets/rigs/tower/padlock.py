"""The grate and padlock that bar the hero's place on a locked floor; a skin for each key."""

from art.tower import _locks
from kit.ladder import IRON
from kit.palette import STEEL
from kit.rig import Rig
from kit.surfaces import glyph

GRATE = "M-48 6v232M0 6v232M48 6v232M-62 44h124M-62 196h124"


def bake(sheet):
    rig = Rig(sheet)
    rig.bone("grate", y=-122)
    rig.bone("lock", y=16)
    rig.bone("shackle", "lock", -30, -34)
    rig.slot("grate", reach=260)
    rig.slot("shackle")
    rig.slot("lock")
    shackle = glyph("M0 4v-22q0-34 30-34t30 34v22", 13, STEEL.base)
    plain = _locks.padlock(*_locks.LOCKS["gold"])
    rig.skin("default", {"grate": glyph(GRATE, 7, IRON.base), "shackle": shackle, "lock": plain})
    for name, lock in _locks.LOCKS.items():
        rig.skin(name, {"lock": _locks.padlock(*lock)})
    rig.animation("idle", 2.4).sway("lock", "rotation", -3, 3)
    opening = rig.animation("open", 0.8)
    opening.bone("shackle", y=[(0, 0), (0.15, -16, "OutBack")], rotation=[(0.12, 0), (0.3, -35)])
    opening.bone("lock", y=[(0.3, 0), (0.8, 80, "InBack")], rotation=[(0.3, 0), (0.8, 30)])
    opening.bone("grate", scaleY=[(0.3, 1), (0.75, 0.1, "InQuad")])
    rig.fade_out(opening, 0.55)
    rig.save()
