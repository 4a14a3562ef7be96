"""The ThunderBeast: a four-legged storm bull with a mane of cloud and horns of lightning."""

from kit import body, faces, wear
from kit.palette import GEM, GOLD, INK, SNOW, WOOD, Tones, mix
from kit.rig import Rig
from kit.svg import at, box, cel, disc, flat, glow, line, shape
from rigs.troops import _gear as gear
from rigs.troops._beast_moves import LEGS, add_moves
from rigs.troops._troop import add_aura, bake_troop, overlay

COAT = Tones("#6d6794", "#4a446e", "#a8a2c9")
WINTER_COAT = Tones("#b98557", "#8a5a3a", "#e6c29a")
SCALE = 1.1
BOLT = "M-8 4l-8-26l12-2l-8-20l12-1l4-27l13 38l-10 1l9 20l-10 2l5 15z"


def cloud(team, *puffs):
    """A storm cloud, tinted with the side's colour."""
    tones = Tones(mix(team.base, team.light, 0.6), team.base, team.light)
    rim = "".join(shape(disc(*puff), tones.shade, 10) for puff in puffs)
    return rim + "".join(cel(disc(*puff), tones, 4, -6, 0) for puff in puffs)


def trunk(look, coat):
    rank = look.rank
    path = "M-76-10q0-32 34-34q40-2 62-14q50-6 52 46q0 46-46 48q-34 2-68-4q-34-4-34-42z"
    crupper = look.since(2, cel("M-84-60h60v78q-30 10-60-4z", rank.metal, 6, -6, 4.5))
    hide = cel(path, coat, 6, -12, inside=crupper + line("M-66-18l12 6l-8 8l12 6", GOLD.base, 4))
    flag = cel("M0-62h-46l12 16l-12 16h46z", look.team, 0, -5, 4)
    banner = look.since(4, at(-42, -44, flag + gear.shaft(look, -68, 0, 7), turn=-10))
    edge = line("M-46-50v58q26 18 56 2v-70", SNOW.base if look.festive else rank.metal.base, 14)
    cloth = cel("M-46-45q30-1 56-11v66q-30 16-56-2z", look.team, 5, -5, 4.5, edge)
    spike = cel("M-11 4l3-34l19 32z", rank.metal, 3, 0, 4)
    spikes = "".join(
        look.since(level, at(x, y, spike))
        for level, x, y in ((5, -18, -54), (5, -40, -48), (5, -62, -36))
    )
    saddle = look.since(3, cel("M-54-42q6-12 30-12l38-8v30q-34 12-64 4z", rank.metal, 3, -5, 4.5))
    return banner + hide + cloth + spikes + saddle + look.since(2, gear.stud(look, -20, -8, 9))


def head(look, coat):
    rank = look.rank
    size = 0.62 + 0.5 * rank.growth
    tones = GOLD if rank.level == 1 else rank.blade
    horn = (
        gear.shine(look, BOLT)
        + cel(BOLT, tones, 5, 0, 4.5 / size)
        + (gear.bell(18, -14) if look.festive else "")
    )
    ear = cel("M0-8q-18-10-32 2q12 18 32 10z", coat, 2, -3, 4, flat(disc(-15, -3, 8, 3), "#ffa7b4"))
    plate = look.since(
        2,
        cel("M-44-44q0-42 48-42q40 0 44 34l-18-2l-9 14l-11-14q-28-2-54 10z", rank.metal, 3, -4, 4)
        + gear.stud(look, 20, -60),
    )
    skull = cel(faces.SKULL, coat) + at(-36, -40, ear)
    top = gear.topping(look, 4, -76, 0.75)
    return (
        at(34, -64, horn, size, -24, flip=True)
        + skull
        + plate
        + gear.ear_guard(look, -30, -28)
        + top
        + at(-22, -62, horn, size, -24)
    )


def expressions(look, coat):
    muzzle = Tones(coat.light, mix(coat.light, INK, 0.2), coat.light)
    nostrils = flat(disc(30, -10, 3, 4), INK) + flat(disc(48, -11, 3, 4), INK)
    snout = cel(box(2, -22, 60, 32, 16), muzzle, 2, -5, 4.5) + nostrils
    tusk = cel("M-5 2q-8-10-3-22q4 10 12 14z", gear.IVORY, 2, 0, 3)
    snout = at(64, -2, tusk, flip=True) + snout + at(8, 0, tusk)
    closed = line("M14 0q16 6 32 2", INK, 3)
    gape = shape("M8 0h46q-2 22-24 22t-22-22z", "#7a2140", 4) + flat(disc(30, 17, 10, 3), "#ff7d85")
    eyes = faces.faces(iris=GOLD.base, brow=8, lips=False)
    return {
        mood: at(0, -4, svg) + (gape + snout if mood in ("shout", "happy") else snout + closed)
        for mood, svg in eyes.items()
    }


