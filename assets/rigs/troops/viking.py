"""The Viking: a barrel-chested raider with a braided beard and a broad axe."""

from kit import body, faces, motions
from kit.humanoid import Build, Pose
from kit.ladder import EMBER
from kit.palette import SKIN, Tones
from kit.svg import at, box, cel, disc, faded, flat, line, shape
from rigs.troops import _gear as gear
from rigs.troops._troop import bake_troop, basic_moves, troop_rig

BUILD = Build(leg=44, torso=66, shoulders=35, stance=18, arm=52, limb=22, neck=4, weapon=145)
REST = Pose(main=(0.8, 0.5, 22), off=(-0.25, 0.8, 0))
FURIOUS = REST.but(
    crouch=6, lean=9, nod=-6, main=(0.95, 0.15, 36), off=(-0.6, 0.35, 0), face="shout"
)
FLAXEN = Tones("#ffdf8a", "#dba650", "#fff4cc")
PELT = Tones("#a08b78", "#75604f", "#d2c0ab")


def horned_helm(look):
    rank = look.rank
    tones = gear.IVORY if rank.level < 6 else rank.trim
    horn = cel(
        "M4 10q-38 2-36-32q0-12 8-22q0 30 28 32z",
        tones,
        3,
        -3,
        4.5,
        line("M-34-8l18-8", tones.shade, 4),
    )
    size = 0.55 + 0.6 * rank.growth
    ornament = gear.bell(-36, -12, 7) if look.festive else ""
    ridge = line("M20-92q6 20 2 40", rank.trim.base, 10)
    dome = cel("M-44-50q0-32 48-42q46 10 47 42z", rank.metal, inside=look.since(3, ridge))
    band = cel(
        "M-46-60q50-8 98 0q4 6 0 12l-24-2l-6 14l-7-14q-30 0-61 4q-4-7 0-14z", look.team, 0, -4, 4
    )
    helm = (
        at(42, -64, horn + ornament, size, flip=True)
        + dome
        + band
        + at(-36, -62, horn + ornament, size)
    )
    return helm + gear.stud(look, 21, -58) + gear.topping(look, 4, -88, 0.9)


def beard(look):
    hair = gear.IVORY if look.festive else FLAXEN
    path = "M-30-30q10 14 30 14q6 16 22 16t18-16q8-2 10-10q10 30-12 44l-6 16l-12-10l-12 10l-8-14q-36-8-30-50z"
    ring = cel(box(-7, -4, 14, 8, 3), look.rank.metal, 1, -2, 3)
    plaits = "".join(
        at(x, 34, cel("M-6 0q-4 10 6 16q10-6 6-16z", hair, 2, 0, 3) + ring) for x in (7, 32)
    )
    whiskers = cel("M22-20q-18-4-28 14q16 2 28-7q12 9 26 7q-8-18-26-14z", hair, 1, -2, 3)
    return (
        cel(path, hair, 5, -4, 4) + plaits + whiskers + shape(disc(22, -21, 6, 5), SKIN.shade, 2.5)
    )


def axe(look):
    rank = look.rank
    bit = gear.blade(look, "M2-10q18 0 30-16q20 28 0 58q-10-20-30-20z", "M34-12q7 15 0 30")
    spur = cel("M-2-8l-18 8l18 9z", rank.blade, 0, -3, 4)
    back = at(0, 0, bit, 0.85, flip=True) if rank.level >= 5 else look.since(3, spur)
    point = look.since(7, cel("M-6-12l6-24l6 24z", rank.trim, 2, 0, 3.5))
    socket = cel(box(-8, -15, 16, 30, 4), rank.trim, 2, -2, 3.5) + look.since(
        5, gear.stud(look, 0, 0, 5)
    )
    return gear.shaft(look, -84, 28, 10) + at(
        0, -76, back + bit + point + socket, 0.9 + 0.35 * rank.growth
    )


def fury():
    path = "M-60 0q-40-50-22-110q6 20 18 26q-14-56 18-100q0 30 16 38q0-50 34-80q-4 46 24 70q14-10 14-36q34 46 22 100q14-8 18-26q20 70-22 118z"
    return at(
        0, 104, faded(0.8, flat(path, EMBER.shade) + at(0, 0, flat(path, EMBER.light), 0.8)), 1.15
    )


def pictures(look):
    mantle = cel("M-42-70h84l4 22l-12-4l-8 10l-52 0l-8-9l-12 5z", PELT, 3, -4, 4)
    shield = cel(disc(0, 0, 34), look.rank.metal, 3, -3) + cel(disc(0, 0, 28), look.team, 3, -3, 3)
    return {
        **gear.outfit(look, BUILD, armour=1.3, cuff=PELT),
        "back": look.since(2, at(-34, -50, shield)),
        "torso": gear.uniform(look, BUILD, 18, 4) + mantle,
        "head": faces.head(),
        "face": faces.faces(beard(look), brow=6),
        "hat": horned_helm(look),
        "weapon": axe(look),
        "swoosh": body.swoosh(160),
        "fury": fury(),
    }


def add_attacks(rig, prefix, base):
    """A chop, a rising cut and a leaping blow."""
    low = motions.drawn_back(base, crouch=10, lean=8, main=(0.3, 0.75, 112))
    rising = base.but(x=20, y=-12, lean=-8, main=(0.95, -0.3, 26), cape=25)
    leap = motions.drawn_back(base, y=-42, main=(0.7, -0.7, -24), near_foot=(-8, -12, 30))
    blow = motions.lunging(base, crouch=13, lean=24, nod=-16, main=(0.95, 0.1, 104))
    return (
        motions.swing(rig, f"{prefix}_1", 0.9, base),
        motions.strike(rig, f"{prefix}_2", low, rising, 0.9, base).flash("swoosh", 0.45),
        motions.strike(rig, f"{prefix}_3", leap, blow, 1, base).flash("swoosh", 0.5),
    )


def make_rig(sheet):
    rig = troop_rig(sheet, BUILD, REST)
    rig.bone("fury", "figure", y=-110)
    rig.slot("fury", reach=160, behind="cape", alpha=0)
    basic_moves(rig, duration=0.62)
    add_attacks(rig, "attack", REST)
    hunch = REST.but(crouch=14, lean=18, nod=12, squash=0.06, face="hurt")
    roar = REST.but(
        lean=-10,
        nod=-14,
        squash=-0.08,
        main=(0.85, -0.5, 20),
        off=(-0.85, -0.5, 0),
        face="shout",
        cape=40,
    )
    rage = rig.act(
        "skill_1", (0, REST), (0.25, hunch), (0.42, roar, "OutBack"), (0.8, roar), (1, FURIOUS)
    )
    rage.slot("fury", alpha=[(0.25, 0), (0.42, 1)])
    stances = motions.idle(rig, "power_idle", FURIOUS, 0.6), motions.run(
        rig, "power_run", FURIOUS, 0.44, 6
    )
    for animation in (*stances, *add_attacks(rig, "power_attack", FURIOUS)):
        flickers = round(animation.duration * 4)
        animation.slot("fury", alpha=[(0, 1)]).sway("fury", "scaleX", 1.08, 0.96, flickers)
        animation.sway("fury", "scaleY", 0.97, 1.08, flickers)
    return rig


def bake(sheet):
    bake_troop(sheet, make_rig, pictures)
