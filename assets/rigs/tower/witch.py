"""The old witch of the opening story, who rides a broom."""

from kit import body, faces, motions
from kit.humanoid import Build, Pose
from kit.ladder import EMBER, OBSIDIAN
from kit.palette import GOLD, SNOW, VIOLET, WOOD
from kit.svg import box, cel, disc, glow, line
from rigs.tower._figure import facing_left, livery
from rigs.tower._heads import MOSS
from rigs.troops.witch import crooked_hat

BUILD = Build(shoulders=21, arm=48, limb=14, scale=2.6)
REST = Pose(
    y=-20,
    lean=6,
    main=(0.85, 0.3, 24),
    off=(0.3, 0.8, 0),
    far_foot=(16, -6, 20),
    near_foot=(18, -4, 20),
)


def broom():
    straws = line("M-74 14l-54-10M-74 18h-60M-74 22l-54 12", GOLD.shade, 3)
    brush = cel(
        "M-62 10q-34-26-76-14l10 12l-14 10l14 8l-8 14q44 8 74-14z", GOLD, 0, -6, 4.5, straws
    )
    return (
        cel(box(-70, 13, 170, 10, 5), WOOD, 0, -3, 4)
        + brush
        + cel(box(-70, 7, 10, 22, 4), VIOLET, 2, 0, 4)
    )


def pictures():
    locks = cel(
        "M-30-60q-34 14-30 44l-10 14l16-2l-2 16l18-10l76-4l16 10l2-30l-10-38z", SNOW, 4, -4, 4.5
    )
    nose = cel("M20-28q30 2 34 18q-16-6-34-6", MOSS, 0, -3, 3.5)
    orb = glow(0, -70, 40, EMBER.base) + cel(disc(0, -70, 13), EMBER, 3, -3, 4)
    return {
        **body.dress(BUILD, OBSIDIAN, MOSS, boots=VIOLET),
        "shadow": "",
        "back": broom(),
        "cape": body.cape(VIOLET, 66),
        "torso": body.tunic(BUILD, OBSIDIAN, 18, 12) + body.belt(27, -14, VIOLET),
        "head": locks + faces.head(MOSS),
        "face": faces.faces(nose, iris=EMBER.base, brow=7, smile=10, lashes=True),
        "hat": crooked_hat(livery(6, OBSIDIAN)),
        "weapon": cel(box(-3.5, -62, 7, 80, 3), WOOD, 2, 0, 4) + orb,
    }


def bake(sheet):
    rig = facing_left(sheet, BUILD, REST, 1)
    rig.slot("back", "hips", 150, behind="shin_near")
    rig.skin("default", pictures())
    motions.idle(rig, hover=10)
    cackle = REST.but(face="happy", lean=-10, nod=-14, spin=-5, off=(-0.8, -0.3, 0), cape=16)
    shaking = cackle.but(y=-28, nod=-4, lean=-4, squash=-0.03)
    rig.act("happy", *((i * 0.15, shaking if i % 2 else cackle) for i in range(5)))
    motions.cast(rig, "attack", 1.8, event=None)
    rig.save()
