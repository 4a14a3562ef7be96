"""The swords that lie in the castles, named by their number."""

from art.tower._swords import SWORDS, sword
from kit.surfaces import centred
from kit.svg import at


def bake(sheet):
    for number in SWORDS:
        picture = at(0, 0, at(0, 42, sword(number)), 1.6, 24)
        sheet.picture(str(number or "default"), picture, centred(180, 240), density=1.5)
