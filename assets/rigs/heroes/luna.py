"""Luna: the moon's warden, whose light keeps a whole army from harm."""

from kit import body, emblems, faces, motions
from kit.humanoid import Build, Pose
from kit.ladder import CRYSTAL
from kit.palette import BLUE, GOLD, SNOW, STEEL, Tones
from kit.svg import at, box, cel, disc, flat, glow, line
from rigs.fx._shapes import MOONLIGHT, crescent
from rigs.heroes import _hero as hero

BUILD = Build(
    leg=56, torso=54, shoulders=22, stance=12, arm=46, limb=16, head=0.96, weapon=160, scale=1.05
)
REST = Pose(main=(0.9, 0.38, 18), off=(-0.1, 0.65, 0))
SKIN = Tones("#b97a56", "#935a42", "#dba07a")
HAIR = Tones("#f1eaff", "#b9a6e8", "#ffffff")
MIDNIGHT = Tones("#4a55c8", "#323590", "#9aa6ff")


def fringe():
    locks = "M-24-6q-26 0-24-36q2-44 52-42q48 0 50 40q-18-4-28-20q-14 20-44 20q-6 16-6 38z"
    tiara = cel("M-44-58q40-26 90-10l2 8q-48-12-90 11z", GOLD, 0, -3, 3.5)
    points = cel("M2-72l2-18l10 10l10-22l8 22l10-8v20q-20-6-40-4z", GOLD, 2, -2, 3.5)
    return cel(locks, HAIR, 4, -5, 4.5) + points + tiara + body.jewel(23, -74, CRYSTAL, 6)


def tresses():
    fall = "M-20-70q-44 6-44 56q0 26-18 40q14 6 22 0q-2 18-14 28q52 4 62-46z"
    halo = glow(-8, -56, 82, MOONLIGHT.light, 0.7) + at(-8, -56, crescent(MOONLIGHT), 1.42, 28)
    return halo + cel(
        fall, HAIR, 6, -3, 4.5, line("M-46-30q-2 36-14 54M-34 0q-2 26-18 42", HAIR.shade, 3)
    )


def sceptre():
    top = (
        glow(0, 0, 48, CRYSTAL.base)
        + at(0, 0, crescent(STEEL), 0.72, -90)
        + body.jewel(0, -8, CRYSTAL, 12)
    )
    return (
        cel(box(-4.5, -74, 9, 112, 4), MIDNIGHT, 3, 0, 4)
        + body.jewel(0, 40, GOLD)
        + at(0, -102, top)
    )


def moon_shield():
    sky = at(-1, 0, crescent(MOONLIGHT), 0.38, -20) + body.sparkle(9, -4, 8)
    return cel(disc(0, 0, 34), STEEL, 3, -3, 4.5) + cel(disc(0, 0, 26), MIDNIGHT, 3, -3, 3, sky)


def gown():
    stars = (
        body.sparkle(20, 10, 6) + body.sparkle(2, 16, 4) + line("M-60 19q60 18 120 0", GOLD.base, 8)
    )
    plate = cel("M-34-60h68v30l-26 14l-42-14z", STEEL, 7, -2, 3.5) + body.jewel(9, -34, CRYSTAL, 7)
    return body.tunic(BUILD, MIDNIGHT, 30, 16, stars + plate) + body.belt(30, -14, BLUE)


def pictures():
    plates = {"forearm": STEEL, "cuff": GOLD, "shoulder": body.pauldron(STEEL, GOLD, 1.05, 1)}
    return {
        **body.dress(BUILD, MIDNIGHT, SKIN, SNOW, STEEL, **plates),
        **hero.radiance(MOONLIGHT),
        "cape": body.cape(BLUE, 102, SNOW),
        "torso": gown(),
        "hair": tresses(),
        "head": faces.head(SKIN),
        "face": faces.faces(iris=CRYSTAL.base, brow=0, lashes=True),
        "hat": fringe(),
        "weapon": sceptre(),
        "shield": moon_shield(),
        "swoosh": body.swoosh(170, MOONLIGHT.base),
    }


def bake(sheet):
    rig = hero.hero_rig(sheet, BUILD, REST)
    rig.skin("default", pictures())
    blows = hero.blows(REST)
    bash = (
        motions.drawn_back(REST, off=(-0.5, 0.5, 0)),
        motions.lunging(REST, x=44, off=(1, 0.2, 0)),
    )
    hero.combo(rig, "attack_1", 0.23, blows["cut"], bash)
    hero.combo(rig, "attack_2", 0.23, blows["stab"], blows["rise"])
    pray = REST.but(crouch=14, nod=12, main=(0.8, 0.2, 6), off=(0.6, 0.5, 0), face="blink")
    rise = pray.but(y=-44, crouch=0, cape=30, far_foot=(4, -8, 30), near_foot=(-4, 0, 36))
    shine = rise.but(
        y=-56, nod=-12, main=(0.85, -0.5, 16), off=(-0.95, 0.05, -10), cape=52, face="happy"
    )
    hero.skill(
        rig,
        "skill1",
        1,
        (0.3, pray),
        (0.82, rise),
        (1, shine, "OutBack"),
        (1.3, shine),
        (1.6, REST),
    )
    hero.basic_moves(rig, swing=0.25)
    dome = flat(disc(0, 0, 70), MOONLIGHT.light, 0.3) + line(disc(0, 0, 70), MOONLIGHT.light, 5)
    ward = at(
        0, 2, cel(emblems.SHIELD, STEEL, 4, -4) + at(0, 0, cel(emblems.SHIELD, MIDNIGHT), 0.76), 1.3
    )
    hero.bake_hero(sheet, rig, MIDNIGHT, dome + ward + at(2, -2, crescent(MOONLIGHT), 0.52, -20))
