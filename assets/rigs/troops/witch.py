"""The Witch: she rides her own bubbling cauldron and throws what she brews in it."""

from kit import faces, motions
from kit.humanoid import Build, Pose
from kit.ladder import RANKS
from kit.palette import BLUE, GEM, GOLD, GREEN, INK, RED, WHITE, Tones
from kit.rig import Rig
from kit.svg import at, box, cel, disc, flat, glow, line, shape, star
from rigs.troops import _gear as gear
from rigs.troops._troop import Look, bake_troop, hovering_moves, troop_rig

BUILD = Build(leg=48, torso=42, shoulders=19, arm=52, limb=14, head=0.9, weapon=70)
REST = Pose(y=-10, main=(0.92, 0.12, 20), off=(-0.5, 0.55, 0))
HAIR = Tones("#9a5be0", "#6a37b0", "#cfa6ff")
PALE = Tones("#ffe2cf", "#efb9a5", "#fff4ea")
LEGS = [f"{part}_{side}" for part in ("thigh", "shin", "foot") for side in ("far", "near")]


def crooked_hat(look):
    rank = look.rank
    felt, ribbon = (look.team, rank.metal) if rank.level == 1 else (rank.metal, look.team)
    band = line("M-40-68q44 12 84-2", ribbon.base, 20)
    quill = look.since(3, gear.feather(look.team, 26, -64, 1, 34))
    stars = "".join(
        look.since(level, at(x, y, flat(star(7, 3), rank.metal.light)))
        for level, x, y in ((3, 6, -96), (4, -12, -112), (6, -16, -88))
    )
    stripes = line("M-40-86l70-8M-34-104l50-14M-46-104l4-30", WHITE, 7) if look.festive else stars
    cone = cel(
        "M-32-60q10-28 2-48q-12 0-26 12q0-38 34-36q36 4 60 72z",
        felt,
        6,
        -4,
        inside=stripes + band,
    )
    brim = cel("M-72-46q24-22 76-18q50-6 72 10q-24 12-72 4q-44 0-76 4z", look.team, 0, -5, 4.5)
    charm = (
        gear.bell(-57, -90, 8)
        if look.festive
        else look.since(2, at(-57, -88, cel(star(17, 8.5), rank.blade, 1, -2, 3)))
    )
    fringe = cel("M-34-54h80q0 8-8 10l-8-6q-18 8-34 0q-6 22-22 30z", HAIR, 2, -3, 3.5)
    lining = gear.fur(2, -56, 120, 6) if look.festive else ""
    crown = gear.topping(look._replace(festive=False), 14, -80, 0.85)
    return (
        fringe
        + quill
        + cone
        + gear.temple_wing(look, -30, -68)
        + crown
        + charm
        + brim
        + lining
        + gear.stud(look, 16, -72, 7)
    )


def broom(look):
    """It stands in the brew from level 4."""
    straws = line("M-6-62l-4-24M6-62l4-24", GOLD.shade, 3)
    brush = cel("M-8-48q-16-14-12-40q20-6 40 0q4 26-12 40z", GOLD, 4, 0, 4, straws)
    binding = cel(box(-11, -54, 22, 10, 4), look.team, 0, -2, 3.5)
    return look.since(4, at(-22, 0, gear.shaft(look, -50, 0, 8) + brush + binding, turn=-42))


def cauldron(look):
    rank = look.rank
    foot = cel("M-8 0l-2 16h14l4-16z", rank.trim, 2, 0, 4)
    feet = at(-24, 32, foot) + at(24, 32, foot, flip=True)
    band = line("M-56 10q56 22 112 0", look.team.base, 13) + line(
        "M26-2q10 0 14 6", rank.metal.light, 4
    )
    pot = cel("M-38-12q-16 14-12 28q8 26 50 26t50-26q4-14-12-28z", rank.metal, 8, -6, inside=band)
    brew = "".join(
        cel(disc(*bubble), GREEN, 2, -2, 3)
        for bubble in ((-36, -19, 8), (34, -20, 9), (20, -18, 6), (-22, -17, 6))
    )
    drip = cel("M18-18h16v12q0 5-4 5v6q-4 7-8 0v-8q-4 0-4-5z", GREEN, 2, -1, 3)
    rim = (
        gear.fur(0, -11, 82, 7)
        if look.festive
        else cel(box(-47, -18, 94, 14, 7), rank.trim, 0, -4, 4) + drip
    )
    bat = look.since(
        5, cel("M0 0q-14-26-42-24q8 8 4 18q10 0 10 12q14-4 28 8z", rank.metal, 2, -3, 4)
    )
    wings = at(-42, 12, bat, 1.15) + at(42, 12, bat, 1.15, flip=True)
    return (
        broom(look)
        + wings
        + look.since(3, feet)
        + pot
        + brew
        + rim
        + look.since(4, gear.stud(look, 4, 21, 8))
    )


