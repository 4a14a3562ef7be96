"""Kasim: a veiled desert reaper with a crescent scythe; and the shadows that he calls."""

from typing import NamedTuple

from kit import body, faces, motions, wear
from kit.humanoid import Build, Pose
from kit.ladder import JADE, OBSIDIAN
from kit.palette import BLUE, GEM, GOLD, PARCHMENT, STEEL, VIOLET, Tones
from kit.svg import at, box, cel, clip, disc, faded, line
from rigs.heroes import _hero as hero

BUILD = Build(
    leg=56, torso=54, shoulders=23, stance=13, arm=48, limb=17, head=0.94, weapon=185, scale=1.05
)
STANCE = {"crouch": 5, "lean": 5, "far_foot": (10, 0, 0), "near_foot": (-10, 0, 0)}
REST = Pose(main=(0.88, 0.3, 10), off=(-0.5, 0.6, 0), **STANCE)


class Colours(NamedTuple):
    cloth: Tones
    linen: Tones
    sash: Tones
    metal: Tones
    blade: Tones
    skin: Tones
    jewel: Tones


NIGHT = Tones("#3f56b8", "#2c3a86", "#8494e0")
SHADE = Tones("#4f72dc", "#3650a8", "#a6bcf5")
LIVING = Colours(NIGHT, PARCHMENT, BLUE, GOLD, STEEL, Tones("#d99a68", "#b3714a", "#f0c096"), JADE)
SHADOW = Colours(OBSIDIAN, SHADE, BLUE, VIOLET, GEM, Tones("#b9a8f0", "#8f7ad6", "#e6dcff"), GEM)


def turban(colours):
    folds = line("M-50-56q44-4 76-44M-52-78q34 0 56-28M56-62q-18-6-30-20", colours.linen.shade, 3.5)
    wrap = cel(
        "M-44-34q-22-34 0-60q20-18 50-16q46 2 52 34q2 16-6 24q-20-6-30-12q-24 20-66 30z",
        colours.linen,
        inside=folds,
    )
    feather = cel("M0 0q-16-26 6-52q10 26-6 52z", colours.sash, 3, 0, 3.5)
    brooch = cel(disc(0, 0, 13), colours.metal, 2, -2, 4) + body.jewel(0, 0, colours.jewel, 7)
    edge = line("M-42-27q44 14 94 8", colours.metal.base, 7)
    veil = cel("M-42-28q44 14 94 8q0 24-28 38q-52-6-66-46z", colours.cloth, 5, -4, 4.5, edge)
    return veil + wrap + at(22, -76, feather + brooch)


def scythe(colours):
    path = "M-4-146q76-22 108 54q-44-38-108-26z"
    blade = cel(path, colours.blade, 0, -8, 4.5, line("M22-140q36-4 58 20", colours.blade.light, 3))
    spur = cel("M-4-142l-26 4l26 18z", colours.metal, 0, -3, 4)
    hub = cel(disc(0, -132, 14), colours.metal, 2, -2, 4) + body.jewel(0, -132, colours.jewel, 7)
    pole = cel(box(-5, -130, 10, 190, 5), OBSIDIAN, 3, 0, 4) + body.jewel(0, 62, colours.metal, 8)
    return faded(0.4, line(path, colours.jewel.base, 14)) + pole + blade + spur + hub


def coat(colours):
    lapel = line("M-20-60L24-12", colours.metal.base, 7) + line(
        "M-50 12q50 18 100 0", colours.metal.base, 7
    )
    sash = cel("M-24-6l-10 36l14-4l6 8l4-40z", colours.sash, 3, 0, 4) + cel(
        box(-30, -16, 60, 16, 7), colours.sash, 2, -4, 4
    )
    return (
        body.tunic(BUILD, colours.cloth, 22, 9, lapel) + sash + body.jewel(10, -8, colours.metal, 8)
    )


def pictures(colours):
    scarf = "M6-4q-30-14-52-2t-48-10q4 22 26 28l-16 12q30 8 48-6t42-6z"
    trim = {
        "forearm": colours.metal,
        "cuff": colours.metal,
        "shoulder": body.pauldron(colours.metal, colours.cloth, 1, 1),
    }
    return {
        **body.dress(BUILD, colours.cloth, colours.skin, colours.linen, colours.cloth, **trim),
        "cape": at(0, 0, cel(scarf, colours.sash, 2, -5, 4.5), turn=-22),
        "torso": coat(colours),
        "head": faces.head(colours.skin),
        "face": faces.faces(iris=colours.jewel.base, brow=6, lips=False),
        "hat": turban(colours),
        "weapon": scythe(colours),
        "swoosh": body.swoosh(185, colours.jewel.base),
    }


def reaper(sheet, colours, hit_delay):
    rig = hero.hero_rig(sheet, BUILD, REST)
    rig.skin("default", pictures(colours))
    reap = (
        motions.drawn_back(REST, main=(0.85, -0.5, -4)),
        motions.lunging(REST, main=(0.9, 0.1, 64)),
    )
    hook = (
        motions.drawn_back(REST, y=-24, main=(0.9, -0.4, 4)),
        motions.lunging(REST, crouch=14, main=(0.6, 0.1, 72)),
    )
    hero.combo(rig, "attack_1", hit_delay, reap, hook)
    hero.combo(
        rig,
        "attack_2",
        hit_delay,
        (reap[0].but(main=(0.7, 0.2, 60)), hero.blows(REST)["rise"][1]),
        reap,
    )
    hero.basic_moves(rig, duration=0.48, lean=14)
    return rig


def clone(sheet):
    rig = reaper(sheet, SHADOW, 0.4)
    sunk = REST.but(squash=0.95, face="blink")
    rig.act(
        "jump_down",
        (0, REST),
        (0.15, REST.but(y=-30, squash=-0.1), "OutQuad"),
        (0.35, sunk, "InQuad"),
    )
    rig.act(
        "jump_up", (0, sunk), (0.2, REST.but(y=-36, squash=-0.1), "OutQuad"), (0.4, REST, "InQuad")
    )
    rig.skin("default", {"ring": body.side_ring(BLUE, 60)})
    wear.wound(rig)
    rig.save("clone")
    return rig


def bake(sheet):
    rig = reaper(sheet, LIVING, 0.345)
    rig.skin("default", hero.radiance(VIOLET))
    high = REST.but(y=-46, lean=-8, main=(0.9, -0.4, 0), off=(-0.9, -0.3, 0), cape=40, face="blink")
    sweep = motions.lunging(REST, crouch=18, main=(0.9, 0, 70), off=(-0.95, 0, 0), face="shout")
    keys = (
        (0.15, REST.but(crouch=16)),
        (0.45, high, "OutQuad"),
        (0.6, sweep, "InCubic"),
        (0.95, sweep),
    )
    hero.skill(rig, "harvest", 0.6, *keys, (1.25, REST)).flash("swoosh", 0.6, 0.3)
    shadow = clip(box(-90, -270, 150, 270), clone(sheet).picture(without=("shadow", "weapon")))
    trio = "".join(
        at(x, y, shadow, size) for x, y, size in ((-50, 86, 0.58), (40, 86, 0.58), (-8, 136, 0.76))
    )
    hero.bake_hero(sheet, rig, JADE, trio)
