"""What a restless player might do next."""

import random
from collections import Counter

from client import Stuck

WIDTH, HEIGHT = 1280, 720
MINUTE, HOUR, DAY = 60, 3600, 24 * 3600
CLOCK_JUMPS = [5, 2 * MINUTE, HOUR, 13 * HOUR, DAY, 8 * DAY, 31 * DAY, 400 * DAY, -HOUR, -3 * DAY]
# Mostly into the middle of an animation; now and then long enough for an ad or a battle to end.
WAITS = {0.02: 10, 0.1: 10, 0.3: 10, 0.7: 6, 1.5: 3, 3.2: 2, 12: 1}
HASTE = 0.35


class Monkey:
    """Acts at random; the same seed on the same game gives the same actions."""

    def __init__(self, game, seed, tally, restarts=True):
        self._game = game
        self._random = random.Random(seed)
        self._tally = tally
        self._taps = Counter()
        self._screen = None
        self._actions = {
            self._tap_control: 450,
            self._tap_twice: 60,
            self._tap_anywhere: 80,
            self._drag_between_controls: 120,
            self._drag_anywhere: 40,
            self._hold: 20,
            self._wait: 170,
            self._turn_wheel: 10,
            self._press_escape: 5,
            self._go_to_background: 20,
            self._jump_clock: 20,
            self._restart: 2 if restarts else 0,
        }

    def act(self, times=1):
        """Raises `Stuck` when the game crashes, logs an error or goes into debt."""
        for _ in range(times):
            self._weighted(self._actions)()
            self._tally.counts["actions"] += 1
            for name, amount in self._game.send("balances")["balances"].items():
                if amount < 0:
                    raise Stuck(f"the player has {amount} {name}")

    def _weighted(self, weights):
        return self._random.choices(list(weights), list(weights.values()))[0]

    def _look(self):
        """Now and then the monkey is hasty, and goes by what it saw last."""
        if not self._screen or self._random.random() > HASTE:
            self._screen = self._game.look()
            self._tally.reached["screens"].update([self._screen.scene, *self._screen.popups])
        return self._screen

    def _pixel(self):
        """Some lie just outside the window."""
        return f"{self._random.randint(-10, WIDTH + 10)},{self._random.randint(-10, HEIGHT + 10)}"

    def _place(self, screen):
        return self._random.choice(screen.controls) if screen.controls else self._pixel()

    def _fresh_control(self, screen):
        """Favours what was seldom tapped, or the monkey would never get deep into a popup."""
        if not screen.controls:
            return self._pixel()
        control = self._weighted({c: 1 / (1 + self._taps[c.handler]) for c in screen.controls})
        self._taps[control.handler] += 1
        self._tally.reached["handlers"].add(control.handler.split("(")[0])
        return control

    def _tap_control(self):
        screen = self._look()
        self._game.tap(self._fresh_control(screen))
        if not screen.controls:
            self._game.wait(0.3)

    def _tap_twice(self):
        """The second tap goes to the same control, or to one that was within reach with it."""
        screen = self._look()
        first = self._fresh_control(screen)
        self._game.tap(first)
        self._game.tap(self._random.choice([first, self._place(screen)]))

    def _tap_anywhere(self):
        self._game.tap(self._pixel())

    def _drag_between_controls(self):
        screen = self._look()
        self._game.send(f"drag {self._place(screen)} {self._place(screen)}")

    def _drag_anywhere(self):
        self._game.send(f"drag {self._place(self._look())} {self._pixel()}")

    def _hold(self):
        """The game goes on, or into the background, under a finger that stays down."""
        screen = self._look()
        self._game.send(f"press {self._place(screen)}")
        if self._random.random() < 0.5:
            self._game.send(f"move {self._place(screen)}")
        self._random.choice([self._wait, self._wait, self._go_to_background])()
        self._game.send("release")

    def _wait(self):
        self._game.wait(self._weighted(WAITS))

    def _turn_wheel(self):
        self._game.send(f"wheel {self._pixel()} {self._random.randint(-20, 20)}")

    def _press_escape(self):
        self._game.send("key escape")

    def _go_to_background(self):
        self._game.send("background")
        self._jump_clock()
        self._game.send("foreground")

    def _jump_clock(self):
        self._game.send(f"clock {self._random.choice(CLOCK_JUMPS):+}")

    def _restart(self):
        self._game.send("restart")
