"""What the shop sells, each about 240 across and standing on (0, 0)."""

from kit.chests import CHESTS, LID_Y, METAL_CHESTS, chest_base, chest_open_lid
from kit.emblems import SHIELD, crossed_swords
from kit.palette import BLUE, GEM, GOLD, INK, RED, STEEL, VIOLET, WOOD, Tones
from kit.props import coin, crown, gem, gift, pile
from kit.surfaces import mystery_card, sparkle
from kit.svg import at, box, cel, disc, flat, line, polar, shape, text

LEATHER = Tones("#c9824a", "#94552e", "#ecb27c")


def heap(piece, rows):
    """A pyramid whose lowest row has `rows` pieces and lies about (0, 0)."""
    spots = [
        ((i - (count - 1) / 2) * 32, (count - rows) * 19)
        for count in range(1, rows + 1)
        for i in range(count)
    ]
    return "".join(at(x, y, piece, 0.5, (x * 7 + y * 3) % 40 - 20) for x, y in spots)


def spill(piece, reach):
    return at(-reach, -18, piece, 0.48, -18) + at(reach, -16, piece, 0.44, 22)


def pouch(piece, cloth):
    mouth = cel("M-34-104l-26-30q60-22 120 0l-26 30z", cloth, 0, -5, 6)
    sack = cel("M-34-106q-56 30-54 70q2 36 44 36h88q42 0 44-36q2-40-54-70z", cloth, 12, -8, 6)
    cord = cel(box(-42, -114, 84, 16, 8), GOLD, 0, -4)
    top = at(0, -140, heap(piece, 3), 0.9)
    return top + mouth + sack + cord + at(0, -48, piece, 0.6) + spill(piece, 96)


def barrel(piece):
    staves = "".join(line(f"M{x}-124q{x / 3} 62 0 124", WOOD.shade, 4) for x in (-42, -14, 14, 42))
    body = cel("M-70-124q-24 62 0 124h140q24-62 0-124z", WOOD, 14, 0, 6, staves)
    hoops = "".join(cel(box(-82, y, 164, 17, 7), STEEL, 0, -5) for y in (-108, -34))
    return at(0, -130, heap(piece, 4)) + body + hoops + spill(piece, 98)


def coffer(piece, chest):
    inside = at(0, LID_Y, chest_open_lid(chest) + at(0, -6, heap(piece, 5)))
    return at(0, 0, inside + chest_base(chest), 0.88) + spill(piece, 112)


def wheel():
    spokes = "".join("M0 0L{:.1f} {:.1f}".format(*polar(24, turn)) for turn in range(0, 360, 60))
    rim = cel(disc(0, 0, 32), STEEL, 3, -4, 6) + shape(disc(0, 0, 22), WOOD.shade, 4)
    return rim + line(spokes, WOOD.light, 5) + shape(disc(0, 0, 7), GOLD.base, 4)


def wagon(piece, paint):
    boards = line("M-124-76h248M-120-52h240", paint.shade, 4)
    bed = cel("M-126-104h252l-16 76h-220z", paint, 0, -10, 6, boards)
    rail = cel(box(-134, -112, 268, 20, 9), GOLD, 0, -6, 6)
    wheels = at(-74, -30, wheel()) + at(74, -30, wheel())
    return at(0, -114, heap(piece, 7), 0.88) + bed + rail + at(0, -62, piece, 0.44) + wheels


def ladder(piece, cloth, chest):
    """Six ever larger amounts of one money."""
    glints = at(-104, -150, sparkle(13)) + at(106, -172, sparkle(18))
    amounts = (
        at(0, -64, pile(piece, 1), 1.25),
        at(0, -78, pile(piece, 3), 1.2),
        pouch(piece, cloth) + glints,
        barrel(piece) + glints,
        coffer(piece, chest) + glints,
        wagon(piece, chest.planks) + glints,
    )
    return [flat(disc(0, -4, 118, 15), INK, 0.22) + amount for amount in amounts]


def gold_amounts():
    return ladder(coin(), LEATHER, CHESTS["legendary"]._replace(grade=2))


def gem_amounts():
    return ladder(gem(), VIOLET, CHESTS["epic"])


def present():
    treasure = at(-84, -22, heap(coin(), 3)) + at(84, -22, heap(gem(), 3))
    return at(0, -96, gift(BLUE), 2) + treasure


def war_chest():
    """An open chest with a fan of troop cards behind its gold."""
    chest = METAL_CHESTS["gold"]
    fan = ((-62, -44, STEEL, -22), (62, -44, BLUE, 22), (0, -62, VIOLET, 0))
    cards = "".join(at(x, y, mystery_card(tones), 0.95, turn) for x, y, tones, turn in fan)
    inside = at(0, LID_Y, chest_open_lid(chest) + cards + at(0, -2, heap(coin(), 5), 0.9))
    return at(0, 0, inside + chest_base(chest), 0.88) + spill(gem(), 112)


def vip_crest():
    feathers = "M50-138q40-4 78-40q8 34-12 52q12 22-14 36q2 24-26 28q-8 18-30 14z"
    wing = cel(feathers, GOLD, 4, -8, 6) + line("M76-112l40-14M72-88l30-2", GOLD.shade, 5)
    field = cel(SHIELD, GOLD, 4, -4, 3.5) + at(0, 0, cel(SHIELD, VIOLET, 7, -5, 4), 0.8)
    return (
        at(0, -84, crossed_swords(), 1.9)
        + wing
        + at(0, 0, wing, flip=True)
        + at(0, -86, field, 1.75)
        + text(0, -78, "VIP", 52, GOLD.light)
        + at(0, -54, gem(GEM), 0.34)
        + at(0, -180, crown(), 0.85)
    )


def lantern():
    """Hangs from (0, 0)."""
    body = cel(disc(0, 52, 24, 28), RED, 5, -4) + line("M0 26v52", RED.light, 4)
    caps = "".join(cel(box(-12, y, 24, 10, 4), GOLD, 0, -3, 4) for y in (18, 76))
    return line("M0 0v20", INK, 5) + body + caps
