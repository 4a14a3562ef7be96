"""Still pictures of what flies, and the strips that lines and trails are drawn with."""

from kit.palette import BLUE, GOLD, GREEN, INK, RED, STEEL, VIOLET, WHITE, WOOD
from kit.surfaces import centred
from kit.svg import at, box, cel, clip, disc, flat, shape
from rigs.fx._shapes import POISON, SPARKS, flask, jagged, neon

CHAIN_FRAMES = 8


def arrow(fletching, head=STEEL):
    """Points up."""
    shaft = shape(box(-2.5, -26, 5, 62), WOOD.light, 3.5)
    feathers = shape("M0 18l9 8v15l-9-7l-9 7v-15z", fletching.base, 3.5)
    return shaft + feathers + cel("M0-42l10 21l-10-4l-10 4z", head, 5, 0, 3.5)


def landed(picture):
    """Still points up, so that it keeps the angle of its flight; the head is in the earth."""
    return flat(disc(0, -10, 8, 5), INK, 0.45) + clip(box(-20, -10, 40, 60), picture)


def bake(sheet):
    arrows = {"blue": arrow(BLUE), "red": arrow(RED), "everlin": arrow(GREEN, GOLD)}
    for name, picture in arrows.items():
        sheet.picture(f"arrow-{name}", picture, centred(28, 92))
        sheet.picture(f"arrow-{name}-landed", landed(picture), centred(28, 92))
    sheet.picture("strong-arrow", at(0, 0, arrow(RED, GOLD), 1.7), centred(48, 156))
    sheet.picture("plague-potion", flask(POISON), centred(84, 84))
    sheet.picture("plague-skill-potion", at(0, 0, flask(VIOLET), 1.45), centred(120, 120))
    edge = flat(box(-64, -2, 128, 4), WHITE)
    soft = "".join(flat(box(-64, -half, 128, 2 * half), WHITE, 0.3) for half in (8, 6, 4))
    sheet.picture("trail", soft + edge, centred(128, 16))
    for side, tones in SPARKS.items():
        for frame in range(CHAIN_FRAMES):
            bolt = neon(jagged(240, 18, 9, frame), tones, 8 - frame * 0.7)
            sheet.picture(f"chain-{side}-{frame}", at(-120, 0, bolt), centred(256, 64), density=1.5)
