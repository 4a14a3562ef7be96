"""The Orc: a hulking, tusked brute with a studded club."""

from kit import body, faces, motions
from kit.humanoid import Build, Pose
from kit.ladder import LEATHER
from kit.palette import GOLD, INK, WOOD, Tones
from kit.svg import at, cel, disc, flat, line, shape, star
from rigs.troops import _gear as gear
from rigs.troops._troop import bake_troop, basic_moves, troop_rig

BUILD = Build(
    leg=48, torso=88, shoulders=46, stance=24, arm=66, limb=29, neck=16, head=0.98, weapon=160
)
REST = Pose(lean=5, nod=-5, crouch=3, main=(0.62, 0.62, 22), off=(-0.15, 0.9, 0))
HIDE = Tones("#8fce52", "#5a9c3c", "#c6ee8e")


def head(look):
    ear = cel(
        "M0-10q-18-2-32-16q-2 32 30 36z", HIDE, 2, -3, 4.5, line("M-4 0q-12-2-20-14", HIDE.shade, 4)
    )
    skull = cel("M-36-34q0-38 40-38t42 38q14 12 10 28q-6 22-50 22q-46 0-42-50z", HIDE, 7, -6)
    ring = look.since(2, line(disc(-46, -20, 6), INK, 7) + line(disc(-46, -20, 6), GOLD.base, 3))
    return at(42, -38, ear, 0.8, flip=True) + skull + at(-32, -32, ear) + ring


def snout():
    tusk = cel("M-6 0q-4-14 3-24q2 12 9 22z", gear.IVORY, 2, 0, 3.5)
    nose = line("M18-20l2 2M27-20l-2 2", INK, 3.5)
    return (
        nose
        + line("M-2-2q24 7 50-2", INK, 4)
        + at(0, -1, tusk, 0.85)
        + at(47, -2, tusk, 0.85, flip=True)
    )


def skullcap(look):
    rank = look.rank
    if rank.level == 1:
        return gear.topping(look, 2, -70) if look.festive else ""
    cap = cel("M-38-48q2-32 42-32q36 0 42 26q-44-8-84 6z", rank.metal, 5, -4, 4.5)
    spike = look.since(7, cel("M-8 2q-10-16-2-34q4 18 16 26z", rank.trim, 3, -1, 4))
    spikes = at(-26, -66, spike, turn=-24), at(38, -66, spike, turn=-20, flip=True)
    return (
        spikes[1]
        + cap
        + gear.stud(look, 20, -64)
        + spikes[0]
        + gear.topping(look, 0, -86 if look.festive else -76)
    )


def mohawk(look):
    crest = cel(
        "M-26 22l-16-22l16 2l-6-22l18 12l4-24l12 20l12-16l2 22l12-6l-8 30z", look.team, 3, -4, 4.5
    )
    return "" if look.festive else at(4, 4, crest, 0.75 + 0.45 * look.rank.growth)


def torso(look):
    rank = look.rank
    path = "M-30-98q50-14 78 8q14 22 2 52q2 26-10 40h-78q-10-20-10-44q-14-40 18-56z"
    belly = flat(disc(12, -26, 30, 24), HIDE.light, 0.7) + line(
        "M-14-54q14 8 26 0q14 8 28-2", HIDE.shade, 3.5
    )
    sash = line("M-46-86L46-8", INK, 27) + line("M-46-86L46-8", look.team.base, 20)
    chest = cel(
        path, HIDE, 9, -5, inside=belly + sash + look.since(6, gear.breastplate(look, BUILD))
    )
    kilt = cel("M-42-8h86l5 28l-16-5l-10 12l-14-9l-14 9l-12-11l-28 5z", look.team, 5, -4, 4.5)
    lining = gear.fur(0, -6, 78) if look.festive else body.belt(43, -14)
    return (
        chest + kilt + lining + cel(disc(8, -6, 13), rank.metal, 2, -3, 4) + gear.stud(look, 8, -6)
    )


def club(look):
    rank, size = look.rank, 0.88 + 0.3 * look.rank.growth
    if look.festive:
        baubles = "".join(
            shape(disc(x, y, 6), rank.blade.base, 3)
            for x, y in ((-12, -44), (14, -50), (-4, -68), (5, -88))
        )
        fir = cel(
            "M-32-32l16-28h-9l15-26h-7l17-30l17 30h-7l15 26h-9l16 28q-32 10-64 0z", gear.HOLLY
        )
        top = look.since(5, at(0, -116, cel(star(13, 6), GOLD, 1, -2, 3)))
        return at(0, 0, gear.shaft(look, -40, 26, 14) + fir + baubles + top, size)
    path = "M-7 24l-2-50q-14-32-13-62q2-24 22-24t22 24q1 30-13 62l-2 50z"
    hoops = look.since(
        2,
        "".join(
            cel(f"M-30 {y}h60v13h-60z", rank.metal if rank.level < 6 else rank.trim, 0, -3, 3)
            for y in (-96, -66)
        ),
    )
    spike = cel("M0-8l17 8l-17 8z", rank.trim if rank.level > 5 else rank.blade, 0, -3, 3.5)
    rows = ((3, 19, -90), (4, 15, -60), (7, 9, -36))
    spikes = "".join(
        look.since(level, at(x, y, spike) + at(-x, y, spike, flip=True)) for level, x, y in rows
    )
    wood = cel(
        path,
        rank.blade if rank.level >= 6 else WOOD,
        8,
        0,
        inside=line("M4-100v20M-4-50v16", WOOD.shade, 3) + hoops,
    )
    return at(
        0,
        0,
        gear.shine(look, path) + spikes + wood + look.since(5, gear.stud(look, 0, -75, 7)),
        size,
    )


def pictures(look):
    bracer = look.rank.metal if look.rank.level >= 2 else HIDE
    return {
        **gear.outfit(
            look,
            BUILD,
            HIDE,
            1.65,
            True,
            sleeve=HIDE,
            trousers=look.deep,
            forearm=bracer,
            boots=LEATHER,
        ),
        "torso": torso(look),
        "head": head(look),
        "face": faces.faces(snout(), iris="#ffb42e", brow=7, lips=False),
        "hat": skullcap(look),
        "plume": mohawk(look),
        "weapon": club(look),
        "swoosh": body.swoosh(180),
    }


def make_rig(sheet):
    rig = troop_rig(sheet, BUILD, REST)
    rig.bone("head", "torso", BUILD.neck, 10 - BUILD.torso)
    basic_moves(rig, duration=0.68, swing=0.35)
    motions.run(rig, "walk", duration=0.9, lean=3, bounce=5, swing=0.3)
    rig.alias("dead2", "dead")
    motions.swing(rig, "attack_1", 0.95)
    leap = motions.drawn_back(
        REST, y=-58, main=(0.5, -0.85, -30), off=(-0.7, -0.6, 0), near_foot=(-8, -14, 30)
    )
    slam = motions.lunging(
        REST, lean=30, nod=-20, crouch=14, squash=0.06, main=(0.9, 0.2, 112), off=(-0.8, 0.2, 0)
    )
    motions.strike(rig, "skill_1", leap, slam, 1.3).flash("swoosh", 0.65)
    return rig


def bake(sheet):
    bake_troop(sheet, make_rig, pictures)
