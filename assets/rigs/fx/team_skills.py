"""The full-screen banners of the four team skills, on a canvas of 2600 x 1080 about (0, 0)."""

from typing import NamedTuple

from kit.ladder import RANKS
from kit.palette import BLUE, GOLD, GREEN, INK, RED, VIOLET, WHITE, Tones
from kit.rig import Rig
from kit.surfaces import rays
from kit.svg import box, flat, glow, gradient, text
from rigs.troops import archer, ironguard, pikeman, swordman
from rigs.troops._troop import Look

DURATION = 1.3
LEAVE = 1.08  # when everything starts to sweep away
ZOOM = 3.4
STREAKS = 10
ACTOR = Look(RANKS[5], BLUE, festive=False)


class Banner(NamedTuple):
    troop: object  # the module that draws the troop
    tones: Tones
    words: tuple


BANNERS = {
    "archer_skill": Banner(archer, GREEN, ("ARROW", "VOLLEY!")),
    "sword_skill": Banner(swordman, RED, ("SWORD", "RUSH!")),
    "defender_skill": Banner(ironguard, BLUE, ("IRON", "WALL!")),
    "pike_skill": Banner(pikeman, VIOLET, ("PIKE", "THRUST!")),
}


class CloseUp:
    """A sheet that bakes parts finely enough to be shown `ZOOM` times as large."""

    def __init__(self, sheet):
        self._sheet = sheet

    def part(self, name, svg, reach, _density):
        return self._sheet.part(name, svg, reach, ZOOM)


def stage(sheet):
    rig = Rig(sheet, density=1)
    rig.bone("shade", scaleX=40, scaleY=30)
    rig.bone("banner", rotation=-6)
    rig.bone("band", "banner", scaleX=5.6)
    rig.bone("rays", "banner", -480, -40, scaleX=2, scaleY=2)
    rig.bone("actor", x=-540, y=390, scaleX=ZOOM, scaleY=ZOOM)
    rig.slot("shade", reach=50, alpha=0)
    rig.slot("band", reach=300, alpha=0)
    rig.slot("rays", reach=270, alpha=0)
    rig.skin(
        "default",
        {
            "shade": flat(box(-50, -50, 100, 100), INK),
            "rays": rays(265, 14, WHITE, 0.22) + glow(0, 0, 250, WHITE, 0.8),
        },
    )
    for i in range(STREAKS):
        rig.bone(f"streak_{i}", "banner", 0, -225 + 50 * i, scaleX=1.5 + i * 7 % 4 * 0.6)
        rig.slot(f"streak_{i}", reach=120, alpha=0)
        rig.skin("default", {f"streak_{i}": flat("M-118 0q40-14 236 0q-196 14-236 0z", WHITE)})
    for i, (x, y) in enumerate(((400, -20), (430, 175))):
        rig.bone(f"word_{i}", "banner", x, y)
        rig.slot(f"word_{i}", reach=470, alpha=0)
    return rig


def band(tones):
    edges = flat(box(-300, -298, 600, 596), INK) + flat(box(-300, -288, 600, 576), GOLD.base)
    field = gradient(box(-300, -260, 600, 520), tones.shade, tones.base, tones.base, tones.shade)
    return edges + flat(box(-300, -268, 600, 536), INK) + field


def sweep(start, enter, drift, leave):
    """Keys for x: in from `enter`, a slow `drift` on screen, and out to `leave`."""
    return [
        (start, enter),
        (start + 0.2, 0, "OutCubic"),
        (LEAVE, drift, "Linear"),
        (DURATION, leave, "InCubic"),
    ]


def shown(alpha=1):
    return [(0, 0), (0.1, alpha), (DURATION - 0.1, alpha), (DURATION, 0)]


def add_banner(rig, name, banner):
    animation = rig.animation(name, DURATION).slot("shade", alpha=shown(0.6))
    rig.skin("default", {"band": {name: band(banner.tones)}})
    opening = [(0, 0.05), (0.22, 1, "OutBack"), (LEAVE, 1), (DURATION, 0.02, "InCubic")]
    animation.bone("band", x=[(0, -3000), (0.16, 0, "OutCubic")]).bone("banner", scaleY=opening)
    animation.slot("band", alpha=shown(), attachment=[(0, name)])
    animation.bone("rays", rotation=[(0, 0), (DURATION, 50, "Linear")]).slot("rays", alpha=shown())
    animation.bone("actor", x=sweep(0.03, -1400, 60, 2400))
    for i in range(STREAKS):
        start = 1500 + i * 370 % 1300
        rush = [
            (0, start - 1400),
            (0.6, -1900, "Linear"),
            (0.61, start, "Step"),
            (DURATION, -1900, "Linear"),
        ]
        animation.bone(f"streak_{i}", x=rush).slot(f"streak_{i}", alpha=shown(0.55))
    for i, (word, colour) in enumerate(zip(banner.words, (WHITE, GOLD.base))):
        rig.skin("default", {f"word_{i}": {name: text(0, 0, word, 195, colour)}})
        animation.bone(f"word_{i}", x=sweep(0.08 + 0.08 * i, 1600, 30, 2400))
        animation.slot(f"word_{i}", alpha=shown(), attachment=[(0, name)])
    return animation


def add_actor(rig, animation, troop, prefix):
    """Copies a troop's skeleton onto the bone "actor"; it shows, and acts, only in `animation`."""
    for name, bone in troop.bones.items():
        parent = prefix + bone["parent"] if "parent" in bone else "actor"
        rig.bones[prefix + name] = {**bone, "name": prefix + name, "parent": parent}
    acting = troop.animations["skill_1"].data
    for name, channels in acting["bones"].items():
        animation.bone(prefix + name, **channels)
    for slot in troop.slots:
        name = slot["name"]
        if name in troop.skins["default"] and name != "shadow":
            rig.slots.append(
                {
                    "name": prefix + name,
                    "bone": prefix + slot["bone"],
                    "alpha": slot.get("alpha", 1),
                }
            )
            rig.skins["default"][prefix + name] = troop.skins["default"][name]
            animation.slot(
                prefix + name,
                **{"attachment": [(0, slot["attachment"])], **acting["slots"].get(name, {})},
            )


def bake(sheet):
    rig = stage(sheet)
    for name, banner in BANNERS.items():
        troop = banner.troop.make_rig(CloseUp(sheet))
        troop.skin("default", banner.troop.pictures(ACTOR))
        add_actor(rig, add_banner(rig, name, banner), troop, f"{name}_")
    rig.slots.sort(key=lambda slot: slot["name"].startswith("word"))
    rig.save()
