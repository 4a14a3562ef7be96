"""The hand that shows the player what to do. Its fingertip rests on the origin."""

from kit.palette import GOLD, INK, WHITE
from kit.props import hand
from kit.rig import Rig
from kit.svg import disc, flat, line

LIFTED = {"x": 14, "y": 20, "rotation": 10, "scaleX": 1.08, "scaleY": 1.08}
PRESSED = {"x": 0, "y": 0, "rotation": -4, "scaleX": 0.92, "scaleY": 0.88}
DRAG_DISTANCE = 300


def pose(animation, *keys):
    """Moves the hand through (time, pose) keys."""
    channels = {name: [(time, values[name]) for time, values in keys] for name in LIFTED}
    return animation.bone("hand", **channels)


def ripple(animation, start, end):
    growth = [(start, 0.3), (end, 1.5, "OutQuad")]
    animation.bone("ripple", scaleX=growth, scaleY=growth)
    return animation.slot("ripple", alpha=[(start, 0), (start + 0.03, 1), (end, 0, "InQuad")])


def touch(animation, *alphas):
    """Keys the spot of light under the finger."""
    return animation.slot("touch", alpha=list(alphas))


def add_presses(rig):
    tap = pose(
        rig.animation("tap", 0.9), (0, LIFTED), (0.25, PRESSED), (0.4, PRESSED), (0.9, LIFTED)
    )
    ripple(tap, 0.22, 0.8)
    hold = pose(rig.animation("hold", 1.34), (0, LIFTED), (0.15, LIFTED), (0.4, PRESSED))
    touch(ripple(hold, 0.38, 1.3), (0.35, 0), (0.5, 1))
    press = pose(rig.animation("1_giu", 0.5), (0, LIFTED), (0.25, PRESSED))
    touch(ripple(press, 0.2, 0.5), (0.2, 0), (0.3, 1))
    touch(pose(rig.animation("1_tha", 0.4), (0, PRESSED), (0.3, LIFTED)), (0, 1), (0.2, 0))


def add_drags(rig):
    held = touch(pose(rig.animation("move", 1), (0, PRESSED)), (0, 1))
    held.sway("touch", "scaleX", 1, 1.25).sway("touch", "scaleY", 1, 1.25)
    rig.alias("1_giu_loop", "move")
    drag = rig.animation("drag_right", 1.8)
    pose(drag, (0, LIFTED), (0.35, PRESSED), (1.3, PRESSED), (1.6, LIFTED))
    touch(ripple(drag, 0.3, 0.7), (0.3, 0), (0.4, 1), (1.3, 1), (1.45, 0))
    drag.bone("tip", x=[(0.45, 0), (1.25, DRAG_DISTANCE)])
    drag.slot("hand", alpha=[(0, 0), (0.15, 1), (1.55, 1), (1.8, 0)])


def bake(sheet):
    rig = Rig(sheet, density=2)
    rig.bone("tip")
    for name, alpha in (("touch", 0), ("ripple", 0), ("hand", 1)):
        rig.bone(name, "tip")
        rig.slot(name, reach=170, alpha=alpha)
    ring = line(disc(0, 0, 44), INK, 12) + line(disc(0, 0, 44), WHITE, 7)
    spot = flat(disc(0, 0, 34), GOLD.base, 0.55) + line(disc(0, 0, 34), WHITE, 4)
    rig.skin("default", {"touch": spot, "ripple": ring, "hand": hand()})
    add_presses(rig)
    add_drags(rig)
    rig.save()
