"""Body parts and finery for a `Humanoid`, each drawn about the bone that carries it."""

from kit.ladder import LEATHER
from kit.palette import GOLD, INK, SKIN, WHITE, Tones
from kit.svg import at, box, cel, disc, faded, flat, line, polar, shape, star

TROUSERS = Tones("#5d5078", "#43375c", "#8577a3")


def shadow(width=48):
    rings = ((1, 0.08), (0.88, 0.09), (0.74, 0.1))
    return "".join(flat(disc(0, 0, width * k, width * k * 0.28), INK, ink) for k, ink in rings)


def segment(length, width, tones, inside=""):
    """A rounded limb that hangs from its joint."""
    half = width / 2
    path = f"M{-half} 0a{half} {half} 0 0 1 {width} 0v{length}a{half} {half} 0 0 1 {-width} 0z"
    return cel(path, tones, 4, -1, 4.5, inside)


def fist(tones=SKIN, size=1):
    knuckles = line("M4-3h6M4 3h6", tones.shade, 2.2)
    return at(0, 0, cel(box(-10.5, -10, 22, 20, 10), tones, 2, -3, 4.5 / size, knuckles), size)


def boot(tones=LEATHER, cuff=None, size=1):
    sole = flat(box(-14, 7, 40, 8), INK, 0.3) + flat(disc(12, 1, 4, 2), tones.light)
    foot = cel("M-10-9h19v5q13 1 13 12q0 3-3 3h-26q-3 0-3-3z", tones, 3, -2, 4.5 / size, sole)
    return at(0, 0, foot + cel(box(-12, -14, 23, 9, 4), cuff or tones, 1, -2, 4 / size), size)


def pauldron(metal, trim, size=1, spikes=0):
    points = "".join(
        at(*polar(12, turn), cel("M-5 0l5-14l5 14z", trim, 2, 0, 3.5), turn=turn)
        for turn in (-62, -22, -98)[:spikes]
    )
    plate = "M-16 8q-2-22 16-22t16 22q-16 7-32 0z"
    edge = line("M-16 7q16 7 32 0", trim.base, 8) + line("M1-8q6 1 8 6", metal.light, 3)
    return at(0, 0, points + cel(plate, metal, 3, -3, 4.5 / size, edge), size)


def side_ring(tones, width=64):
    """The band of a fighter's side on the ground about its feet, so that a crowd reads."""
    rim = disc(0, 0, width, width * 0.3)
    near = f"M{-width * 0.8} {width * 0.18}Q0 {width * 0.42} {width * 0.8} {width * 0.18}"
    return line(rim, INK, 15) + line(rim, tones.base, 9) + line(near, tones.light, 3)


def jewel(x, y, tones, size=7):
    cut = cel(f"M0 {-size * 1.2}L{size} 0L0 {size * 1.2}L{-size} 0z", tones, 2, -2, 3)
    return at(x, y, cut + flat(disc(size * 0.15, -size * 0.3, size * 0.22), WHITE))


def sparkle(x, y, size, colour=WHITE):
    return at(x, y, flat(star(size, size * 0.28, 4), colour))


def belt(half_width, y=-10, strap=LEATHER, buckle=GOLD):
    band = f"M{-half_width} {y}q{half_width} 7 {2 * half_width} 0v10q{-half_width} 7 {-2 * half_width} 0z"
    return shape(band, strap.shade, 3.5) + cel(box(0, y + 1, 15, 14, 4), buckle, 2, -2, 3.5)


def trunk_outline(build, hem=12, flare=5):
    """The path of a tunic that ends `hem` below the hips."""
    top, half = -build.torso - 3, build.shoulders + 3
    wide = half + flare
    return (
        f"M{10 - half} {top}h{2 * half - 20}q10 0 10 14L{wide} {hem - 4}"
        f"q{-wide} 12 {-2 * wide} 0L{-half} {top + 14}q0-14 10-14z"
    )


