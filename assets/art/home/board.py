"""The camp's board: its tiles, and the lights that lead the player to a merge."""

from kit.palette import BLUE, GOLD, GREEN, INK, PARCHMENT, STONE, WHITE, WOOD, Tones, mix
from kit.surfaces import centred, plate
from kit.svg import at, box, clip, disc, faded, flat, gradient, line, shape

WIDTH, HEIGHT, RADIUS, LIP = 206, 132, 28, 16
TILE_BOX = centred(WIDTH + 12, HEIGHT + 20)
SAND = Tones("#fbe6b8", PARCHMENT.shade, PARCHMENT.base)


def face(inset=0):
    """The outline of a tile's top, which stands on a lip."""
    return box(
        *centred(WIDTH - 2 * inset, HEIGHT - 2 * inset)[:2],
        WIDTH - 2 * inset,
        HEIGHT - LIP - 2 * inset,
        RADIUS - inset * 0.7
    )


def tile(tones, lip):
    """A slab with an inlaid border and a stud in each corner."""
    body = plate(WIDTH, HEIGHT, RADIUS)
    studs = "".join(disc(x, y, 3.5) for x in (-79, 79) for y in (-43, 27))
    return (
        at(0, 8, flat(body, INK, 0.2))
        + flat(body, lip.base)
        + clip(body, flat(box(-WIDTH / 2, HEIGHT / 2 - 8, WIDTH, 8), lip.shade))
        + gradient(face(), tones.light, tones.base, tones.base)
        + faded(0.55, line(face(12), tones.shade, 3) + flat(studs, tones.shade))
        + flat(disc(0, -4, 50, 24), tones.shade, 0.16)
        + shape(body, "none", 5)
    )


def halo(tones):
    """A tile's top in a bright colour, inside a rim of light."""
    rim = plate(WIDTH, HEIGHT, RADIUS)
    aura = "".join(faded(0.16, line(rim, tones.light, width)) for width in range(8, 44, 6))
    return (
        aura
        + tile(tones, Tones(tones.shade, mix(tones.shade, INK, 0.25), WHITE))
        + line(face(7), WHITE, 4)
    )


def beam():
    """The line from a partner to the dragged troop; it is stretched lengthwise."""
    bands = ((20, GREEN.base, 0.35), (13, GREEN.base, 0.9), (6, WHITE, 1))
    return "".join(flat(box(-32, -half, 64, 2 * half), *paint) for half, *paint in bands)


def bake(sheet):
    sheet.picture("tile", tile(SAND, WOOD), TILE_BOX)
    sheet.picture("tile-lit", tile(Tones(BLUE.light, BLUE.base, WHITE), WOOD), TILE_BOX)
    sheet.picture("tile-locked", tile(STONE, Tones(STONE.shade, "#565a70", WHITE)), TILE_BOX)
    sheet.picture("partner", halo(GOLD), centred(WIDTH + 48, HEIGHT + 48))
    sheet.picture("target", halo(GREEN), centred(WIDTH + 48, HEIGHT + 48))
    sheet.picture("beam", beam(), centred(64, 40))
