"""What lies in the slots, and the plates behind the numbers."""

from art.tower import _locks
from kit import emblems, props
from kit.ladder import IRON, OBSIDIAN
from kit.palette import BLUE, GOLD, GREEN, INK, PARCHMENT, RED, SNOW, STEEL, STONE, Tones
from kit.surfaces import centred, plate, sparkle
from kit.svg import at, box, cel, disc, flat, glow, line, shape, star

ROAST = Tones("#e08a3c", "#a9552a", "#ffc27a")
CHARCOAL = Tones("#4a4060", "#352c4d", "#8577a3")
PLATES = {"hero": BLUE, "enemy": RED, "ally": GOLD, "gain": GREEN, "loss": CHARCOAL}


def bomb():
    fuse = line("M22-50q6-30 30-26", INK, 13) + line("M22-50q6-30 30-26", PARCHMENT.shade, 6)
    spark = at(56, -78, shape(star(22, 10, 7), GOLD.base, 4) + flat(disc(0, 0, 7), "#fff"))
    cap = at(20, -42, cel(box(-19, -14, 38, 26, 6), IRON, 4, -3, 6), turn=20)
    ball = cel(disc(0, 26, 70), OBSIDIAN, 10, -10, 7) + line("M28-22q20 10 26 30", "#fff", 7)
    return fuse + spark + cap + ball + at(-4, 30, props.skull(), 0.8)


def trap():
    spike = cel("M-19 0l19-104l19 104z", STEEL, 12, 0, 6)
    spikes = "".join(
        at(x, 70, spike, size, x / 5)
        for x, size in ((-60, 0.85), (60, 0.85), (-31, 1.1), (31, 1.1))
    )
    stripes = line("".join(f"M{x} 100l24-40" for x in range(-90, 90, 38)), INK, 14)
    return spikes + at(0, 70, spike, 1.35) + cel(box(-86, 64, 172, 32, 8), GOLD, 0, -6, 7, stripes)


def pillar():
    spike = cel("M0-14l38 14l-38 14z", STEEL, 0, -6, 6)
    spikes = "".join(at(36 * s, y, spike, flip=s < 0) for s in (-1, 1) for y in (-44, 0, 44))
    flutes = line("M-16-80v160M14-80v160", STONE.shade, 5) + line(
        "M-50-22h100M-50 24h100", RED.base, 13
    )
    caps = "".join(cel(box(-56, y, 112, 26, 8), STONE, 4, -6, 7) for y in (-96, 70))
    return spikes + cel(box(-40, -80, 80, 160), STONE, 12, 0, 7, flutes) + caps


def food():
    knobs = shape(disc(78, -13, 15) + disc(78, 13, 15), SNOW.base, 6)
    bone = knobs + shape(box(20, -11, 56, 22), SNOW.base, 6) + flat(disc(76, 0, 10, 14), SNOW.base)
    marks = line("M-44-18l14 26M-22-24l14 28", ROAST.shade, 6) + line(
        "M-52-34q18-12 40-6", "#fff", 6
    )
    meat = cel(
        "M44-18q-40-40-84-34q-42 8-42 52t42 52q44 6 84-34q8-18 0-36z", ROAST, 4, -12, 7, marks
    )
    dish = cel("M-90 68h180q-10 28-50 28h-80q-40 0-50-28z", STEEL, 0, -8, 7)
    return at(6, 16, bone + meat, 0.98, -32) + dish


def shining(picture):
    glints = at(-70, -62, sparkle(16)) + at(76, 26, sparkle(12))
    return glow(0, 0, 100, GOLD.light, 0.7) + picture + glints


def number_plate(tones):
    face = tones._replace(base=tones.shade) if tones in (GREEN, GOLD) else tones
    return cel(plate(140, 68, 26, 3), face, 0, -8, 6) + line("M-42-22h84", tones.base, 5)


def bake(sheet):
    things = {
        "boom": bomb(),
        "flax": trap(),
        "pillar": pillar(),
        "food": shining(food()),
        "shield": shining(at(0, 4, emblems.shield(BLUE, GOLD), 1.8)),
        "key-special": shining(at(0, 0, props.key(), 1.7)),
        **{f"key-{name}": _locks.key(*lock) for name, lock in _locks.LOCKS.items()},
    }
    for name, picture in things.items():
        sheet.picture(name, picture, centred(200, 210), density=1.5)
    sheet.picture("arrow", at(0, 0, emblems.arrow(), 1.2), centred(40, 136))
    for name, tones in PLATES.items():
        sheet.picture(f"plate-{name}", number_plate(tones), centred(140, 68), (34, 0, 34, 0))
