"""Skies, mountains and ground. The horizon is y = 0, and a land reaches `REACH` to either side."""

import math

from kit.palette import INK, WHITE, mix
from kit.svg import at, box, cel, clip, disc, faded, flat, glow, gradient, line, polygon

REACH = 1720
DEPTH = 1040


def soft(path, base, shade, dx=8, dy=-8, inside=""):
    """Cel shading without the outline."""
    return cel(path, (base, shade), dx, dy, 0, inside)


def shadow(width):
    return flat(disc(-width * 0.15, 0, width, width * 0.2), INK, 0.14)


def sky(*colours, height=540):
    return gradient(box(-REACH, -height, 2 * REACH, height + 40), *colours)


def sun(x, y, radius, colour):
    halos = "".join(flat(disc(x, y, radius * size), colour, 0.16) for size in (1.35, 1.8))
    return glow(x, y, radius * 7, colour, 0.6) + halos + flat(disc(x, y, radius), colour)


def stars(rng, top, bottom, count=160):
    spots = ((rng.randint(-REACH, REACH), rng.randint(top, bottom)) for _ in range(count))
    return "".join(
        flat(disc(x, y, rng.choice((2, 2, 3, 4))), WHITE, rng.random()) for x, y in spots
    )


def cloud(base=WHITE, shade="#d9ecfb"):
    outline = (
        "M-150 0q-26-4-14-24q10-16 36-12q4-40 50-34q20-52 76-40q40 8 48 48q48-14 62 26"
        "q46-6 54 20q4 16-22 16z"
    )
    return soft(outline, base, shade, 6, -14)


def row(rng, draw, step, ys, scales, gap=0):
    """`draw()` repeated along the land about `step` apart, leaving |x| < `gap` free."""
    spots = [
        (rng.randint(*ys), x + rng.randint(-step // 3, step // 3))
        for x in range(-REACH, REACH + step, step)
    ]
    return "".join(
        at(x, y, draw(), round(rng.uniform(*scales), 2)) for y, x in sorted(spots) if abs(x) >= gap
    )


def scatter(rng, draw, count, top=20, bottom=DEPTH):
    """`draw()` strewn over the ground, larger towards the viewer."""
    spots = sorted((rng.randint(top, bottom), rng.randint(-REACH, REACH)) for _ in range(count))
    return "".join(at(x, y, draw(), round(0.5 + y / 900, 2)) for y, x in spots)


def place(drawing, *spots):
    """`drawing` at each (x, y, scale)."""
    return "".join(at(x, y, drawing, scale) for x, y, scale in spots)


def rolling(rng, y, swell, wavelength, bottom=DEPTH):
    """The path of everything below a gently waving line."""
    phase = rng.uniform(0, math.tau)

    def height(x):
        angle = x * math.tau / wavelength
        return y + swell * (math.sin(angle + phase) + 0.4 * math.sin(2.3 * angle - phase))

    crest = [(x, height(x)) for x in range(-REACH, REACH + 1, 10)]
    return polygon([*crest, (REACH, bottom), (-REACH, bottom)])


def hills(rng, y, swell, wavelength, base, shade):
    return soft(rolling(rng, y, swell, wavelength, 120), base, shade, 46, 5)


def mountain(rng, base, shade, cap=None):
    """A peak about 200 tall."""
    lean, left, right = rng.randint(-30, 30), rng.randint(95, 130), rng.randint(90, 135)
    slopes = [(-300, 30), (-130, -left + 15), (-95, -left), (lean, -205), (85, -right)]
    body = polygon([*slopes, (125, -right + 14), (300, 30)])
    spine = [(lean, -210), (lean - 14, -140), (lean + 16, -96), (lean - 24, -40), (lean + 20, 30)]
    snow = "M-150-220h300v70l-86 10l-22-14l-20 26l-22-22l-26 20l-16-20l-108 10z"
    dark = flat(polygon([*spine, (-300, 30), (-300, -210)]), shade, 0.55)
    return flat(body, base) + clip(body, (flat(snow, cap) if cap else "") + dark)


def haze(colour, height=170, opacity=0.8):
    band = box(-REACH, -height, 2 * REACH, height + 40)
    return faded(opacity, gradient(band, colour + "00", colour))


def blob(rng, width, height):
    """The path of a smooth, uneven oval."""
    first, second = rng.uniform(0, math.tau), rng.uniform(0, math.tau)

    def point(angle):
        wobble = 1 + 0.06 * math.sin(5 * angle + first) + 0.035 * math.sin(9 * angle + second)
        return width * wobble * math.cos(angle), height * wobble * math.sin(angle)

    return polygon(point(i * math.tau / 120) for i in range(120))


def ground(rng, far, near):
    def patch():
        return flat(
            blob(rng, rng.randint(90, 220), rng.randint(14, 26)), rng.choice((far, near)), 0.4
        )

    return gradient(rolling(rng, 0, 6, 1300), far, near) + scatter(rng, patch, 60, 50)


def clearing(rng, colour):
    """The trodden ground on which the armies stand."""
    rim = flat(blob(rng, 1090, 300), colour, 0.35)
    return at(0, 380, rim + flat(blob(rng, 980, 250), colour))


def pool(rng, width, water, bank, glint):
    outline = blob(rng, width, width * 0.2)
    ripples = line(f"M{-width * 0.5} 2h{width * 0.35}M0 {width * 0.08}h{width * 0.45}", glint, 4)
    return line(outline, bank, 14) + soft(outline, water, mix(water, INK, 0.2), 0, 8, ripples)


def rock(base, shade):
    facet = flat("M-14-56l36 4l22 26l-40-8z", mix(base, WHITE, 0.3))
    return shadow(62) + soft(
        "M-52 0l8-34l30-22l36 4l22 26l10 26q-54 12-106 0z", base, shade, 16, -5, facet
    )


def pebbles(colour):
    return flat(disc(0, 0, 10, 5) + disc(19, 4, 6, 3), colour)
