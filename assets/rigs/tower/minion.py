"""The five minions. The third carries a shield; the fifth is shown unscaled, so it is small."""

from art.tower._swords import sword
from kit import emblems, motions
from kit.humanoid import Build, Pose
from kit.ladder import EMBER, IRON
from kit.palette import RED
from kit.svg import at
from rigs.tower import _arms as arms
from rigs.tower import _heads as heads
from rigs.tower._figure import (
    CONTACT,
    blows,
    cut,
    deaths,
    facing_left,
    flinch,
    livery,
    soldier,
    stab,
)

REST = Pose(main=(0.62, 0.5, 12))
SCRAWNY = Build(leg=40, torso=44, shoulders=19, stance=11, limb=14, scale=1.25)
BONY = Build(leg=48, torso=46, shoulders=18, stance=11, limb=11, head=0.92, scale=1.25)
STOUT = Build(leg=38, torso=52, shoulders=28, stance=16, limb=19, head=0.95, scale=1.25)
TINY = Build(leg=30, torso=34, shoulders=19, stance=11, arm=34, limb=15, scale=0.9)
SHIELD_BEARER = 3
# Build, folk, armour level, weapon, stroke.
MINIONS = (
    (SCRAWNY, heads.goblin(heads.bandana()), 1, arms.club(), cut),
    (BONY, heads.skeleton(), 2, at(0, 0, sword(3), 0.85), cut),
    (STOUT, heads.boar(heads.kettle_hat()), 4, arms.mace(IRON), cut),
    (SCRAWNY, heads.imp(), 3, arms.fork(EMBER), stab),
    (TINY, heads.toadstool(), 1, at(0, 0, arms.hammer(IRON), 0.7), cut),
)


def add_shield_moves(rig):
    """Behind the shield; losing it; twirling the weapon. Plain "idle" is without it."""
    motions.idle(rig, "idle_camkhien", REST.but(off=(0.45, 0.5, 0), crouch=3))
    flinch(rig, "hit_vokhien").slot("shield", alpha=[(0, 1), (0.2, 0)])
    twirled = REST.but(main=(0.9, 0, 372), face="happy")
    twirl = rig.act(
        "idle_xoaysung", (0, REST), (0.5, twirled), (0.7, REST.but(main=(0.62, 0.5, 372)))
    )
    for animation in (twirl, rig.animations["idle"]):
        animation.slot("shield", alpha=[(0, 0)])


def bake(sheet):
    for number, (build, folk, level, weapon, stroke) in enumerate(MINIONS, 1):
        rig = facing_left(sheet, build, REST)
        rig.skin(
            "default", {**soldier(build, livery(level), folk.skin), **folk.slots, "weapon": weapon}
        )
        motions.idle(rig, duration=1.2 + number * 0.13)
        blows(rig, "attack1", (CONTACT, stroke(REST)))
        deaths(rig)
        if number == SHIELD_BEARER:
            rig.skin("default", {"shield": at(4, 0, emblems.shield(RED), 0.78)})
            add_shield_moves(rig)
        rig.save(str(number))
