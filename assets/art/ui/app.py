"""The window's icon."""

from kit import emblems
from kit.palette import BLUE, GOLD, RED
from kit.surfaces import card, centred
from kit.svg import at, cel, text


def bake(sheet):
    crest = cel(emblems.SHIELD, GOLD, 3, -3, 4) + at(0, 0, cel(emblems.SHIELD, RED, 7, -4, 4), 0.78)
    arms = at(0, 0, emblems.crossed_swords(), 2.4) + at(0, 8, crest + text(0, 16, "V", 54), 1.7)
    sheet.picture("icon", card(256, 256, BLUE, 0) + arms, centred(256, 256), density=1)
