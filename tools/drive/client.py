"""Talks to `vexmarch-drive` over its standard input. See docs/driver.md."""

import json
import select
import subprocess
from dataclasses import dataclass

FIRST_DAY = "2030-03-12T12:00:00"
# A command that takes longer than this never ends.
HANG_SECONDS = 120


class Stuck(Exception):
    """The game crashed, logged an error, refused a command or left the player no way on."""


@dataclass(frozen=True)
class Control:
    name: str
    path: str
    handler: str
    x: int
    y: int

    def __str__(self):
        return f"{self.x},{self.y}"

    def is_called(self, name):
        """`name` is its handler, with or without the argument, or the end of its path."""
        return name in (self.handler, self.handler.split("(")[0]) or self.path.endswith("/" + name)


class Screen:
    """One answer to `look`."""

    def __init__(self, answer):
        self.scene = answer["scene"]
        self.popups = answer["popups"]
        self.texts = answer["texts"]
        self.controls = [Control(**control) for control in answer["controls"]]
        self.sights = answer.get("sights", [])

    def __str__(self):
        controls = [f"{control.name} ({control.handler})" for control in self.controls]
        return f"{self.scene}; popups {self.popups}; texts {self.texts}; controls {controls}"

    def all(self, name):
        return [control for control in self.controls if control.is_called(name)]

    def find(self, *names):
        """The control within reach of the first name that has one, or None."""
        return next((control for name in names for control in self.all(name)), None)

    def shown(self, path):
        """The texts and pictures at or below the nodes that `path` names. Needs a close look."""
        return [sight["shows"] for sight in self.sights if f"/{path}/" in f"/{sight['path']}/"]

    def has_notice(self, control):
        """Whether the control wears the red dot. Needs a close look."""
        return "ui/icons/notice" in self.shown(control.path)


class Client:
    """A driver process, which ends with the `with` block."""

    def __init__(self, driver, profile, seed, log=None):
        """`log` is an open file for the game's log, which otherwise goes to standard error."""
        self.process = subprocess.Popen(
            [driver, "--profile", profile, "--seed", str(seed), "--clock", FIRST_DAY],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=log,
            text=True,
        )
        # Logged errors that hold one of these texts are no fault.
        self.allowed_errors = []

    def __enter__(self):
        return self

    def __exit__(self, kind, error, trace):
        self.process.communicate()
        if self.process.returncode != 0 and error is None:
            raise Stuck(f"the game ended with status {self.process.returncode}")

    def look(self, closely=False):
        return Screen(self.send("look closely" if closely else "look"))

    def wait(self, seconds):
        self.send(f"wait {seconds}")

    def tap(self, target):
        """`target` is a `Control` or any target of the driver."""
        self.send(f"tap {target}")

    def send(self, command):
        """Gives the answer to a command, or raises `Stuck`."""
        try:
            print(command, file=self.process.stdin, flush=True)
            line = self._read_answer(command)
        except BrokenPipeError:
            line = ""
        if not line.endswith("\n"):
            raise Stuck(f"{command}: the game has crashed")
        answer = json.loads(line)
        if not answer["ok"]:
            raise Stuck(f"{command}: {line}")
        for error in answer.get("logged", []):
            if not any(text in error for text in self.allowed_errors):
                raise Stuck(f"{command}: an error was logged: {error}")
        return answer

    def _read_answer(self, command):
        if not select.select([self.process.stdout], [], [], HANG_SECONDS)[0]:
            self.process.kill()
            raise Stuck(f"{command}: the game hangs")
        return self.process.stdout.readline()
