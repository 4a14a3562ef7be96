"""What troops of several classes wear, by level and by skin line."""

from kit import body
from kit.ladder import LEATHER
from kit.palette import GOLD, INK, RED, SKIN, SNOW, WHITE, WOOD, Tones
from kit.svg import at, box, cel, disc, faded, flat, glow, line, shape, star

HOLLY = Tones("#35b45c", "#1d7d48", "#a3eeb0")
IVORY = Tones("#fff6de", "#dcc397", "#ffffff")
DUSK = Tones("#4d4468", "#352c4d", "#7d73a0")
GINGER = Tones("#f58a33", "#c4571f", "#ffc27a")
TAN = Tones("#d99a68", "#b3714a", "#f0c096")


def fur(x, y, width, puff=8):
    """A row of white tufts centred on (x, y)."""
    count = max(round(width / (puff * 1.4)), 1)
    tufts = [disc(x - width / 2 + width * i / count, y + i % 2, puff) for i in range(count + 1)]
    layers = (
        (shape(tuft, SNOW.shade, 8) for tuft in tufts),
        (flat(tuft, SNOW.shade) for tuft in tufts),
        (at(0.5, -2, flat(tuft, WHITE)) for tuft in tufts),
    )
    return "".join("".join(layer) for layer in layers)


def bell(x, y, size=7):
    slit = line(f"M0 1v{size - 2}", INK, 2.5)
    return at(x, y, cel(disc(0, 0, size), GOLD, 2, -2, 3.5) + slit)


def holly(x, y):
    leaf = cel("M0 0q2-8 8-6q3-6 8-2q4-2 8 2q-3 2-3 7q-5-1-8 4q-4-4-13-5z", HOLLY, 1, -3, 3)
    berries = "".join(shape(disc(*spot, 4.2), RED.base, 2.5) for spot in ((-4, 1), (4, 1), (0, -5)))
    return at(x, y, at(0, 0, leaf, turn=-15) + at(0, 0, leaf, turn=-15, flip=True) + berries)


def stocking_cap(cloth):
    """A floppy winter cap, 64 wide, that stands on (0, 0)."""
    stripes = line("M-30-30q24 2 46-8M-34-52q6 10-2 30", WHITE, 7)
    path = "M30 0q-2-44-36-46q-34 0-46 34l8 3q6-12 15-13q-3 10-1 22z"
    return cel(path, cloth, 4, -4, 4.5, stripes) + fur(0, 0, 56) + bell(-49, -5, 8)


def scarf():
    stripes = line("M-22-8l-4 26M-2-4l-2 26M18-4v26M-50 20l26 8M-54 31l26 8", WHITE, 6)
    tail = cel("M-30 2l-19 32l16 7l17-32z", HOLLY, 3, -2, 4, stripes)
    return tail + cel("M-32-8h68q6 8 0 16q-34 13-68-1q-6-8 0-15z", HOLLY, 2, -4, 4, stripes)


def shaft(look, top, bottom, width=9):
    """A handle of wood, or of candy in the side's colour in winter."""
    path = box(-width / 2, top, width, bottom - top, width / 2)
    if not look.festive:
        return cel(path, WOOD, 3, 0, 4)
    twist = "".join(f"M-10 {y}l20-10" for y in range(round(top), round(bottom) + 10, 16))
    return cel(path, SNOW, 3, 0, 4, line(twist, look.team.base, 6))


def blade(look, path, ridge):
    """A cutting edge in the level's metal, with a highlight along `ridge`; top levels shine."""
    tones = look.rank.blade
    return shine(look, path) + cel(path, tones, 6, 0, 4.5, line(ridge, tones.light, 3))


def shine(look, path):
    colour = look.rank.glow
    return faded(0.4, line(path, colour, 20)) + faded(0.6, line(path, colour, 12)) if colour else ""


def stud(look, x, y, size=6):
    """A rivet that becomes a jewel at level 5."""
    if look.rank.jewel:
        return body.jewel(x, y, look.rank.jewel, size * 1.15)
    return cel(disc(x, y, size * 0.7), look.rank.trim, 1, -1, 3)


def cape(look, length):
    """From level 4; longer and edged from level 6."""
    edge = SNOW if look.festive else look.rank.trim if look.rank.level >= 6 else None
    share = 0.72 if look.rank.level < 6 else 0.9 if look.rank.level < 9 else 1
    return look.since(4, body.cape(look.team, round(length * share), edge))


def plume(look):
    """From level 2, growing; a second tuft from level 6. In winter the cap takes its place."""
    size = 0.66 + 0.46 * look.rank.growth
    second = look.since(6, at(2, -3, body.plume(look.rank.trim, size), turn=26))
    return "" if look.festive else look.since(2, second + body.plume(look.team, size))


