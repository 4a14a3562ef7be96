#!/usr/bin/python3
"""Plays the campaign as a plain player would, and measures how it went. See docs/balance.md."""

import argparse
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

import plot
import report
import targets
from diary import Diary
from game import Game, Stuck
from player import Player


def play(driver, last_level, seed):
    """One run from a fresh profile. Gives its diary."""
    diary = Diary(seed)
    with tempfile.TemporaryDirectory() as profile:
        try:
            with Game(driver, profile, seed) as game:
                Player(game, diary).play_through(last_level)
            diary.count_unlocks(Path(profile) / "save.sqlite")
        except Stuck as stuck:
            diary.fault = f"seed {seed}, level {len(diary.levels) - 1}: {stuck}"
    return diary


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=Path, default="build", metavar="DIR")
    parser.add_argument("--seeds", type=int, nargs="+", default=range(1, 11), metavar="SEED")
    parser.add_argument("--level", type=int, default=targets.LAST_LEVEL, help="the last to win")
    parser.add_argument("--jobs", type=int, help="runs at a time; by default one a core")
    parser.add_argument("--plot", type=Path, metavar="FILE.svg")
    arguments = parser.parse_args()
    if arguments.level < 20:
        parser.error("the targets need a run to level 20 at least")
    return arguments


def main():
    arguments = parse_arguments()
    driver = arguments.build / "vexmarch-drive"
    with ProcessPoolExecutor(arguments.jobs) as pool:
        diaries = list(pool.map(partial(play, driver, arguments.level), arguments.seeds))
    if faults := [diary.fault for diary in diaries if diary.fault]:
        sys.exit("\n".join(faults))

    findings = targets.judge(diaries, arguments.level)
    days = targets.span([diary.days for diary in diaries])
    print(f"All {len(diaries)} runs won level {arguments.level}, in {days} days.\n")
    print(report.findings_table(findings), end="\n\n")
    print(report.stretches_table(diaries, arguments.level))
    if arguments.plot:
        arguments.plot.write_text(plot.draw(diaries))
    sys.exit(0 if all(finding.holds for finding in findings) else 1)


if __name__ == "__main__":
    main()
