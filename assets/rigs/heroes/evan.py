"""Evan: the star prince, whose greatsword calls its likeness down from the sky."""

from kit import body, faces, motions
from kit.humanoid import Build, Pose
from kit.palette import BLUE, GEM, GOLD, SNOW, STEEL, WHITE, Tones
from kit.svg import at, box, cel, faded, flat, line, star
from rigs.heroes import _hero as hero

BUILD = Build(leg=54, torso=58, shoulders=26, stance=14, arm=46, limb=18, weapon=185, scale=1.05)
REST = Pose(main=(0.85, 0.45, 20), off=(-0.35, 0.75, 0), far_foot=(5, 0, 0), near_foot=(-5, 0, 0))
HAIR = Tones("#a85f34", "#763a26", "#e09a5c")


def greatsword():
    path = "M-13-20L-18-136L0-168L18-136L13-20z"
    fuller = line("M0-34v-92", GEM.base, 7) + body.sparkle(0, -128, 13, GEM.shade)
    blade = faded(0.45, line(path, GEM.base, 16)) + cel(path, SNOW, 9, 0, 4.5, fuller)
    guard = cel("M-36-38q14 12 36 10q22 2 36-10q-2 26-36 26t-36-26z", GOLD, 0, -4, 4)
    grip = cel(box(-5, -14, 10, 36, 4), BLUE, 3, 0, 4) + body.jewel(0, 25, GOLD)
    return blade + grip + guard + at(0, -23, cel(star(14, 7), GEM, 2, -2, 3.5))


def hair_and_circlet():
    spikes = (
        "M-30-34l-10 6l-4-10l-16-4l10-12l-16-16l20-4l-8-22l24 6l6-22l18 16l20-16l4 18l26-6l-6 16"
        "l20 8l-10 10l6 16l-18-8l-8 8l-10-10l-16 10l-4-8q-14 6-18 26z"
    )
    locks = cel(spikes, HAIR, 5, -5, 4.5, line("M-18-88l8 8M8-88l2 8M30-84l-2 6", HAIR.light, 4))
    band = cel("M-46-56q48-22 98-12l1 9q-50-8-97 13z", GOLD, 0, -3, 3.5)
    crest = at(26, -71, cel(star(16, 8), GOLD, 2, -2, 3.5)) + body.jewel(26, -70, GEM, 4)
    return locks + band + crest + at(-34, -50, body.wing(SNOW, 0.85))


def cuirass():
    plate = cel(
        "M-34-64h68v34q-32 24-68 0z", SNOW, 8, -2, 3.5, line("M-34-31q36 24 68 0", GOLD.base, 9)
    )
    hem = line("M-50 8q50 18 100 0", GOLD.base, 8)
    badge = at(7, -37, cel(star(12, 6), GOLD, 1, -2, 3))
    return body.tunic(BUILD, BLUE, 18, 8, plate + hem) + body.belt(33, -12) + badge


def pictures():
    plates = {"forearm": STEEL, "glove": GOLD, "cuff": GOLD}
    shoulder = body.pauldron(SNOW, GOLD, 1.2, 2)
    return {
        **body.dress(BUILD, BLUE, boots=SNOW, shoulder=shoulder, **plates),
        **hero.radiance(GEM),
        "cape": body.cape(BLUE, 104, GOLD),
        "torso": cuirass(),
        "head": faces.head(),
        "face": faces.faces(),
        "hat": hair_and_circlet(),
        "weapon": greatsword(),
        "swoosh": body.swoosh(195, GEM.base),
    }


def bake(sheet):
    rig = hero.hero_rig(sheet, BUILD, REST)
    rig.skin("default", pictures())
    blows = hero.blows(REST)
    hero.combo(rig, "attack_1", 0.28, blows["cut"], blows["rise"])
    hero.combo(rig, "attack_2", 0.28, blows["stab"], blows["cut"])
    kneel = REST.but(crouch=16, lean=10, nod=10, main=(0.9, 0.3, 70), face="blink")
    high = REST.but(y=-34, squash=-0.06, nod=-14, main=(0.8, -0.6, 2), cape=45, face="shout")
    point = motions.lunging(REST, main=(1, -0.1, 72), face="shout")
    call = ((0.22, kneel), (0.5, high, "OutBack"), (0.7, high), (0.85, point, "InQuad"))
    hero.skill(rig, "skill1", 0.63, *call, (1.0, point), (1.25, REST))
    hero.basic_moves(rig)
    streaks = flat("M-52-90h40l-8 110h-24zM10-90h40l-8 90h-24z", WHITE, 0.35)
    swords = at(-30, -44, greatsword(), 0.68, 180) + at(30, -58, greatsword(), 0.68, 180)
    hero.bake_hero(sheet, rig, BLUE, streaks + swords)
