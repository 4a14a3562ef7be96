"""Leo: an old lion sage, who binds his foes with the ring of his thunder staff."""

from kit import body, faces, motions, props
from kit.humanoid import Build, Pose
from kit.palette import BLUE, GEM, GOLD, INK, PARCHMENT, WOOD, Tones
from kit.svg import at, box, cel, disc, flat, glow, line, polar, shape, star
from rigs.heroes import _hero as hero

BUILD = Build(leg=48, torso=64, shoulders=30, stance=15, arm=54, limb=20, weapon=185, scale=1.05)
REST = Pose(main=(0.95, 0.3, 9), off=(-0.25, 0.72, 0))
FUR = Tones("#ffc866", "#e0973a", "#ffe9b8")
MANE = Tones("#dd6e2e", "#a8582a", "#f79a52")
ROBE = Tones("#2f80ea", "#1f56b0", "#9cc8ff")
SKY = Tones("#94c2ff", "#5e9cf0", "#ffffff")


def mane():
    curves = "".join(
        "Q{:.1f} {:.1f} {:.1f} {:.1f}".format(
            *polar(76 if i % 2 else 64, i * 15 - 7), *polar(60 if i % 2 else 78, i * 15)
        )
        for i in range(1, 25)
    )
    return at(
        -4, -38, cel(f"M0-78{curves}z", MANE, 6, -6, inside=flat(star(64, 50, 12), MANE.light))
    )


def head():
    ears = "".join(
        cel(disc(x, y, 14), FUR, 2, -2, 4) + flat(disc(x, y, 7), MANE.shade)
        for x, y in ((-30, -72), (34, -76))
    )
    muzzle = flat(disc(22, -10, 24, 15), PARCHMENT.base)
    beard = cel("M6-2q2 18 16 26q12-10 14-28z", PARCHMENT, 3, -2, 4)
    circlet = line("M-38-58q40-14 82-4", INK, 11) + line("M-38-58q40-14 82-4", GOLD.base, 5)
    return (
        ears
        + beard
        + cel(faces.SKULL, FUR, 6, -6, inside=muzzle)
        + circlet
        + body.jewel(20, -66, GEM, 8)
    )


def staff():
    hoop = line(disc(0, 0, 27), INK, 16) + line(disc(0, 0, 27), GOLD.base, 8)
    points = "".join(
        at(*polar(30, turn), shape("M-6 0l6-14l6 14z", GOLD.base, 3.5), turn=turn)
        for turn in (-60, 0, 60)
    )
    top = glow(0, 0, 52, GEM.base) + points + hoop + at(0, 0, props.bolt(GEM), 0.46)
    ribbon = cel("M2-84q18 4 22 30l-9-4l-5 8q0-20-8-26z", BLUE, 2, -2, 3.5)
    return cel(box(-5, -92, 10, 168, 5), WOOD, 3, 0, 4) + ribbon + at(0, -118, top)


def robe():
    stole = cel("M-4-70h26l4 110h-32z", SKY, 3, 0, 3.5) + at(9, 14, props.bolt(), 0.24)
    hem = line("M-60 19q60 18 120 0", GOLD.base, 9)
    beads = "".join(
        cel(disc(x, y, 7), GOLD, 2, -2, 3)
        for x, y in ((-22, -52), (-14, -41), (32, -48), (24, -38), (-3, -34), (11, -33))
    )
    return (
        body.tunic(BUILD, ROBE, 30, 12, hem + stole)
        + cel(box(-38, -16, 78, 13, 6), BLUE, 2, -3, 4)
        + beads
    )


def tail():
    curl = "M-30 8q-40 14-46-26"
    tuft = cel("M-76-12q-22-14-4-42q22 20 4 42z", MANE, 3, -3, 4)
    return line(curl, INK, 15) + line(curl, FUR.base, 7) + tuft


def pictures():
    nose = shape("M15-22h15q-2 8-7 8t-8-8z", MANE.shade, 3) + line(
        "M-4-13l-16-2M-3-8l-14 5M44-13l15-3M43-8l13 4", INK, 2
    )
    return {
        **body.dress(
            BUILD, ROBE, FUR, ROBE, FUR, cuff=GOLD, shoulder=body.pauldron(ROBE, GOLD, 1.1)
        ),
        **hero.radiance(ROBE),
        "back": tail(),
        "torso": robe(),
        "hair": mane(),
        "head": head(),
        "face": faces.faces(nose, iris="#2fc9a8", brow=3),
        "weapon": staff(),
        "swoosh": glow(0, 0, 70, GEM.base) + flat(star(62, 16, 6), GEM.light),
    }


def bake(sheet):
    rig = hero.hero_rig(sheet, BUILD, REST)
    rig.bone("tip", "hand_main", 0, -118)
    rig.slot("swoosh", "tip", 75, alpha=0)
    rig.bone("shot", "root", 150, -116)
    rig.skin("default", pictures())
    ready = motions.drawn_back(REST, lean=-6, main=(0.9, -0.3, 4))
    throw = motions.lunging(REST, x=4, lean=10, main=(0.6, 0.5, 56))
    hero.release(rig, "attack_1", 0.48, ready, throw).flash("swoosh", 0.48)
    high = REST.but(
        y=-40, nod=-10, squash=-0.06, main=(0.9, -0.45, 6), off=(-0.9, -0.3, 0), face="blink"
    )
    stamp = REST.but(crouch=12, squash=0.07, main=(1, 0.15, 2), off=(-0.9, 0.2, 0), face="shout")
    keys = (
        (0.14, REST.but(crouch=10)),
        (0.45, high, "OutQuad"),
        (0.6, stamp, "InCubic"),
        (0.95, stamp),
    )
    hero.skill(rig, "skill2", 0.6, *keys, (1.2, REST)).flash("swoosh", 0.6, 0.45)
    hero.basic_moves(rig, duration=0.68, lean=5, bounce=5)
    orbit = line(disc(0, 34, 64, 24), INK, 16) + line(disc(0, 34, 64, 24), GEM.light, 8)
    stars = "".join(at(x, y, props.gold_star(), 0.42) for x, y in ((-52, 30), (52, 30), (0, 58)))
    hero.bake_hero(sheet, rig, ROBE, orbit + at(0, -18, props.bolt(), 1.05) + stars)
