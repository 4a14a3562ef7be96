"""The Thor class: a ram-horned storm giant with a beard of cloud, who hurls a standing stone."""

from kit import body, faces, motions, props, wear
from kit.humanoid import Build, Pose
from kit.ladder import COPPER, OBSIDIAN
from kit.palette import GOLD, INK, PARCHMENT, RED, SNOW, STONE, WOOD, Tones
from kit.svg import at, box, cel, disc, glow, line, shape
from rigs.bosses import _boss as boss
from rigs.fx._shapes import RED_SPARK, cloud, neon
from rigs.heroes import _hero as hero

BUILD = Build(
    leg=62,
    torso=108,
    shoulders=58,
    stance=30,
    arm=88,
    limb=36,
    neck=14,
    head=1.02,
    weapon=170,
    scale=1.75,
)
REST = Pose(
    main=(0.66, 0.56, 20), off=(-0.3, 0.86, 0), lean=3, far_foot=(6, 0, 0), near_foot=(-6, 0, 0)
)
HIDE = Tones("#9a8fc4", "#6f639e", "#cdc5ee")
STORM = Tones("#625a86", "#453d66", "#9890bd")


def billows(tones, puffs):
    """Round puffs within one outline."""
    outline = "".join(shape(disc(*puff), INK, 9) for puff in puffs)
    return outline + "".join(cel(disc(*puff), tones, 2, -5, 0) for puff in puffs)


def hammer():
    runes = neon("M6-140l-16 26h20l-16 26M-38-126v24M38-126v24", RED_SPARK, 4.5)
    chips = line("M-54-140l12 8M52-90l-10-6", STONE.shade, 3)
    stone = cel("M-58-136l12-14l88-4l16 14v48l-12 14l-90 2l-14-14z", STONE, 8, -8, 5, chips + runes)
    straps = "".join(cel(box(x, -156, 11, 84, 4), COPPER, 3, 0, 4) for x in (-29, 18))
    wraps = line("M-9-62l18-6M-9-48l18-6M-9-34l18-6", RED.base, 7)
    return (
        cel(box(-8, -84, 16, 118, 7), WOOD, 4, 0, 4.5, wraps)
        + cel(disc(0, 36, 12), COPPER, 2, -2, 4)
        + stone
        + straps
    )


def horns():
    path = (
        "M14-14q-16-34-48-22q-30 14-22 46q8 26 34 20q18-6 14-24q-8 12-18 8q-12-8-4-22q12-12 32 8z"
    )
    ridges = line("M-8-34l-4 18M-30-36l6 20M-54-16l20 8M-52 18l18-12", PARCHMENT.shade, 3.5)
    return cel(path, PARCHMENT, 3, -5, 4.5, ridges)


def crown():
    bolts = "".join(
        at(x, y, props.bolt(), size, turn)
        for x, y, size, turn in ((-8, -92, 0.42, -34), (42, -92, 0.42, 4), (17, -100, 0.56, -14))
    )
    band = cel("M-42-64q44-26 92-8l1 14q-48-14-92 8z", RED, 0, -4, 4)
    return bolts + band + body.jewel(19, -71, GOLD, 8) + at(-30, -52, horns())


def face(mood):
    beard = billows(
        SNOW,
        (
            (-22, -6, 15),
            (50, -4, 13),
            (-8, 12, 19),
            (42, 14, 17),
            (16, 16, 24),
            (4, 36, 15),
            (28, 38, 15),
            (17, 52, 12),
        ),
    )
    lips = at(0, 14, faces.mouth(mood, -6))
    whiskers = billows(SNOW, ((4, -9, 8), (41, -9, 8), (14, -12, 8), (31, -12, 8)))
    brows = "M-4-50l20 8M47-50l-18 8"
    eyes = (
        faces.expression(mood, iris=RED.base, brow=7, lips=False)
        + line(brows, INK, 13)
        + line(brows, SNOW.base, 6)
    )
    return eyes + beard + lips + whiskers + cel(disc(23, -20, 9, 7), HIDE, 2, -2, 3.5)


