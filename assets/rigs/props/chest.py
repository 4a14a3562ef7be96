"""The treasure chest of rewards and recruit packs."""

from kit import chests
from kit.palette import GOLD, INK
from kit.rig import Rig
from kit.surfaces import rays, sparkle
from kit.svg import disc, flat, glow

SCALE = 1.18
BURST = 0.7
GLINTS = ((-84, -150), (-30, -210), (44, -190), (96, -130))


def looks():
    named = {str(number): chest for number, chest in enumerate(chests.CHESTS.values(), 1)}
    for name, metal in (("bronze", "bronze"), ("sliver", "silver"), ("gold", "gold")):
        for grade in range(1, 6):
            skin = name if grade == 1 else f"{name}_{grade}"
            named[skin] = chests.METAL_CHESTS[metal]._replace(grade=grade)
    return named


def add_skeleton(rig):
    rig.bone("ground", scaleX=SCALE, scaleY=SCALE)
    rig.bone("base", "ground")
    for name in ("rays", "lid", "open-lid", "light"):
        rig.bone(name, "base", y=chests.LID_Y)
    rig.slot("rays", reach=240, alpha=0)
    rig.slot("shadow", "ground", reach=140)
    rig.slot("open-lid", reach=150, alpha=0)
    rig.slot("light", reach=130, alpha=0)
    rig.slot("base", reach=160)
    rig.slot("lid", reach=150)
    for index, (x, y) in enumerate(GLINTS):
        rig.bone(f"glint-{index}", "base", x, y)
        rig.slot(f"glint-{index}", reach=24, alpha=0)


def add_skins(rig):
    def parts(chest):
        return {
            "base": chests.chest_base(chest),
            "lid": chests.chest_lid(chest),
            "open-lid": chests.chest_open_lid(chest),
        }

    shared = {
        "rays": "".join(rays(radius, 12, GOLD.light, 0.06) for radius in range(110, 236, 6)),
        "shadow": flat(disc(0, -2, 126, 17), INK, 0.25),
        "light": glow(0, -10, 112, GOLD.base) + glow(0, 0, 90, "#ffffff"),
    }
    shared |= {f"glint-{index}": sparkle(20) for index in range(len(GLINTS))}
    rig.skin("default", shared | parts(chests.CHESTS["normal"]))
    for name, chest in looks().items():
        rig.skin(name, parts(chest))


def rattle(end, swing, beats):
    """Keys that rock from side to side and come to rest at `end`."""
    rocks = [(round(end * i / beats, 3), swing * (-1) ** i) for i in range(1, beats)]
    return [(0, 0), *rocks, (end, 0)]


def add_shut_animations(rig):
    idle = rig.animation("idle", 2).sway("base", "scaleY", 1, 1.03).sway("base", "scaleX", 1, 0.985)
    idle.flash("glint-0", 0.4, 0.5).flash("glint-3", 1.3, 0.5)
    shake = rig.animation("shake", 1).bone("base", rotation=rattle(0.6, 6, 7))
    shake.bone("base", y=[(0, 0), (0.25, -16, "OutQuad"), (0.6, 0, "InQuad")])
    shake.bone("lid", y=[(0.1, 0), (0.3, -9), (0.6, 0)])


def add_opening(rig):
    opening = rig.animation("open", 1.25)
    opening.bone(
        "base",
        rotation=rattle(0.5, 6, 7),
        y=[(0.62, 0), (0.8, -34, "OutQuad"), (1, 0, "InQuad")],
        scaleX=[(0.4, 1), (0.62, 1.15), (0.76, 0.9), (1.04, 1.07), (1.25, 1)],
        scaleY=[(0.4, 1), (0.62, 0.78), (0.76, 1.16), (1.04, 0.93), (1.25, 1)],
    )
    opening.bone("lid", y=[(0.62, 0), (BURST, -26)], scaleY=[(0.62, 1), (BURST, 0.6)])
    opening.bone("open-lid", scaleY=[(BURST, 0.5), (0.95, 1, "OutBack")])
    growth = [(BURST, 0.3), (1.05, 1, "OutBack")]
    opening.bone("rays", scaleX=growth, scaleY=growth, rotation=[(BURST, -20), (1.25, 0, "Linear")])
    opening.slot("lid", alpha=[(0, 1), (BURST, 0, "Step")])
    for slot in ("open-lid", "light", "rays"):
        opening.slot(slot, alpha=[(0, 0), (BURST, 1, "Step")])
    for index, (x, y) in enumerate(GLINTS):
        glint = f"glint-{index}"
        opening.bone(glint, x=[(BURST, -x), (1.25, x / 2, "OutCubic")])
        opening.bone(glint, y=[(BURST, chests.LID_Y - y), (1.25, -50, "OutCubic")])
        opening.flash(glint, BURST + 0.05, 0.5)


def add_opened(rig):
    opened = rig.animation("opened", 2).slot("lid", alpha=[(0, 0)])
    opened.bone("rays", rotation=[(0, 0), (2, 30, "Linear")]).sway("light", "scaleY", 1, 1.2)
    for slot in ("open-lid", "light", "rays"):
        opened.slot(slot, alpha=[(0, 1)])
    for index in range(len(GLINTS)):
        opened.flash(f"glint-{index}", 0.2 + index * 0.4, 0.5)


def add_emptied(rig):
    """Open without the rays, which would drown a shelf of such chests."""
    emptied = rig.animation("emptied", 2).sway("light", "scaleY", 1, 1.2)
    for slot, alpha in (("lid", 0), ("open-lid", 1), ("light", 1)):
        emptied.slot(slot, alpha=[(0, alpha)])
    emptied.slot("rays", alpha=[(0, 0)])


def bake(sheet):
    rig = Rig(sheet, density=2)
    add_skeleton(rig)
    add_skins(rig)
    add_shut_animations(rig)
    add_opening(rig)
    add_opened(rig)
    add_emptied(rig)
    rig.save()
