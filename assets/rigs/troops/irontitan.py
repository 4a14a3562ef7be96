"""The IronTitan: a towering furnace on legs, with a slab of a greatsword."""

from kit import body, faces, motions
from kit.humanoid import Build, Pose
from kit.ladder import EMBER, IRON
from kit.palette import INK, SNOW, WHITE
from kit.svg import at, box, cel, disc, flat, glow, line
from rigs.troops import _gear as gear
from rigs.troops._troop import bake_troop, basic_moves, overlay, troop_rig

BUILD = Build(
    leg=68, torso=104, shoulders=54, stance=27, arm=76, limb=30, neck=8, head=0.9, weapon=205
)
REST = Pose(crouch=4, main=(0.5, 0.66, 20), off=(-0.22, 0.88, 0))


def head(look):
    rank = look.rank
    teeth = line("M2-12v14M14-12v14M26-12v14M38-12v14", INK, 3.5)
    dome = cel(
        "M-36 4v-34q0-38 42-38t42 38v34z",
        rank.metal,
        inside=line("M14-58q14 3 22 14", rank.metal.light, 5),
    )
    jaw = cel("M-20-16h70l3 22h-76z", rank.trim, 0, -4, 4, teeth)
    fin = look.since(
        2,
        at(
            4,
            -62,
            cel("M-22 4l-6-30l18 10l10-20l10 20l16-8l-4 28z", look.team, 3, -3, 4),
            0.6 + 0.6 * rank.growth,
        ),
    )
    ear = gear.temple_wing(look, -32, -34) + cel(disc(-32, -24, 12), rank.trim, 2, -2, 4)
    return (
        fin + dome + flat(box(-12, -45, 60, 24, 11), INK) + jaw + ear + gear.topping(look, 4, -66)
    )


def lamps():
    shapes = ("M-6-2l11 3", "M-6 1h11", "M-6-4l11 7", "M-5-5l9 5l-9 5", "M-6 3q6-9 11 0")
    pairs = (line(path, EMBER.light, width) for path, width in zip(shapes, (8, 3, 9, 4, 4)))
    return {
        mood: at(6, -33, lamp) + at(33, -33, lamp, flip=True)
        for mood, lamp in zip(faces.MOODS, pairs)
    }


def boiler(look):
    rank = look.rank
    fire = rank.jewel or EMBER
    rivets = "".join(flat(disc(x, -92, 3), rank.metal.shade) for x in range(-36, 52, 16))
    paint = line("M-70-44q70 26 140 0", INK, 27) + line("M-70-44q70 26 140 0", look.team.base, 20)
    chest = cel(
        "M-40-110h84q20 2 18 30q-2 44-28 62h-66q-26-18-28-62q0-28 20-30z",
        rank.metal,
        12,
        -6,
        inside=rivets + paint,
    )
    bars = line("M-2-80v40M10-82v44M22-80v40", INK, 3.5)
    door = cel(disc(10, -60, 26), gear.HOLLY if look.festive else rank.trim, 2, -3, 4.5)
    core = cel(disc(10, -60, 18), fire, 0, 5, 3.5, glow(10, -56, 18, WHITE) + bars)
    tabard = cel("M-14-4h40v34l-20 12l-20-12z", look.team, 5, -3, 4.5) + look.since(
        3, gear.stud(look, 6, 20, 7)
    )
    waist = (
        cel(box(-30, -26, 62, 24, 4), gear.DUSK)
        + tabard
        + cel(box(-42, -12, 86, 18, 7), rank.trim, 0, -5, 4.5)
    )
    return waist + chest + door + core + (gear.holly(10, -84) if look.festive else "")


def chimneys(look):
    rank = look.rank
    pipe = cel(box(-10, -54, 20, 60, 3), IRON, 5, 0, 4) + cel(
        box(-14, -62, 28, 14, 4), rank.trim, 2, -3, 4
    )
    pipe += gear.fur(0, -62, 20, 6) if look.festive else ""
    return look.since(5, at(-54, -88, pipe, 0.85, -28)) + at(-36, -100, pipe, turn=-10)


def greatsword(look):
    rank = look.rank
    tip, half = -round(132 + 48 * rank.growth), round(15 + 7 * rank.growth)
    path = f"M{4 - half}-26L{-half} {tip + 26}L{half} {tip}V{tip + 62}l-7 7l7 7L{half - 4}-26z"
    runes = look.since(4, line("M-2-48l5-10l-8-10l8-10l-8-10l5-10", look.team.base, 4.5))
    guard = cel("M-32-36l12 4h40l12-4v14l-10 6h-44l-10-6z", rank.trim, 0, -4, 4.5)
    hilt = gear.shaft(look, -20, 30, 13) + cel(disc(0, 32, 10), rank.trim, 2, -2, 4)
    return (
        gear.blade(look, path, f"M{half - 9} {tip + 18}v36")
        + runes
        + hilt
        + guard
        + gear.stud(look, 0, -25, 7)
    )


def pictures(look):
    rank = look.rank
    plate = body.pauldron(look.team, rank.metal, 1.6 + 0.35 * rank.growth, (rank.level - 1) // 3)
    limbs = {"sleeve": gear.DUSK, "forearm": rank.metal, "boots": rank.metal, "shoulder": plate}
    steam = "".join(
        flat(disc(*puff), SNOW.base, 0.8) for puff in ((0, 0, 10), (-11, -13, 12), (3, -17, 8))
    )
    return {
        **gear.outfit(look, BUILD, IRON, trousers=IRON, **limbs),
        "back": chimneys(look),
        "plume": steam,
        "torso": boiler(look),
        "head": head(look),
        "face": lamps(),
        "weapon": greatsword(look),
        "swoosh": body.swoosh(230, EMBER.light),
        "charge": gear.charge(EMBER.base),
    }


def make_rig(sheet):
    rig = troop_rig(sheet, BUILD, REST)
    rig.bone("plume", "torso", -48, -170)
    rig.bone("shot", "ground", 130, -70)
    rig.slot("head", reach=125, behind="face")
    overlay(rig, "glow", "hand_main", -105, behind="weapon")
    basic_moves(rig, duration=0.9, lean=4, bounce=5, swing=0.3)
    rig.animations["idle"].sway("plume", "y", 4, -8, 3).sway("plume", "scaleX", 0.8, 1.2, 3)
    rig.alias("death", "dead")
    motions.swing(rig, "attack_1", 1)
    motions.thrust(rig, "attack_2", 1)
    raised = motions.drawn_back(REST, y=-30, lean=-18, main=(0.35, -0.9, -48), off=(-0.7, -0.4, 0))
    cleave = motions.lunging(REST, crouch=20, lean=26, nod=-18, squash=0.04, main=(0.95, 0.1, 110))
    motions.strike(rig, "attack_3", raised, cleave, 1.4).flash("swoosh", 0.7, 0.3)
    return rig


def bake(sheet):
    bake_troop(sheet, make_rig, pictures, enemy_rigs=True)
