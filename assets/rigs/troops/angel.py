"""The Angel: a hovering singer whose lyre hurls notes and heals friends."""

from kit import body, faces, motions
from kit.humanoid import Build, Pose
from kit.palette import GOLD, INK, SNOW, WHITE, Tones
from kit.svg import at, box, cel, disc, flat, glow, line, star
from rigs.troops import _gear as gear
from rigs.troops._troop import bake_troop, hovering_moves, troop_rig

BUILD = Build(leg=42, torso=44, shoulders=19, stance=8, arm=44, limb=14, head=0.95, weapon=105)
REST = Pose(
    y=-20, main=(0.85, 0.55, 24), off=(0.75, 0.45, 0), far_foot=(-4, 0, 50), near_foot=(-8, -3, 62)
)
HAIR = Tones("#ffb3c9", "#e67ba3", "#ffe3ec")


def sunburst(look):
    """The rays behind her head, from level 5."""
    return look.since(5, at(0, -46, cel(star(76, 54, 12), look.rank.metal, 4, -4, 4.5)))


def curls():
    locks = ((-40, -2, 14), (-46, -24, 17), (42, -10, 11), (-40, -52, 19), (46, -40, 11))
    return "".join(cel(disc(*lock), HAIR, 3, -4, 4.5) for lock in locks)


def circlet(look):
    rank = look.rank
    path = "M-44-26q-12-58 48-58q50 0 48 44q-14-2-22-16q-10 12-26 10l2-8q-12 12-26 12q-2 20-24 16z"
    fringe = cel(path, HAIR, 4, -5, 4.5, line("M6-76q16 0 26 9", HAIR.light, 4))
    helm = look.since(2, cel("M-47-48q0-44 51-44q42 0 47 36q-50-18-98 8z", rank.metal, 6, -5, 4.5))
    brow = "M-44-50q42-22 92-8"
    band = line(brow, INK, 15) + line(brow, look.team.base, 8)
    tiara = look.since(4, cel("M-4-64l-6-28l18 10l12-22l12 22l18-8l-6 28z", rank.trim, 3, -3, 4))
    muff = (
        gear.fur(-36, -32, 6, 13) + gear.holly(-28, -58)
        if look.festive
        else gear.temple_wing(look, -34, -48)
    )
    return (
        fringe
        + helm
        + tiara
        + band
        + gear.ear_guard(look, -38, -36)
        + look.since(3, gear.stud(look, 20, -65))
        + muff
        + gear.topping(look._replace(festive=False), 0, -80, 0.7)
    )


def halo(look):
    tones = gear.HOLLY if look.festive else GOLD
    radius = round(22 + 16 * look.rank.growth)
    ring = disc(0, 0, radius, 8)
    stars = look.since(6, body.sparkle(-radius, -8, 10) + body.sparkle(radius, -4, 8))
    berries = gear.holly(0, 8) if look.festive else ""
    height = -36 if look.rank.level == 10 else -18
    return at(
        4,
        height,
        glow(0, 0, 46, GOLD.light, 0.8)
        + line(ring, INK, 12)
        + line(ring, tones.base, 6)
        + stars
        + berries,
    )


def wings(look):
    rank, size = look.rank, 1.15 + 0.65 * look.rank.growth
    under = look.since(7, at(0, 6, body.wing(rank.trim, size * 0.8), turn=-78))
    tips = look.since(3, at(0, 0, body.wing(rank.metal, size * 1.08), turn=-46))
    return under + tips + at(0, 0, body.wing(SNOW, size), turn=-12)


def gown(look):
    hem = "M-38 22q10 14 22 6q14 12 26 0q14 6 22-10"
    trim = line(hem, WHITE, 12)
    bodice = flat(box(-40, -50, 80, 36), look.team.base) + look.since(
        2, gear.breastplate(look, BUILD)
    )
    dress = cel(f"{hem}L20-18V-46H-20V-18z", look.team, 8, -2, inside=trim + bodice)
    return dress + cel(box(-22, -19, 44, 9, 4), look.rank.metal, 0, -3, 3.5)


def lyre(look):
    rank = look.rank
    path = "M0 6q-30 0-26-30q2-12 6-20q2-8-8-10q8-12 17-2q4 8-1 20q-8 26 12 26t12-26q-5-12-1-20q9-10 17 2q-10 2-8 10q4 8 6 20q4 30-26 30z"
    strings = line("M-6-46v38M0-46v38M6-46v38", INK, 3.5) + line(
        "M-6-46v38M0-46v38M6-46v38", WHITE, 1.5
    )
    frame = cel(path, rank.blade, 3, -2, 4) + cel(box(-18, -50, 36, 7, 3), rank.trim, 0, -2, 3)
    return at(
        2,
        -2,
        gear.shine(look, path) + strings + frame + gear.stud(look, 0, -2, 5),
        0.9 + 0.3 * rank.growth,
    )


def pictures(look):
    moods = faces.faces(iris="#58c8ff", brow=-2, smile=8, lashes=True)
    return {
        **gear.outfit(look, BUILD, armour=0.7, boots=look.rank.metal),
        "cape": "",
        "wing_near": wings(look),
        "wing_far": at(0, 0, wings(look), 0.8, flip=True),
        "sunburst": sunburst(look),
        "torso": gown(look),
        "head": curls() + faces.head(),
        "face": {**moods, "shout": moods["happy"]},
        "hat": circlet(look),
        "plume": halo(look),
        "weapon": lyre(look),
        "swoosh": glow(0, 0, 70, "#fff3b0") + gear.charge("#fff3b0"),
    }


def make_rig(sheet):
    rig = troop_rig(sheet, BUILD, REST)
    for side, x in (("far", 16), ("near", -22)):
        rig.bone(f"wing_{side}", "torso", x, -30)
        rig.slot(f"wing_{side}", reach=135, behind="back")
    rig.slot("sunburst", "head", 128, behind="wing_far")
    rig.bone("shot", "hand_main", 2, -30)
    rig.slot("swoosh", "shot", 84, behind="weapon", alpha=0)
    rig.slot("hand_main", reach=20, behind="weapon")
    hovering_moves(rig, "walk")
    ready = REST.but(y=-28, lean=-9, nod=-8, off=(-0.3, 0.1, 0), face="blink")
    strum = REST.but(x=8, lean=8, main=(0.8, 0.3, 34), off=(1, 0.15, 0))
    motions.strike(rig, "attack_1", ready, strum, 0.9).flash("swoosh", 0.45)
    hymn = REST.but(
        y=-52, nod=-12, squash=-0.05, main=(0.95, -0.2, 26), off=(-0.9, -0.3, 0), face="happy"
    )
    song = rig.act(
        "skill",
        (0, REST),
        (0.25, REST.but(y=-10, nod=10, face="blink")),
        (0.6, hymn, "OutBack"),
        (0.95, hymn),
        (1.3, REST),
    )
    song.event(0.6).flash("swoosh", 0.55, 0.6)
    for name, animation in rig.animations.items():
        beats = 1 if name == "dead" else max(round(animation.duration * 1.3), 1)
        animation.sway("wing_near", "rotation", 6, -24, beats).sway(
            "wing_far", "rotation", -6, 24, beats
        )
    return rig


def bake(sheet):
    bake_troop(sheet, make_rig, pictures)
