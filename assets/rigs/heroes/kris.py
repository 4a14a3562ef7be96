"""Kris: a bookish prodigy who floats, and writes his spells with a giant quill."""

from kit import body, faces
from kit.humanoid import Build, Pose
from kit.ladder import RUBY
from kit.palette import BLUE, GEM, GOLD, INK, PARCHMENT, SNOW, VIOLET, WHITE, Tones
from kit.svg import at, cel, disc, flat, glow, line, star
from rigs.fx._shapes import sigil
from rigs.heroes import _hero as hero

BUILD = Build(leg=46, torso=52, shoulders=21, stance=11, arm=48, limb=16, weapon=150, scale=1.05)
DANGLING = {"y": -18, "far_foot": (6, -6, 24), "near_foot": (-4, 0, 34)}
REST = Pose(main=(0.9, 0.35, 24), off=(-0.75, 0.5, -8), **DANGLING)
HAIR = Tones("#54b8f0", "#2b86c8", "#c8ecff")


def cap():
    fringe = cel(
        "M-28-30l-18 4q-10-50 46-52q54-2 54 32l-14-8l-6 6l-12-9l-12 9l-6-7q-18 4-22 24z",
        HAIR,
        3,
        -4,
        4,
    )
    puff = "M-42-66q-34-6-28-28q10-26 66-26q66 0 72 24q0 16-22 22z"
    velvet = cel(
        puff,
        VIOLET,
        inside=line("M-30-74q-14-20 4-40M0-78q-4-20 4-40M28-78q12-16 2-38", VIOLET.shade, 3),
    )
    band = cel("M-46-70q46-18 96-8l1 13q-50-10-96 8z", GOLD, 0, -4, 4)
    return fringe + velvet + band + body.jewel(22, -76, RUBY, 10)


def spectacles():
    lenses = disc(6, -30, 14) + disc(36, -30, 13)
    return (
        flat(lenses, WHITE, 0.18)
        + line(lenses + "M-8-32l-22-4", INK, 5.5)
        + line(lenses, GOLD.base, 2.2)
    )


def quill():
    vane = "M0-22q-26-16-22-52l8 6q-6-40 22-66q20 30 14 58l-7 2l7 8q-2 30-22 44z"
    feather = cel(
        vane,
        SNOW,
        7,
        0,
        4.5,
        flat(disc(6, -128, 36), RUBY.base) + flat(disc(8, -140, 26), VIOLET.base),
    )
    nib = cel("M-6 10h12l2 10l-8 18l-8-18z", GOLD, 3, 0, 3.5)
    return glow(4, -100, 46, RUBY.light) + feather + line("M0 12q-2-70 5-120", INK, 4) + nib


def tome():
    cover = cel("M-38-42l38 6l38-6v40l-38 7l-38-7z", RUBY, 2, -3, 4)
    script = line("M-26-36l18 4M-26-27l18 4M-26-18l12 3", VIOLET.shade, 2.5) + body.sparkle(
        17, -26, 11, VIOLET.base
    )
    pages = cel(
        "M-33-48q20-4 33 8q13-12 33-8v39q-20-2-33 7q-13-9-33-7z", PARCHMENT, 2, -3, 3.5, script
    )
    return at(
        -12, 0, glow(0, -36, 50, RUBY.light) + cover + pages + line("M0-40v37", INK, 2.5), 0.92
    )


def gown():
    front = cel("M0-60h16l8 100h-30z", VIOLET, 3, 0, 3.5) + line(
        "M-60 15q60 18 120 0", GOLD.base, 9
    )
    collar = cel("M-26-56h54l2 14q-14 10-22 0q-16 14-36 0z", SNOW, 2, -3, 3.5)
    return (
        body.tunic(BUILD, BLUE, 26, 14, front)
        + body.belt(30, -14)
        + collar
        + body.jewel(8, -40, RUBY, 6)
    )


def pictures():
    return {
        **body.dress(BUILD, BLUE, boots=GOLD, forearm=BLUE, cuff=SNOW),
        **hero.radiance(VIOLET),
        "cape": body.cape(BLUE, 96, GOLD),
        "torso": gown(),
        "head": faces.head(),
        "face": faces.faces(spectacles(), iris=VIOLET.base, brow=-1),
        "hat": cap(),
        "plume": at(-44, -14, body.plume(RUBY, 0.9), turn=-16),
        "weapon": quill(),
        "shield": tome(),
        "swoosh": glow(0, 0, 66, GEM.base) + flat(star(56, 15, 6), GEM.light),
    }


def bake(sheet):
    rig = hero.hero_rig(sheet, BUILD, REST)
    rig.bone("tip", "hand_main", 4, -100)
    rig.slot("swoosh", "tip", 75, alpha=0)
    rig.bone("shot", "root", 150, -110)
    rig.skin("default", pictures())
    ready = REST.but(y=-28, spin=-7, main=(0.85, -0.45, 8), cape=-6)
    throw = REST.but(x=6, spin=8, main=(0.7, 0.4, 62), cape=30)
    hero.release(rig, "attack_1", 0.43, ready, throw).flash("swoosh", 0.43)
    read = REST.but(y=-34, nod=9, cape=24, face="blink")
    strokes = [
        (0.2 + 0.14 * i, read.but(y=-34 - 6 * i, main=(0.95, 0.3 - i % 2 * 0.6, 55 - i % 2 * 40)))
        for i in range(5)
    ]
    sign = REST.but(
        y=-62,
        squash=-0.06,
        nod=-12,
        main=(0.85, -0.5, 30),
        off=(-0.95, -0.2, -20),
        cape=50,
        face="shout",
    )
    hero.skill(rig, "skill2", 1, *strokes, (1, sign, "OutBack"), (1.25, sign), (1.55, REST)).flash(
        "swoosh", 1, 0.4
    )
    hero.basic_moves(rig, hover=8, duration=0.8, bounce=4, swing=0.1)
    hero.bake_hero(sheet, rig, VIOLET, at(0, 0, sigil(RUBY, 4), 0.72) + at(15, 32, tome(), 1.35))
