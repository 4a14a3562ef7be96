"""The Cyclops: a pear-shaped giant with huge fists and one eye that fires a beam."""

from kit import body, motions
from kit.humanoid import Build, Pose
from kit.palette import INK, SNOW, WHITE, Tones
from kit.svg import at, box, cel, disc, flat, glow, line, shape, star
from rigs.troops import _gear as gear
from rigs.troops._troop import bake_troop, basic_moves, troop_rig

BUILD = Build(
    leg=50, torso=92, shoulders=44, stance=25, arm=74, limb=28, neck=8, head=1.1, weapon=70
)
REST = Pose(crouch=2, main=(0.5, 0.72, 0), off=(-0.3, 0.85, 0))
HIDE = Tones("#e8d7a4", "#bba46e", "#fff3cf")
EYE = disc(18, -40, 21, 19)


def head(hide):
    ear = cel(disc(-38, -30, 9, 12), hide, 2, -2, 4)
    return cel("M-38-30q-2-50 42-50t44 50q6 38-44 38t-42-38z", hide, 7, -5) + ear


def faces(look):
    def gaze(pupil, brow):
        iris = (
            flat(disc(23, -39, 11), look.team.base)
            + flat(disc(24, -39, pupil), INK)
            + flat(disc(28, -44, 3.5), WHITE)
        )
        return cel(EYE, SNOW, 2, 4, 4, iris) + line(f"M-6-62q24 {brow} 48 0", INK, 7)

    teeth = shape("M2-7l4-10l5 11zM29-6l5-11l4 9z", WHITE, 2.5)
    grin = line("M-4-9q22 9 46-1", INK, 4) + teeth
    roar = shape("M0-14q20 4 40-1q-2 18-20 18t-20-17z", "#7a2140", 3.5) + flat(
        box(12, -12, 16, 6, 2), WHITE
    )
    return {
        "face": gaze(6, 8) + grin,
        "blink": line("M-2-40q20 14 40 0", INK, 5) + line("M-6-60q24 4 48 0", INK, 7) + grin,
        "shout": gaze(3.5, 20) + roar,
        "hurt": line("M4-52l28 24M32-52l-28 24", INK, 6) + shape(disc(20, -8, 8, 7), "#7a2140", 3),
        "happy": line("M0-36q18-24 36 0", INK, 6) + roar,
    }


def horn(look):
    rank = look.rank
    tones = gear.IVORY if rank.level < 6 else rank.trim
    spike = cel(
        "M-11 4q0-22 16-36q0 20 7 36z", tones, 4, 0, 4, line("M-12-8h26M-8-18h20", tones.shade, 2.5)
    )
    cap = look.since(2, cel("M-39-48q4-36 43-36q30 0 39 20q-44-14-82 16z", rank.metal, 4, -4, 4.5))
    small = look.since(4, at(-28, -62, spike, 1.1, -48))
    crest = look.since(5, gear.feather(look.team, -6, -66, 0.9, -14))
    return (
        crest
        + small
        + cap
        + gear.ear_guard(look, -34, -34)
        + gear.topping(look, -8, -80, 0.85)
        + at(26, -74, spike, 0.65 + 0.45 * rank.growth, 14)
    )


def torso(look, hide):
    rank = look.rank
    belly = flat(disc(12, -30, 36, 30), hide.light, 0.75) + line("M12-24q4 4 8 0", hide.shade, 3)
    straps = "M-34-96L44-30M42-96L-40-30"
    harness = line(straps, INK, 20) + line(straps, look.team.base, 13)
    paunch = look.since(2, cel(disc(8, -26, 44, 36), look.team, 7, -5, 4.5))
    cuirass = look.since(4, cel("M-60-104h120v44q-56 22-120 0z", rank.metal, 8, -4, 4.5))
    tassets = "".join(
        at(x, 2, cel("M-16 0h32v22l-16 12l-16-12z", rank.metal, 4, -3, 4), turn=-x / 3)
        for x in (-36, 38)
    )
    trunk = cel(
        "M-30-100h62q18 4 18 34q18 40-4 68h-88q-22-28-6-68q0-30 18-34z",
        hide,
        10,
        -5,
        inside=belly + paunch + cuirass + harness,
    )
    cloth = cel("M-48-8q50 12 98 0l-4 22l-18 2l-6 16h-32l-6-16l-28-2z", look.team, 5, -4, 4.5)
    boss = cel(disc(5, -62, round(11 + 8 * rank.growth)), rank.metal, 3, -3, 4) + gear.stud(
        look, 5, -62, 7
    )
    return (
        trunk
        + cloth
        + look.since(5, tassets)
        + (gear.fur(1, -5, 90) if look.festive else body.belt(49, -12, rank.metal))
        + boss
    )


def gauntlet(look):
    rank, path = look.rank, box(-22, -16, 46, 42, 16)
    spikes = look.since(
        5, "".join(at(24, y, cel("M-2-7l15 7l-15 7z", rank.trim, 0, -2, 3.5)) for y in (-5, 14))
    )
    knuckles = line("M8-2h16M8 11h16", rank.metal.shade, 3.5)
    fist = (
        spikes
        + cel(path, rank.metal, 4, -5, inside=knuckles)
        + look.since(3, gear.stud(look, -5, 5))
    )
    return at(0, 0, gear.shine(look, path) + fist, 0.95 + 0.2 * rank.growth)


def pictures(look):
    hide = SNOW if look.festive else HIDE
    return {
        **gear.outfit(look, BUILD, hide, 1.5, sleeve=hide, trousers=look.deep),
        "torso": torso(look, hide),
        "head": head(hide),
        "face": faces(look),
        "hat": horn(look),
        "hand_main": gauntlet(look),
        "hand_off": gauntlet(look),
        "swoosh": glow(0, 0, 56, "#ff6fa5") + flat(star(50, 10, 4), WHITE),
    }


def make_rig(sheet):
    rig = troop_rig(sheet, BUILD, REST)
    rig.bone("head", "torso", BUILD.neck, 6 - BUILD.torso, scaleX=BUILD.head, scaleY=BUILD.head)
    rig.bone("shot", "head", 26, -39)
    rig.slot("swoosh", "shot", 58, alpha=0)
    basic_moves(rig, duration=0.78, lean=5, bounce=6, swing=0.4)
    rig.alias("merge", "fly")
    ready = motions.drawn_back(REST, main=(0.3, -0.75, -70), off=(0.5, 0.4, 0))
    motions.strike(
        rig, "attack_1", ready, motions.lunging(REST, main=(1, -0.15, 0), off=(-0.6, 0.4, 0)), 0.95
    )
    gather = REST.but(
        lean=-12, nod=-10, squash=-0.05, main=(0.6, -0.3, -50), off=(-0.6, -0.2, 0), face="blink"
    )
    glare = REST.but(
        crouch=16, lean=22, nod=-20, main=(0.3, 0.7, 0), off=(-0.7, 0.4, 0), face="shout", cape=34
    )
    beam = rig.act(
        "skill",
        (0, REST),
        (0.45, gather),
        (0.6, glare, "InQuad"),
        (1.15, glare.but(x=-8)),
        (1.45, REST),
    )
    beam.event(0.6).slot("swoosh", alpha=[(0.2, 0), (0.6, 1), (1.1, 1), (1.25, 0)])
    beam.bone("shot", rotation=[(0, 0), (1.45, 360, "Linear")])
    return rig


def bake(sheet):
    bake_troop(sheet, make_rig, pictures)
