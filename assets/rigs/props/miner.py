"""The miner: a stout, bearded fellow with a lamp on his helmet and a sack on his back."""

from kit import body, faces, motions, props
from kit.humanoid import Build, Humanoid, Pose
from kit.palette import BLUE, BRONZE, GOLD, RED, SNOW, STEEL, WOOD
from kit.svg import at, box, cel, disc, glow, line, shape

BUILD = Build(leg=32, torso=42, shoulders=25, stance=14, arm=38, weapon=100)
REST = Pose(lean=5, nod=-4, main=(0.85, 0.35, 20))


def helmet():
    dome = cel("M-44-50q0-46 46-46t46 46z", GOLD, 7, -5)
    brim = cel(box(-52, -56, 112, 13, 6), GOLD, 0, -4)
    lamp = glow(44, -74, 34, GOLD.light) + cel(disc(38, -74, 13), SNOW, 2, -2, 4)
    return dome + brim + lamp


def beard():
    whiskers = "M-24-26q12 14 28 12q18-6 36 0l8-8q8 44-28 52q-44-4-44-56z"
    return cel(whiskers, SNOW, 4, -5, 4) + shape(disc(23, -20, 8, 7), "#ff9c85", 3)


def pickaxe():
    head = cel("M-40-50q40-40 80 0q-40-16-80 0z", STEEL, 2, -4, 4.5)
    return shape(box(-4, -62, 8, 80, 3), WOOD.base, 4) + head


def sack():
    cloth = cel("M-16-34h32q26 62-16 62t-16-62z", BRONZE, 6, -5)
    return at(-42, -28, at(0, -38, props.coin(), 0.36) + cloth, turn=-12)


def bake(sheet):
    rig = Humanoid(sheet, BUILD, REST, density=1)
    braces = line("M-12-44v50M14-44v50", BLUE.base, 8) + shape(box(-40, -14, 80, 40), BLUE.base, 3)
    pictures = {
        **body.dress(BUILD, RED, trousers=BLUE),
        "torso": body.tunic(BUILD, RED, inside=braces),
        "back": sack(),
        "head": faces.head(),
        "face": faces.faces(beard(), brow=-1),
        "hat": helmet(),
        "weapon": pickaxe(),
    }
    rig.skin("default", pictures)
    motions.run(rig, "go_back", duration=0.8, lean=4, bounce=4)
    motions.cheer(rig, "idle_2", duration=1)
    rig.save()
