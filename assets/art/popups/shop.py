"""The shop and the offers: the stages that wares stand on, and the wares."""

from art.popups import _wares as wares
from kit.palette import BLUE, GOLD, GREEN, RED, SNOW, VIOLET, WHITE, WOOD, Tones
from kit.props import bolt
from kit.surfaces import centred, plate, rays, sparkle
from kit.svg import at, box, cel, clip, disc, faded, flat, glow, gradient, line, shape

AMBER = Tones("#ffb648", "#e0762a", "#fff0b8")
NIGHT = Tones("#5b3f96", "#2f2158", "#b48cff")
ROSE = Tones("#f5607a", "#b82f5c", "#ffd9a8")
BOARDS = Tones("#6d4128", "#5b3521", WOOD.base)
GLINTS = ((-0.42, -0.3, 13), (0.4, -0.2, 17), (-0.33, 0.05, 9), (0.31, -0.38, 9), (0.44, 0.08, 10))
WARE_BOX = (-150, -225, 300, 240)


def backcloth(width, height, tones, light):
    """Coloured cloth with a sunburst about the point `light`."""
    cloth = gradient(plate(width, height, 0), tones.shade, tones.base)
    burst = rays(width, 14, WHITE, 0.11) + glow(0, 0, height * 0.5, tones.light, 0.85)
    glints = "".join(at(x * width, y * height, sparkle(radius)) for x, y, radius in GLINTS)
    return cloth + at(*light, burst) + faded(0.8, glints)


def counter(width, top):
    """A table edge at `top`, with boards below it."""
    left = -width // 2
    seams = "".join(line(f"M{x} {top}v400", BOARDS.shade, 4) for x in range(left + 70, -left, 110))
    front = flat(box(left, top, width, 400), BOARDS.base) + seams
    return front + cel(box(left - 8, top - 10, width + 16, 24), WOOD, 0, -7)


def bunting(width, top, colours):
    count = width // 76
    step = width / count
    flag = f"M6 0h{step - 12}L{step / 2} 52z"
    return "".join(
        at(i * step - width / 2, top, cel(flag, colours[i % len(colours)], 5, -3, 4))
        for i in range(count)
    )


def framed(width, height, picture):
    outline = plate(width, height, 28, 4)
    return clip(outline, picture) + shape(outline, "none", 7)


def stall(width, height, tones, foot, light=(0, -40), flags=()):
    """A backcloth over a counter `foot` high."""
    picture = backcloth(width, height, tones, light)
    if foot:
        picture += counter(width, height // 2 - foot)
    if flags:
        picture += bunting(width, -height // 2 + 2, flags)
    return framed(width, height, picture)


def market_sign(width, height):
    boards = counter(width, -height)
    return framed(width, height, boards + flat(plate(width, height, 0), NIGHT.shade, 0.55))


def storm(width, height):
    bolts = ((-400, -130, 1.7, -12), (405, -110, 2, 14), (-330, 60, 1, 10), (340, 70, 0.9, -16))
    sky = backcloth(width, height, BLUE, (0, -10))
    ground = flat(disc(0, 330, 700, 250), GREEN.shade) + flat(disc(0, 340, 640, 245), GREEN.base)
    flashes = "".join(at(x, y, bolt(), scale, turn) for x, y, scale, turn in bolts)
    return framed(width, height, sky + ground + flashes)


def fir():
    tier = "M0-60l46 62q-46 14-92 0z"
    cap = flat("M0-60l22 30q-12 10-22 0q-10 10-22 0z", WHITE)
    tiers = (at(0, -20 - 38 * i, flat(tier, "#2f8a78") + cap, 1.25 - i / 4) for i in range(3))
    return "".join(tiers)


def winter(width, height):
    sky = gradient(plate(width, height, 0), "#23307a", "#6fa8f0") + glow(0, 40, 420, WHITE, 0.45)
    hills = flat(disc(-380, 260, 560, 200) + disc(420, 270, 560, 200), SNOW.shade)
    firs = "".join(at(x, 110, fir(), 1.2 + abs(x) / 700) for x in (-590, -440, -130, 140, 450, 590))
    snow = flat(disc(0, 340, 900, 220), WHITE)
    flags = bunting(width, -height // 2 + 2, (RED, SNOW, GREEN))
    return framed(width, height, sky + hills + firs + snow + flags)


def stages():
    """Name, size and picture of each."""
    party = (GOLD, BLUE, SNOW, GREEN)
    stalls = {
        "card-gold": (476, 380, AMBER, 116, (0, -10)),
        "card-gem": (476, 380, BLUE, 116, (0, -10)),
        "card-free": (476, 380, GREEN, 116, (0, -10)),
        "card-market": (476, 320, NIGHT, 0, (-120, 0)),
        "stall-novice": (722, 776, BLUE, 270),
        "stall-adept": (722, 776, VIOLET, 270),
        "stall-gold": (520, 560, AMBER, 220),
        "stall-gem": (520, 560, BLUE, 220),
        "stage-gift": (1460, 776, ROSE, 170, (-390, 0), party),
        "stage-starter": (1460, 776, BLUE, 170, (-390, 0), (GOLD, RED, SNOW)),
        "stage-vip": (1460, 776, NIGHT, 170, (-390, 0), (GOLD, VIOLET)),
        "stage-mystery": (1000, 520, NIGHT, 70, (-170, 0)),
    }
    for name, design in stalls.items():
        yield name, design[:2], stall(*design)
    yield "market-sign", (1460, 108), market_sign(1460, 108)
    yield "stage-flash", (1000, 520), storm(1000, 520)
    yield "stage-winter", (1280, 520), winter(1280, 520)


def bake(sheet):
    for name, size, picture in stages():
        sheet.picture(name, picture, centred(*size), density=1.25)
    for money, amounts in (("gold", wares.gold_amounts()), ("gem", wares.gem_amounts())):
        for size, picture in enumerate(amounts):
            sheet.picture(f"{money}-{size}", picture, WARE_BOX)
    sheet.picture("gift", wares.present(), WARE_BOX, density=3)
    sheet.picture("war-chest", wares.war_chest(), WARE_BOX, density=3)
    sheet.picture("vip-crest", wares.vip_crest(), WARE_BOX, density=3)
    sheet.picture("lantern", glow(0, 52, 50, GOLD.base) + wares.lantern(), (-50, 0, 100, 104))
