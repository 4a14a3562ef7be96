"""The captive in a cage: a page boy, or Poppy with her flower."""

from art.scenery._buildings import flame
from kit import body, faces, motions
from kit.humanoid import Build, Pose
from kit.ladder import LEATHER
from kit.palette import BLUE, GOLD, GREEN, INK, RED, SKIN, SNOW
from kit.surfaces import glyph
from kit.svg import at, box, cel, disc, line, shape
from rigs.tower._figure import facing_left
from rigs.troops._gear import GINGER, TAN

BUILD = Build(leg=36, torso=42, shoulders=18, stance=10, arm=36, limb=14, head=0.92, scale=1.2)
REST = Pose(main=(0.7, -0.1, 0), off=(-0.6, 0.1, 0))
FRINGE = "M-44-22q-12-62 48-62q48 0 48 36q-18 0-28-12q-16 16-44 14q-2 18-24 24z"


def child(cloth, skin, hair, behind, hat, lashes):
    hem = line("M-40 10q40 14 80 0", SNOW.base, 9)
    return {
        **body.dress(BUILD, SNOW, skin),
        "torso": body.tunic(BUILD, cloth, 18 if lashes else 10, 14 if lashes else 4, hem),
        "head": behind + faces.head(skin),
        "face": faces.faces(brow=-4, smile=-4, lashes=lashes),
        "hat": cel(FRINGE, hair, 4, -5, 4.5) + hat,
    }


def page():
    return child(BLUE, TAN, LEATHER, "", at(6, -76, body.crown(GOLD, BLUE), 0.8, 8), False)


def poppy():
    petals = "".join(
        at(0, 0, cel(disc(0, -11, 11), RED, 2, -2, 3.5), turn=t * 72) for t in range(5)
    )
    bunches = cel(disc(-48, -14, 15, 24) + disc(52, -14, 12, 22), GINGER, 3, -3, 4.5)
    return child(
        GREEN, SKIN, GINGER, bunches, at(-24, -68, petals + shape(disc(0, 0, 5), INK)), True
    )


def cage():
    bars = "M-66 0v-120q0-62 66-62t66 62v120M-40 0v-120q0-56 40-62M44 0v-120q0-56-44-62M-66-44h132"
    ring = glyph(disc(0, -191, 8), 2, GOLD.base)
    return (
        ring
        + at(0, 0, line(bars, INK, 8) + line(bars, GOLD.base, 3.5))
        + cel(box(-72, -6, 144, 12, 5), GOLD, 0, -4, 4)
    )


def bake(sheet):
    rig = facing_left(sheet, BUILD, REST)
    rig.bone("cage", "ground")
    rig.bone("fire", "ground", y=6)
    rig.slot("cage", reach=210)
    rig.slot("fire", reach=170, alpha=0)
    fire = "".join(at(x, 0, flame(), size) for x, size in ((-58, 0.62), (58, 0.56), (0, 0.36)))
    rig.skin("default", {**page(), "cage": cage(), "fire": fire})
    rig.skin("poppy", poppy())
    motions.idle(rig)
    left = REST.but(
        face="hurt", main=(0.8, -0.6, 0), off=(-0.9, 0, 0), far_foot=(4, -12, 0), spin=-3
    )
    right = left.but(
        main=(0.9, 0, 0), off=(-0.8, -0.6, 0), far_foot=(0, 0, 0), near_foot=(-4, -12, 0), spin=3
    )
    panic = rig.act("idle2", (0, left), (0.25, right), (0.5, left)).slot("fire", alpha=[(0, 1)])
    panic.sway("fire", "scaleY", 0.85, 1.2, 2)
    motions.cheer(rig, "win").slot("cage", alpha=[(0, 0)])
    rig.save()
    sheet.fitted("portrait", rig.picture(without=("shadow", "cage")), 160)
