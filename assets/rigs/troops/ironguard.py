"""The IronGuard: a walking wall in a closed helm, behind a tower shield."""

from kit import body, faces, motions
from kit.humanoid import Build, Pose
from kit.ladder import IRON
from kit.palette import GOLD, INK, WHITE, WOOD
from kit.svg import at, box, cel, disc, flat, line, star
from rigs.troops import _gear as gear
from rigs.troops._troop import bake_troop, basic_moves, overlay, troop_rig

BUILD = Build(leg=38, torso=58, shoulders=33, stance=18, arm=44, limb=21, weapon=110)
REST = Pose(main=(0.85, 0.05, 20), off=(0.95, 0.3, 0))


def helm(look):
    rank = look.rank
    vents = line("M30-10v8M40-11v8M20-10v8", INK, 3.5)
    ridge = line("M22-90v36", INK, 15) + line("M22-90v36", rank.trim.base, 8)
    gleam = line("M-18-70q8-5 20-6", rank.metal.light, 5)
    bucket = cel(
        "M-42-2l2-62q2-20 44-20t44 20l4 62q-46 18-94 0z",
        rank.metal,
        9,
        -4,
        inside=vents + ridge + gleam,
    )
    frame = cel(box(-20, -56, 76, 40, 12), rank.trim, 0, -3, 4) + flat(
        box(-13, -49, 63, 26, 9), INK
    )
    horn = look.since(7, cel("M0 8q-26 0-24-40q8 20 26 20z", rank.trim, 3, -2, 4))
    size = 0.5 + 0.7 * rank.growth
    horns = at(-38, -56, horn, size), at(44, -60, horn, size, flip=True)
    return (
        horns[1]
        + bucket
        + frame
        + horns[0]
        + gear.stud(look, -30, -34)
        + gear.topping(look, 2, -82)
    )


def visor_eyes():
    def pair(path, width):
        return at(6, -36, line(path, WHITE, width)) + at(
            34, -36, line(path, WHITE, width), flip=True
        )

    shapes = (
        ("M0-3v6", 9),
        ("M-5 2h10", 4),
        ("M-5-3l9 5", 7),
        ("M-5-5l9 5l-9 5", 4),
        ("M-6 3q6-10 12 0", 4),
    )
    return {mood: pair(*each) for mood, each in zip(faces.MOODS, shapes)}


def brush(look):
    """A crest of bristles over the helm."""
    bristles = line("M0 0l-26-24M0 0l-10-34M0 0l10-34M0 0l26-24", look.team.shade, 3)
    fan = cel("M-28 12l-14-24q42-42 84 0l-14 24z", look.team, 2, -4, 4.5, bristles)
    return "" if look.festive else look.since(2, at(4, 0, fan, 0.55 + 0.5 * look.rank.growth))


def tower_shield(look):
    rank = look.rank
    outer = "M-30-40q16 0 30-9q14 9 30 9v58q0 20-30 32q-30-12-30-32z"
    if rank.level == 1:
        marks = line("M-15-50v100M15-50v100", WOOD.shade, 3) + flat(
            box(-32, -12, 64, 20), look.team.base
        )
        return at(14, 4, cel(outer, WOOD, inside=marks) + gear.stud(look, 0, -2, 8), 0.88)
    tower = "M-12 18l2-24h-4v-14h7v5h4v-5h6v5h4v-5h7v14h-4l2 24z"
    sign = flat(star(19, 7, 6), WHITE) if look.festive else flat(tower, WHITE, 0.92)
    field = at(0, 0, cel(outer, look.team, 9, -4, 4.5), 0.74) + sign
    spike = cel("M-7 0l7-18l7 18z", rank.trim, 2, 0, 3.5)
    spikes = look.since(
        7,
        "".join(
            at(x, y, spike, 0.8, x * 3) for x, y in ((28, -22), (28, 10), (-28, -22), (-28, 10))
        ),
    )
    rivets = look.since(
        3, "".join(flat(disc(x, y, 2.4), INK) for x in (-26, 26) for y in (-32, -8, 16))
    )
    boss = gear.holly(0, -40) if look.festive else look.since(4, gear.stud(look, 0, -38, 7))
    plate = spikes + cel(outer, rank.metal, 4, -3) + field + rivets + boss
    return at(14, 4, plate, 0.88 + 0.16 * rank.growth)


def mace(look):
    rank, radius = look.rank, round(13 + 6 * look.rank.growth)
    spikes = look.since(3, cel(star(radius + 11, radius - 3, 8), rank.trim, 2, -2, 3.5))
    ball = cel(disc(0, 0, radius), rank.blade, 4, -4, 4.5) + look.since(5, gear.stud(look, 0, 0))
    return gear.shaft(look, -50, 18) + at(
        0, -58, gear.shine(look, disc(0, 0, radius + 6)) + spikes + ball
    )


def ward():
    """The bubble of the team skill."""
    bubble = disc(0, 0, 118, 110)
    gleam = line("M44-84q28 14 42 44", WHITE, 7) + body.sparkle(-78, 52, 13)
    return flat(bubble, GOLD.light, 0.22) + line(bubble, GOLD.base, 6) + gleam


def pictures(look):
    return {
        **gear.outfit(look, BUILD, skin=IRON, armour=1.35),
        "torso": gear.uniform(look, BUILD),
        "head": helm(look),
        "face": visor_eyes(),
        "plume": brush(look),
        "weapon": mace(look),
        "shield": tower_shield(look),
        "swoosh": body.swoosh(120),
        "charge": ward(),
    }


def make_rig(sheet):
    rig = troop_rig(sheet, BUILD, REST)
    rig.slot("head", reach=150, behind="face")
    overlay(rig, "weapon", "figure", -92, behind=None, reach=126)
    basic_moves(rig, swing=0.1)
    motions.run(rig, "walk", duration=0.76, lean=3, bounce=4, swing=0.08)
    ready = motions.drawn_back(REST, main=(0.8, -0.6, -6), off=(0.5, 0.5, -10))
    motions.strike(
        rig,
        "attack_1",
        ready,
        motions.lunging(REST, main=(1, 0, 100), off=(0.9, 0, 8), lean=10),
        0.85,
    )
    rig.animations["attack_1"].flash("swoosh", 0.425, 0.16)
    lifted = REST.but(y=-20, squash=-0.06, off=(0.9, -0.3, -8), main=(0.8, -0.6, 20), face="happy")
    braced = REST.but(crouch=12, squash=0.07, lean=8, nod=6, off=(1, 0.1, 0), face="shout", cape=30)
    rig.act(
        "skill_1",
        (0, REST),
        (0.35, lifted, "OutQuad"),
        (0.5, braced, "InCubic"),
        (1.05, braced.but(squash=0, cape=0)),
        (1.3, REST),
    )
    return rig


def bake(sheet):
    bake_troop(sheet, make_rig, pictures)