def potion(look):
    brew = look.rank.jewel or GREEN
    liquid = flat(box(-30, -24, 60, 40), brew.base) + flat(disc(6, -28, 3, 4), WHITE)
    flask = cel("M-6-46v10a17 17 0 1 0 12 0v-10z", GEM._replace(base=GEM.light), 3, -3, 4, liquid)
    cork = cel(box(-8, -53, 16, 10, 3), look.rank.metal, 1, -2, 3.5)
    return at(0, 0, glow(0, -20, 32, brew.base, 0.8) + flask + cork, 0.9 + 0.25 * look.rank.growth)


def pictures(look):
    locks = cel(
        "M-30-60q-30 14-22 42q-14 14-4 30q8-2 12-8q6 10 18 8l66-8q16 0 14-16l-8-46z",
        HAIR,
        4,
        -4,
        4.5,
    )
    bubbles = "".join(
        shape(disc(*spot), GREEN.light, 2.5)
        for spot in ((-52, -34, 5), (-60, -52, 3.5), (50, -14, 4))
    )
    return {
        **gear.outfit(look, BUILD, PALE, 0.7),
        **dict.fromkeys(LEGS, ""),
        "torso": gear.uniform(look, BUILD, 0, 2),
        "cauldron": cauldron(look),
        "bubbles": bubbles,
        "head": locks + faces.head(PALE),
        "face": faces.faces(
            flat(disc(38, -9, 1.6), INK), iris="#62d345", brow=4, smile=9, lashes=True
        ),
        "hat": crooked_hat(look),
        "weapon": potion(look),
    }


def make_rig(sheet):
    rig = troop_rig(sheet, BUILD, REST)
    rig.slots = [slot for slot in rig.slots if slot["name"] not in LEGS]
    rig.bone("bubbles", "hips")
    rig.bone("shot", "ground", 66, -104)
    rig.slot("cauldron", "hips", 110, behind="scarf")
    rig.slot("bubbles", reach=70, behind="scarf")
    hovering_moves(rig, "move")
    rig.animations["idle_1"].sway("bubbles", "y", 4, -10, 3)
    ready = REST.but(
        y=-20, spin=-9, lean=-8, main=(0.92, -0.35, 10), off=(0.5, 0.3, 0), face="happy"
    )
    throw = REST.but(x=8, spin=8, lean=12, main=(1, -0.35, 80), off=(-0.8, 0.1, 0), cape=25)
    lob = motions.strike(rig, "skill", ready, throw, 1)
    lob.slot("weapon", alpha=[(0, 1), (0.5, 0, "Step"), (0.82, 0), (1, 1)])
    rig.alias("attack_1", "skill")
    return rig


def bake_thrown_potion(sheet):
    """The flask in flight, tumbling about its middle."""
    rig = Rig(sheet)
    rig.bone("flask")
    rig.slot("flask", reach=BUILD.weapon)
    for rank in RANKS:
        for side, team in (("blue", BLUE), ("red", RED)):
            flask = at(0, 24, potion(Look(rank, team, False)))
            rig.skin(f"{side}_{rank.level}", {"flask": glow(0, 0, 44, team.base) + flask})
    rig.skins["default"] = rig.skins["red_1"]
    rig.animation("idle", 0.6).bone("flask", rotation=[(0, 0), (0.6, 360, "Linear")])
    rig.save("potion")


def bake(sheet):
    bake_troop(sheet, make_rig, pictures)
    bake_thrown_potion(sheet)
