"""The open book, the stage of its figure, and the mark of a skill that fires by itself."""

from kit import props
from kit.palette import BLUE, GOLD, GREEN, INK, PARCHMENT, RED, STONE, VIOLET, WHITE, mix
from kit.surfaces import centred, plate, rays, sparkle
from kit.svg import at, cel, clip, disc, flat, glow, gradient, shape


def right_half():
    """A page on the edges of those beneath it, and the cover's two metal corners."""
    page = "M0-396q90-30 220-26h634v826h-634q-130-4-220 22z"
    beneath = "".join(
        at(offset, offset * 0.8, shape(page, mix(PARCHMENT.base, PARCHMENT.shade, offset / 30), 4))
        for offset in (22, 11)
    )
    fold = gradient("M0-430h70v870h-70z", "#e3c08c", PARCHMENT.base, across=True)
    corner = cel("M0 0h-96v22h44q30 0 30 30v44h22z", GOLD, -3, -4)
    corners = at(904, -444, corner) + at(904, 444, corner, turn=90)
    return beneath + flat(page, PARCHMENT.base) + clip(page, fold) + shape(page, "none") + corners


def spread():
    cover = cel(plate(1820, 900, 26, 6), VIOLET, 0, -12, 7)
    marker = cel("M-14 380h28v66l-14-14l-14 14z", RED, 5, 0)
    return cover + right_half() + at(0, 0, right_half(), flip=True) + marker


def stage():
    outline = plate(480, 440, 26, 4)
    sky = gradient(outline, BLUE.base, "#d9f1ff") + at(0, 20, rays(400, 12, WHITE, 0.22))
    hills = flat(disc(-170, 190, 230, 110), "#9fdc86") + flat(disc(190, 200, 240, 130), GREEN.base)
    plinth = cel(disc(0, 186, 190, 46), STONE, 0, -12)
    view = sky + glow(0, 20, 220, WHITE, 0.7) + hills + plinth
    return clip(outline, view) + shape(outline, "none", 7)


def passive():
    return shape(disc(0, 0, 63), INK) + props.bolt() + at(34, -26, sparkle(12))


def bake(sheet):
    sheet.picture("spread", spread(), centred(1820, 900), density=1)
    sheet.picture("stage", stage(), centred(480, 440), density=1.5)
    sheet.picture("passive", passive(), centred(140, 140))