def tunic(build, cloth, hem=12, flare=5, inside=""):
    return cel(trunk_outline(build, hem, flare), cloth, 7, -4, inside=inside)


def cape(cloth, length=70, edge=None):
    """Hangs from the bone "cape" and streams to the left."""
    wide = length * 0.72
    hem = f"M{-wide} {length - 8}q{wide * 0.2} 14 {wide * 0.42} 6q{wide * 0.3} 10 {wide * 0.7}-4"
    path = f"{hem}L16 0H-12Q{-wide * 0.75} {length * 0.3} {-wide} {length - 8}z"
    folds = line(f"M-14 22Q{-wide * 0.5} {length * 0.5} {-wide * 0.58} {length}", cloth.shade, 3)
    return cel(path, cloth, -7, -3, inside=folds + (line(hem, edge.base, 15) if edge else ""))


def plume(tones, size=1):
    """A tuft that sweeps back from the bone "plume"."""
    path = "M7 4q6-30-18-34q-28-2-36 32q8-7 13-7q-4 8-2 15q7-12 15-13q0 5 2 8q4-6 12-1z"
    return at(
        0, 0, cel(path, tones, 2, -6, 4.5 / size, line("M-2-18q-10-9-24 0", tones.light, 3)), size
    )


def wing(tones, size=1):
    """A feathered wing that rises to the left of its root."""
    path = "M4 4q4-24-16-34q-14-6-28-18q-4 14 6 22q-6 0-10-2q0 14 14 17q-4 2-8 2q8 16 42 13z"
    quills = line("M-34-26q12 8 22 9M-30-11q10 4 20 3", tones.shade, 2.5 / size)
    return at(0, 0, cel(path, tones, 2, -4, 4.5 / size, quills), size)


def crown(metal=GOLD, stone=None):
    path = "M-20 0l-6-25l15 10l11-18l11 18l15-10l-6 25q-20 5-40 0z"
    tips = "".join(
        shape(disc(x, y, 3.6), metal.light, 3) for x, y in ((-26, -26), (0, -34), (26, -26))
    )
    return cel(path, metal, 3, -3, 4) + tips + (jewel(0, -9, stone, 5) if stone else "")


def swoosh(radius, colour=WHITE):
    """The arc that a cut leaves in the air, about the main shoulder."""
    arc = "M10-99A100 100 0 0 1 93 36L62 24Q84-52 10-99z"
    core = "M10-99A100 100 0 0 1 93 36L82 32Q98-58 10-99z"
    return at(0, 0, faded(0.6, flat(arc, colour)) + flat(core, WHITE, 0.9), radius / 100)


def dress(build, sleeve, skin=SKIN, trousers=TROUSERS, boots=LEATHER, **extras):
    """Pictures for the shadow and all four limbs.

    Extras: `forearm`, `glove` and `cuff` (tones), and `shoulder` (SVG, laid on both arms).
    """
    size, half, shoulder = build.limb / 17, build.arm / 2, extras.get("shoulder", "")
    limbs = {
        "arm": segment(half - 4, build.limb + 1, sleeve),
        "forearm": segment(half - 3, build.limb - 1, extras.get("forearm", skin)),
        "hand": fist(extras.get("glove", skin), size),
    }
    legs = {
        "thigh": segment(build.shin - 2, build.limb + 1, trousers),
        "shin": segment(build.shin - 3, build.limb - 1, trousers),
        "foot": boot(boots, extras.get("cuff"), size),
    }
    return {
        "shadow": shadow(build.shoulders * 1.3 + 22),
        "shoulder_main": at(0, 0, shoulder, flip=True) if shoulder else "",
        "shoulder_off": shoulder,
        **{f"{part}_{side}": svg for part, svg in limbs.items() for side in ("main", "off")},
        **{f"{part}_{side}": svg for part, svg in legs.items() for side in ("far", "near")},
    }
