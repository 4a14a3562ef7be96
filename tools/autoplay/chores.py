"""The free rewards of the home screen, and the hero."""

from army import spend_gems
from popups import open_popup, reach_home, reach_popup

SPIN_SECONDS = 6
WHEELS = 3
HERO_LEVELS_A_ROUND = 2
BOOK = "TroopsBook"


def claim(game, popup, button):
    """Taps a button of the open popup and takes what comes. Tells whether it was there."""
    if not game.tap_any(button):
        return False
    game.wait(1.5)
    reach_popup(game, popup)
    return True


def spin_wheels(game):
    if not open_popup(game, "MainScene.SpinOnClick", "Spin"):
        return
    for arrow in ["PopupSpin.RightButtonOnClick", "PopupSpin.LeftButtonOnClick"]:
        for _ in range(WHEELS):
            game.wait(1)
            if game.tap_any("PopupSpin.SpinOnClick"):
                game.wait(SPIN_SECONDS)
                reach_popup(game, "Spin")
            game.tap_any(arrow)
    reach_home(game)


def empty_mine(game):
    if open_popup(game, "MainScene.IdleRewardOnClick", "IdleReward"):
        game.tap_any("PopupIdleReward.GetOnClick")
        reach_home(game)


def claim_missions(game):
    if not open_popup(game, "MainScene.MissionOnClick", "Mission"):
        return
    claim(game, "Mission", "tab-missions")
    for tab in ["tab-daily", "tab-weekly"]:
        claim(game, "Mission", tab)
        while claim(game, "Mission", "ItemMission.ClaimOnClick"):
            pass
    claim(game, "Mission", "tab-pass")
    claim(game, "Mission", "ItemMisisonReward.ReceiveRewardFreeOnClick")
    reach_home(game)


def take_free_troop(game):
    if open_popup(game, "MainScene.ShopOnClick", "Shop"):
        claim(game, "Shop", "tab-troops")
        claim(game, "Shop", "btn-free")
        reach_home(game)


def claim_new_troops(game):
    """The book pays for each troop's first look."""
    screen = game.look(closely=True)
    for card in screen.controls:
        if card.name.startswith("unit-") and screen.has_notice(card):
            claim(game, BOOK, card.name)


def train_newest_hero(game):
    claim(game, BOOK, "tab-heroes")
    screen = game.look(closely=True)
    cards = [card for card in screen.controls if card.name.startswith("hero-")]
    unlocked = [card for card in cards if "ui/icons/lock" not in screen.shown(card.path)]
    if unlocked:
        claim(game, BOOK, unlocked[-1].name)
        for _ in range(HERO_LEVELS_A_ROUND):
            claim(game, BOOK, "PopupTroopsBook.LevelupOnClick")


def read_book(game):
    if open_popup(game, "MainScene.TroopsBookOnClick", BOOK):
        claim_new_troops(game)
        train_newest_hero(game)
        reach_home(game)


def choose_newest_hero(game):
    if not open_popup(game, "ButtonHero.OpenOnClick", "ChooseHero"):
        return
    heroes = [control for control in game.look().controls if "HeroOnClick" in control.handler]
    if heroes:
        game.tap(heroes[-1])
        game.tap_any("PopupChooseHero.ConfirmOnClick")
    reach_home(game)


def make_round(game):
    """Visits all that may hold something free, and then spends the gems."""
    spin_wheels(game)
    empty_mine(game)
    claim_missions(game)
    take_free_troop(game)
    read_book(game)
    choose_newest_hero(game)
    spend_gems(game)
