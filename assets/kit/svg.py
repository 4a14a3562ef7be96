"""Pens and path shapes. Every pen returns SVG text, so a picture is a sum of pens.

Coordinates are art units with y pointing down; angles are degrees, clockwise.
"""

import hashlib
import math

from kit.palette import INK, WHITE

ROUND = 'stroke-linejoin="round" stroke-linecap="round"'


def _id(*content):
    """An id made from the content, so that equal pictures have equal text and bake once."""
    return "i" + hashlib.sha1(repr(content).encode()).hexdigest()[:10]


def disc(x, y, radius, radius_y=None):
    arc = f"a{radius} {radius_y or radius} 0 1 0"
    return f"M{x - radius} {y}{arc} {2 * radius} 0{arc} {-2 * radius} 0z"


def box(x, y, width, height, radius=0):
    r, across, down = radius, width - 2 * radius, height - 2 * radius
    return (
        f"M{x + r} {y}h{across}q{r} 0 {r} {r}v{down}q0 {r} {-r} {r}"
        f"h{-across}q{-r} 0 {-r} {-r}v{-down}q0 {-r} {r} {-r}z"
    )


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "z"


def polar(radius, degrees):
    """The point at `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(outer, inner, tips=5):
    return polygon(polar(inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips))


def flat(path, fill, opacity=1):
    return f'<path d="{path}" fill="{fill}" opacity="{opacity}"/>'


def line(path, colour, width):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" {ROUND}/>'


def shape(path, fill, outline=5):
    return f'<path d="{path}" fill="{fill}" stroke="{INK}" stroke-width="{outline}" {ROUND}/>'


def clip(path, body):
    name = _id(path)
    mask = f'<clipPath id="{name}"><path d="{path}"/></clipPath>'
    return f'{mask}<g clip-path="url(#{name})">{body}</g>'


def cel(path, tones, dx=7, dy=-7, outline=5, inside=""):
    """An outlined two-tone shape lit from the upper right; `inside` is clipped to it."""
    lit = clip(path, at(dx, dy, flat(path, tones[0])) + inside)
    return flat(path, tones[1]) + lit + shape(path, "none", outline)


def at(x, y, body, scale=1, turn=0, flip=False):
    place = f"translate({x} {y}) scale({-scale if flip else scale} {scale}) rotate({turn})"
    return f'<g transform="{place}">{body}</g>'


def faded(opacity, body):
    return f'<g opacity="{opacity}">{body}</g>'


def _graded(path, kind, attributes, stops):
    name = _id(kind, attributes, stops)
    marks = "".join(
        f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>'
        for offset, colour, opacity in stops
    )
    return f'<{kind} id="{name}" {attributes}>{marks}</{kind}>' + flat(path, f"url(#{name})")


def gradient(path, *colours, across=False):
    """Fills `path` with evenly spaced colours, top to bottom or left to right."""
    stops = [(i / (len(colours) - 1), colour, 1) for i, colour in enumerate(colours)]
    return _graded(path, "linearGradient", "" if across else 'x2="0" y2="1"', stops)


def glow(x, y, radius, colour, opacity=1):
    stops = [(0, colour, opacity), (0.45, colour, opacity * 0.45), (1, colour, 0)]
    return _graded(disc(x, y, radius), "radialGradient", "", stops)


def text(x, y, words, size, fill=WHITE):
    """Outlined lettering centred on `x`, standing on the baseline `y`."""
    font = f'font-family="League Spartan" font-weight="800" font-size="{size}" text-anchor="middle"'
    layers = ((size * 0.07, INK, INK), (0, INK, INK), (0, fill, "none"))
    return "".join(
        f'<text x="{x}" y="{y + drop}" {font} {ROUND} fill="{face}" stroke="{edge}"'
        f' stroke-width="{size * 0.2}">{words}</text>'
        for drop, face, edge in layers
    )
