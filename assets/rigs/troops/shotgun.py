"""The Shotgun: a swaggering gunner in a cocked hat, with a bell-mouthed blunderbuss."""

from kit import faces, motions
from kit.humanoid import Build, Pose
from kit.ladder import EMBER, IRON
from kit.palette import INK, WHITE, WOOD, Tones
from kit.svg import at, box, cel, disc, flat, line, shape, star
from rigs.troops import _gear as gear
from rigs.troops._troop import bake_troop, basic_moves, troop_rig

BUILD = Build(leg=46, torso=52, shoulders=24, arm=42, head=0.95, weapon=115)
REST = Pose(main=(0.45, 0.62, 76), grip=40, lean=-2, far_foot=(5, 0, 0), near_foot=(-5, 0, 0))
HAIR = Tones("#4a3550", "#33243d", "#7a6288")


def bandana(look):
    """What he wears until he has earned his hat."""
    knot = cel("M-40-56q-20-18-32-4q8 10 20 8q-14 8-10 22q18-2 22-26z", look.team, 2, -3, 4)
    band = line("M-50-50q50-14 104-4", look.rank.metal.base, 16)
    return knot + cel("M-45-46q-4-54 49-54q44 0 45 50q-48-10-94 4z", look.team, inside=band)


def powder_keg(look):
    """On his back from level 5."""
    hoops = line("M-30-16h60M-30 16h60", look.rank.trim.base, 7)
    keg = cel("M-17-32h34q14 32 0 64h-34q-14-32 0-64z", look.rank.metal, inside=hoops)
    return look.since(5, at(-46, -40, keg, turn=-16))


def cocked_hat(look):
    rank = look.rank
    edge = "M-66-56q14-8 20-30q26 6 50-18q26 22 48 16q4 22 20 30"
    felt = cel(
        f"{edge}q-34 10-68 2q-38 8-70 0z", rank.metal, 4, -7, inside=line(edge, look.team.base, 13)
    )
    cockade = look.since(3, at(6, -74, cel(star(18, 12, 9), look.team, 2, -3, 3.5)))
    quills = look.since(
        4, "".join(gear.feather(rank.trim, 30, -70, 0.95, turn) for turn in (56, 24))
    )
    badge = gear.holly(6, -74) if look.festive else gear.stud(look, 6, -74, 8)
    lining = gear.fur(2, -55, 110, 6) if look.festive else ""
    if rank.level == 1:
        return bandana(look) + lining + badge
    crown = gear.topping(look._replace(festive=False), 2, -102, 0.85)
    return quills + crown + felt + lining + cockade + badge + gear.temple_wing(look, -42, -62)


def eye_patch():
    return line("M-30-40L50-48", INK, 3.5) + shape("M24-42h21q2 22-10 22t-11-22z", HAIR.base, 3)


def blunderbuss(look):
    rank = look.rank
    length, mouth = round(58 + 26 * rank.growth), round(15 + 11 * rank.growth)
    path = f"M-15 22V{26 - length}Q-15 {8 - length} {-7 - mouth} {-length}H{mouth - 7}Q1 {8 - length} 1 {26 - length}V22z"
    tones = IRON if rank.level == 1 else rank.blade
    twist = line("".join(f"M-40 {y}l60-14" for y in range(-70, 30, 18)), look.team.base, 6)
    barrel = cel(
        path, tones, -5, 0, 4.5, twist if look.festive else line("M-11 14v-50", tones.light, 3)
    )
    lip = cel(disc(-7, -length, mouth + 2, 7), rank.trim, 0, -2, 4) + flat(
        disc(-7, -length - 1, mouth - 5, 3), INK
    )
    stock = cel("M-4-18h11l1 48q4 14 16 30l-22 10q-6-24-14-42z", WOOD, -4, 0, 4.5)
    hoops = "".join(
        look.since(level, cel(box(-18, y, 22, 8, 3), rank.trim, -2, 0, 3))
        for level, y in ((2, -20), (4, 12), (6, -36))
    )
    sight = look.since(7, cel(box(-30, -22, 12, 36, 5), rank.trim, -3, 0, 3.5))
    return (
        gear.shine(look, path)
        + stock
        + sight
        + barrel
        + hoops
        + lip
        + look.since(5, gear.stud(look, -6, 26))
    )


def muzzle_flash():
    path = "M-8 0l-26-26l16 4l-10-36l18 18l10-44l10 44l18-18l-10 36l16-4l-26 26z"
    return shape(path, EMBER.base, 3) + at(0, -2, flat(path, WHITE), 0.55)


def pictures(look):
    queue = cel("M4-6q-26-4-26 30q12-2 16-8q10-2 12-10z", HAIR, 2, -3, 4)
    return {
        **gear.outfit(look, BUILD, gear.TAN),
        "torso": gear.uniform(look, BUILD, 22, 11),
        "head": at(-40, -28, queue)
        + faces.head(gear.TAN, flat("M-50-80h100v30l-62 4l-6 30l-32 6z", HAIR.base)),
        "face": faces.faces(eye_patch(), iris="#ffb42e", smile=8),
        "back": powder_keg(look),
        "hat": cocked_hat(look),
        "plume": gear.plume(look),
        "weapon": blunderbuss(look),
        "swoosh": muzzle_flash(),
    }


def make_rig(sheet):
    rig = troop_rig(sheet, BUILD, REST)
    rig.bone("plume", "head", -24, -88)
    rig.bone("shot", "hand_main", -7, -72)
    rig.slot("swoosh", "shot", 90, behind="head", alpha=0)
    rig.slot("weapon", "hand_main", BUILD.weapon, behind="head")
    rig.slot("hand_main", reach=20, behind="head")
    basic_moves(rig)
    aim = REST.but(main=(0.55, 0.32, 90), crouch=5, lean=3, nod=4, far_foot=(10, 0, 0))
    motions.shoot(rig, "attack_1", aim, 0.85, 11).flash("swoosh", 0.425, 0.14)
    shove = motions.lunging(REST, main=(0.7, 0.2, 92), x=24)
    motions.strike(rig, "attack_2", motions.drawn_back(REST, main=(0.2, 0.7, 80)), shove, 0.6)
    blast = motions.shoot(rig, "skill", aim.but(crouch=13, squash=0.04), 1.25, 24).flash(
        "swoosh", 0.625, 0.26
    )
    flare = [(0.55, 1), (0.66, 1.8, "OutCubic"), (1.25, 1)]
    blast.bone("shot", scaleX=flare, scaleY=flare)
    return rig


def bake(sheet):
    bake_troop(sheet, make_rig, pictures)