def legs(look, coat):
    rank = look.rank
    far = Tones(coat.shade, coat.shade, coat.base)
    hoof = cel(
        "M-14 22h28l4 16h-34z",
        WOOD if rank.level == 1 else rank.metal,
        3,
        -3,
        4.5,
        line("M6 30v10", INK, 3),
    )
    fetlock = look.since(4, gear.fur(0, 19, 20, 6))
    pictures = {}
    for leg in LEGS:
        tones = far if leg.endswith("far") else coat
        thigh = rank.metal if rank.level >= 3 and tones is coat else tones
        pictures[leg] = cel("M-18-6q0-16 18-16t18 16l-5 34q-13 10-26 0z", thigh, 5, -2, 4.5)
        pictures[f"{leg}_shin"] = (
            body.segment(20, 23, rank.metal if rank.level >= 5 else tones) + hoof + fetlock
        )
    return pictures


def pictures(look):
    coat = WINTER_COAT if look.festive else COAT
    mane = cloud(
        look.team,
        (-22, -50, 24),
        (8, -58, 24),
        (-34, -20, 24),
        (-26, 12, 23),
        (2, 30, 22),
        (28, 22, 20),
        (0, -10, 36),
    )
    tail = line("M0 0q-22 0-26-22", INK, 14) + line("M0 0q-22 0-26-22", coat.base, 6)
    bolts = "".join(
        at(x, y, cel(BOLT, GEM, 4, 0, 3), 0.6, x) for x, y in ((-40, -14), (0, -28), (40, -14))
    )
    return {
        **gear.aura(look),
        **legs(look, coat),
        "shadow": body.shadow(92),
        "tail": tail + cloud(look.team, (-30, -32, 13), (-42, -26, 10), (-38, -44, 10)),
        "body": trunk(look, coat),
        "mane": at(0, 0, mane, 0.88 + 0.25 * look.rank.growth),
        "scarf": gear.scarf() if look.festive else "",
        "head": head(look, coat),
        "face": expressions(look, coat),
        "charge": glow(0, 0, 84, GEM.base) + bolts,
    }


def make_rig(sheet):
    rig = Rig(sheet, 1.5 * SCALE)
    rig.bone("ground", scaleX=SCALE, scaleY=SCALE)
    rig.bone("figure", "ground", -14)
    # The body turns about the hind hips, so that the beast can rear.
    rig.bone("hips", "figure", -46, -68)
    rig.bone("body", "hips", 46, -14)
    rig.bone("tail", "body", -70, -18)
    rig.bone("mane", "body", 46, -26)
    rig.bone("head", "body", 70, 0, scaleX=1.05, scaleY=1.05)
    for leg, x in zip(LEGS, (-28, 54, -52, 28)):
        rig.bone(leg, "body", x, 16)
        rig.bone(f"{leg}_shin", leg, y=27)
    rig.slot("shadow", "ground", 96)
    for slot in ("tail", *LEGS[:2], "body", *LEGS[2:]):
        if slot in LEGS:
            rig.slot(f"{slot}_shin", reach=46)
        rig.slot(slot, reach=46 if slot in LEGS else 120)
    for slot, bone, reach in (
        ("mane", "mane", 104),
        ("scarf", "head", 64),
        ("head", "head", 155),
        ("face", "head", 70),
    ):
        rig.slot(slot, bone, reach)
    add_aura(rig, "figure", 100)
    overlay(rig, "attack_mix", "head", -95, behind="head")
    add_moves(rig)
    return rig


# Wounds on the rump, the saddle cloth and the belly, which the mane leaves open, on the brow
# plate and on a hind leg.
WOUNDS = {
    "body": (
        "body",
        [
            (-62, -22, wear.dent(1.4)),
            (-22, -8, wear.rip(1.5)),
            (-4, 12, wear.scratches(1.3, -10)),
            (-44, 26, wear.dust(1.5)),
        ],
    ),
    "head": ("head", [(-14, -56, wear.crack(1.6))]),
    "hind_near": ("hind_near", [(0, 8, wear.dust(1.2))]),
}


def bake(sheet):
    bake_troop(sheet, make_rig, pictures, enemy_rigs=True, marks=WOUNDS)
