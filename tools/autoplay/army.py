"""Recruiting, merging and deploying."""

from itertools import combinations

from popups import open_popup, reach, reach_home, reach_popup
from troops import camp_of, cards_of

CAMP = "MainScene.CampOnClick"
CARD_HOLD_SECONDS = 0.3
LIST = "well/list"
NOTCHES_A_PAGE = 5
# What a merge opens waits until its burst on the board has been seen.
MERGE_BURST_SECONDS = 1.2


def buy_all(game, pack):
    """Opens a pack of the open recruit camp while the money lasts. Gives how often."""
    bought = 0
    button = game.look().find(f"{pack}/btn-buy")
    while button:
        game.tap(button)
        bought += 1
        game.wait(0.5)
        leave, again = "RecruitResult.NopeOnClick", "RecruitResult.BuyPackOnClick"
        screen = reach(game, lambda screen: screen.find(leave, again))
        button = screen.find(again)
        if not button:
            game.tap(screen.find(leave))
    return bought


def spend_gems(game):
    if open_popup(game, CAMP, "RecruitCamp"):
        buy_all(game, "pack-epic")
        reach_home(game)


def recruit(game):
    """Spends the gold on the best pack that gold buys. Gives the number bought."""
    if not open_popup(game, CAMP, "RecruitCamp"):
        return 0
    silver = game.look(closely=True).shown("pack-rare")
    is_silver_locked = any(text.startswith("REQ. LEVEL") for text in silver)
    bought = buy_all(game, "pack-common" if is_silver_locked else "pack-rare")
    reach_home(game)
    return bought


def merge_in_camp(game, screen):
    for (first, troop), (second, other) in combinations(camp_of(screen).items(), 2):
        if troop.merges_with(other):
            game.drag(second, first)
            return True
    return False


def merge_from_barrack(game, screen):
    camp = camp_of(screen)
    for card, troop in cards_of(screen).items():
        for slot, other in camp.items():
            if troop.merges_with(other):
                game.drag(card, slot, hold=CARD_HOLD_SECONDS)
                return True
    return False


def merge_further_down(game):
    """Scrolls through the cards, best first, while one might have a partner in the camp."""
    game.scroll(LIST, 10 * NOTCHES_A_PAGE)
    seen = None
    while True:
        game.wait(0.5)
        screen = game.look(closely=True)
        if merge_from_barrack(game, screen):
            return True
        cards = list(cards_of(screen).values())
        lowest = min(troop.level for troop in camp_of(screen).values())
        if not cards or cards == seen or min(card.level for card in cards) < lowest:
            return False
        seen = cards
        game.scroll(LIST, -NOTCHES_A_PAGE)


def merge_with_barrack(game):
    """Merges all that can be merged, and lets AUTO pick and place the best."""
    merges = 0
    while (
        game.tap_any("PopupBarrack.MergeAllOnClick")
        or merge_in_camp(game, game.look(closely=True))
        or merge_further_down(game)
    ):
        merges += 1
        game.wait(MERGE_BURST_SECONDS)
        reach_popup(game, "Barrack")
    game.tap_any("PopupBarrack.AutoAdjustOnClick")
    return merges


def merge(game):
    """Gives the number of merging moves."""
    merges = 0
    while merge_in_camp(game, game.look(closely=True)):
        merges += 1
        reach_home(game)
    if open_popup(game, "MainScene.BarrackOnClick", "Barrack"):
        merges += merge_with_barrack(game)
        reach_home(game)
    return merges
