"""The Gandalf class: a round storm-drummer with cloud hair, who beats out balls of thunder."""

from kit import faces, motions
from kit.humanoid import Build, Pose
from kit.palette import GEM, GOLD, INK, SNOW, WHITE, Tones
from kit.svg import at, cel, disc, flat, glow, line, polar, shape, star
from rigs.troops import _gear as gear
from rigs.troops._troop import bake_troop, basic_moves, troop_rig

BUILD = Build(leg=38, torso=56, shoulders=27, stance=14, arm=42, head=0.95, weapon=125)
REST = Pose(lean=-4, nod=3, main=(0.95, -0.05, 24), off=(-0.3, 0.6, 62))
COCOA = Tones("#c4855a", "#9a603f", "#e0aa80")
BOLT = "M4-22l-16 25h10l-4 20l18-27h-10z"


def cloud_hair():
    puffs = (
        (-46, -26, 17),
        (-50, -52, 20),
        (48, -58, 16),
        (-32, -74, 22),
        (30, -76, 20),
        (0, -82, 22),
    )
    rim = "".join(shape(disc(*puff), SNOW.shade, 9) for puff in puffs)
    return rim + "".join(cel(disc(*puff), SNOW, 3, -5, 0) for puff in puffs)


def tall_hat(look):
    rank = look.rank
    height = round(34 + 24 * rank.growth)
    edge = f"M-40 {-height}q40-12 80 0"
    felt, ribbon = (look.team, rank.metal) if rank.level == 1 else (rank.metal, look.team)
    band = line("M-40-2q40 8 80 0", ribbon.base, 24)
    shako = cel(f"{edge}L34 0q-34 8-68 0z", felt, 7, -2, inside=band)
    peak = look.since(2, cel("M-4 2q20 0 38-5q20 4 26 16q-36 4-64-11z", rank.metal, 0, -3, 4))
    quill = look.since(3, gear.feather(look.team, -30, -8, 1, -32))
    horns = look.since(4, at(46, -height + 6, cel(BOLT, rank.trim, 2, -2, 3), 1.4, 24))
    badge = at(
        6,
        -height / 2 - 4,
        cel(BOLT, GOLD, 2, -2, 3.5),
        0.55 + 0.4 * rank.growth,
    )
    hat = (
        horns
        + quill
        + shako
        + peak
        + badge
        + gear.temple_wing(look, -26, -8)
        + gear.topping(look, 0, -height - 6, 0.85)
    )
    return gear.fur(4, -62, 66, 9) + at(4, -68, hat, turn=-5)


def drum(look):
    rank = look.rank
    cords = line("M-30-10l10 32l10-30l10 32l10-32l10 30l10-32", WHITE, 3)
    shell = cel(
        "M-30-12v32q30 18 60 0v-32z", gear.HOLLY if look.festive else look.team, 8, 0, 4.5, cords
    )
    hoop = line("M-30 20q30 18 60 0", INK, 13) + line("M-30 20q30 18 60 0", rank.metal.base, 6)
    skin = cel(disc(0, -12, 33, 14), rank.metal, 0, -3, 4.5) + flat(
        disc(0, -14, 25, 8), gear.IVORY.base
    )
    return at(
        30,
        -10,
        shell + hoop + skin + look.since(4, gear.stud(look, 0, 12, 7)),
        0.92 + 0.15 * rank.growth,
        10,
    )


def drum_wheel(look):
    """The hoop of little drums that he carries on his back from level 5."""
    rank, hoop = look.rank, disc(0, 0, 74)
    tabor = cel(disc(0, 0, 17), rank.metal, 3, -3, 4.5) + shape(disc(0, 0, 7), look.team.base, 3)
    drums = "".join(at(*polar(74, turn), tabor) for turn in (-112, -76, -40, 48))
    wheel = line(hoop, INK, 12) + line(hoop, rank.trim.base, 5) + drums
    return look.since(5, at(-4, -92, wheel))


def beater(look):
    rank, radius = look.rank, round(11 + 6 * look.rank.growth)
    orb = rank.jewel or GEM
    prongs = look.since(
        4, cel("M-20-12q0 26 20 26t20-26q10 36-20 36t-20-36z", rank.blade, 2, -2, 3.5)
    )
    bolts = look.since(
        7, "".join(at(x, -26, cel(BOLT, GOLD, 2, -2, 4), 0.55, x) for x in (-18, 18))
    )
    ball = cel(disc(0, 0, radius), orb, 3, -4, 4) + flat(disc(4, -5, 3.5), WHITE)
    return gear.shaft(look, -48, 16, 8) + at(
        0, -60, glow(0, 0, radius * 2.6, orb.base) + prongs + bolts + ball
    )


def pictures(look):
    stick = gear.shaft(look, -30, 12, 7) + cel(disc(0, -33, 8), look.rank.metal, 2, -2, 3.5)
    return {
        **gear.outfit(look, BUILD, COCOA),
        "torso": gear.uniform(look, BUILD, 20, 13),
        "drum": drum(look),
        "wheel": drum_wheel(look),
        "head": cloud_hair() + faces.head(COCOA),
        "face": faces.faces(iris="#6fe6ff", brow=2, smile=10),
        "hat": tall_hat(look),
        "weapon": beater(look),
        "shield": stick,
        "swoosh": glow(0, 0, 60, GEM.base) + flat(star(50, 16, 8), WHITE, 0.9),
    }


def make_rig(sheet):
    rig = troop_rig(sheet, BUILD, REST)
    rig.bone("shot", "hand_main", 0, -60)
    rig.slot("drum", "torso", 80, behind="head")
    rig.slot("wheel", "torso", 180, behind="cape")
    rig.slot("head", reach=114, behind="face")
    rig.slot("hat", "head", 180, behind="forearm_off")
    rig.slot("shield", "hand_off", 50, behind="hand_off")
    rig.slot("swoosh", "shot", 62, alpha=0)
    basic_moves(rig, swing=0.3)
    rig.alias("die", "dead")
    lifted = REST.but(off=(-0.2, 0.1, 0), main=(0.8, -0.5, 4), lean=-9, squash=-0.04, face="happy")
    beat = REST.but(
        off=(0.55, 0.25, 112), main=(0.8, -0.55, 10), crouch=7, squash=0.05, face="happy"
    )
    hurl = motions.lunging(REST, x=8, lean=8, main=(1, -0.1, 66), face="shout")
    roll = ((0, REST), (0.16, lifted), (0.28, beat, "InQuad"), (0.42, lifted))
    shot = rig.act("attack_1", *roll, (0.54, hurl, "InQuad"), (0.68, hurl), (0.95, REST))
    shot.event(0.54).flash("swoosh", 0.54)
    leap = lifted.but(y=-38, cape=30, near_foot=(-8, -10, 30))
    storm = rig.act(
        "skill_1",
        *roll,
        (0.52, beat, "InQuad"),
        (0.78, leap, "OutQuad"),
        (0.92, hurl, "InQuad"),
        (1.1, hurl),
        (1.35, REST),
    )
    storm.event(0.92).slot("swoosh", alpha=[(0.2, 0), (0.92, 1), (1.15, 0)])
    return rig


def bake(sheet):
    bake_troop(sheet, make_rig, pictures)
