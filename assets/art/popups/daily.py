"""The calendar leaves of the week of login gifts."""

from kit.palette import BLUE, GOLD, INK, RED, STEEL, VIOLET, WHITE, mix
from kit.surfaces import centred, plate, rays
from kit.svg import box, cel, clip, disc, flat, glow, line, shape


def leaf(width, height, paper, head):
    """A sheet with a sunburst, a punched head for the day and a foot for the caption."""
    outline = plate(width, height, 24, 4)
    left, top = -width / 2, -height / 2
    face = flat(outline, mix(paper.base, WHITE, 0.45)) + rays(height, 12, WHITE, 0.3)
    face += glow(0, 0, width * 0.45, WHITE, 0.8)
    face += flat(box(left, top, width, 70), head.base) + flat(
        box(left, top + 60, width, 10), head.shade
    )
    face += line(f"M{left} {top + 70}h{width}", INK, 5)
    face += flat(box(left, -top - 74, width, 74), paper.shade)
    holes = "".join(shape(disc(x, top + 34, 9), STEEL.light, 5) for x in (left + 34, -left - 34))
    return clip(outline, face) + shape(outline, "none", 7) + holes


def bake(sheet):
    for name, tones in {"blue": BLUE, "violet": VIOLET, "gold": GOLD}.items():
        sheet.picture(f"leaf-{name}", leaf(300, 290, tones, tones), centred(300, 290))
    sheet.picture("leaf-grand", leaf(520, 606, GOLD, RED), centred(520, 606))
    sheet.picture("tag", cel(plate(136, 60, 16, 4), RED, 0, -7), centred(136, 60))
