"""Spoilt saved and remote values; the game must start, play a level and keep the other keys."""

import shutil
from functools import partial

from client import Stuck
from gestures import Monkey
from keys import SPOILERS, remote_keys, saved_keys
from trial import Bench, Trial
from ways import go_home, play_level

# How the game reports a value that it passes over.
REPORTS = ['Saved "', "LEVEL_SHOW_INTER_FREQUENCY: "]
# What the player has earned: no other key's value may change it.
POSSESSIONS = [
    "barrack",
    "boss-level",
    "camp",
    "extra-slots",
    "hero",
    "hero-unlocked",
    "is-remove-ads",
    "is-vip",
    "key-count",
    "map-level",
    "map-level-tower-hero",
    "mission-level",
    "units-unlocked",
]
# These may grow: a milestone whose record is lost is paid again.
MONEY = ["user-coin", "user-diamond"]


def add_options(parser):
    parser.add_argument("--each", action="store_true", help="spoil one key at a time, not all")
    parser.add_argument("--length", type=int, default=60, help="the random actions after the level")


def trials(options):
    save, names = survey(options)
    found = []
    for command, sound in (("preset", saved_keys(save)), ("remote", remote_keys(names))):
        # The level stays sound among the rest, or most of the game would be locked.
        together = {"all": [key for key in sound if key != "map-level"]}
        groups = {key: [key] for key in sound} if options.each else together
        for group, keys in groups.items():
            for kind, spoil in SPOILERS.items():
                values = {key: spoil(sound[key]) for key in keys}
                run = partial(play_spoilt, save, command, values, options.length)
                found.append(Trial(f"{command} {group}: {kind}", options.seed + len(found), run))
    return found


def survey(options):
    """Gives the save of a player in the middle of the game, and the names of the remote keys."""
    bench = Bench(options.build, options.seed)
    with bench.start() as game:
        game.load("middle")
        play_level(game)
        go_home(game)
        game.send("restart")
        found = game.store(), game.send("remote-keys")["keys"]
    shutil.rmtree(bench.folder)
    return found


def check_kept(save, spoilt, now):
    for key in save.keys() - spoilt:
        if key not in now:
            raise Stuck(f"{key} is lost")
        if (key in POSSESSIONS and now[key] != save[key]) or (
            key in MONEY and now[key] < save[key]
        ):
            raise Stuck(f"{key} was {save[key]} and is {now[key]}")


def play_spoilt(save, command, values, actions, bench):
    with bench.start() as game:
        game.allowed_errors = REPORTS
        for key, value in save.items():
            game.give("preset", key, value)
        for key, value in values.items():
            game.give(command, key, value)
        game.send("until not scene Loading")
        game.send("restart")
        check_kept(save, values.keys(), game.store())
        play_level(game)
        Monkey(game, bench.seed, bench.tally).act(actions)
    bench.tally.counts["bad values"] += len(values)
