"""What the figures of the tower share: their size, their way of facing and their blows."""

from kit import body, motions
from kit.humanoid import Humanoid
from kit.ladder import RANKS
from kit.palette import RED
from rigs.troops import _gear as gear
from rigs.troops._troop import Look

# The rules settle a fight this long after it starts, so that is when a blow lands.
CONTACT = 0.25


def facing_left(sheet, build, rest, density=1.2):
    rig = Humanoid(sheet, build, rest, density)
    rig.bones["ground"]["scaleX"] *= -1
    return rig


def livery(level, team=RED):
    """The troops' armour of that level."""
    return Look(RANKS[level - 1], team, False)


def soldier(build, look, skin, **changes):
    """Everything below the neck."""
    return {
        **gear.outfit(look, build, skin, build.limb / 17, **changes),
        "torso": gear.uniform(look, build),
        "swoosh": body.swoosh(build.arm + 80),
    }


def cut(rest):
    """The poses before and after an overhead cut."""
    ready = motions.drawn_back(rest, main=(0.8, -0.62, -14))
    return ready, motions.lunging(rest, main=(0.95, 0.25, 108), off=(-0.7, 0.4, 0))


def stab(rest):
    ready = motions.drawn_back(rest, main=(0.15, 0.55, 86), x=-12)
    return ready, motions.lunging(rest, main=(1, -0.05, 90), x=30)


def blows(rig, name, *strokes, event=None):
    """An attack of (moment, (ready, hit)) strokes; cuts leave an arc in the air."""
    keys, arcs = [(0, rig.rest)], [(0, 0)]
    for moment, (ready, hit) in strokes:
        keys += [(moment - 0.09, ready, "OutQuad"), (moment, hit.but(face="shout"), "InQuad")]
        if abs(hit.main[2] - ready.main[2]) > 60:
            arcs += [
                (round(moment + lag, 3), alpha) for lag, alpha in ((-0.05, 0), (0, 1), (0.15, 0))
            ]
    follow = hit.but(face="shout", crouch=hit.crouch + 2, plume=hit.plume + 20)
    keys += [(moment + 0.1, follow, "OutQuad"), (round(moment + 0.3, 3), rig.rest)]
    animation = rig.act(name, *keys).slot("swoosh", alpha=arcs)
    for moment, _ in strokes if event else ():
        animation.event(moment, event)
    return animation


def reeling(rest):
    arms = {"main": (0.9, -0.2, 40), "off": (-0.8, -0.2, 0)}
    return rest.but(face="hurt", x=-16, lean=-16, nod=-12, far_foot=(14, -8, -25), **arms)


def flinch(rig, name, duration=0.45):
    return rig.act(name, (0, rig.rest), (0.08, reeling(rig.rest), "OutCubic"), (duration, rig.rest))


def brandish(rig, name):
    """A challenge: the weapon goes up, then points at the foe."""
    raised = rig.rest.but(y=-12, squash=-0.05, nod=-10, main=(0.85, -0.5, 14), face="shout")
    pointing = motions.lunging(rig.rest, x=6, main=(1, 0, 74), face="shout")
    keys = ((0.25, raised, "OutBack"), (0.45, raised), (0.6, pointing), (0.75, pointing))
    return rig.act(name, (0, rig.rest), *keys, (0.95, rig.rest))


def deaths(rig):
    """In "die" it topples; in "die2" it is knocked off its feet and tumbles away."""
    motions.dead(rig, "die")
    reel = reeling(rig.rest)
    aloft = reel.but(x=-6, y=-62, spin=-60, squash=-0.06, near_foot=(14, -10, 0))
    down = reel.but(x=-4, y=-rig.build.shoulders, spin=-80, lean=0, nod=8, squash=0.06)
    keys = ((0.06, reel), (0.3, aloft, "OutQuad"), (0.52, down, "InQuad"))
    rig.fade_out(rig.act("die2", (0, rig.rest), *keys, (0.9, down.but(squash=0))), 0.55)
