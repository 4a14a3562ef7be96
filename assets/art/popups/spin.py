"""The lucky spin's three wheels. Slot i lies i * 60 degrees clockwise from the top."""

from kit import props
from kit.palette import (
    BLUE,
    GEM,
    GOLD,
    GREEN,
    INK,
    PARCHMENT,
    RED,
    STEEL,
    STONE,
    VIOLET,
    WHITE,
    WOOD,
    Tones,
)
from kit.surfaces import centred
from kit.svg import at, box, cel, clip, disc, flat, glow, line, polar, shape

FACE = 312
RIM = 360
BULBS = 24
ICE = Tones("#dff1ff", "#a9cdf2", WHITE)
ROSE = Tones("#ff7ac1", "#cf3f8f", "#ffc4e4")
WHEELS = {
    "common": (WOOD, (RED, PARCHMENT, GREEN, GOLD, BLUE, PARCHMENT)),
    "rare": (STEEL, (BLUE, ICE) * 3),
    "epic": (GOLD, (VIOLET, ROSE) * 3),
}


def wedge(tones):
    (left, top), (right, _) = polar(FACE, -30), polar(FACE, 30)
    outline = f"M0 0L{left:.1f} {top:.1f}A{FACE} {FACE} 0 0 1 {right:.1f} {top:.1f}z"
    shading = line(disc(0, 0, FACE), tones.shade, 44) + flat(disc(0, 0, 92), tones.shade)
    lit = clip(outline, shading + glow(0, -215, 110, tones.light, 0.9))
    return flat(outline, tones.base) + lit + shape(outline, "none", 6)


def face(colours):
    wedges = (at(0, 0, wedge(tones), turn=slot * 60) for slot, tones in enumerate(colours))
    pegs = (cel(disc(*polar(FACE - 22, turn), 11), GOLD, 2, -2, 4) for turn in range(30, 360, 60))
    return "".join(wedges) + "".join(pegs)


def crest(grade, metal):
    """What stands out behind the rim: nothing, studs, or a sun of spikes."""
    if grade == 0:
        return ""
    stud = disc(0, -RIM, 26)
    spike = f"M-36 {20 - RIM}L0 {-RIM - 52}L36 {20 - RIM}z"
    piece = cel(stud if grade == 1 else spike, metal, 6, -3, 6)
    return "".join(at(0, 0, piece, turn=turn) for turn in range(15, 360, 30))


def frame(grade, metal):
    legs = cel("M-110 200h220l90 190h-400z", metal, 14, 0, 7)
    foot = cel(box(-260, 366, 520, 44, 18), metal, 0, -12, 7)
    sockets = (shape(disc(*bulb_place(i), 11), "#8a6a4a", 4) for i in range(BULBS))
    rim = cel(disc(0, 0, RIM), metal, 8, -10, 8) + "".join(sockets)
    return legs + foot + crest(grade, metal) + rim


def bulb_place(index):
    return polar((FACE + RIM) / 2, index * 360 / BULBS)


def bulbs(first):
    """Every second bulb, lit."""
    places = [bulb_place(i) for i in range(first, BULBS, 2)]
    return "".join(glow(*p, 32, GOLD.light) + shape(disc(*p, 11), "#fffbe0", 4) for p in places)


def hub(grade, metal):
    badge = (props.gold_star(), props.gem(), props.crown())[grade]
    boss = cel(disc(0, 0, 66), metal, 4, -6, 7) + cel(disc(0, 0, 48), (RED, BLUE, VIOLET)[grade])
    return boss + at(0, 0, badge, 0.72)


def pointer():
    """Hangs from (0, 0)."""
    drop = cel("M0 92L-34 16a38 38 0 1 1 68 0z", RED, 7, -4, 7)
    return drop + cel(disc(0, 0, 16), GEM, 2, -3, 5)


def chain():
    rings = (box(x - 34, -20, 68, 40, 20) for x in range(-344, 345, 86))
    open_links = "".join(line(ring, INK, 22) + line(ring, STONE.light, 11) for ring in rings)
    bars = (cel(box(x - 27, -9, 54, 18, 9), STONE, 0, -5) for x in range(-301, 302, 86))
    return open_links + "".join(bars)


def bake(sheet):
    for grade, (name, (metal, colours)) in enumerate(WHEELS.items()):
        sheet.picture(f"face-{name}", face(colours), centred(640, 640), density=1.5)
        sheet.picture(f"frame-{name}", frame(grade, metal), centred(840, 840), density=1.5)
        sheet.picture(f"hub-{name}", hub(grade, metal), centred(144, 144))
    for first in range(2):
        sheet.picture(f"bulbs-{first}", bulbs(first), centred(740, 740), density=1)
    sheet.picture("pointer", pointer(), (-46, -46, 92, 146))
    sheet.picture("chain", chain(), centred(790, 70), density=1.5)
