"""Finding the way from wherever the game is to the home screen, and through a battle."""

import random
import re
from collections import Counter

from client import Stuck

BATTLE = "MainScene.LevelInfoOnClick"
START = "GamePlayScene.TapToStartOnClick"
PAUSE = "GamePlayScene.PauseOnClick"
PATIENCE_STEPS = 500
STEP_SECONDS = 0.5
LONGEST_BATTLE_SECONDS = 300
# Handlers that tend to lead out, the likeliest first.
EXITS = ["Screen.Close|Screen.Decline", "Home", "Close|Nope|Back|Cancel", "TapToStart", "Pause"]


def rank(control):
    matches = (place for place, words in enumerate(EXITS) if re.search(words, control.handler))
    return next(matches, len(EXITS))


def reach(game, is_there, goal):
    """Tries the likely ways out first and all else in turn, until `is_there(screen)`."""
    chance = random.Random(0)
    tries = Counter()
    for _ in range(PATIENCE_STEPS):
        screen = game.look()
        if is_there(screen):
            return screen
        if screen.controls:
            control = min(screen.controls, key=lambda c: tries[c.path] + 2 * rank(c))
            tries[control.path] += 1
            # A lesson may want a drag instead.
            if tries[control.path] % 3 == 0:
                for other in chance.sample(screen.controls, len(screen.controls))[:4]:
                    game.send(f"drag {control} {other}")
            else:
                game.tap(control)
        game.wait(STEP_SECONDS)
    raise Stuck(f"no way to {goal} from {screen}")


def is_home(screen):
    return not screen.popups and screen.find(BATTLE)


def go_home(game):
    reach(game, is_home, "the home screen")


def play_level(game):
    """Starts the next level and waits for its result, be it a win or a loss."""

    def is_at_start(screen):
        if is_home(screen):
            game.tap(screen.find(BATTLE))
        return screen.find(START)

    game.tap(reach(game, is_at_start, "a battle").find(START))
    for _ in range(LONGEST_BATTLE_SECONDS):
        game.wait(1)
        screen = game.look()
        if screen.popups:
            return
        # A lesson holds the battle until a skill is tapped.
        if screen.find(START) or (screen.controls and not screen.find(PAUSE)):
            game.tap(screen.find(START) or screen.controls[0])
    raise Stuck(f"the battle does not end: {screen}")
