"""The witch's meteor. It flies head down and to the left, with its tail to the upper right."""

from kit.ladder import EMBER, OBSIDIAN
from kit.palette import GOLD, WHITE
from kit.rig import Rig
from kit.svg import at, cel, disc, flat, glow, line, polar, star

TAIL = "M-44 0q-10-60 10-110l10 34q2-70 24-124q22 54 24 124l10-34q20 50 10 110a44 44 0 0 1-88 0z"


def bake(sheet):
    rig = Rig(sheet, density=1)
    rig.bone("tail", rotation=45)
    for name in ("rock", "blast", "shards"):
        rig.bone(name)
    rig.slot("tail", reach=210)
    rig.slot("rock")
    rig.slot("blast", reach=170, alpha=0)
    rig.slot("shards", reach=170, alpha=0)
    cracks = line("M-20-14l14 10l-4 18M-6-4l22-8", EMBER.base, 5)
    rock = cel("M-30-14l18-20l28 4l18 24l-10 30l-30 10l-26-18z", OBSIDIAN, 5, -5, inside=cracks)
    blast = cel(star(130, 76, 9), EMBER, 6, -8, 6) + flat(star(80, 46, 9), GOLD.base)
    pictures = {
        "tail": flat(TAIL, EMBER.shade) + at(0, 0, flat(TAIL, GOLD.base), 0.72),
        "rock": rock,
        "blast": glow(0, 0, 168, EMBER.base) + blast + flat(disc(0, 0, 30), WHITE),
        "shards": "".join(at(*polar(130, turn), rock, 0.4, turn) for turn in range(20, 380, 60)),
    }
    rig.skin("default", pictures)
    flight = rig.animation("idle", 0.6).sway("tail", "scaleY", 0.9, 1.15, 3)
    flight.bone("rock", rotation=[(0, 0), (0.6, -360, "Linear")])
    burst = rig.animation("explose", 0.5).slot("tail", alpha=[(0, 0)]).slot("rock", alpha=[(0, 0)])
    for name, size in (("blast", 1), ("shards", 1.4)):
        growth = [(0, 0.3), (0.4, size, "OutCubic")]
        burst.bone(name, scaleX=growth, scaleY=growth).slot(name, alpha=[(0.2, 1), (0.5, 0)])
    rig.save()
