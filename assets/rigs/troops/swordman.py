"""The SwordMan: an eager young knight with sword and buckler."""

from kit import body, faces, motions
from kit.humanoid import Build, Pose
from kit.palette import WOOD
from kit.svg import at, cel, disc, flat, line
from rigs.troops import _gear as gear
from rigs.troops._troop import bake_troop, basic_moves, overlay, troop_rig

BUILD = Build()
REST = Pose(main=(0.85, 0.4, 22), off=(-0.15, 0.7, 0))


def helmet(look):
    rank = look.rank
    gleam = line("M12-78q16 2 25 12", rank.metal.light, 5)
    dome = "M-47-16q-12-70 50-72q48 2 51 36h-66q-2 22-6 40q-18 8-29-4z"
    band = cel("M-48-56q50-14 102-6q4 6 0 12q-52-6-102 6q-4-6 0-12z", rank.trim, 0, -4, 4)
    slits = line("M18-76l2 11M30-75l2 11M42-73l1 9", rank.metal.shade, 3.5)
    visor = cel("M-26-52q10-30 44-31q30 0 46 22q-4 8-12 9q-36-8-78 0z", rank.trim, 2, -4, 4, slits)
    fringe = cel("M-14-54h58q-2 9-12 10l-3-5l-9 6l-4-6q-14 12-30 6z", gear.GINGER, 2, -2, 3.5)
    brow = visor if rank.level >= 4 else band
    hat = at(0, -3, fringe) + cel(dome, rank.metal, inside=gleam) + at(0, -3, brow)
    return (
        hat
        + gear.temple_wing(look, -32, -50)
        + gear.stud(look, -27, -52)
        + gear.topping(look, 0, -86)
    )


def sword(look):
    rank = look.rank
    tip, half = -round(74 + 44 * rank.growth), round(8 + 5 * rank.growth)
    path = f"M{2 - half}-14L{-half} {tip + 20}L0 {tip}L{half} {tip + 20}L{half - 2}-14z"
    plain = "M-18-22h36q4 5 0 10h-36q-4-5 0-10z"
    swept = "M-26-32q8 10 26 8q18 2 26-8q4 20-26 21q-30-1-26-21z"
    guard = cel(swept if rank.level >= 6 else plain, rank.trim, 0, -3, 4)
    hilt = gear.shaft(look, -14, 16) + cel(disc(0, 17, 6), rank.trim, 1, -1, 3.5) + guard
    mark = gear.holly(0, -18) if look.festive else look.since(5, gear.stud(look, 0, -19, 5))
    return gear.blade(look, path, f"M2-24V{tip + 18}") + hilt + mark


def buckler(look):
    radius = round(19 + 7 * look.rank.growth)
    rim = gear.HOLLY if look.festive else look.rank.metal if look.rank.level > 1 else WOOD
    field = cel(
        disc(0, 0, radius - 7), look.team, 2, -3, 3, flat("M0 0h30v30H0zh-30v-30H0z", "#fff", 0.45)
    )
    return cel(disc(0, 0, radius), rim, 3, -3, 4.5) + field + gear.stud(look, 0, 0)


def pictures(look):
    return {
        **gear.outfit(look, BUILD),
        "torso": gear.uniform(look, BUILD),
        "head": faces.head(),
        "face": faces.faces(),
        "hat": helmet(look),
        "plume": gear.plume(look),
        "weapon": sword(look),
        "shield": buckler(look),
        "swoosh": body.swoosh(135),
        "charge": gear.charge(),
    }


def make_rig(sheet):
    rig = troop_rig(sheet, BUILD, REST)
    overlay(rig, "weapon", "hand_main", -58, behind="weapon")
    basic_moves(rig)
    motions.swing(rig, "attack_1")
    motions.thrust(rig, "attack_2")
    kneel = REST.but(crouch=12, lean=10, nod=10, main=(0.9, 0.3, 60), face="blink")
    salute = REST.but(y=-24, squash=-0.06, nod=-10, main=(0.85, -0.55, 8), cape=35, face="shout")
    charge = motions.lunging(REST, x=6, main=(1, 0, 76), face="shout")
    rig.act(
        "skill_1",
        (0, REST),
        (0.2, kneel),
        (0.45, salute, "OutBack"),
        (0.75, salute),
        (0.9, charge),
        (1.15, REST),
    )
    return rig


def bake(sheet):
    bake_troop(sheet, make_rig, pictures)
