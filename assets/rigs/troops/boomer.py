"""The Boomer: a squat, goggled tinkerer under a bomb bigger than himself."""

from kit import body, faces, motions
from kit.humanoid import Build, Pose
from kit.ladder import EMBER, LEATHER
from kit.palette import GEM, INK, WHITE, WOOD
from kit.svg import at, box, cel, disc, flat, glow, line, polar, shape, star
from rigs.troops import _gear as gear
from rigs.troops._troop import bake_troop, basic_moves, troop_rig

BUILD = Build(
    leg=30, torso=40, shoulders=27, stance=15, arm=38, limb=17, neck=8, head=0.9, weapon=95
)
REST = Pose(lean=6, nod=-6, main=(0.9, 0.3, 34), off=(0.1, 0.6, 0))
BOMB_RADIUS = 52


def bomb(look):
    rank = look.rank
    seam, width = "M-8-60q-30 60 0 120", round(10 + 10 * rank.growth)
    band = "M-60-14q56 34 120-8"
    stripe = line(band, INK, 25) + line(band, look.team.base, 18)
    hoop = look.since(3, line(seam, INK, width + 7) + line(seam, rank.metal.base, width))
    casing = look.since(2, cel(f"{band}V-60H-60z", rank.metal, 9, -4, 0))
    fins = look.since(4, cel("M-44-16l-34-14l8 32l-10 32l38-10z", look.team, 3, -3, 4.5))
    sticks = "".join(
        at(-20, 34, cel(box(-7, 0, 14, 42, 4), look.team, 3, 0, 4), turn=turn) for turn in (46, 22)
    )
    flakes = "".join(
        at(x, y, flat(star(9, 3.5, 6), WHITE)) for x, y in ((-36, -22), (4, -24), (-30, 26))
    )
    gleam = line("M8-40q18 4 27 20", rank.metal.light, 7)
    shell = cel(
        disc(0, 0, BOMB_RADIUS),
        gear.DUSK,
        9,
        -9,
        inside=casing + gleam + stripe + hoop + flakes * look.festive,
    )
    spike = cel("M-12 3l12-28l12 28z", rank.metal, 3, 0, 4)
    turns = ((5, -54), (5, 14), (5, 42), (7, -92), (8, -130))
    spikes = "".join(
        look.since(level, at(*polar(BOMB_RADIUS - 2, turn), spike, turn=turn))
        for level, turn in turns
    )
    cord = "M0-60q0-18-16-20"
    neck = (
        line(cord, INK, 9)
        + line(cord, gear.IVORY.base, 4)
        + cel(box(-13, -64, 26, 18, 4), rank.metal, 3, -2, 4)
    )
    return (
        fins
        + look.since(3, sticks)
        + spikes
        + at(0, 0, neck, turn=-18)
        + shell
        + look.since(4, gear.stud(look, -23, -1, 8))
    )


def spark():
    return (
        glow(0, 0, 26, EMBER.base)
        + shape(star(15, 7, 7), EMBER.base, 2.5)
        + flat(disc(0, 0, 5), WHITE)
    )


def goggles(look):
    rank = look.rank
    cap = cel("M-45-22q-10-62 48-62q44 0 47 34h-70l-4 32q-12 6-21-4z", look.team, 6, -6)
    lenses = "".join(
        cel(disc(x, -62, 15), rank.metal, 2, -2, 4)
        + cel(disc(x, -62, 8.5), rank.jewel or GEM, 3, -3, 3)
        for x in (38, 8)
    )
    strap = shape("M-43-60l44-8v12l-46 8z", LEATHER.shade, 3.5)
    return (
        cap
        + strap
        + gear.ear_guard(look, -32, -34, 15)
        + gear.temple_wing(look, -30, -52)
        + gear.topping(look, 0, -82, 0.9)
        + lenses
    )


def whiskers(look):
    path = "M-22-24q10 12 26 12q4 14 19 14t16-14q8-2 12-10q10 14 0 22q4 12-10 12q-4 12-18 8q-12 8-22-2q-16 2-16-10q-14-8-7-32z"
    return cel(path, gear.IVORY if look.festive else gear.GINGER, 3, -4, 4) + shape(
        disc(23, -20, 7.5, 6), "#ff9c85", 3
    )


def mallet(look):
    rank = look.rank
    path = box(-20, -13, 40, 26, 7)
    block = gear.shine(look, path) + cel(path, WOOD if rank.level == 1 else rank.blade, 2, -5, 4.5)
    caps = look.since(
        3, "".join(cel(box(x, -15, 9, 30, 4), rank.trim, 1, -3, 3.5) for x in (-23, 14))
    )
    return gear.shaft(look, -42, 16) + at(0, -48, block + caps, 0.9 + 0.35 * rank.growth)


def pictures(look):
    return {
        **gear.outfit(look, BUILD, armour=0.85),
        "cape": "",
        "bomb": bomb(look),
        "spark": spark(),
        "blaze": glow(0, 0, 85, "#ff5a2e") + flat(disc(0, 0, BOMB_RADIUS - 2), "#ff7a3d", 0.85),
        "torso": gear.uniform(look, BUILD, 8, 7),
        "head": faces.head(),
        "face": faces.faces(whiskers(look), iris="#3fc47a", brow=-1, smile=9),
        "hat": goggles(look),
        "weapon": mallet(look),
        "swoosh": body.swoosh(100),
    }


def add_last_stand(rig):
    """He drops onto his seat without fading; then the bomb swells until it bursts."""
    reel = REST.but(y=-22, spin=-14, face="hurt", main=(0.8, -0.5, 30), off=(-0.8, -0.3, 0))
    seated = REST.but(
        y=14,
        spin=-10,
        nod=14,
        face="hurt",
        main=(0.7, 0.6, 100),
        far_foot=(24, -16, -60),
        near_foot=(24, -14, -60),
    )
    rig.act(
        "dead",
        (0, REST),
        (0.16, reel, "OutQuad"),
        (0.36, seated.but(squash=0.1), "InQuad"),
        (0.55, seated),
    )
    ducking = seated.but(nod=24, off=(0.3, -0.7, 0), face="shout")
    swelling = rig.act("bomb", (0, seated), (0.15, ducking), (0.7, ducking))
    beats = [(0, 1), (0.14, 1.18), (0.26, 1.04), (0.38, 1.3), (0.48, 1.14), (0.7, 1.6, "InQuad")]
    swelling.bone("bomb", scaleX=beats, scaleY=beats)
    swelling.slot(
        "blaze", alpha=[(0, 0), (0.14, 0.5), (0.26, 0.1), (0.38, 0.8), (0.48, 0.3), (0.7, 1)]
    )


def make_rig(sheet):
    rig = troop_rig(sheet, BUILD, REST)
    rig.bone("bomb", "torso", -44, -62)
    rig.bone("spark", "bomb", -41, -72)
    for slot, bone, reach in (("bomb", "bomb", 95), ("spark", "spark", 28)):
        rig.slot(slot, bone, reach, behind="back")
    rig.slot("blaze", "bomb", 88, behind="back", alpha=0)
    basic_moves(rig, duration=0.4, lean=5)
    motions.swing(rig, "attack_1", 0.7)
    add_last_stand(rig)
    for animation in rig.animations.values():
        flickers = round(animation.duration * 5)
        animation.sway("spark", "rotation", -25, 25, flickers).sway(
            "spark", "scaleX", 0.75, 1.2, flickers
        )
    return rig


def bake(sheet):
    bake_troop(sheet, make_rig, pictures)
