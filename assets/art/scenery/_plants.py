"""What grows in the lands. Everything stands on (0, 0)."""

from art.scenery._terrain import shadow, soft
from kit.palette import GOLD, INK, WHITE, mix
from kit.svg import at, box, disc, flat, line

BARK = "#7d563f"


def _puffs(puffs, colour):
    shade = mix(colour, "#1f4a55", 0.3)
    return "".join(soft(disc(*puff), colour, shade, 9, -12) for puff in puffs)


def oak(colour):
    trunk = soft("M-24 0q14-20 10-110h28q-4 90 12 110q-24 8-50 0z", BARK, "#5f4034", 12, 0)
    puffs = ((0, -196, 62), (-62, -150, 52), (62, -152, 54), (-26, -116, 44), (26, -128, 50))
    dapples = flat(disc(22, -224, 17, 9) + disc(82, -172, 13, 7), mix(colour, "#ffffb0", 0.4))
    return shadow(90) + trunk + _puffs(puffs, colour) + dapples


def bush(colour):
    return _puffs(((0, -42, 46), (-52, -22, 36), (52, -22, 38), (-8, -12, 34)), colour)


def pine(colour, snowy=False):
    tier = "M0-84q22 48 62 80q-62 20-124 0q40-32 62-80z"
    snow = (
        flat("M-60-90h120v58l-26 6l-14-10l-18 14l-18-14l-16 10l-28-6z", "#f6fbff") if snowy else ""
    )
    boughs = soft(tier, colour, mix(colour, "#1f3560", 0.28), 18, -3, snow)
    tiers = at(0, -22, boughs) + at(0, -68, boughs, 0.8) + at(0, -110, boughs, 0.62)
    return flat(box(-8, -30, 16, 32, 3), mix(BARK, colour, 0.3)) + tiers


def tuft(colour):
    return flat("M-12 0l-8-18l14 11l4-21l7 20l14-12l-7 20z", colour)


def flower(colour):
    petals = "".join(disc(x, y - 16, 5) for x, y in ((0, -6), (6, -1), (4, 5), (-4, 5), (-6, -1)))
    return line("M0 0v-12", "#4f9a45", 3) + flat(petals, colour) + flat(disc(0, -16, 3), GOLD.shade)


def fronds(colour):
    """A fan of long leaves."""
    leaf = flat("M0 0q-34-70 0-140q34 70 0 140z", colour) + flat(
        "M0 0v-140q34 70 0 140z", WHITE, 0.12
    )
    return "".join(at(0, 0, leaf, 1 - abs(turn) / 260, turn) for turn in (-68, 68, -36, 36, 0))


def cactus(colour):
    limbs = "M0-6v-150M0-56h-24q-22 0-22-22v-34M0-80h24q22 0 22-22v-30"
    body = line(limbs, mix(colour, INK, 0.25), 34) + at(5, -2, line(limbs, colour, 23))
    ribs = line("M7-20v-132M-42-84v-26M50-106v-24", mix(colour, WHITE, 0.3), 3)
    return shadow(56) + body + ribs + flat(disc(4, -175, 10, 7), "#ff7f9c")


def palm(colour):
    leaf = soft("M0 0q56-58 124 14q-62-26-124-14z", colour, mix(colour, INK, 0.22), 0, -8)
    half = "".join(at(0, 0, leaf, size, turn) for size, turn in ((0.8, -52), (1, -14), (0.85, 26)))
    trunk = soft("M-14 0q-6-120 36-210l14 4q-32 96-22 206z", "#b9834f", "#94633a", 9, 0)
    nuts = flat(disc(-8, 10, 10) + disc(10, 12, 10), BARK)
    return shadow(60) + trunk + at(28, -206, nuts + half + at(0, 0, half, flip=True))


def dead_tree(colour):
    trunk = flat("M-34 0q26-24 18-80q-6-40 12-80l14 2q-6 40 4 80q-2 54 26 78z", colour)
    limbs = line("M0-96q-44-8-58-58M4-130q44-8 56-58M2-150q-14-30-4-66", colour, 13)
    return trunk + limbs + line("M-46-126l-36-4M48-160l32-2M-2-190l-24-20", colour, 7)


def willow(colour, bark):
    trunk = flat(
        "M-64 0q44-20 44-80q-10-70 4-150h40q-12 90 2 150q4 56 46 80l-46-10l-20 14l-22-14z", bark
    )
    moss = "".join(
        line(f"M{x} -210v{70 + x * 37 % 64}", mix(colour, WHITE, 0.12), 9)
        for x in (-126, -104, -82, -58, 52, 76, 100, 124)
    )
    crown = ((0, -262, 104, 56), (-84, -218, 68, 40), (84, -220, 70, 42), (0, -210, 66, 34))
    return trunk + moss + _puffs(crown, colour)


def reeds(colour):
    stalks = line("M-10 0q-2-40-14-66M0 0v-92M10 0q2-40 16-72M-16 0l-20-36M16 0l22-32", colour, 5)
    return stalks + line("M-22-62l-6-16M0-82v-20M24-68l6-16", "#6d4630", 11)


def toadstool(colour):
    stem = soft("M-13 0l4-44h18l4 44q-13 6-26 0z", "#f3ead2", "#c9bd9f", 6, 0)
    spots = flat(disc(-18, -52, 6, 4) + disc(8, -64, 8, 5) + disc(24, -47, 5, 4), WHITE, 0.85)
    return stem + soft(
        "M-44-38q8-40 44-40t44 40q-44 12-88 0z", colour, mix(colour, INK, 0.3), 6, -6, spots
    )


def crystals(base, shade):
    shard = flat("M-16 0l-4-76l20-30l20 30l-4 76z", base) + flat("M-16 0l-4-76l20-30v106z", shade)
    return at(-16, 4, shard, 0.66, -28) + at(18, 4, shard, 0.76, 24) + at(0, 6, shard)
