"""Castles in parts: a base, a wall as high as its floors need, the rooms, and a roof."""

from typing import NamedTuple

from kit.palette import BLUE, GOLD, INK, RED, WHITE, WOOD, Tones, mix
from kit.surfaces import centred, plate
from kit.svg import at, box, cel, clip, disc, faded, flat, glow, gradient, line, shape, star

FLOOR = (600, 256)
WALL_WIDTH = 680
DENSITY = 1


class Style(NamedTuple):
    stone: Tones
    room: str
    team: Tones


STYLES = {
    "blue": Style(Tones("#e3ebf8", "#aebcdb", "#ffffff"), "#4a6cb4", BLUE),
    "red": Style(Tones("#c9a9a6", "#9c7885", "#ecd6cc"), "#6b3f5c", RED),
    "sand": Style(Tones("#edc88e", "#c4935e", "#fdeac0"), "#7c4a44", RED),
    "dark": Style(Tones("#82799f", "#5b527a", "#b0a8cc"), "#40305a", RED),
}


def courses(left, top, width, rows, height=46, length=100):
    """The joints of a brick wall."""
    beds = "".join(f"M{left} {top + row * height}h{width}" for row in range(rows + 1))
    return beds + "".join(
        f"M{x} {top + row * height}v{height}"
        for row in range(rows)
        for x in range(left + (row % 2 + 1) * length // 2, left + width, length)
    )


def wall(style):
    """Plain down its length, so that it stretches."""
    half = WALL_WIDTH / 2
    return (
        flat(box(-half, -60, WALL_WIDTH, 120), style.stone.base)
        + flat(box(-half, -60, 18, 120), style.stone.shade)
        + flat(box(half - 14, -60, 14, 120), style.stone.light)
        + line(f"M{-half}-60v120M{half}-60v120", INK, 8)
    )


def room(style):
    """The quoins at either side belong to the room, so that they stack with it."""
    opening = plate(*FLOOR, 22, 3)
    pale, dark = mix(style.room, WHITE, 0.16), mix(style.room, INK, 0.35)
    arch = "M-44 98v-104q0-46 44-46t44 46v104z"
    arches = "".join(at(x, 0, flat(arch, dark, 0.3)) for x in (-150, 0, 150))
    boards = line("".join(f"M{x} 100l{x / 22} 30" for x in range(-270, 300, 60)), WOOD.shade, 3)
    interior = (
        gradient(opening, dark, style.room, pale)
        + faded(0.16, line(courses(-300, -132, 600, 5), INK, 3))
        + arches
        + glow(0, 90, 250, "#ffd9a0", 0.14)
        + flat(box(-300, 98, 600, 30), WOOD.base)
        + flat(box(-300, 98, 600, 6), WOOD.shade)
        + boards
    )
    quoins = "".join(
        flat(box(side * 320 - 13, y, 26, 30, 7), style.stone.shade, 0.75)
        for side in (-1, 1)
        for y in (-106, -15, 76)
    )
    return quoins + clip(opening, interior) + shape(opening, "none", 6)


def base(style):
    joints = line(courses(-380, -62, 760, 2, 31, 95), style.stone.shade, 4)
    plinth = cel("M-356-58h712l18 58h-748z", style.stone, 10, -10, 8, joints)
    return plinth + cel(box(-362, -70, 724, 20, 8), style.team, 0, -6, 7)


def turret(style):
    flag = "M0-266q22-10 38 0t38 0l-12 20l12 20q-22 10-38 0t-38 0z"
    tiles = line("M-50-122q50 18 100 0M-36-156q36 14 72 0", style.team.shade, 4)
    return (
        cel(flag, style.team, 0, -7, 6)
        + line("M0-200v-68", INK, 8)
        + shape(disc(0, -273, 8), GOLD.base, 5)
        + cel("M-52-96h104v76l-20 26h-64l-20-26z", style.stone, 12, 0, 7)
        + shape("M-12-28v-26q12-22 24 0v26z", GOLD.base, 5)
        + cel("M0-212q26 76 70 116q-70 24-140 0q44-40 70-116z", style.team, 16, 0, 7, tiles)
    )


def roof(style):
    merlons = "h28v-34h52v34" * 7
    joints = line(courses(-300, -66, 600, 2, 33, 80), style.stone.shade, 4)
    parapet = cel(f"M-294-66{merlons}h28V0H-294z", style.stone, 6, -6, 7, joints)
    mark = star(24, 11) if style.team == BLUE else "M-22-20l12 10l10-16l10 16l12-10l-5 36h-34z"
    arms = cel("M-44-44h88v40q0 34-44 52q-44-18-44-52z", style.team, 7, -5, 7)
    return (
        parapet
        + cel(box(-350, -20, 700, 24, 9), style.team, 0, -7, 7)
        + at(0, -50, arms + shape(mark, GOLD.base, 5))
        + at(-304, -4, turret(style))
        + at(304, -4, turret(style))
    )


def stroke(colour, width, wash):
    frame = plate(*FLOOR, 22)
    halo = "".join(faded(0.2, line(frame, colour, width + extra)) for extra in (8, 16, 24))
    return flat(frame, colour, wash) + halo + line(frame, colour, width)


def bake(sheet):
    for name, style in STYLES.items():
        sheet.picture(f"{name}-base", base(style), (-380, -76, 760, 82), density=DENSITY)
        sheet.picture(f"{name}-wall", wall(style), centred(688, 40), density=DENSITY)
        sheet.picture(f"{name}-floor", room(style), centred(680, FLOOR[1]), density=DENSITY)
        sheet.picture(f"{name}-roof", roof(style), (-390, -290, 780, 300), density=DENSITY)
    sheet.picture("stroke", stroke(WHITE, 8, 0), centred(640, 296), density=DENSITY)
    sheet.picture("stroke-hover", stroke(GOLD.base, 14, 0.14), centred(640, 296), density=DENSITY)
