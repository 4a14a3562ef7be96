"""One try at breaking the game, in a folder of its own, and what came of it."""

import json
import shlex
import shutil
import tempfile
from collections import Counter, defaultdict
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from client import Client, Stuck

ROOT = Path(__file__).resolve().parents[2]
# The saves that trials start from, as files of `tests/scenarios`.
PROFILES = {"new": None, "middle": "_middle.drive", "late": "_late.drive"}
# These change nothing, so a script that replays a trial does without them.
QUESTIONS = ("look", "store", "balances", "remote-keys")
LOG_LEVELS = ("info:", "warning:", "error:")
LOG_LINES_SHOWN = 12


@dataclass
class Trial:
    name: str
    seed: int
    # Takes a `Bench`, and raises `Stuck` at a fault.
    run: Callable


class Tally:
    """How much was done, what was reached and what went wrong."""

    def __init__(self):
        self.counts = Counter()
        self.reached = defaultdict(set)
        self.faults = []

    def add(self, other):
        self.counts.update(other.counts)
        for kind, names in other.reached.items():
            self.reached[kind] |= names
        self.faults += other.faults

    def summary(self, verbose):
        figures = [f"{count} {what}" for what, count in self.counts.items()]
        figures += [f"{len(names)} {kind}" for kind, names in self.reached.items()]
        lists = [f"{kind}: {' '.join(sorted(names))}" for kind, names in self.reached.items()]
        headline = ", ".join(figures + [f"{len(self.faults)} faults"])
        return "\n".join([headline] + (lists if verbose else []))


class Game(Client):
    """A driver that writes down its commands, as a scenario that does the same again."""

    def __init__(self, driver, folder, seed):
        self.profile = folder / "profile"
        self.script = folder / "replay.drive"
        self._note(f"# options: --seed {seed}")
        with open(folder / "log.txt", "a") as log:
            super().__init__(driver, self.profile, seed, log)

    def send(self, command):
        if command not in QUESTIONS:
            self._note(command)
        return super().send(command)

    def give(self, command, key, value):
        """A `preset` or a `remote`."""
        self.send(f"{command} {shlex.quote(key)} {shlex.quote(json.dumps(value))}")

    def load(self, profile):
        """Presets one of the `PROFILES`."""
        if PROFILES[profile]:
            for line in lines_of(ROOT / "tests/scenarios" / PROFILES[profile]):
                self.send(line)

    def store(self):
        return self.send("store")["store"]

    def _note(self, line):
        with open(self.script, "a") as script:
            print(line, file=script)


def lines_of(scenario):
    """A scenario's commands, with those of the files that it includes."""
    for line in scenario.read_text().splitlines():
        if line.startswith("include "):
            yield from lines_of(scenario.parent / line.split()[1])
        elif line and not line.startswith("#"):
            yield line


class Bench:
    """What a trial works with."""

    def __init__(self, build, seed):
        self.driver = build / "vexmarch-drive"
        self.seed = seed
        self.folder = Path(tempfile.mkdtemp(prefix="vexmarch-stress-"))
        self.tally = Tally()

    def start(self, name="game"):
        """A driver on the profile of that name, which is empty at first."""
        (self.folder / name).mkdir(exist_ok=True)
        return Game(self.driver, self.folder / name, self.seed)

    def complaints(self):
        """The first lines that the games wrote beside their log, such as a sanitizer's report."""
        logs = "".join(log.read_text(errors="replace") for log in self.folder.glob("*/log.txt"))
        lines = [line for line in logs.splitlines() if not line.startswith(LOG_LEVELS)]
        return lines[:LOG_LINES_SHOWN]


def run_trial(trial, build):
    """Gives the trial's `Tally`. Its folder is kept when it found a fault."""
    bench = Bench(build, trial.seed)
    try:
        trial.run(bench)
        shutil.rmtree(bench.folder)
    except Stuck as fault:
        lines = [f"FAULT in {trial.name}: {fault}", f"kept in {bench.folder}", *bench.complaints()]
        bench.tally.faults.append("\n    ".join(lines))
    return bench.tally
