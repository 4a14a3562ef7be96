"""The hero of the tower: a young prince in blue, with a skin for each sword."""

from art.tower._swords import SWORDS, sword
from kit import body, faces, motions
from kit.humanoid import Build, Humanoid, Pose
from kit.palette import BLUE, GEM, GOLD, SKIN, STEEL, Tones
from kit.svg import cel, line
from rigs.tower._figure import CONTACT, blows, brandish, cut, flinch, livery, reeling, soldier, stab

BUILD = Build(scale=1.25)
REST = Pose(main=(0.8, 0.42, 18))
HAIR = Tones("#ffd666", "#e09a35", "#fff2b8")
CUT, STAB = cut(REST), stab(REST)
RISE = (
    REST.but(crouch=12, lean=16, main=(0.5, 0.8, 150)),
    motions.lunging(REST, y=-18, lean=-8, crouch=0, main=(0.95, -0.4, 30)),
)
LEAP = (CUT[0].but(y=-38, x=8, near_foot=(-8, -14, 30)), CUT[1].but(x=34, crouch=13, squash=0.07))
KICK = (
    REST.but(crouch=8, lean=8, x=-6),
    REST.but(x=34, y=-16, spin=-22, far_foot=(34, -30, -70), main=(0.6, -0.5, -6), cape=30),
)
DIVE = (STAB[0].but(y=-40, lean=4, main=(0.3, 0, 105)), STAB[1].but(x=40, main=(1, 0.1, 104)))
# Enemies reel a second time after these intervals, so the second stroke lands then.
AGAIN, SOON_AGAIN = CONTACT + 0.3, CONTACT + 0.25
COMBOS = {
    4: ((CONTACT, LEAP),),
    5: ((CONTACT, CUT), (AGAIN, RISE)),
    6: ((CONTACT, STAB), (SOON_AGAIN, STAB)),
    7: ((CONTACT, KICK), (AGAIN, CUT)),
    8: ((CONTACT, RISE), (AGAIN, LEAP)),
    9: ((CONTACT, RISE),),
    10: ((CONTACT, STAB), (AGAIN, DIVE)),
}


def hair():
    locks = (
        "M-40-14q-16-16-10-34l-12-10l16-6l-6-20l22 6q6-18 24-22l2 12q18-14 40-8l-8 10"
        "q24 4 30 28l-12-2l2 14q-14-2-22-10q-8 10-22 10l2-8q-10 10-26 12q-2 14-8 18q-8-4-12 10z"
    )
    circlet = cel(
        "M-47-54q48-20 98-10l1 9q-50-9-98 11z", GOLD._replace(base=STEEL.light), 0, -3, 3.5
    )
    shine = line("M0-78q16-4 28 4", HAIR.light, 5)
    return cel(locks, HAIR, 4, -5, 4.5, shine) + circlet + body.jewel(22, -62, GEM, 7)


def add_attacks(rig):
    blows(rig, "attack_1", (CONTACT - 0.01, CUT))
    blows(rig, "attack_2", (CONTACT, STAB))
    for number, strokes in COMBOS.items():
        blows(rig, f"attack_{number}", *strokes, event="attack")
    coiled = STAB[0].but(crouch=13, lean=14, squash=0.06)
    dash = STAB[1].but(x=10, lean=26, cape=60, face="shout")
    rig.act("attack_3_1", (0, REST), (0.26, coiled, "OutQuad"), (0.34, dash), (0.5, dash))
    rig.act("attack_3_3", (0, dash), (0.15, RISE[1], "OutQuad"), (0.45, REST))


def add_falls(rig):
    """Knocked over, lying, and getting up again."""
    down = reeling(REST).but(x=46, y=-26, spin=-84, lean=0, nod=10, main=(0.5, 0.8, 160), cape=-25)
    down = down.but(off=(-0.2, 0.9, 0))
    rig.act("nga_1", (0, REST), (0.15, reeling(REST).but(y=-24, spin=-24)), (0.4, down, "InQuad"))
    rig.act("nga_2", (0, down), (0.5, down.but(nod=18, far_foot=(22, -14, -30))), (1, down))
    sitting = down.but(x=10, y=-4, spin=-30, crouch=20, lean=26, main=(0.7, 0.6, 90), face="blink")
    kneeling = REST.but(crouch=16, lean=18, nod=12, face="blink")
    keys = ((0.4, sitting), (0.6, sitting.but(nod=-10)), (0.9, kneeling), (1.2, REST, "OutBack"))
    rig.act("nga_3", (0, down), *keys)


def bake(sheet):
    rig = Humanoid(sheet, BUILD, REST, density=2)
    look = livery(6, BLUE)
    look = look._replace(rank=look.rank._replace(metal=STEEL, trim=GOLD, jewel=GEM))
    head = {"head": faces.head(), "face": faces.faces(), "hat": hair()}
    rig.skin("default", {**soldier(BUILD, look, SKIN), **head, "weapon": sword(0)})
    for number in SWORDS:
        rig.skin(f"sword_{number}" if number else "0", {"weapon": sword(number)})
    motions.idle(rig)
    motions.run(rig, "run1")
    motions.cheer(rig, "win")
    motions.cheer(rig, "win2", 0.5)
    motions.dead(rig, "die")
    flinch(rig, "hit")
    brandish(rig, "fight")
    add_attacks(rig)
    add_falls(rig)
    rig.save()
    sheet.fitted("portrait", rig.picture(), 240)
