"""The five archers. Whatever their folk, the great bow and the feathered cap mark them."""

from kit import emblems, motions
from kit.humanoid import Build, Pose
from kit.ladder import AMETHYST, COPPER, JADE
from kit.palette import GOLD, INK, WHITE, WOOD
from kit.svg import at, cel, line
from rigs.tower import _heads as heads
from rigs.tower._figure import deaths, facing_left, livery, soldier
from rigs.troops.archer import quiver

BUILD = Build(leg=44, torso=44, shoulders=19, stance=11, arm=46, limb=14, head=0.92, scale=1.25)
REST = Pose(main=(0.8, 0.3, 10))
AIM = REST.but(main=(1, 0.08, -4), off=(0.5, 0.1, 0), crouch=4, lean=-6, far_foot=(9, 0, 0))
DRAW = 30
ARCHERS = (
    (heads.goblin, 1, WOOD),
    (heads.skeleton, 2, COPPER),
    (heads.imp, 3, JADE),
    (heads.boar, 4, AMETHYST),
    (heads.drake, 6, GOLD),
)


def bow(tones):
    stave = cel("M-20-62Q50 0-20 62Q16 0-20-62z", tones, 4, 0, 4.5)

    def strung(x):
        string = f"M-20-62L{x} 0L-20 62"
        return line(string, INK, 4.5) + line(string, WHITE, 2) + stave

    return {"weapon": strung(-20), "drawn": strung(-20 - DRAW)}


def make_rig(sheet):
    rig = facing_left(sheet, BUILD, REST)
    rig.bone("IK_1", x=-42, y=-42)
    rig.bone("cung", "hand_main")
    rig.bone("2/ten", "cung")
    rig.slot("weapon", "cung", 80, behind="forearm_off")
    rig.slot("ten", "2/ten", 80, behind="forearm_off")
    return rig


def add_shooting(rig):
    """The draw holds its last pose until the release, "bancung_3", is played."""
    draw = rig.act("bancung_1", (0, REST), (0.2, AIM.but(off=(1, 0.15, 0))), (0.5, AIM))
    draw.slot("weapon", attachment=[(0, "weapon"), (0.3, "drawn")])
    draw.bone("2/ten", x=[(0.2, 0), (0.32, -DRAW)])
    free = AIM.but(off=(-0.6, 0.1, 0), x=-6, face="shout")
    rig.act("bancung_3", (0, AIM), (0.08, free, "OutCubic"), (0.6, REST))
    rig.act("bancung_preview", (0, REST), (0.2, free.but(off=AIM.off), "OutBack"), (0.55, REST))
    rig.animation("aim", 1).bone("cung", scaleY=[(0, 1), (0.9, 0.88), (1, 1, "OutBack")])


def bake(sheet):
    for number, (people, level, wood) in enumerate(ARCHERS, 1):
        rig, folk, look = make_rig(sheet), people(heads.feathered_cap()), livery(level)
        kit = {
            "weapon": bow(wood),
            "ten": at(14, 0, emblems.arrow(), 0.75, 90),
            "back": quiver(look),
        }
        rig.skin("default", {**soldier(BUILD, look, folk.skin), **folk.slots, **kit, "swoosh": ""})
        motions.idle(rig, "idle1")
        add_shooting(rig)
        deaths(rig)
        rig.save(str(number))
