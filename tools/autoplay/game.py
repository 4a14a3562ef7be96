"""The running game as a player has it: a screen to look at and one finger."""

import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[1] / "drive"))
from client import Client, Stuck

DAY_SECONDS = 24 * 3600


class Game(Client):
    def tap_any(self, *names):
        """Taps the first of these that is within reach, and tells whether one was."""
        control = self.look().find(*names)
        if control:
            self.tap(control)
        return control is not None

    def drag(self, source, target, hold=0):
        self.send(f"press {source}")
        self.wait(hold)
        self.send(f"move {target}")
        self.send("release")

    def scroll(self, target, notches):
        self.send(f"wheel {target} {notches}")

    def come_back_tomorrow(self):
        self.send("background")
        self.send(f"clock +{DAY_SECONDS}")
        self.send("restart")
