"""Turns a class's rig and pictures into its skins, its two skin lines and its portraits."""

from typing import NamedTuple

from kit import body, motions, wear
from kit.humanoid import Humanoid
from kit.ladder import CRYSTAL, RANKS, Rank
from kit.palette import BLUE, CRIMSON, NAVY, RED, Tones
from kit.svg import glow

PORTRAIT_SIZE = 200
ROSE_CRYSTAL = Tones("#ffb0d8", "#ee66a8", "#ffffff")
AURA_SLOTS = ("ring", "aura", "motes")


class Look(NamedTuple):
    """One skin of a troop."""

    rank: Rank
    team: Tones
    festive: bool

    @property
    def deep(self):
        """The side's darker cloth."""
        return NAVY if self.team == BLUE else CRIMSON

    def since(self, level, svg):
        """`svg` once the troop has earned it, else nothing."""
        return svg if self.rank.level >= level else ""


def add_aura(rig, parent, height):
    """The slots in which the top levels shine, behind a figure about 2 x `height` tall."""
    first = rig.slots[1]["name"]
    rig.bone("aura", parent, 0, -height)
    rig.bone("motes", "aura")
    rig.slot("ring", "ground", 76, behind=first)
    rig.slot("aura", reach=115, behind=first)
    rig.slot("motes", reach=115, behind=first)


def troop_rig(sheet, build, rest):
    """A humanoid with the slots that every troop has."""
    rig = Humanoid(sheet, build, rest)
    add_aura(rig, "figure", build.leg + build.torso)
    rig.slot("scarf", "head", 64, behind="head")
    return rig


def basic_moves(rig, **gait):
    """Idle, run, fly, dead, cheer, and a cheer as the answer to a team skill."""
    shimmer(motions.idle(rig))
    motions.run(rig, **gait)
    motions.fly(rig)
    motions.dead(rig)
    motions.cheer(rig)
    rig.alias("skill_1", "cheer")


def shimmer(animation):
    animation.sway("motes", "y", 5, -9).sway("motes", "rotation", -8, 8)
    return animation.sway("aura", "scaleX", 0.94, 1.06, 2).sway("aura", "scaleY", 0.94, 1.06, 2)


def overlay(rig, name, bone, y, behind, reach=90):
    """Adds the slot "charge", and the animation for track 1 in which it throbs."""
    rig.bone("charge", bone, 0, y)
    rig.slot("charge", reach=reach, behind=behind, alpha=0)
    throb = rig.animation(name, 0.6).slot("charge", alpha=[(0, 0.7), (0.3, 1), (0.6, 0.7)])
    return throb.sway("charge", "scaleX", 0.85, 1.1).sway("charge", "scaleY", 0.92, 1.08)


def bake_troop(sheet, make_rig, pictures, enemy_rigs=False, marks=None):
    """Bakes both skin lines. `pictures(look)` gives slot -> SVG for one skin.

    With `enemy_rigs` there are also rigs that wear red under the "blue_" names. `marks` places
    the wounds of a figure that is not a humanoid.
    """
    for line in ("", "jinglet"):
        rig = make_rig(sheet)
        wear.wound(rig, marks)
        for rank in RANKS:
            for side, look in (
                ("blue", Look(rank, BLUE, bool(line))),
                ("red", Look(_for_red(rank), RED, bool(line))),
            ):
                rig.skin(f"{side}_{rank.level}", _on_ring(look, pictures(look)))
        # Other skins fall back on "default", so it must be the look with the fewest parts.
        rig.skins["default"] = rig.skins["red_1"]
        rig.save(line)
        _bake_portraits(sheet, rig, f"portrait-{line}" if line else "portrait")
        if enemy_rigs:
            reds = {f"blue_{rank.level}": rig.skins[f"red_{rank.level}"] for rank in RANKS}
            rig.skins = {**rig.skins, **reds}
            rig.save(f"enemy-{line}" if line else "enemy")


def _on_ring(look, pictures):
    """A troop stands on its side's ring, inside which the top levels' ring shines."""
    return {**pictures, "ring": body.side_ring(look.team) + pictures.get("ring", "")}


def _for_red(rank):
    """Ice-blue crystal would make an enemy look like a friend, so the red side's is rose."""
    if rank.metal != CRYSTAL:
        return rank
    return rank._replace(metal=ROSE_CRYSTAL, blade=ROSE_CRYSTAL, glow=ROSE_CRYSTAL.base)


def _bake_portraits(sheet, rig, prefix):
    for rank in RANKS:
        figure = rig.picture(f"blue_{rank.level}", without=("shadow", *AURA_SLOTS))
        backdrop = glow(0, 0, PORTRAIT_SIZE / 2, rank.glow) if rank.glow else ""
        sheet.fitted(f"{prefix}-{rank.level}", figure, PORTRAIT_SIZE, backdrop)


def hovering_moves(rig, travel):
    """The moves of a troop that floats; `travel` names the one in which it glides along."""
    rest = rig.rest
    shimmer(motions.idle(rig, "idle_1", hover=9))
    shimmer(motions.idle(rig, "idle_2", rest.but(nod=7, spin=-3), 1.2, hover=6))
    glide = rest.but(spin=11, nod=-8, cape=24, plume=-10)
    rig.act(
        travel, (0, glide), (0.4, glide.but(y=rest.y - 10, spin=7, cape=38, plume=6)), (0.8, glide)
    )
    motions.fly(rig)
    motions.dead(rig)
    motions.cheer(rig)
    for name, original in (
        ("idle", "idle_1"),
        ("run", travel),
        ("merge", "fly"),
        ("skill_1", "cheer"),
    ):
        rig.alias(name, original)
