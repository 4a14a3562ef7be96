"""Heads and expressions, drawn about the neck: the skull spans x -42..50 and y -78..4."""

from kit.palette import INK, SKIN, WHITE
from kit.svg import cel, clip, disc, flat, line, shape

SKULL = "M-42-38q0-40 46-40t46 40q2 42-44 42q-48 0-48-42z"
EYES = (8, 34)
MOODS = ("face", "blink", "shout", "hurt", "happy")


def head(skin=SKIN, inside=""):
    """A bare head with its near ear; `inside` is clipped to the skull."""
    ear = cel(disc(-36, -27, 9, 10), skin, 2, -2, 4) + line("M-38-30q4 0 4 5", skin.shade, 3)
    return cel(SKULL, skin, 6, -6, inside=inside) + ear


def eye(x, mood, iris, lashes=False):
    inward = 1 if x == EYES[0] else -1
    if mood == "blink":
        return line(f"M{x - 7}-29q7 5 14 0", INK, 4)
    if mood == "happy":
        return line(f"M{x - 7}-27q7-11 14 0", INK, 4.5)
    if mood == "hurt":
        return line(f"M{x - 6 * inward}-37l{11 * inward} 7l{-11 * inward} 6", INK, 4.5)
    ball = disc(x, -30, 7, 10)
    lash = line(f"M{x - 5 * inward}-36l{-6 * inward}-3", INK, 3.5) if lashes else ""
    shine = flat(disc(x + 2.2, -34, 2.8, 3.2), WHITE)
    return flat(ball, INK) + flat(disc(x + 0.5, -25.5, 4.2, 3.6), iris) + shine + lash


def mouth(mood, smile):
    if mood in ("shout", "happy"):
        gape = "M13-14q9 1 19 0q-1 13-10 13t-9-13z"
        tongue = clip(gape, flat(disc(22, -1, 7, 6), "#ff7d85"))
        return flat(gape, "#7a2140") + tongue + shape(gape, "none", 3)
    if mood == "hurt":
        return shape(disc(22, -9, 4.5, 5.5), "#7a2140", 3)
    return line(f"M15-11q7 {smile} 14-1", INK, 3.5)


def expression(mood, iris="#5a8fe0", brow=4, smile=5, lashes=False, lips=True):
    """Eyes, brows and mouth. `brow` slopes from stern (5) to kind (-2); `smile` below 0 frowns."""
    slope = {"shout": 6, "hurt": -4, "happy": -2}.get(mood, brow)
    brows = f"M0 {-46 - slope / 2}l15 {slope}M42 {-46 - slope / 2}l-14 {slope}"
    cheeks = flat(disc(-5, -16, 7.5, 4.5), "#ff8478", 0.5) + flat(disc(42, -16, 4), "#ff8478", 0.5)
    eyes = "".join(eye(x, mood, iris, lashes) for x in EYES)
    return cheeks + eyes + line(brows, INK, 3 if lashes else 4.5) + (mouth(mood, smile) * lips)


def faces(over="", **features):
    """The attachments of the slot "face"; `over` is drawn on each, such as a beard or tusks."""
    return {mood: expression(mood, **features) + over for mood in MOODS}
