"""The same seed and script must give the same save and the same events."""

import subprocess
from functools import partial
from itertools import cycle, zip_longest

from client import FIRST_DAY, Stuck
from gestures import Monkey
from trial import PROFILES, Trial
from ways import play_level


def add_options(parser):
    parser.add_argument("--scripts", type=int, default=3)
    parser.add_argument("--length", type=int, default=200, help="the random actions of a script")


def trials(options):
    seeds = range(options.seed, options.seed + options.scripts)
    return [
        Trial(f"{profile} profile, seed {seed}", seed, partial(play_twice, profile, options.length))
        for seed, profile in zip(seeds, cycle(PROFILES))
    ]


def replay(script, bench):
    """Runs the script on the profile "second", at full speed and without a look at the screen."""
    (bench.folder / "second").mkdir()
    command = [bench.driver, "--profile", bench.folder / "second/profile", script]
    command += ["--seed", str(bench.seed), "--clock", FIRST_DAY]
    with open(bench.folder / "second/log.txt", "w") as log:
        if subprocess.run(command, stdout=subprocess.DEVNULL, stderr=log).returncode != 0:
            raise Stuck("the script fails the second time")


def outcome(name, bench):
    """A profile's events, and then its saved keys."""
    with bench.start(name) as game:
        events = (game.profile / "events.jsonl").read_text().splitlines()
        return events + list(game.store().items())


def play_twice(profile, actions, bench):
    with bench.start("first") as game:
        game.load(profile)
        play_level(game)
        Monkey(game, bench.seed, bench.tally).act(actions)
    replay(game.script, bench)
    for first, second in zip_longest(outcome("first", bench), outcome("second", bench)):
        if first != second:
            raise Stuck(f"first {first}, then {second}")
        bench.tally.counts["equal events and keys"] += 1
