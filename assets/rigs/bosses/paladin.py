"""The Paladin: an empty suit of crimson armour, lit from within by a captive sun."""

from kit import body, faces, motions, wear
from kit.humanoid import Build, Pose
from kit.ladder import EMBER, OBSIDIAN, PEARL
from kit.palette import GOLD, INK, RED, Tones
from kit.svg import at, box, cel, disc, faded, flat, glow, line, polar, star
from rigs.bosses import _boss as boss
from rigs.heroes import _hero as hero

BUILD = Build(
    leg=74,
    torso=92,
    shoulders=50,
    stance=27,
    arm=72,
    limb=31,
    neck=6,
    head=0.9,
    weapon=215,
    scale=1.7,
)
REST = Pose(main=(0.7, 0.6, 17), off=(-0.05, 0.68, 0), far_foot=(6, 0, 0), near_foot=(-6, 0, 0))
WINE = Tones("#9c2448", "#6b1a3c", "#d8587a")


def sun(radius):
    face = cel(disc(0, 0, radius * 0.5), EMBER, 2, -3, 3.5) + flat(
        disc(1, -1, radius * 0.26), EMBER.light
    )
    return cel(star(radius, radius * 0.58, 8), GOLD, 2, -3, 3.5) + face


def halo():
    spikes = "".join(
        at(
            *polar(70, turn),
            cel(f"M-10 0L0 {-22 if turn % 60 else -36}L10 0z", GOLD, 4, 0, 4),
            turn=turn,
        )
        for turn in range(-120, 121, 30)
    )
    hoop = line(disc(0, 0, 68), INK, 16) + line(disc(0, 0, 68), GOLD.base, 8)
    return at(-2, -40, glow(0, 0, 96, EMBER.base) + spikes + hoop)


def helm():
    vents = line("M0-12v12M11-10v13M36-10v12M45-12v10", INK, 3.5)
    slit = "M-16-50l38 12l34-12v22l-26 7v30h-14v-30l-32-7z"
    inside = (
        line(slit, GOLD.base, 11)
        + flat(slit, INK)
        + vents
        + line("M18-76q16 2 24 14", RED.light, 5)
    )
    pot = cel("M-44 0v-44q0-40 48-42q48 2 50 42v42q-20 18-32 18q-40-4-66-16z", RED, inside=inside)
    crown = cel(
        "M-44-58l-8-38l24 16l10-28l18 22l20-30l12 32l22-16l-2 42q-46-14-96 0z", GOLD, 3, -4, 4.5
    )
    return pot + crown + body.jewel(18, -76, RED, 8) + at(-30, -26, sun(15))


def eyes(mood):
    height = {"blink": 1.5, "shout": 9, "hurt": 3}.get(mood, 6)
    slits = f"M-6-41l21 6v{height}l-19-4zM51-42l-19 7v{height}l18-4z"
    return glow(6, -33, 22, EMBER.base) + glow(41, -33, 20, EMBER.base) + flat(slits, EMBER.light)


def cuirass():
    tasset = cel(
        "M-24-6h48l4 34q-28 14-56 0z", RED, 5, -3, 4.5, line("M-30 27q30 14 60 0", GOLD.base, 11)
    )
    tabard = cel("M-10 0h44v52l-22 12l-22-12z", PEARL, 6, 0, 4.5) + at(12, 34, sun(14))
    ribs = line("M-50-34q56 18 104 0M-50-20q56 18 104 0", INK, 3)
    waist = cel(box(-44, -56, 90, 62, 14), OBSIDIAN, inside=ribs)
    edge = line("M-58-56q14 20 70 26q36-8 46-26", GOLD.base, 14) + line(
        "M26-84q16 2 22 14", RED.light, 5
    )
    chest = cel("M-38-98h78q22 6 18 42q-10 18-46 26q-56-6-70-26q-2-36 20-42z", RED, 10, -6, 5, edge)
    skirt = at(-30, 0, tasset, turn=10) + at(34, 0, tasset, turn=-10)
    return (
        waist
        + skirt
        + tabard
        + body.belt(48, -10, OBSIDIAN)
        + chest
        + glow(12, -60, 40, EMBER.light)
        + at(12, -58, sun(24))
    )


def sunblade():
    path = "M-15-30L-17-70l-7-8l7-10L-20-168L0-200L20-168L17-88l7 10l-7 8L15-30z"
    core = line("M0-44v-118", EMBER.shade, 11) + line("M0-44v-118", EMBER.light, 4)
    guard = cel("M-44-48q16 16 44 12q28 4 44-12q0 32-44 30q-44 2-44-30z", GOLD, 0, -5, 4.5)
    grip = cel(box(-7, -20, 14, 50, 5), WINE, 3, 0, 4) + body.jewel(0, 34, GOLD, 10)
    return (
        faded(0.45, line(path, EMBER.base, 18))
        + cel(path, PEARL, 10, 0, 5, core)
        + grip
        + guard
        + at(0, -32, sun(17))
    )


def kite_shield():
    path = "M0-58q20 12 44 8q4 76-44 118q-48-42-44-118q24 4 44-8z"
    return at(
        -6, 6, cel(path, GOLD, 4, -4) + at(0, 0, cel(path, WINE, 10, -5), 0.78) + at(0, -4, sun(27))
    )


def pictures():
    plates = {
        "forearm": RED,
        "glove": GOLD,
        "cuff": GOLD,
        "shoulder": at(-4, -6, body.pauldron(RED, GOLD, 1.8, 3)),
    }
    return {
        **body.dress(BUILD, OBSIDIAN, trousers=OBSIDIAN, boots=RED, **plates),
        "flare": boss.wrath(EMBER),
        "cape": body.cape(WINE, 156, GOLD),
        "torso": cuirass(),
        "hair": halo(),
        "head": helm(),
        "face": {mood: eyes(mood) for mood in faces.MOODS},
        "weapon": sunblade(),
        "shield": kite_shield(),
        "swoosh": body.swoosh(245, EMBER.base),
    }


def bake(sheet):
    rig = boss.boss_rig(sheet, BUILD, REST)
    rig.slot("head", reach=125, behind="face")
    rig.slot("hair", "head", 160, behind="forearm_main")
    rig.skin("default", pictures())
    boss.heavy_moves(rig)
    leap = motions.drawn_back(REST, y=-50, main=(0.7, -0.7, -16), cape=20)
    smash = motions.lunging(REST, crouch=22, lean=22, squash=0.05, main=(0.9, 0.1, 108))
    motions.strike(rig, "attack_2", leap, smash, 1.4).flash("swoosh", 0.7, 0.3)
    high = REST.but(
        y=-26, lean=-8, nod=-12, main=(0.75, -0.65, 0), off=(-0.8, 0.2, -12), cape=36, face="shout"
    )
    plant = smash.but(x=6, main=(0.95, -0.3, 128), face="shout")
    keys = (
        (0.25, REST.but(crouch=16, nod=10)),
        (0.6, high, "OutBack"),
        (0.76, high),
        (0.9, plant, "InCubic"),
    )
    hero.skill(rig, "skill", 0.9, *keys, (1.85, plant.but(crouch=28, cape=48)), (2.3, REST)).event(
        0.9
    )
    wear.wound(rig)
    rig.save()
    hero.bake_portrait(sheet, rig, WINE, 0.95)
