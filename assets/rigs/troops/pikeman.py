"""The Pikeman: a lanky veteran with a wide-brimmed helmet, a moustache and a very long pike."""

from kit import faces, motions
from kit.humanoid import Build, Pose
from kit.palette import WHITE, Tones
from kit.svg import at, box, cel, flat, line
from rigs.troops import _gear as gear
from rigs.troops._troop import bake_troop, basic_moves, overlay, troop_rig

BUILD = Build(leg=56, torso=52, shoulders=19, stance=11, arm=46, limb=15, head=0.88, weapon=190)
REST = Pose(main=(0.78, 0.35, 10), off=(-0.1, 0.62, 0))
WHISKERS = Tones("#7a4a32", "#54301f", "#a8734f")
LEVELLED = REST.but(
    main=(0.55, 0.55, 86), grip=48, crouch=5, far_foot=(10, 0, 0), near_foot=(-10, 0, 0)
)


def kettle_hat(look):
    rank = look.rank
    comb = look.since(3, cel("M-34-72q-2-44 38-44t38 44z", look.team, 3, -3, 4))
    ribbon = flat(box(-50, -72, 110, 14), look.team.base) + line(
        "M14-88q12 2 18 10", rank.metal.light, 5
    )
    dome = cel("M-43-47q0-49 47-49t44 47z", rank.metal, inside=ribbon)
    brim = cel("M-68-72q20 14 72 12q50 2 70-14q-6 28-70 26q-64 2-72-24z", rank.metal, 0, -5, 4.5)
    cheek = look.since(4, cel("M-44-52h38q2 30 8 48q-26 8-52-4q8-20 6-44z", rank.metal, 5, -3, 4.5))
    ornaments = gear.temple_wing(look, -30, -68) + gear.stud(look, 20, -68)
    return at(
        0, -3, comb + cheek + dome + look.since(2, brim) + ornaments + gear.topping(look, 2, -94)
    )


def pavise(look):
    """The tall shield on his back, from level 5."""
    pale = flat(box(-7, -50, 14, 100), look.team.base)
    board = cel("M-24-36q24-14 48 0v44q0 24-24 36q-24-12-24-36z", look.rank.metal, inside=pale)
    return look.since(5, at(-38, -30, board, turn=-14))


def moustache():
    half = cel("M0-3q12-5 18 2q6 2 9-6q3 16-12 15q-10 0-15-6z", WHISKERS, 1, -2, 3)
    return (
        at(22, -16, half)
        + at(22, -16, half, flip=True)
        + cel("M16-20q6-10 13 0q-6 6-13 0z", gear.TAN, 1, -1, 2.5)
    )


def pike(look):
    rank = look.rank
    size = 0.85 + 0.45 * rank.growth
    hook = look.since(
        4, gear.blade(look, "M2-2q12 0 18-14q10 18 0 34q-6-12-18-10z", "M21-6q3 8 0 14")
    )
    spur = look.since(7, gear.blade(look, "M-2-2q-12 0-20-10q0 20 20 20z", "M-8 3l-6-3"))
    point = gear.blade(look, "M-4 0l-7-15l11-31l11 31l-7 15z", "M1-8v-24")
    collar = cel(box(-7, -2, 14, 13, 4), rank.trim, 2, -1, 3.5) + look.since(
        5, gear.stud(look, 0, 4, 4)
    )
    stripe = look.since(6, line("M0 12h60", rank.trim.base, 6))
    flag = cel("M0 0q18 6 42 2l-12 11l12 11q-24 4-42 0z", look.team, 0, -4, 3.5, stripe)
    pennant = look.since(2, at(2, -88, flag, 0.95 + 0.2 * rank.growth))
    bells = gear.holly(0, -90) if look.festive else ""
    return (
        pennant
        + gear.shaft(look, -112, 66, 8)
        + at(0, -114, hook + spur + point + collar, size)
        + bells
    )


def pictures(look):
    streaks = flat("M-12-60l12-125l12 125l-12-30z", WHITE, 0.85) + line(
        "M-22-70v-60M22-80v-70", WHITE, 4
    )
    return {
        **gear.outfit(look, BUILD, armour=0.9),
        "torso": gear.uniform(look, BUILD, 8, 8),
        "head": faces.head(inside=flat("M-50-70h36q0 26-6 44l-30 10z", WHISKERS.base)),
        "face": faces.faces(moustache(), iris="#b07a4a", brow=2),
        "back": pavise(look),
        "hat": kettle_hat(look),
        "plume": gear.plume(look),
        "weapon": pike(look),
        "swoosh": at(0, -60, streaks),
        "charge": gear.charge(),
    }


def make_rig(sheet):
    rig = troop_rig(sheet, BUILD, REST)
    rig.bone("plume", "head", -22, -84)
    rig.slot("swoosh", "hand_main", 250, behind="head", alpha=0)
    rig.slot("weapon", "hand_main", BUILD.weapon, behind="head")
    rig.slot("hand_main", reach=20, behind="head")
    overlay(rig, "weapon", "hand_main", -130, behind="weapon")
    basic_moves(rig, base=LEVELLED.but(main=(0.6, 0.5, 62), crouch=0), duration=0.6)
    back = motions.drawn_back(LEVELLED, main=(0.05, 0.6, 84), grip=36, x=-16)
    jab = motions.lunging(LEVELLED, main=(0.75, 0.2, 90), x=8, lean=12)
    motions.strike(rig, "attack_1", back, jab, 0.8).flash("swoosh", 0.4, 0.14)
    leap = back.but(x=-30, y=-22, lean=-18, far_foot=(16, -16, -20))
    motions.strike(rig, "skill_1", leap, jab.but(x=52, crouch=14, lean=22), 1.2).flash(
        "swoosh", 0.6, 0.4
    )
    return rig


def bake(sheet):
    bake_troop(sheet, make_rig, pictures)
