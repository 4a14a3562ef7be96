"""The Ninja: a small, crouching shadow with two curved blades and streaming ribbons."""

from kit import body, faces, motions
from kit.humanoid import Build, Pose
from kit.palette import INK, SKIN, SNOW
from kit.svg import at, box, cel, disc, flat, line, shape, star
from rigs.troops import _gear as gear
from rigs.troops._troop import bake_troop, basic_moves, troop_rig

BUILD = Build(leg=46, torso=42, shoulders=19, stance=12, arm=42, limb=15, head=0.95, weapon=125)
REST = Pose(
    crouch=7,
    lean=12,
    nod=-11,
    main=(0.95, 0.15, 48),
    off=(-0.75, 0.5, 0),
    far_foot=(10, 0, 0),
    near_foot=(-12, 0, 0),
)


def hood(look):
    opening = shape("M-12-48q30-6 60 0q4 14 0 30q-30-6-58 2q-8-16-2-32z", SKIN.base, 3.5)
    knot = cel("M-12-72q-16-14-14-30q12 4 18 12q6-10 16-12q2 18-6 30z", gear.DUSK, 3, -2, 4)
    return knot + cel(faces.SKULL, gear.DUSK, inside=opening)


def headband(look):
    rank = look.rank
    band = cel("M-40-60q42-14 86-4l4 14q-48-8-93 4z", look.team, 0, -4, 4)
    grille = line("M14-12v9M24-13v10M34-13v9", rank.metal.shade, 3)
    mask = cel("M-22-18q24 2 46-5q14 4 26 2q-2 26-40 26q-26 0-32-23z", rank.metal, 3, -4, 4, grille)
    crescent = cel("M-28-30q8 20 28 20t28-20q4 36-28 36t-28-36z", rank.trim, 2, -3, 4)
    helm = look.since(2, cel("M-45-52q0-42 49-42q42 0 45 36z", rank.metal, 6, -5, 4.5))
    lames = line("M-70-36l54-2M-70-20l54-2", rank.metal.shade, 3.5)
    nape = look.since(3, cel("M-44-54h30l-4 46l-48 2q4-30 22-48z", rank.metal, 4, -3, 4.5, lames))
    badge = look.since(4, at(20, -60, crescent, 1.15 + 0.1 * rank.growth)) + look.since(
        3, gear.stud(look, 20, -58)
    )
    top = gear.topping(look, -8, -76, 0.85)
    return nape + helm + top + band + mask + gear.temple_wing(look, -30, -52) + badge


def ribbons(look):
    tail = "M0-6q-18-12-34-6q-14 4-28-4l6 11l-8 9q16 6 30 2q16-6 34 0z"
    size = 0.95 + 0.3 * look.rank.growth
    return "".join(at(0, 0, cel(tail, look.team, 0, -4, 4 / size), size, turn) for turn in (-38, 2))


def dagger(look, size):
    rank = look.rank
    edge = gear.blade(look, "M-6-12q4-36-8-66q30 22 21 66z", "M2-20q3-20-3-38")
    hilt = gear.shaft(look, -12, 16, 8) + cel(disc(0, -13, 12, 5), rank.trim, 0, -2, 3.5)
    return at(0, 0, edge + hilt, size * (0.85 + 0.45 * rank.growth))


def torso(look):
    wrap = line("M-18-44L12-14M20-44L4-26", look.team.light, 7)
    jacket = body.tunic(BUILD, look.deep, 8, 3, wrap + look.since(2, gear.breastplate(look, BUILD)))
    sash = cel("M2-6l-5 24l11-3l7 4l-3-25z", look.team, 2, 0, 3.5) + cel(
        box(-25, -14, 50, 14, 5), look.team, 0, -4, 4
    )
    return jacket + sash


def smoke():
    puffs = (
        (-36, -28, 28),
        (36, -30, 28),
        (0, -24, 30),
        (-26, -70, 30),
        (28, -76, 28),
        (0, -104, 24),
        (0, -60, 34),
    )
    return "".join(cel(disc(*puff), SNOW, 4, -6, 0) for puff in puffs)


def pictures(look):
    throwing_star = cel(star(40, 14, 4), look.rank.blade, 3, -3, 4) + flat(disc(0, 0, 5), INK)
    return {
        **gear.outfit(look, BUILD, armour=0.8),
        "back": look.since(5, at(-38, -24, throwing_star, 1.15, 20)),
        "torso": torso(look),
        "head": hood(look),
        "face": faces.faces(iris="#b278ff", brow=8, lips=False),
        "hat": headband(look),
        "plume": ribbons(look),
        "weapon": dagger(look, 1),
        "shield": at(0, 0, dagger(look, 0.8), turn=-112),
        "swoosh": body.swoosh(118),
        "smoke": at(0, 60, smoke()),
    }


def add_jumps(rig):
    """Vanishes in smoke, and springs out of it elsewhere."""
    seal = REST.but(crouch=14, main=(0.8, 0.6, 80), off=(-0.4, 0.7, 10), face="blink")
    gone = seal.but(bones={"figure": {"scaleX": 0.01, "scaleY": 0.01}})
    leap = REST.but(y=-54, crouch=0, squash=-0.1, face="shout", plume=-50, near_foot=(-6, -14, 30))
    down = rig.act(
        "jump_down",
        (0, REST),
        (0.16, seal),
        (0.3, leap.but(y=-24), "OutQuad"),
        (0.42, gone, "InQuad"),
        (0.6, gone),
    )
    down.slot("smoke", alpha=[(0.26, 0), (0.38, 1), (0.6, 0, "InCubic")])
    up = rig.act(
        "jump_up",
        (0, gone),
        (0.08, gone),
        (0.28, leap, "OutQuad"),
        (0.44, REST.but(crouch=15, squash=0.08), "InQuad"),
        (0.58, REST),
    )
    up.slot("smoke", alpha=[(0, 0), (0.06, 1), (0.36, 0, "InQuad")])
    for animation, start in ((down, 0.26), (up, 0)):
        swell = [(start, 0.4), (start + 0.3, 1.2, "OutCubic")]
        animation.bone("smoke", scaleX=swell, scaleY=swell)


def make_rig(sheet):
    rig = troop_rig(sheet, BUILD, REST)
    rig.bone("plume", "head", -40, -52)
    rig.slot("shield", "hand_off", 100, behind="hand_off")
    rig.bone("smoke", "ground", y=-60)
    rig.slot("smoke", reach=76, alpha=0)
    basic_moves(rig, base=REST.but(crouch=2), duration=0.4, lean=14, swing=0.12)
    motions.swing(rig, "attack_1", 0.5)
    coil = motions.drawn_back(REST, crouch=14, main=(0.3, 0.8, 130))
    rise = REST.but(
        x=26,
        y=-28,
        crouch=0,
        lean=-6,
        nod=0,
        main=(0.95, -0.3, 20),
        near_foot=(-14, -6, 40),
        plume=-40,
    )
    motions.strike(rig, "attack_2", coil, rise, 0.55).flash("swoosh", 0.275, 0.14)
    add_jumps(rig)
    return rig


def bake(sheet):
    bake_troop(sheet, make_rig, pictures)
