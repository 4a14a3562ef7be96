"""The sorceress-queen. In the rig "torn" a hard blow dents her armour and tatters her cloak."""

from kit import body, faces, motions
from kit.humanoid import Build, Pose
from kit.ladder import AMETHYST, CRYSTAL, OBSIDIAN, RUBY
from kit.palette import GOLD, INK, RED, SKIN, SNOW, STEEL, VIOLET
from kit.svg import at, box, cel, disc, glow, line
from rigs.tower._figure import blows, cut, facing_left, flinch, livery
from rigs.troops import _gear as gear

BUILD = Build(leg=58, torso=54, shoulders=22, arm=50, limb=16, head=0.88, weapon=160, scale=3.2)
REST = Pose(main=(0.85, 0.35, 8), off=(-0.35, 0.7, 0))
BLOW = 0.6
# Gown, armour, hair, magic.
SKINS = {"1": (VIOLET, STEEL, SNOW, CRYSTAL), "2": (RED, GOLD, OBSIDIAN, AMETHYST)}
WORN_SLOTS = ("cape", "torso", "hat")


def tattered_cloak(cloth):
    path = "M-12 0q-46 30-60 84l14-12l2 24l14-26l8 28l12-24l12 20l8-26l12 14l6-82z"
    return cel(path, cloth, -7, -3, inside=line("M-38 44l6 8l-8 8", INK, 3))


def headdress(hair, tilt):
    fringe = cel(
        "M-46-14q-12-70 50-70q52 0 48 46q-20-4-30-22q-14 20-44 22q-2 18-24 24z", hair, 4, -5, 4.5
    )
    return fringe + at(4 - tilt, -72, body.crown(GOLD, RUBY), 1.35, -tilt)


def staff(magic):
    crescent = cel("M-14-132a26 26 0 1 0 28 0a19 19 0 1 1-28 0z", GOLD, 2, -2, 4)
    orb = glow(0, -116, 42, magic.base) + cel(disc(0, -117, 12), magic, 3, -3, 4)
    return cel(box(-4, -88, 8, 150, 4), OBSIDIAN, 3, 0, 4) + orb + crescent


def pictures(gown, metal, hair, magic):
    look = livery(6, gown)
    look = look._replace(rank=look.rank._replace(metal=metal, trim=GOLD, jewel=magic))
    torso = gear.uniform(look, BUILD, 44, 20)
    dents = line("M-14-46l8 7l-5 7M20-48l-5 8l7 5M-22 14l9 8l-6 9M20 20l7 9", INK, 2.5)
    tresses = cel(
        "M-34-60q-34 24-22 62q-10 26 6 40q14-8 20-16l70-8q20-6 14-30l-6-44z", hair, 5, -4, 4.5
    )
    return {
        **gear.outfit(look, BUILD, SKIN, 1.1, glove=metal),
        "back": at(0, -BUILD.torso, tresses, BUILD.head),
        "cape": {"cape": body.cape(OBSIDIAN, 102, GOLD), "worn": tattered_cloak(OBSIDIAN)},
        "torso": {"torso": torso, "worn": torso + dents},
        "head": faces.head(),
        "face": faces.faces(iris=magic.shade, brow=5, lashes=True),
        "hat": {"hat": headdress(hair, 0), "worn": headdress(hair, 16)},
        "weapon": staff(magic),
        "swoosh": body.swoosh(170, magic.base),
    }


def add_moves(rig, suffix=""):
    """Returns the animations that it adds."""
    return (
        motions.idle(rig, f"idle{suffix}", duration=2),
        blows(rig, f"attack{suffix}", (BLOW, cut(REST))),
        flinch(rig, f"hit{suffix}", 0.6),
    )


def bake(sheet):
    rig = facing_left(sheet, BUILD, REST, 1)
    for name, colours in SKINS.items():
        rig.skin(name, pictures(*colours))
    rig.skins["default"] = rig.skins["1"]
    add_moves(rig)
    motions.cast(rig, "summon", 1.4, event=None)
    rig.save()
    for animation in add_moves(rig, "_rachdo"):
        for slot in WORN_SLOTS:
            animation.slot(slot, attachment=[(0, "worn")])
    rig.save("torn")
    for name in SKINS:
        sheet.fitted(f"portrait-{name}", at(0, 0, rig.picture(name), 0.4), 360)
