"""The quarry in which the mine's popup shows it."""

from kit import props
from kit.palette import GEM, GOLD, STONE, VIOLET, WHITE
from kit.surfaces import centred, plate
from kit.svg import at, cel, clip, disc, flat, glow, gradient, shape


def crystal(tones):
    """A cluster of three that stands on (0, 0)."""
    shard = cel("M-14 0l-4-52l18-24l18 24l-4 52z", tones, 10, 0)
    return at(-14, 0, shard, 0.7, -28) + at(14, 0, shard, 0.8, 26) + shard


def cloud():
    return flat(disc(0, 0, 60, 18) + disc(-14, -16, 26) + disc(20, -10, 20), WHITE, 0.9)


def quarry():
    outline = plate(1000, 390, 28, 4)
    sky = gradient(outline, "#6cc4ff", "#fff0c8") + glow(0, 0, 320, GOLD.light, 0.9)
    sky += at(-350, -130, cloud()) + at(330, -140, cloud(), 0.8)
    far = flat(
        "M-500 120v-130l110-70l90 70l80-40l220 90l210-100l90 50l100-90l100 80v140z", "#b7b3dc"
    )
    near = flat("M-500 140v-90l90-30l140 60h520l120-70l130 40v90z", "#9a93c4")
    ground = flat("M-500 110q500-36 1000 0v90h-1000z", "#7cc85a") + flat(
        disc(0, 170, 430, 62), "#e2bf86"
    )
    rock = cel("M-56 0l10-44l38-20l46 18l18 46z", STONE)
    finds = at(-420, 136, crystal(VIOLET)) + at(-440, 166, rock, 0.8)
    finds += at(410, 120, crystal(GEM), 1.3) + at(420, 164, rock)
    finds += at(310, 140, props.pile(props.coin(), 2), 0.6)
    return clip(outline, sky + far + near + ground + finds) + shape(outline, "none", 7)


def bake(sheet):
    sheet.picture("quarry", quarry(), centred(1000, 390), density=1.5)
