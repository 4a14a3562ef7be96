#!/usr/bin/python3
"""Tries to break the game through its driver. See docs/testing.md."""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.append(str(ROOT / "tools/drive"))

import bad_values
import kills
import monkey
import repeatable
from trial import Tally, run_trial

# Each has `add_options(parser)`, and `trials(options)` that lists its `Trial`s.
TOOLS = {"monkey": monkey, "kills": kills, "bad-values": bad_values, "repeatable": repeatable}


def parse_options():
    common = argparse.ArgumentParser(add_help=False)
    common.add_argument("--build", type=Path, default=ROOT / "build", help="the build's folder")
    common.add_argument("--seed", type=int, default=1, help="the first trial's seed")
    common.add_argument("--jobs", type=int, default=1, help="trials at once")
    common.add_argument("--only", default="", help="just the trials whose name holds this")
    common.add_argument("--verbose", action="store_true", help="list all that was reached")
    parser = argparse.ArgumentParser(description=__doc__)
    tools = parser.add_subparsers(dest="tool", required=True)
    for name, tool in TOOLS.items():
        tool.add_options(tools.add_parser(name, parents=[common], help=tool.__doc__))
    return parser.parse_args()


def main():
    options = parse_options()
    trials = [trial for trial in TOOLS[options.tool].trials(options) if options.only in trial.name]
    total = Tally()
    with ProcessPoolExecutor(options.jobs) as pool:
        for tally in pool.map(run_trial, trials, [options.build] * len(trials)):
            for fault in tally.faults:
                print(fault, flush=True)
            total.add(tally)
    print(f"{options.tool}: {len(trials)} trials, {total.summary(options.verbose)}")
    return 1 if total.faults or not trials else 0


if __name__ == "__main__":
    sys.exit(main())
