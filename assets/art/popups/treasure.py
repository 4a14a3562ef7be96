"""The vault of the nine chests, and the niche of its best prize."""

from kit import props
from kit.palette import BLUE, GOLD, INK, RED, WHITE, WOOD
from kit.surfaces import centred, rays
from kit.svg import at, box, cel, clip, disc, flat, glow, gradient, shape

SHELVES = (-158, 92, 342)


def bricks():
    shades = ("#54457a", "#4b3d70", "#5b4b84")
    return "".join(
        flat(box(-540 + column * 124 + row % 2 * 62, -386 + row * 64, 117, 57, 10), shade)
        for row in range(12)
        for column in range(9)
        for shade in [shades[(row * 5 + column * column) % 3]]
    )


def shelf(y):
    lights = "".join(glow(x, y - 80, 170, GOLD.base, 0.3) for x in (-310, 0, 310))
    board = cel(box(-490, y - 10, 980, 36, 6), WOOD, 0, -12)
    coins = "".join(at(x, y - 22, props.pile(props.coin(), 1), 0.4) for x in (-156, 156))
    return lights + flat(box(-490, y, 980, 44), INK, 0.35) + board + coins


def vault():
    outline = box(-474, -378, 948, 756, 28)
    wall = flat(outline, "#3a2d58") + bricks() + "".join(shelf(y) for y in SHELVES)
    return clip(outline, wall) + shape(outline, "none", 7)


def niche():
    outline = "M-214 236v-300q0-170 214-170t214 170v300z"
    light = at(0, 0, rays(380, 12, WHITE, 0.16)) + glow(0, 10, 200, BLUE.light, 0.9)
    curtain = cel("M-230-250h170q-20 170-130 230q24 130 10 270h-50z", RED, 12, 0)
    stage = cel(box(-230, 150, 460, 100), WOOD, 0, -14) + cel(disc(0, 122, 170, 40), GOLD, 0, -12)
    inside = gradient(outline, BLUE.shade, BLUE.base) + light + curtain
    inside += at(0, 0, curtain, flip=True) + stage
    return clip(outline, inside) + shape(outline, "none", 7)


def bake(sheet):
    sheet.picture("vault", vault(), centred(960, 768), density=1.5)
    sheet.picture("niche", niche(), centred(440, 484), density=1.5)
