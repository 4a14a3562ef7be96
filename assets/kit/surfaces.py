"""What icons and texts lie on: button faces, cards, rays. All are centred on (0, 0)."""

from kit.palette import BLUE, GOLD, INK, STEEL, VIOLET, WHITE, mix
from kit.svg import at, box, cel, clip, disc, flat, gradient, line, polar, polygon, shape, text

RARITIES = {"common": STEEL, "rare": BLUE, "epic": VIOLET, "legendary": GOLD}


def centred(width, height):
    """The sprite box of a picture whose pivot is its middle."""
    return (-width / 2, -height / 2, width, height)


def plate(width, height, radius, inset=0):
    """A rounded rectangle, `inset` smaller on every side."""
    return box(*centred(width - 2 * inset, height - 2 * inset), radius)


def button_face(width, height, tones):
    """A glossy slab standing on a darker lip."""
    left, top = -width / 2, -height / 2
    body = plate(width, height, 24, 3)
    face = box(left + 3, top + 3, width - 6, height - 19, 24)
    return (
        flat(body, tones.shade)
        + gradient(face, mix(tones.base, tones.light, 0.3), tones.base, tones.base)
        + flat(box(left + 14, top + 11, width - 28, 20, 10), tones.light, 0.55)
        + flat(disc(-left - 25, top + 19, 6, 4), WHITE, 0.85)
        + shape(body, "none", 6)
    )


def rays(radius, count=12, colour=WHITE, opacity=1):
    half = 90 / count
    wedges = (
        polygon([(0, 0), polar(radius, angle - half), polar(radius, angle + half)])
        for angle in (i * 360 / count for i in range(count))
    )
    return flat("".join(wedges), colour, opacity)


def sparkle(radius, colour=WHITE):
    """A four-pointed glint."""
    return at(0, 0, flat("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10z", colour), radius / 10)


def glyph(path, width=14, colour=WHITE):
    """A thick outlined stroke, for signs such as the tick and the plus."""
    return line(path, INK, width + 10) + line(path, colour, width)


def card(width, height, tones, foot):
    """A troop card with a sunburst, and a dark band `foot` high for its caption."""
    body = plate(width, height, 24, 3)
    burst = rays(height, 12, WHITE, 0.16) + flat(disc(0, 0, width * 0.33), WHITE, 0.2)
    band = flat(box(-width / 2, height / 2 - foot, width, foot), tones.shade)
    return (
        gradient(body, mix(tones.base, tones.light, 0.3), mix(tones.base, tones.shade, 0.3))
        + clip(body, at(0, -foot / 3, burst) + band)
        + line(plate(width, height, 18, 9), tones.light, 4)
        + shape(body, "none", 6)
    )


def mystery_card(tones):
    """The card of a troop that is yet to be drawn, 84 by 108."""
    helm = cel("M-25 22v-26q0-28 25-28t25 28v26q-25 12-50 0z", (tones.shade, INK), 3, -3, 4)
    return card(84, 108, tones, 0) + helm + text(0, 15, "?", 46)
