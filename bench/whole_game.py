#!/usr/bin/python3
"""Measures the whole game against its targets: launch, longest frames, memory and textures."""

import argparse
import os
import pathlib
import re
import statistics
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools" / "drive"))

from client import Client

MEGABYTE = 1 << 20
# Long enough for a popup to grow or the transition to open, and for what follows at once.
SETTLE_SECONDS = 0.7

HOME_POPUPS = """Setting, RecruitCamp, Barrack, Shop, Spin, DailyReward, Mission, ActivePremiumPass,
    TroopsBook, IdleReward, ChooseHero, VIPReward, MysteryChest, NewbieGift, StarterPack,
    CoinSupply, GemSupply, SkinJinglet, OutOfAttemp, RateUsVexmarch, Treasure, UnlockUnit Archer-7,
    Congratulation 500-gold"""
# The taps that lead from the home screen to each other scene, and those that lead back.
TRIPS = {
    "battle": ("InGame", "MainScene.LevelInfoOnClick", ["btn-pause", "HOME"]),
    "boss": ("InGame", "MainScene.LevelBossOnClick", ["btn-pause", "HOME"]),
    "tower": ("HeroTowerMode", "MainScene.LevelTHInfoOnClick", ["THGamePlayScene.HomeOnClick"]),
}


def launch_seconds(build, display):
    with tempfile.TemporaryDirectory() as profile:
        start = time.monotonic()
        command = [build / "vexmarch", "--profile", profile]
        environment = {**os.environ, "DISPLAY": display}
        with subprocess.Popen(command, stderr=subprocess.PIPE, text=True, env=environment) as game:
            next(line for line in game.stderr if "first frame" in line)
            seconds = time.monotonic() - start
            game.terminate()
    return seconds


def launch(build, launches):
    """From the start of the real program to its first frame, on a display of its own.

    The first program to draw on a new display also pays for the display's own setting up, about a
    tenth of a second, which a desktop has paid long before a game starts: that launch is not
    counted."""
    server = ["Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-noreset"]
    with subprocess.Popen(server, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as display:
        try:
            name = f":{int(display.stdout.readline())}"
            launch_seconds(build, name)
            times = [1000 * launch_seconds(build, name) for _ in range(launches)]
        finally:
            display.terminate()
    tail = statistics.quantiles(times, n=10, method="inclusive")[-1]
    print(
        f"first frame: median {statistics.median(times):.0f} ms, 90th percentile {tail:.0f} ms,"
        f" longest {max(times):.0f} ms of {launches}"
    )


@contextmanager
def late_game(build):
    """A fresh process on the title screen, with a save at level 85."""
    with tempfile.TemporaryDirectory() as profile:
        with Client(build / "vexmarch-drive", profile, 1, subprocess.DEVNULL) as game:
            for save in ("_returning.drive", "_late.drive"):
                for line in (ROOT / "tests" / "scenarios" / save).read_text().splitlines():
                    if line.startswith("preset"):
                        game.send(line)
            game.send("preset is-remove-ads 1")
            game.send("preset map-level-tower-hero 18")
            game.send("preset attempt-boss-turn-left 1000")
            # Else the first battle stops to teach the speed buttons, and waits for a tap.
            game.send("preset tutorial-x2-speed 1")
            game.send("timed wait 0.1")
            yield game


def measure(game, *commands):
    """The longest frame, its work and the most textures over the commands."""
    answers = [game.send(f"timed {command}") for command in commands]
    return tuple(
        max(answer[figure] for answer in answers)
        for figure in ("longestFrameMs", "longestWorkMs", "textureBytes")
    )


def show(what, whole, work, textures):
    print(f"{what:28}{whole:8.1f}{work:8.1f}{textures / MEGABYTE:8.0f}")


def report(game, what, *commands):
    show(what, *measure(game, *commands))


def tap_when_ready(game, *targets):
    for target in targets:
        game.send(f"until control {target}")
        game.tap(target)


def report_arrival(game, what, scene):
    report(game, what, "wait 0.1", f"until scene {scene}", f"wait {SETTLE_SECONDS}")


def memory(game, figure):
    """A figure of the process's status, in megabytes."""
    status = pathlib.Path(f"/proc/{game.process.pid}/status").read_text()
    return int(re.search(rf"{figure}:\s*(\d+)", status)[1]) // 1024


def frames(build):
    """Every scene and popup for the first time, when nothing of it is loaded yet."""
    print(f"{'longest frame':28}{'ms':>8}{'work ms':>8}{'tex. MB':>8}")
    with late_game(build) as game:
        report_arrival(game, "title to home", "Home")
        for name, (scene, there, back) in TRIPS.items():
            tap_when_ready(game, there)
            report_arrival(game, f"home to {name}", scene)
            tap_when_ready(game, *back)
            report_arrival(game, f"{name} to home", "Home")
        game.wait(2)
        closings = []
        for popup in map(str.strip, HOME_POPUPS.split(",")):
            report(game, popup, f"open {popup}", "wait 0.2")
            closings.append(measure(game, f"close {popup.split()[0]}", "wait 0.2"))
        show("closing a popup, longest", *max(closings))
        tap_when_ready(game, TRIPS["battle"][1])
        # The battle takes the tap only once its armies stand, a little after the button shows.
        # Every frame up to it is drawn, as in the game: a battle's first frame after frames that
        # were not would read at once every picture that they showed.
        coming = measure(
            game, "until control GamePlayScene.TapToStartOnClick", f"wait {SETTLE_SECONDS}"
        )
        game.tap("GamePlayScene.TapToStartOnClick")
        fought = measure(game, "until control HOME 120")
        show("a battle and its result", *map(max, zip(coming, fought)))
        print(f"peak memory: {memory(game, 'VmHWM')} MB")


def scene_changes(build, count):
    """Goes to and fro, drawing a little of every scene."""
    trips = list(TRIPS.values())
    with late_game(build) as game:
        game.send("until scene Home")
        for trip in range(count // 2):
            scene, there, back = trips[trip % len(trips)]
            for taps, goal in (([there], scene), (back, "Home")):
                tap_when_ready(game, *taps)
                game.send(f"until scene {goal}")
                game.wait(SETTLE_SECONDS)
                game.send("timed wait 0.02")
            if trip % 12 == 2:
                print(f"after {2 * trip + 2} scene changes: {memory(game, 'VmRSS')} MB")
        print(f"after {count}: {memory(game, 'VmRSS')} MB, peak {memory(game, 'VmHWM')} MB")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=pathlib.Path, help="the folder of an optimised build")
    parser.add_argument("--only", choices=["launch", "frames", "memory"])
    parser.add_argument("--changes", type=int, default=200, help="how many scene changes")
    parser.add_argument("--launches", type=int, default=9, help="how many launches to time")
    options = parser.parse_args()
    if options.only in (None, "launch"):
        launch(options.build, options.launches)
    if options.only in (None, "frames"):
        frames(options.build)
    if options.only in (None, "memory"):
        scene_changes(options.build, options.changes)


if __name__ == "__main__":
    main()
