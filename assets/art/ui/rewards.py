"""The picture of each kind of reward."""

from kit.palette import BLUE, GOLD, VIOLET
from kit.props import coin, gem, pile
from kit.surfaces import RARITIES, centred, mystery_card
from kit.svg import at


def bake(sheet):
    fan = ((-24, 5, BLUE, -16), (24, 5, VIOLET, 16), (0, 0, GOLD, 0))
    pictures = {
        "gold": pile(coin(), 2),
        "diamond": pile(gem(), 2),
        "multiple-troop": "".join(at(x, y, mystery_card(c), 0.82, turn) for x, y, c, turn in fan),
    }
    for name, tones in RARITIES.items():
        pictures[f"{name}-troop"] = at(0, 0, mystery_card(tones), 1.15)
    for name, svg in pictures.items():
        sheet.picture(name, svg, centred(140, 140))