def topping(look, x, y, size=1):
    """What sits on top of the headgear: the winter cap, and the crown of level 10."""
    cap = at(-2, 6, stocking_cap(look.team), turn=-8) if look.festive else ""
    crown = at(8 if cap else 2, 4, body.crown(GOLD, look.rank.jewel), 0.95, 4)
    return at(x, y, cap + look.since(10, crown), size)


def temple_wing(look, x, y):
    """The wing on the side of the headgear, from level 7."""
    return look.since(7, at(x, y, body.wing(look.rank.trim, 0.2 + 0.65 * look.rank.growth)))


def ear_guard(look, x, y, radius=17):
    """The round plate on the side of the headgear, from level 3."""
    boss = cel(disc(x, y, radius * 0.45), look.team, 1, -2, 3)
    return look.since(3, cel(disc(x, y, radius), look.rank.metal, 3, -3, 4.5) + boss)


def feather(tones, x, y, size, turn):
    """A quill, 52 long at size 1, that rises from (x, y)."""
    vane = cel("M0 0q-22-26 0-52q22 26 0 52z", tones, 5, 0, 4 / size, line("M0 0v-38", INK, 2))
    return at(x, y, vane, size, turn)


def breastplate(look, build):
    """A strap at level 1, then a plate over the top of the chest that leaves the side's tunic
    to show below it; to be clipped to the torso."""
    rank, top, half = look.rank, -build.torso, build.shoulders + 8
    if rank.level == 1:
        return line(f"M{half} {top}L{-half} -8", INK, 12) + line(
            f"M{half} {top}L{-half} -8", LEATHER.base, 7
        )
    low = top * 0.68
    edge = f"M{-half} {low - 6}Q4 {low + 16} {half} {low - 6}"
    trim = look.since(4, line(edge, rank.trim.base, 10))
    plate = cel(f"{edge}V{top - 6}H{-half}z", rank.metal, 8, -2, 3.5, trim)
    return plate + look.since(3, stud(look, 7, low - 7, 5))


def uniform(look, build, hem=12, flare=5):
    """The side's tunic under the level's armour."""
    edge = line(f"M-60 {hem - 10}q60 20 120 0", look.rank.trim.base, 7)
    tunic = body.tunic(build, look.team, hem, flare, breastplate(look, build) + look.since(6, edge))
    lining = fur(0, hem, 2 * (build.shoulders + flare) - 4, 5) if look.festive else ""
    return tunic + lining + body.belt(build.shoulders + 3 + flare * 0.6, -12)


def aura(look):
    """Light from level 8, a ring on the ground from 9, rays at 10."""
    colour = look.rank.glow
    if not colour:
        return {}
    rays = look.since(10, flat(star(112, 62, 12), colour, 0.4))
    ring = line(disc(0, 0, 50, 14), colour, 7) + line(disc(0, 0, 50, 14), WHITE, 2.5)
    spots = ((-74, -30, 10), (78, 34, 8), (-62, -82, 7), (70, -76, 10), (-84, 30, 7))
    motes = "".join(body.sparkle(*spot) for spot in spots[: look.rank.level - 5])
    return {
        "aura": glow(0, 0, 112, colour, 0.9) + rays,
        "ring": look.since(9, ring),
        "motes": motes,
    }


def charge(colour="#ffd84a"):
    """The light about a weapon while a skill lasts."""
    sparks = body.sparkle(-26, -36, 12) + body.sparkle(28, 4, 10) + body.sparkle(16, -62, 8)
    return glow(0, 0, 80, colour) + flat(star(62, 30, 8), colour, 0.65) + sparks


def outfit(look, build, skin=SKIN, armour=1, painted=False, **changes):
    """Limbs, cape, scarf and aura. `armour` scales the shoulder plates; 0 leaves the arms bare.
    `painted` plates are in the side's colour, edged with the level's metal."""
    rank, level = look.rank, look.rank.level
    style = {"sleeve": look.team, "skin": skin, "trousers": look.deep}
    if armour and level >= 3:
        spikes = (level >= 7) + (level >= 8) + (level >= 10)
        size = armour * (0.78 + 0.3 * rank.growth)
        plate, edge = (look.team, rank.metal) if painted else (rank.metal, rank.trim)
        style.update(shoulder=body.pauldron(plate, edge, size, spikes))
    if level >= 5:
        style.update(forearm=rank.metal, boots=rank.metal, cuff=rank.trim)
    if look.festive:
        style.update(glove=HOLLY, cuff=SNOW)
    return {
        **body.dress(build, **{**style, **changes}),
        **aura(look),
        "cape": cape(look, build.torso + build.leg - 8),
        "scarf": scarf() if look.festive else "",
    }
