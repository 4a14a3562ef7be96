"""The Archer: a hooded ranger with a long braid."""

from kit import faces
from kit.humanoid import Build, Pose
from kit.ladder import LEATHER
from kit.palette import INK, WHITE, WOOD, Tones
from kit.svg import at, box, cel, disc, line, shape
from rigs.troops import _gear as gear
from rigs.troops._troop import bake_troop, basic_moves, overlay, troop_rig

BUILD = Build(leg=46, torso=46, shoulders=19, stance=11, arm=50, limb=15, head=0.96, weapon=100)
REST = Pose(main=(1, 0.35, 16))
HAIR = Tones("#ffd666", "#e09a35", "#fff2b8")


def hood(look):
    rank = look.rank
    path = "M-10 4q-40 4-40-34q0-16 2-26q-16-4-28-22q22 4 40-4q66-22 92 34q-34-22-68-4q-12 26 2 56z"
    edge = "M56-48q-34-22-68-4q-12 26 2 56"
    fringe = cel("M-16-56q30-16 64 0q-8 8-22 3q-14 2-22-2q-4 16-18 24z", HAIR, 2, -3, 3.5)
    border = line(edge, INK, 17) + line(
        edge, (rank.metal if rank.level == 1 else look.team).base, 9
    )
    cloth = cel(path, look.team, inside=line("M-4-80q18-3 32 5", look.team.light, 5))
    gleam = line("M0-83q16-2 28 5", rank.metal.light, 5)
    cap = look.since(
        2, cel("M-46-42q-6-52 48-52q42 0 54 46q-50-20-102 6z", rank.metal, inside=gleam)
    )
    crest = look.since(4, cel("M36-76l4-28l-18 8l-8-14l-14 12l-16-8l-6 26z", rank.trim, 3, -3, 4))
    feathers = "".join(
        look.since(level, gear.feather(tones, -32, -48, 0.9 + 0.3 * rank.growth, turn))
        for level, tones, turn in (
            (9, rank.trim, -118),
            (7, rank.trim, -4),
            (5, rank.metal, -88),
            (5, rank.trim, -58),
            (2, look.team, -28),
        )
    )
    winter = (
        gear.fur(-26, -6, 26, 7) + gear.bell(-76, -76, 9) + gear.holly(-18, -52)
        if look.festive
        else gear.stud(look, -18, -50)
    )
    return (
        fringe
        + crest
        + cloth
        + cap
        + feathers
        + border
        + gear.ear_guard(look, -32, -34)
        + winter
        + gear.topping(look._replace(festive=False), 14, -84, 0.85)
    )


def braid():
    knots = ((-25, 32, 7), (-19, 22, 8), (-11, 11, 9), (-2, 2, 10))
    tuft = cel("M-24 36q4 14-14 18q-4-14 8-20z", HAIR, 2, -2, 3.5)
    return tuft + "".join(cel(disc(*knot), HAIR, 2, -3, 3.5) for knot in knots)


def quiver(look):
    fletching = "".join(
        at(
            x,
            -26,
            line("M0 0v-14", INK, 4) + shape("M0-8l-6-8v-12l6 5l6-5v12z", WHITE, 3),
            turn=x * 2,
        )
        for x in (-5, 5)
    )
    case = cel(box(-11, -28, 22, 54, 8), LEATHER, 4, 0, 4) + cel(
        box(-13, -30, 26, 10, 4), look.rank.metal, 2, -2, 3.5
    )
    return at(-28, -22, fletching + case, turn=-42)


def bow(look):
    """The bow at rest, and drawn with an arrow on the string."""
    rank = look.rank
    half, belly = round(48 + 18 * rank.growth), round(22 + 14 * rank.growth)
    stave = f"M-20 {-half}Q{belly + 10} 0-20 {half}Q8 0-20 {-half}z"
    tones = WOOD if rank.level == 1 else rank.blade
    curl = look.since(4, cel("M3 8q-12-8 2-24q0 10 9 12q-2 10-11 12z", rank.trim, 2, -1, 3.5))
    barb = look.since(7, cel("M-6 6q10-20 26-22q-4 16-18 32z", rank.trim, 2, -2, 3.5))
    upper = at(-20, -half, curl) + at(-2, -half * 0.55, barb)
    ends = upper + f'<g transform="scale(1 -1)">{upper}</g>'
    stripes = line("".join(f"M-30 {y}l60-16" for y in range(-56, 80, 16)), look.team.base, 5)
    wood = ends + cel(stave, tones, 4, 0, 4.5, stripes if look.festive else "")
    wood = gear.shine(look, stave) + wood + look.since(5, gear.stud(look, 15, 0))
    arrow = (
        line("M-56 0h84", INK, 7)
        + line("M-56 0h84", WOOD.light, 3)
        + shape("M26-7l18 7l-18 7z", WHITE, 3)
    )

    def string(x):
        path = f"M-20 {-half}L{x} 0L-20 {half}"
        return line(path, INK, 4.5) + line(path, WHITE, 2)

    return {"weapon": string(-20) + wood, "drawn": string(-56) + wood + arrow}


def pictures(look):
    return {
        **gear.outfit(
            look,
            BUILD,
            armour=0.85,
        ),
        "torso": gear.uniform(look, BUILD, flare=9),
        "back": quiver(look),
        "head": faces.head(),
        "face": faces.faces(iris="#3fc47a", brow=2, lashes=True),
        "hat": hood(look),
        "plume": braid(),
        "weapon": bow(look),
        "charge": gear.charge(),
    }


def loose(rig, name, tilt, duration):
    """Draws and looses an arrow, `tilt` degrees above level."""
    nock = REST.but(main=(0.85, 0.3, -tilt / 2), off=(1, 0.25, 0), lean=4)
    aim = REST.but(
        main=(0.97, 0.14 - tilt / 100, -tilt), off=(0.55, 0.14 + tilt / 300, 0), crouch=4
    )
    aim = aim.but(lean=-4 - tilt / 2, nod=3, far_foot=(9, 0, 0), near_foot=(-9, 0, 0))
    free = aim.but(off=(-0.6, 0.1, 0), x=-5, plume=24, cape=16, face="shout")
    moment = round(duration * 0.6, 3)
    keys = (
        (duration * 0.18, nock),
        (duration * 0.45, aim),
        (moment, aim),
        (moment + 0.08, free, "OutCubic"),
    )
    shot = rig.act(name, (0, REST), *keys, (duration, REST)).event(moment)
    shot.slot("weapon", attachment=[(0, "weapon"), (duration * 0.3, "drawn"), (moment, "weapon")])


def make_rig(sheet):
    rig = troop_rig(sheet, BUILD, REST)
    rig.bone("plume", "head", -42, -22)
    rig.bone("shot", "ground", 72, -76)
    rig.bone("volley", "ground", 52, -122)
    for slot in ("weapon", "hand_main"):
        rig.slot(slot, "hand_main", 100 if slot == "weapon" else 20, behind="head")
    overlay(rig, "weapon", "hand_main", 0, behind="forearm_main")
    basic_moves(rig, duration=0.5)
    loose(rig, "attack_1", 4, 0.85)
    loose(rig, "skill_1", 32, 1.2)
    return rig


def bake(sheet):
    bake_troop(sheet, make_rig, pictures)
