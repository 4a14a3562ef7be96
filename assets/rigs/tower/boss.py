"""The four lords of the castles: a minotaur, a frost troll, a drake and a dread knight."""

from art.tower._swords import sword
from kit import motions
from kit.humanoid import Build, Pose
from kit.ladder import CRYSTAL
from kit.palette import GOLD
from rigs.tower import _arms as arms
from rigs.tower import _heads as heads
from rigs.tower._figure import blows, brandish, cut, deaths, facing_left, livery, soldier

BUILD = Build(
    leg=44, torso=68, shoulders=36, stance=19, arm=52, limb=23, neck=6, head=0.92, scale=1.22
)
REST = Pose(main=(0.45, 0.6, 8), crouch=2)
# The duel freezes the swing at this moment, blade against blade.
CLASH = 0.66
BOSSES = (
    (heads.minotaur(), 4, arms.axe()),
    (heads.frost_troll(), 4, arms.hammer(CRYSTAL)),
    (heads.drake(), 6, arms.mace(GOLD)),
    (heads.dread_knight(), 7, sword(10)),
)


def bake(sheet):
    for number, (folk, level, weapon) in enumerate(BOSSES, 1):
        rig = facing_left(sheet, BUILD, REST, 1.4)
        rig.skin(
            "default", {**soldier(BUILD, livery(level), folk.skin), **folk.slots, "weapon": weapon}
        )
        motions.idle(rig, duration=1.9)
        blows(rig, "attack_1", (CLASH, cut(REST)))
        brandish(rig, "fight")
        motions.cheer(rig, "win")
        deaths(rig)
        rig.save(str(number))