def trunk():
    marks = neon("M-34-70l16 10l-12 8l18 14M54-66l-12 12l10 6l-12 14", RED_SPARK, 3.5)
    belly = line("M-20-44q30 16 62 0M10-24h4", HIDE.shade, 4)
    chest = cel(
        "M-40-112h84q24 4 22 36q4 40-10 76h-108q-16-40-12-76q-2-32 24-36z",
        HIDE,
        12,
        -6,
        5,
        belly + marks,
    )
    check = line("M-40-10v60M-10-10v60M20-10v60M48-10v60M-70 20h140", RED.shade, 7)
    kilt = cel(
        "M-56-8h116l8 40l-18-4l-12 10l-16-8l-16 10l-16-10l-16 8l-12-10l-24 4z", RED, 8, -3, 5, check
    )
    buckle = cel(disc(12, -6, 20), GOLD, 3, -3, 4.5) + at(12, -6, props.bolt(RED), 0.3)
    return chest + kilt + cel(box(-60, -18, 122, 22, 9), OBSIDIAN, 3, -4, 4.5) + buckle


def pictures():
    mantle = billows(STORM, ((-16, 2, 17), (14, 0, 17), (-2, -12, 20), (0, 8, 15)))
    thunderhead = (
        at(-52, -118, cloud(STORM), 1.25)
        + at(44, -122, cloud(STORM))
        + at(-104, -84, props.bolt(), 0.42)
    )
    return {
        **body.dress(BUILD, HIDE, HIDE, HIDE, OBSIDIAN, forearm=COPPER, cuff=RED, shoulder=mantle),
        "flare": boss.wrath(RED_SPARK),
        "back": thunderhead,
        "torso": trunk(),
        "hair": at(34, -58, horns(), 0.8, flip=True),
        "head": faces.head(HIDE),
        "face": {mood: face(mood) for mood in faces.MOODS},
        "hat": crown(),
        "weapon": hammer(),
        "swoosh": body.swoosh(235, RED_SPARK.base),
        "spark": glow(0, 0, 110, RED_SPARK.base)
        + "".join(
            at(0, 0, neon("M0-44l12-18l-18-12l14-26", RED_SPARK, 4), turn=turn)
            for turn in range(0, 360, 60)
        ),
    }


def hammer_throw(rig):
    """The throw, the wait with an empty hand, and the catch."""
    ready = motions.drawn_back(REST, lean=-16, main=(0.7, -0.7, -20), off=(0.5, 0.5, 0))
    reach = motions.lunging(
        REST, x=10, lean=10, main=(1, -0.05, 80), off=(-0.7, 0.5, 0), face="shout"
    )
    throw = rig.act(
        "attack_2_1", (0, REST), (0.48, ready, "OutQuad"), (0.6, reach, "InQuad"), (0.9, reach)
    )
    throw.event(0.6).slot("weapon", attachment=[(0, "weapon"), (0.6, None)])
    beckon = reach.but(crouch=11, main=(0.94, -0.15, 66))
    rig.act("attack_2_2", (0, reach), (0.3, beckon), (0.6, reach)).slot(
        "weapon", attachment=[(0, None)]
    )
    caught = motions.drawn_back(REST, x=-14, main=(0.7, -0.2, 10))
    rig.act("attack_2_3", (0, reach), (0.15, caught, "OutQuad"), (0.5, REST))


def bake(sheet):
    rig = boss.boss_rig(sheet, BUILD, REST)
    rig.bone("spark", "hand_main", 0, -114)
    rig.bone("shot", "root", 260, -170)
    rig.slot("spark", reach=115, behind="weapon", alpha=0)
    rig.slot("face", "head", 80, behind="hat")
    rig.skin("default", pictures())
    boss.heavy_moves(rig)
    hammer_throw(rig)
    high = REST.but(
        y=-14,
        lean=-8,
        nod=-12,
        squash=-0.04,
        main=(0.6, -0.8, 6),
        off=(-0.85, 0.1, 0),
        face="shout",
    )
    keys = (
        (0.35, REST.but(crouch=16, lean=12, face="blink")),
        (0.8, high, "OutBack"),
        (1.6, high.but(y=-22)),
    )
    storm = hero.skill(rig, "skill", 0.8, *keys, (2, REST)).event(0.8).flash("spark", 0.8, 1)
    storm.bone("spark", rotation=[(i / 10, i * 25, "Step") for i in range(20)])
    wear.wound(rig)
    rig.save()
    hero.bake_portrait(sheet, rig, RED, 1)
