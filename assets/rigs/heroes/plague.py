"""Plague: a crow apothecary in a stovepipe hat, with a still on his back."""

from kit import body, faces, motions
from kit.humanoid import Build, Pose
from kit.ladder import COPPER, LEATHER, OBSIDIAN
from kit.palette import BLUE, GOLD, INK, SNOW, VIOLET, WHITE, Tones
from kit.svg import at, box, cel, disc, flat, line, shape
from rigs.fx._shapes import POISON, cloud, flask
from rigs.heroes import _hero as hero

BUILD = Build(
    leg=48,
    torso=56,
    shoulders=25,
    stance=13,
    arm=52,
    limb=17,
    neck=5,
    head=0.94,
    weapon=100,
    scale=1.05,
)
REST = Pose(main=(0.85, 0.6, 14), off=(-0.3, 0.72, 0), lean=5)
COAT = Tones("#3f62c0", "#2c4288", "#8aa6ee")
FEATHERS = Tones("#4f5580", "#373a5e", "#8a92c4")


def head():
    ruff = cel("M-30-56l-30 6l14 10l-18 14l20 2l-10 18l34-4z", FEATHERS, 3, -3, 4)
    return ruff + cel(faces.SKULL, FEATHERS, 6, -6)


def face(mood):
    """Goggles and a beak, which opens to caw."""
    lenses = "".join(
        cel(disc(x, -33, 16), COPPER, 2, -2, 3.5)
        + shape(disc(x, -33, 11.5), POISON.light, 2.5)
        + at(x * 0.25, -10, faces.eye(eye, mood, POISON.base), 0.76)
        for x, eye in ((36, 36), (6, 6))
    )
    gape = 16 if mood in ("shout", "happy", "hurt") else 0
    jaw = at(12, -10, cel("M0 0h46q-20 16-44 10z", GOLD, 0, -3, 3.5), turn=gape)
    beak = cel("M8-10q4-14 20-13q38 2 52 30q-34-16-72-17z", GOLD, 2, -4, 4) + line(
        "M32-16l6 1", INK, 2.5
    )
    return line("M-41-38l32 4", INK, 9) + lenses + jaw + beak


def hat():
    band = flat(box(-50, -82, 100, 16), BLUE.base) + shape(box(10, -84, 18, 18, 3), GOLD.base, 3)
    crown = cel("M-30-62l-10-58q40-16 82-2l-6 60z", COAT, inside=band)
    brim = cel("M-62-54q62-26 130-10q2 10-12 11q-52-8-108 9q-12 0-10-10z", COAT, 2, -4, 4.5)
    return at(0, -2, crown + at(-24, -84, flask(POISON), 0.55, -18) + brim, turn=-4)


def still():
    pipe = "M-52-70v-22q0-12-14-12"
    brew = flat(box(-80, -46, 60, 60), POISON.base) + "".join(
        flat(disc(*b), WHITE, 0.8) for b in ((-58, -30, 4), (-48, -16, 3))
    )
    tank = cel(box(-74, -66, 46, 70, 16), SNOW, 4, -2, 4.5, brew)
    hoops = cel(box(-76, -74, 50, 14, 6), COPPER, 2, -3, 4) + cel(
        box(-76, -4, 50, 13, 6), COPPER, 2, -3, 4
    )
    fumes = "".join(shape(disc(*b), POISON.base, 3) for b in ((-79, -112, 7), (-72, -126, 4)))
    return line(pipe, INK, 14) + line(pipe, COPPER.base, 7) + tank + hoops + fumes


def coat():
    front = line("M8-60v100", INK, 3) + line("M-60 17q60 18 120 0", POISON.base, 7)
    vials = "".join(
        shape(box(x, -12, 10, 22, 4), tones.base, 3) for x, tones in ((-10, VIOLET), (21, POISON))
    )
    cravat = cel("M-6-58h32l-4 22l-10-4l-10 8z", SNOW, 2, -3, 3.5)
    return body.tunic(BUILD, COAT, 28, 12, front) + body.belt(34, -18) + vials + cravat


def pictures():
    return {
        **body.dress(
            BUILD, COAT, FEATHERS, GOLD, OBSIDIAN, forearm=COAT, glove=LEATHER, cuff=COPPER
        ),
        **hero.radiance(POISON),
        "back": still(),
        "torso": coat(),
        "head": head(),
        "face": {mood: face(mood) for mood in faces.MOODS},
        "hat": hat(),
        "weapon": {"weapon": at(8, -18, flask(POISON)), "brew": at(12, -28, flask(VIOLET), 1.45)},
    }


def bake(sheet):
    rig = hero.hero_rig(sheet, BUILD, REST)
    rig.slot("face", "head", 90, behind="hat")
    rig.slot("back", "torso", 150, behind="forearm_main")
    rig.bone("shot", "root", 100, -90)
    rig.bone("skill_shot", "root", 104, -110)
    rig.skin("default", pictures())
    ready = motions.drawn_back(REST, main=(0.2, 0.9, 80), off=(0.3, 0.5, 0))
    toss = motions.lunging(REST, x=12, lean=4, main=(1, 0, 40), off=(-0.8, 0.3, 0))
    throw = hero.release(rig, "attack_1", 0.555, ready, toss)
    throw.slot("weapon", attachment=[(0, "weapon"), (0.555, None), (0.9, "weapon")])
    shakes = [
        (
            0.2 + 0.13 * i,
            REST.but(
                crouch=i % 2 * 7, main=(0.95, 0.2 + i % 2 * 0.35, 45 - i % 2 * 30), face="happy"
            ),
        )
        for i in range(6)
    ]
    hurl = toss.but(y=-22, face="shout")
    keys = (
        (1.05, REST.but(y=-16, nod=-14, main=(1, 0, 30), face="shout")),
        (1.35, ready.but(crouch=12)),
        (1.475, hurl, "InQuad"),
        (1.62, hurl),
    )
    brew = hero.skill(rig, "skill_2", 1.475, *shakes, *keys, (1.95, REST))
    brew.slot("weapon", attachment=[(0, "weapon"), (0.55, "brew"), (1.475, None), (1.85, "weapon")])
    hero.basic_moves(rig, duration=0.62, lean=6, swing=0.4)
    fumes = (
        at(-34, 30, cloud(POISON), 0.9)
        + at(38, 26, cloud(POISON), 0.8)
        + at(6, -30, cloud(POISON), 0.9)
    )
    hero.bake_hero(sheet, rig, COAT, fumes + at(0, 16, flask(VIOLET), 1.9, 14))
