"""The crests of victory and defeat, and the furniture of the reward popups."""
from kit import emblems, props
from kit.palette import BLUE, GOLD, GREEN, INK, PARCHMENT, RED, SNOW, STEEL, STONE, WHITE, WOOD
from kit.surfaces import centred, sparkle
from kit.svg import at, box, cel, clip, disc, flat, glow, line, polar

CRACK = "M14-150L-16-62L20-22L-18 26L12 62L-4 150"


def mirrored(half):
    """The right half of a picture together with its mirror image."""
    return half + at(0, 0, half, flip=True)


def wing():
    """Five feathers that fan out to the right of (0, 0)."""
    feather = "M0 0Q70-46 190-26Q226-18 236-40Q232 26 150 30Q70 32 0 0z"
    fan = ((24, 0.62), (8, 0.78), (-8, 0.92), (-24, 1.02), (-40, 1.0))
    return "".join(at(0, 0, cel(feather, SNOW), size, turn) for turn, size in fan)


def laurel():
    """A branch that curls up the right side of a shield."""
    leaf = cel("M0 0Q-24-26 0-58Q24-26 0 0z", GREEN, dx=5, dy=-3, outline=4)
    return "".join(
        at(*polar(122, degrees), leaf, turn=degrees - 90 + lean)
        for degrees in range(70, 171, 20)
        for lean in (38, -14)
    )


def victory_crest():
    """A crowned and winged shield in a laurel wreath."""
    glints = "".join(
        at(x, y, sparkle(size))
        for x, y, size in ((-120, -150, 20), (150, -160, 26), (236, 60, 16), (-240, 44, 22))
    )
    return (
        mirrored(at(60, 20, wing()))
        + mirrored(laurel())
        + at(0, 10, emblems.shield(BLUE, GOLD), 2.5)
        + at(0, -122, props.crown(), 1.45)
        + glints
    )


def white_flag():
    """A tattered flag whose pole stands on (0, 0)."""
    cloth = "M0-290q50-22 90 0t80 0l-26 30l24 20l-34 14l18 32q-30 16-66-2t-86 0z"
    return cel(cloth, SNOW) + cel(box(-8, -304, 16, 304, 8), WOOD, dx=4, dy=0)


def defeat_crest():
    """A shield split in two, before a white flag and a sword stuck in the ground."""
    whole = at(0, 0, emblems.shield(STONE, STEEL), 2.5)
    edge = clip(
        "M0-115q45 25 100 22q10 150-100 213q-110-63-100-213q55 3 100-22z", line(CRACK, INK, 16)
    )
    halves = at(-16, 14, clip(CRACK + "H-200V-150z", whole + edge), turn=-9) + at(
        18, 18, clip(CRACK + "H200V-150z", whole + edge), turn=11
    )
    return at(70, 130, white_flag(), turn=14) + at(-150, 0, emblems.sword(), 2.7, 160) + halves


def podium():
    """A round stone stage with a red carpet; (0, 0) is the middle of its top."""
    side = "M-300 0v50a300 74 0 0 0 600 0v-50z"
    joints = "".join(line(f"M{x} 0v140", STONE.shade, 5) for x in range(-250, 300, 100))
    return (
        cel(side, STONE, dx=30, dy=-12, outline=7, inside=joints)
        + cel(disc(0, 0, 300, 74), GOLD, dx=0, dy=-8, outline=7)
        + cel(disc(0, -3, 268, 58), RED, dx=0, dy=10)
        + flat(disc(0, 0, 190, 36), WHITE, 0.16)
    )


def campfire():
    """Two logs and a flame; (0, 0) is on the ground."""
    log = cel(box(-52, -11, 104, 22, 11), WOOD, dx=0, dy=-6)
    flame = "M0-14q-52-4-38-56q8 12 16 12q-6-38 26-62q0 30 22 48q30 46-26 58z"
    return (
        glow(0, -50, 110, GOLD.base, 0.6)
        + mirrored(at(0, -8, log, turn=16))
        + cel(flame, RED)
        + at(0, -10, flat(flame, GOLD.base), 0.6)
    )


def bivouac():
    """The army at rest: tents and a fire on a patch of grass."""
    grass = cel(disc(0, 70, 330, 50), GREEN, dx=0, dy=-14, outline=0)
    return (
        grass
        + at(-190, -14, emblems.tent(), 1.9)
        + at(215, 6, emblems.tent(RED), 1.45)
        + at(20, 88, campfire())
    )


def money_card():
    """The back of a gold or diamond reward, with a dark band for its amount."""
    band = flat(box(-80, 42, 160, 60), WOOD.shade)
    return cel(
        box(-77, -92, 154, 184, 20),
        PARCHMENT,
        dx=0,
        dy=0,
        inside=glow(0, -24, 84, GOLD.base, 0.8) + band,
    )


def bake(sheet):
    sheet.picture("victory", victory_crest(), centred(660, 420))
    sheet.picture("defeat", defeat_crest(), centred(660, 420))
    sheet.picture("podium", podium(), centred(620, 270))
    sheet.picture("bivouac", bivouac(), centred(680, 260))
    sheet.picture("money-card", money_card(), centred(160, 190), density=3)
