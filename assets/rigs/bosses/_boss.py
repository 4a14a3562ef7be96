"""What both bosses share."""

from kit import body, motions
from kit.palette import RED
from kit.svg import flat, glow, star
from rigs.heroes._hero import hero_rig


def boss_rig(sheet, build, rest):
    """A boss stands on the enemy's ring."""
    rig = hero_rig(sheet, build, rest)
    rig.slot("ring", "ground", 150, behind="cape")
    rig.slot("flare", reach=200, behind="cape", alpha=0)
    rig.skin("default", {"ring": body.side_ring(RED, 130)})
    return rig


def wrath(tones):
    """The light behind a boss who gathers his ultimate."""
    return flat(star(195, 110, 14), tones.base, 0.5) + glow(0, 0, 195, tones.light)


def heavy_moves(rig):
    """Slow breath, a stamping walk, and two ordinary attacks."""
    motions.idle(rig, duration=2)
    motions.run(rig, duration=0.95, lean=5, bounce=5, swing=0.25)
    motions.fly(rig)
    motions.dead(rig)
    motions.cheer(rig, duration=0.9)
    motions.swing(rig, "attack_1", 1.1)
    motions.thrust(rig, "attack_3", 1.1)
