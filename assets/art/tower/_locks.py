"""Keys and padlocks. A pair shares a colour and a mark, so that colour alone need not tell."""

from kit.palette import BLUE, GOLD, GREEN, INK, VIOLET
from kit.svg import at, box, cel, disc, line, shape, star

LOCKS = {
    "gold": (GOLD, disc(0, 0, 15)),
    "blue": (BLUE, "M0-20l17 20l-17 20l-17-20z"),
    "green": (GREEN, "M0-18l18 31h-36z"),
    "violet": (VIOLET, star(21, 10)),
}


def key(tones, mark):
    stem = cel("M-11-10h22v48h30v18h-15v10h15v20h-52z", tones, 6, 0, 7)
    bow = cel(disc(0, -42, 44), tones, 5, -6, 7) + at(0, -42, shape(mark, "#fff", 6))
    return at(0, 0, stem + bow, turn=28)


def padlock(tones, mark):
    case = cel(box(-52, -38, 104, 84, 20), tones, 6, -8, 6) + line("M24-25q14 0 15 12", "#fff", 5)
    return case + line("M0 6v26", INK, 11) + at(0, 0, shape(mark, "#fff", 6), 0.95)
