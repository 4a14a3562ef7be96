"""Everlin: the antlered huntress of the deep wood, with a bow that still blossoms."""

from kit import body, emblems, faces
from kit.humanoid import Build, Pose
from kit.palette import BLUE, GOLD, GREEN, INK, NAVY, PARCHMENT, SKIN, WHITE, WOOD, Tones
from kit.svg import at, box, cel, disc, line, polar, shape
from rigs.heroes import _hero as hero

BUILD = Build(
    leg=58, torso=52, shoulders=20, stance=11, arm=56, limb=15, head=0.94, weapon=120, scale=1.05
)
REST = Pose(main=(1, 0.3, 12), off=(-0.35, 0.72, 0), far_foot=(6, 0, 0), near_foot=(-6, 0, 0))
HAIR = Tones("#f5883a", "#cc6a2a", "#ffc07a")
MOSS = Tones("#2fa866", "#1b7150", "#9be8a8")


def leaf(x, y, turn, tones=GREEN, size=1):
    blade = cel("M0 0q-13-14 0-32q13 18 0 32z", tones, 4, 0, 3.5 / size)
    return at(x, y, blade, size, turn)


def blossom(x, y, size=1):
    petals = "".join(
        shape(disc(*polar(7, turn), 5.5), "#ffc2dc", 2.5) for turn in range(0, 360, 72)
    )
    return at(x, y, petals + shape(disc(0, 0, 4), GOLD.base, 2), size)


def antlered_hair():
    tines = "M0 0q-6-22-26-34q-8-8-6-20M-10-20q8-10 6-24M-24-33q-12 2-20-4"
    antler = line(tines, INK, 15) + line(tines, PARCHMENT.base, 7)
    locks = "M-26-22q-26 4-24-24q4-40 54-38q48 2 50 38q-12-2-18-14q-6 10-20 10l2-10q-14 14-34 14z"
    ear = cel("M-28-18q-24-2-36-28q26 0 38 12z", SKIN, 2, -3, 4)
    wreath = (
        leaf(-18, -64, -70)
        + leaf(-14, -66, 66)
        + leaf(14, -74, 92, size=0.8)
        + blossom(-16, -64, 1.2)
    )
    return (
        at(-16, -76, antler)
        + at(26, -76, antler, 0.9, flip=True)
        + cel(locks, HAIR, 4, -5, 4.5)
        + ear
        + wreath
    )


def leaf_cloak():
    rows = ((70, MOSS, (-50, -26, 0)), (14, GREEN, (-20, -2)))
    leaves = "".join(
        leaf(x, y - 12, 186 - x * 0.7, tones, 1.45) for y, tones, xs in rows for x in xs
    )
    return body.cape(BLUE, 96) + leaves


def bow():
    stave = cel(
        "M-24-86q-8 14 8 24q28 24 24 62q4 38-24 62q-16 10-8 24q2-10 16-16q32-26 30-70q2-44-30-70q-14-6-16-16z",
        WOOD,
        3,
        0,
        4,
    )
    growth = leaf(8, -48, 50, size=0.8) + leaf(8, 48, 130, size=0.8)
    wood = at(
        -14,
        0,
        growth
        + stave
        + blossom(0, -60)
        + blossom(0, 60, 0.8)
        + cel(box(5, -16, 20, 32, 6), GOLD, 2, -2, 3.5),
    )

    def string(x):
        return line(f"M-34-70L{x} 0L-34 70", INK, 4.5) + line(f"M-34-70L{x} 0L-34 70", WHITE, 2)

    return {
        "weapon": string(-34) + wood,
        "drawn": string(-62) + wood + at(-10, 0, emblems.arrow(), 1.05, 90),
    }


def jerkin():
    skirt = "".join(leaf(x, -8, 180 - x, GREEN, 1.1) for x in (-22, 22))
    strap = line("M26-54L-24-12", INK, 13) + line("M26-54L-24-12", MOSS.base, 7)
    return skirt + body.tunic(BUILD, BLUE, 0, 1, strap) + body.belt(25, -13) + blossom(8, -38, 0.8)


def pictures():
    tail = "M4-4q-34-26-54 6q-10 20-4 38q2 14-12 24q44 4 44-34q0-16 24-18z"
    mantle = leaf(6, -8, -130, size=1.05) + leaf(6, -10, -95, GOLD, 0.9)
    return {
        **body.dress(
            BUILD, BLUE, trousers=NAVY, boots=NAVY, forearm=NAVY, cuff=GOLD, shoulder=mantle
        ),
        **hero.radiance(GREEN),
        "cape": leaf_cloak(),
        "torso": jerkin(),
        "head": faces.head(),
        "face": faces.faces(iris=GREEN.base, brow=3, lashes=True),
        "hat": antlered_hair(),
        "plume": cel(tail, HAIR, 4, -5, 4.5),
        "weapon": bow(),
    }


def draw_until(animation, moment):
    animation.slot("weapon", attachment=[(0, "weapon"), (0.16, "drawn"), (moment, "weapon")])


def bake(sheet):
    rig = hero.hero_rig(sheet, BUILD, REST)
    rig.bone("plume", "head", -38, -56)
    rig.bone("shot", "root", 84, -88)
    rig.slot("weapon", "hand_main", 120, behind="head")
    rig.slot("hand_main", reach=20, behind="head")
    rig.skin("default", pictures())
    aim = REST.but(
        main=(1, 0.14, -3),
        off=(0.6, 0.16, 0),
        crouch=6,
        lean=-4,
        far_foot=(14, 0, 0),
        near_foot=(-12, 0, 0),
    )
    loose = aim.but(off=(-0.7, 0.1, 0), x=-6, plume=26, cape=18)
    draw_until(hero.release(rig, "attack_1", 0.435, aim, loose), 0.435)
    sky = aim.but(y=-40, lean=-26, nod=-4, main=(0.95, -0.2, -48), far_foot=(14, -16, 10), cape=10)
    free = sky.but(y=-46, off=(-0.8, 0.2, 0), plume=30, face="shout")
    keys = (
        (0.16, aim.but(crouch=16)),
        (0.42, sky, "OutQuad"),
        (0.58, sky),
        (0.66, free),
        (0.9, REST.but(crouch=10), "InQuad"),
    )
    draw_until(hero.skill(rig, "skill1", 0.6, *keys, (1.1, REST)), 0.6)
    hero.basic_moves(rig, duration=0.48)
    rain = "".join(at(x, y, emblems.arrow(), 1.02, 168) for x, y in ((-42, 4), (40, -14), (2, 16)))
    hero.bake_hero(sheet, rig, MOSS, rain + blossom(-12, -56, 1.3) + leaf(44, 58, 50))
