"""The booths of the recruit camp's three packs."""

from kit.palette import BLUE, GOLD, INK, RED, SNOW, VIOLET, WHITE, WOOD, Tones
from kit.surfaces import centred, rays, sparkle
from kit.svg import at, box, cel, clip, disc, flat, glow, gradient, line, shape

WIDTH, HEIGHT = 480, 660
LEFT, TOP = -WIDTH // 2 + 14, -HEIGHT // 2 + 10
INNER = -2 * LEFT
COUNTER_Y = 56
DARK_WOOD = Tones("#6d4128", "#5b3521", WOOD.base)
BOOTHS = {
    "bronze": (Tones("#f0a95c", "#b9672f", "#ffdfa8"), RED),
    "silver": (BLUE, BLUE),
    "gold": (VIOLET, GOLD),
}


def awning(tones):
    """Seven scalloped stripes under a pole."""
    step = (INNER + 20) / 7
    stripe = f"M0 0h{step}v62q0 30 {-step / 2} 30t{-step / 2}-30z"
    cloth = (tones, SNOW)
    stripes = (at(LEFT - 10 + i * step, TOP, cel(stripe, cloth[i % 2], 0, -10)) for i in range(7))
    return "".join(stripes) + cel(box(LEFT - 11, TOP - 6, INNER + 22, 20, 10), WOOD, 0, -5)


def backcloth(tones):
    cloth = gradient(box(LEFT, TOP, INNER, COUNTER_Y - TOP), tones.shade, tones.base)
    light = at(0, -70, rays(340, 12, WHITE, 0.16)) + glow(0, -70, 200, tones.light, 0.9)
    glints = ((-170, -150, 15), (176, -110, 19), (-150, -20, 11), (150, -184, 10))
    return cloth + light + "".join(at(x, y, sparkle(radius)) for x, y, radius in glints)


def counter():
    """The table that the chest stands on, and the boards below it that carry the texts."""
    front = flat(box(LEFT, COUNTER_Y, INNER, HEIGHT), DARK_WOOD.base)
    seams = "".join(
        line(f"M{x} {COUNTER_Y}v300", DARK_WOOD.shade, 4) for x in range(-150, 200, 100)
    )
    top = cel(box(LEFT - 8, COUNTER_Y - 30, INNER + 16, 44, 8), WOOD, 0, -12)
    return front + seams + flat(box(LEFT, COUNTER_Y, INNER, 26), INK, 0.3) + top


def booth(cloth, stripes):
    outline = box(LEFT, TOP, INNER, HEIGHT - 16, 30)
    shadow = flat(disc(0, TOP + 60, 300, 56), INK, 0.2)
    inside = clip(outline, backcloth(cloth) + shadow + counter())
    sign = cel(box(-156, TOP + 2, 312, 76, 22), DARK_WOOD, 0, -8, 6)
    return inside + shape(outline, "none", 7) + awning(stripes) + sign


def bake(sheet):
    for name, tones in BOOTHS.items():
        sheet.picture(f"booth-{name}", booth(*tones), centred(WIDTH, HEIGHT), density=1.5)
