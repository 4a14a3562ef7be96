"""Getting past whatever comes up by itself: notices, gifts, ads and lessons."""

from game import Stuck

PATIENCE_SECONDS = 90
GLANCE_SECONDS = 0.5
# The home screen takes taps for a moment between two of the popups that greet the player.
CALM_GLANCES = 3
BATTLE = "MainScene.LevelInfoOnClick"
START = "GamePlayScene.TapToStartOnClick"
MERGE_LESSON = "MOVE IDENTICAL TROOPS TOGETHER TO MERGE THEM!"

# What the player taps whenever it is within reach, the first before the others.
REFLEXES = [
    "consent-accept",
    "ad-close",
    "PopupDailyReward.ClaimOnClick",
    "PopupChestLevelProgressOpen.OnOpenChest",
    "PopupChestUnlockUnit.OnOpenChest",
    "PopupCongratulation.CloseOnClick",
    "PopupBarrack.NextStepTutorial",
]
# These show their way out late, so their only button is no lesson.
OFFERS = {"NewbieGift", "FlashTroop", "MysteryChest"}
# Ways out of a popup that the player did not ask for, or is done with.
EXITS = ["NopeOnClick", "NoOnClick", "CloseOnClick", "ClosePopupOnClick", "OnCloseBtn"]


def way_out(screen):
    """An exit of the top popup: those below may be in reach while it grows."""
    top = "".join(f"/{name}/" for name in screen.popups[-1:])
    controls = [control for control in screen.controls if top in control.path]
    exits = (each for name in EXITS for each in controls if each.handler.endswith("." + name))
    return next(exits, None)


def lesson_step(game, screen):
    """Does what a lesson on the home screen leaves the player to do."""
    if MERGE_LESSON in screen.texts and screen.find("slot-6"):
        game.drag("slot-6", "slot-0")
    elif set(screen.popups) & OFFERS:
        return
    elif len(screen.controls) == 1 and not screen.controls[0].is_called(BATTLE):
        game.tap(screen.controls[0])


def react(game, screen):
    """Takes one step towards a screen without popups."""
    chest = "PopupTreasure.ItemOnClick"
    control = screen.find(*REFLEXES) or way_out(screen) or screen.find(chest)
    if control and control.is_called("ad-close") and "SKIP" in screen.texts:
        game.wait(1)
    elif control:
        game.tap(control)
    else:
        lesson_step(game, screen)


def reach(game, is_there, glances=1):
    """Deals with all that is in the way until `is_there(screen)` holds that often in a row."""
    calm = 0
    for _ in range(int(PATIENCE_SECONDS / GLANCE_SECONDS)):
        screen = game.look()
        calm = calm + 1 if is_there(screen) else 0
        if calm >= glances:
            return screen
        if not calm:
            react(game, screen)
        game.wait(GLANCE_SECONDS)
    raise Stuck(f"no way on from {screen}")


def reach_control(game, *names):
    """Gives the first of these controls that comes within reach."""
    return reach(game, lambda screen: screen.find(*names)).find(*names)


def reach_home(game):
    """Leaves the player at home with nothing open, or in a new player's first battle."""

    def is_ready(screen):
        return not screen.popups and screen.find(BATTLE, START)

    reach(game, is_ready, CALM_GLANCES)


def reach_popup(game, name):
    """Waits until that popup is the top one and takes taps, with no ad or gift over it."""

    def is_on_top(screen):
        is_free = not screen.find(*REFLEXES[:2])
        return screen.popups[-1:] == [name] and screen.controls and is_free

    return reach(game, is_on_top)


def open_popup(game, button, name):
    """Opens a popup from the home screen, and tells whether its button was there."""
    if not game.tap_any(button):
        return False
    game.wait(GLANCE_SECONDS)
    if name not in game.look().popups:
        return False
    reach_popup(game, name)
    return True
