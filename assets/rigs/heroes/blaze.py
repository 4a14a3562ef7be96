"""Blaze: a brawler with hair of fire and two furnace gauntlets."""

from kit import body, faces, motions
from kit.humanoid import Build, Pose
from kit.ladder import EMBER, OBSIDIAN
from kit.palette import BLUE, GOLD, INK, Tones
from kit.svg import at, box, cel, disc, flat, glow, line, star
from rigs.fx._shapes import flame
from rigs.heroes import _hero as hero

BUILD = Build(leg=50, torso=62, shoulders=33, stance=17, arm=54, limb=21, head=0.94, scale=1.05)
STANCE = {"crouch": 4, "far_foot": (9, 0, 0), "near_foot": (-9, 0, 0)}
REST = Pose(main=(0.72, 0.22, 50), off=(-0.15, 0.72, 100), lean=4, **STANCE)
SKIN = Tones("#c98354", "#9e5c3c", "#e8ab7c")
FURNACE = Tones("#3a72dc", "#274a9e", "#8fb8ff")


def gauntlet():
    """Knuckles up."""
    fingers = line("M-11-30v14M1-31v15M13-30v14", INK, 3)
    hot = flat(box(-30, -40, 60, 17), EMBER.base) + flat(box(-30, -40, 60, 11), EMBER.light)
    fist = cel(box(-24, -34, 48, 46, 14), FURNACE, 5, -3, 4.5, hot + fingers)
    cuff = cel(box(-21, 8, 42, 14, 5), GOLD, 3, -2, 4)
    return glow(0, -20, 46, EMBER.base, 0.8) + fist + cuff + body.jewel(0, -3, EMBER, 7)


def hairline():
    fire = cel("M-28-34l-16-6q-6-44 46-44q44 0 48 26q-40-10-66 4z", EMBER, 3, -5, 4)
    band = cel("M-46-52q46-22 97-12l1 11q-50-8-96 13z", BLUE, 0, -4, 4)
    tails = cel("M-44-48q-16-12-36-4l12 8q-10 6-12 18q24 0 36-16z", BLUE, 2, -3, 4)
    return fire + tails + band + body.jewel(22, -62, GOLD, 7)


def chest():
    muscles = line("M-12-36q10 7 20 0q10 7 20 0M8-48v26M0-22h16", SKIN.shade, 3)
    vest = "M-44-70h30q6 34-4 64h-26zM46-70h-16q-4 34 4 64h14z"
    inside = muscles + cel(vest, OBSIDIAN, 3, 0, 3.5, line(vest, EMBER.base, 9))
    sash = cel("M-4-4h26l2 36l-14-8l-14 8z", BLUE, 4, 0, 4)
    medal = cel(disc(9, -4, 14), GOLD, 2, -2, 4) + at(9, 5, flame(EMBER), 0.18)
    return (
        body.tunic(BUILD, SKIN, 8, -4, inside)
        + sash
        + cel(box(-35, -12, 70, 18, 7), BLUE, 3, -4, 4)
        + medal
    )


def pictures():
    shoulder = body.pauldron(OBSIDIAN, EMBER, 1.15, 3)
    return {
        **body.dress(BUILD, SKIN, SKIN, BLUE, OBSIDIAN, cuff=GOLD, shoulder=shoulder),
        **hero.radiance(EMBER),
        "hand_main": "",
        "hand_off": "",
        "weapon": gauntlet(),
        "shield": gauntlet(),
        "torso": chest(),
        "head": faces.head(SKIN),
        "face": faces.faces(iris=EMBER.base, brow=6, smile=8),
        "hat": hairline(),
        "plume": at(-22, 34, flame(EMBER), 0.72, -52) + at(4, 26, flame(EMBER), 0.84, -12),
        "swoosh": at(92, 4, glow(0, 0, 62, EMBER.base) + flat(star(48, 22, 8), EMBER.light)),
    }


def bake(sheet):
    rig = hero.hero_rig(sheet, BUILD, REST)
    rig.skin("default", pictures())
    back, lunge = motions.drawn_back, motions.lunging
    jab = (back(REST, main=(0.2, 0.45, 70)), lunge(REST, x=22, main=(1, -0.2, 88)))
    cross = (
        back(REST, off=(-0.7, 0.4, 90)),
        lunge(REST, x=50, off=(1, 0.12, 90), main=(0.2, 0.6, 110)),
    )
    hero.combo(rig, "attack_1", 0.3, jab, cross)
    hero.combo(rig, "attack_2", 0.3, jab, hero.blows(REST)["rise"])
    slam = lunge(REST, x=22, crouch=24, lean=34, nod=-24, main=(0.9, 0.3, 160), face="shout")
    slam = slam.but(off=(-0.9, -0.2, -50), plume=-30, squash=0.06)
    roar = REST.but(
        y=-20, lean=-8, nod=-10, main=(0.85, -0.5, 24), off=(-0.9, -0.3, -30), face="shout"
    )
    keys = ((0.07, slam, "OutQuad"), (0.35, slam.but(x=30)), (0.58, roar, "OutBack"), (0.72, roar))
    hero.skill(rig, "skill1_3_dashtoattack", 0.1, *keys, (0.95, REST))
    hero.basic_moves(rig, duration=0.5, lean=13)
    rig.animations["idle"].sway("plume", "scaleY", 0.94, 1.1, 8)
    wave = "".join(
        at(x, 74, flame(EMBER), size, -12) for x, size in ((-46, 0.9), (50, 1.1), (6, 1.5))
    )
    hero.bake_hero(
        sheet, rig, Tones("#ff7a3d", "#c8382b", "#ffd08a"), wave + at(0, 24, gauntlet(), 1.4, 70)
    )
