"""Castles and camp furniture. Everything stands on (0, 0)."""

from art.scenery._terrain import shadow, soft
from kit.palette import BLUE, GOLD, INK, PARCHMENT, RED, STEEL, WHITE, WOOD, mix
from kit.svg import at, box, disc, flat, glow, line


def pennant(colour):
    return line("M0 0v-44", WOOD.shade, 4) + flat("M0-46q16 0 24 6t22 4q-14 14-46 8z", colour)


def castle(wall, roof, window):
    """A far castle, about 300 wide."""
    shade = mix(wall, "#4a4a8a", 0.25)

    def turret(x, height, half):
        cone = f"M{-half - 8} 0q{half} -20 {half + 8} -62q8 42 {half + 8} 62z"
        top = at(0, -56, pennant(roof), 0.5) + soft(cone, roof, mix(roof, INK, 0.2), 12, 0)
        shaft = soft(box(x - half, -height, 2 * half, height), wall, shade, 12, 0)
        return shaft + at(x, -height, top + flat(box(-3, 14, 10, 20, 5), window))

    merlons = "".join(box(x, -76, 13, 14) for x in range(-112, 112, 23))
    rampart = flat(box(-120, -64, 240, 64) + merlons, wall) + flat(
        "M-18 0v-28q18-30 36 0v28z", window
    )
    keep = turret(-50, 124, 20) + turret(56, 136, 20) + turret(0, 170, 30)
    return keep + rampart + turret(-124, 92, 22) + turret(124, 92, 22)


def pavilion(tones=BLUE):
    """A round striped tent, 300 wide."""
    wall_stripes = "".join(
        flat(box(x, -130, 26, 140), tones.light, 0.5) for x in (-104, -56, 36, 84)
    )
    wall = soft(
        "M-118-120h236l12 120q-130 24-260 0z", PARCHMENT.base, "#dcc199", 34, 0, wall_stripes
    )
    door = flat("M0-112q8 76 50 122h-100q42-46 50-122z", "#43305a")
    flaps = flat(
        "M0-112q8 76 50 122l14-48q-40-16-64-74q-24 58-64 74l14 48q42-46 50-122z", tones.base
    )
    gores = flat("M0-240L-100-110h42zM0-240L-20-110h40zM0-240L58-110h42z", WHITE, 0.85)
    roof = soft("M0-240q44 80 142 118h-284q98-38 142-118z", tones.base, tones.shade, 26, 0, gores)
    fringe = "".join(
        flat(f"M{-140 + i * 40} -123q0 28 20 28t20-28z", GOLD.base if i % 2 else tones.shade)
        for i in range(7)
    )
    ropes = line("M-134-118l-46 122M134-118l46 122", "#e9d9b5", 3)
    body = wall + door + flaps + at(0, -232, pennant(GOLD.base)) + roof + fringe
    return shadow(170) + ropes + body


def ridge_tent(tones=BLUE):
    side = flat("M-30-130l130 8l74 112l-124 16z", tones.base)
    seam = flat("M30-126l26 1l78 120l-26 4z", WHITE, 0.8)
    front = flat("M-30-130l80 136h-164z", tones.shade) + flat("M-30-92l34 98h-68z", "#35264d")
    return shadow(150) + side + seam + front + line("M-42-148l18 28M-18-148l-18 28", WOOD.shade, 7)


def hanging(tones):
    """A swallow-tailed cloth that hangs from (0, 0)."""
    cloth = soft("M-36 0h72v136l-36-26l-36 26z", tones.base, tones.shade, 10, 0)
    device = flat("M-18 66l-4-32l13 11l9-19l9 19l13-11l-4 32z", GOLD.base)
    return cloth + device + line("M-20 80h40M-44 0h88", GOLD.base, 7)


def banner_pole():
    pole = line("M0 0v-250", WOOD.shade, 9) + flat("M0-282l10 24l-10 12l-10-12z", GOLD.base)
    return shadow(30) + pole


def banner(tones):
    return banner_pole() + at(0, -232, hanging(tones))


def flame():
    tongue = "M4-92q2 26 26 48q22 44-30 46q-50-4-30-52l12 12q-4-34 22-54z"
    layers = flat(tongue, "#ff6b35") + at(0, 0, flat(tongue, "#ffb531"), 0.7)
    return glow(0, -36, 130, "#ffb531", 0.5) + layers + at(0, 0, flat(tongue, GOLD.light), 0.38)


def hearth():
    """A ring of stones round two logs, without the flame."""

    def stones(*spots):
        return "".join(soft(disc(x, y, 17, 12), "#aab0c0", "#787e96", 3, -4) for x, y in spots)

    logs = line("M-40 4l78-20", WOOD.shade, 16) + line("M-38-16l78 20", WOOD.base, 16)
    front = stones((-60, 4), (60, 4), (-34, 18), (34, 18), (0, 22))
    return stones((-48, -14), (48, -14)) + logs + front


def barrel():
    hoops = line("M-40-20q40 12 80 0M-40-60q40 12 80 0", "#6f7488", 7)
    staves = soft(
        "M-28-80h56q16 40 0 80q-28 10-56 0q-16-40 0-80z", WOOD.base, WOOD.shade, 16, 0, hoops
    )
    return shadow(44) + staves + flat(disc(0, -80, 28, 8), WOOD.light)


def crate():
    braces = line(box(-32, -68, 64, 64) + "M-32-4l64-64", WOOD.light, 10)
    return shadow(50) + flat(box(-36, -72, 72, 72), WOOD.shade) + braces


def weapon_rack():
    spear = line("M0 0v-130", WOOD.light, 6) + soft(
        "M0-166l11 30l-11 12l-11-12z", WHITE, STEEL.shade, 9, 0
    )
    spears = "".join(at(x, 0, spear, 1, x / 7) for x in (-32, 0, 32))
    buckler = flat(disc(44, -26, 32), STEEL.base) + flat(disc(44, -26, 25), BLUE.base)
    frame = line("M-60 0v-96M60 0v-96M-68-82h136", WOOD.shade, 10)
    return shadow(76) + frame + spears + buckler + flat(disc(44, -26, 8), GOLD.base)


def target():
    rings = ((50, "#d9b25f"), (41, WHITE), (30, RED.base), (19, WHITE), (9, RED.base))
    face = "".join(flat(disc(0, -84, radius), colour) for radius, colour in rings)
    shot = line("M4-86l48-18", WOOD.shade, 4) + line("M44-101l12-4", BLUE.base, 10)
    return shadow(50) + line("M-36 0l26-90M36 0l-26-90", WOOD.shade, 9) + face + shot


def palisade(count):
    stake = soft("M-14 0v-74l14-22l14 22v74z", "#c08a58", "#96603a", 10, 0)
    stakes = "".join(at(i * 29, i * 7 % 3 * 4, stake) for i in range(count))
    return stakes + line(f"M-14-36h{count * 29}", "#6d4128", 6)


def bunting(width, colours=(BLUE.base, GOLD.base, WHITE, RED.base)):
    """A sagging string of flags from (0, 0) to (`width`, 0)."""
    count = width // 44
    steps = [(i + 0.5) / count for i in range(count)]
    flags = "".join(
        at(t * width, 160 * t * (1 - t), flat("M-15 0h30l-15 32z", colours[i % len(colours)]))
        for i, t in enumerate(steps)
    )
    return line(f"M0 0q{width / 2} 80 {width} 0", "#f3e6c8", 3) + flags
