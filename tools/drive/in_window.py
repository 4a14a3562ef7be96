#!/usr/bin/python3
"""Plays a scenario in the real window, under Xvfb and with xdotool. See docs/driver.md."""

import argparse
import contextlib
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from client import Client, Stuck
from PIL import Image, ImageChops, ImageGrab, ImageStat

SIZE = (1280, 720)
# Half the size of the patch that is compared around a control, in pixels.
PATCH = (60, 24)
# The mean difference, out of 255, up to which a pulsing control under a hand counts as the same.
TOLERANCE = 30
# For popups to grow, and for the home screen, which shows its controls before it takes taps.
SETTLE_SECONDS = 2
PATIENCE_SECONDS = 90


def commands(scenario):
    """Its lines, with those of the files that it includes."""
    for line in scenario.read_text().splitlines():
        if line.startswith("include "):
            yield from commands(scenario.parent / line.split()[1])
        elif line and not line.startswith("#"):
            yield line


def difference(first, second, box):
    """The mean difference of two pictures within the box, with their fine detail left out."""
    parts = (picture.convert("RGB").crop(box).reduce(12) for picture in (first, second))
    return sum(ImageStat.Stat(ImageChops.difference(*parts)).mean) / 3


class Window:
    """The game on a display of its own, until `stack` closes."""

    def __init__(self, stack, program, profile):
        server = ["Xvfb", "-displayfd", "1", "-screen", "0", "%dx%dx24" % SIZE, "-noreset"]
        self.stack = stack
        self.display = f":{int(self._start(server, stdout=subprocess.PIPE).stdout.readline())}"
        self.environment = {**os.environ, "DISPLAY": self.display, "ALSOFT_DRIVERS": "none"}
        self._start([program, "--profile", profile], env=self.environment)

    def grab(self):
        return ImageGrab.grab(xdisplay=self.display)

    def wait_for(self, picture, pixel):
        """Waits until the window has settled on the picture, above all around the pixel."""
        x, y = pixel
        boxes = (0, 0, *SIZE), (x - PATCH[0], y - PATCH[1], x + PATCH[0], y + PATCH[1])
        deadline = time.monotonic() + PATIENCE_SECONDS
        for pause in (SETTLE_SECONDS / 2, SETTLE_SECONDS):
            time.sleep(pause)
            while any(difference(picture, self.grab(), box) > TOLERANCE for box in boxes):
                if time.monotonic() > deadline:
                    raise Stuck("the window shows something else than the driver")
                time.sleep(0.2)

    def drag(self, start, end):
        steps = "mousemove %d %d mousedown 1 sleep 0.1 mousemove %d %d sleep 0.1 mouseup 1"
        words = (steps % (*start, *end)).split()
        subprocess.run(["xdotool", *words], env=self.environment, check=True)

    def _start(self, command, **options):
        process = subprocess.Popen(command, stderr=subprocess.DEVNULL, **options)
        self.stack.enter_context(process)
        self.stack.callback(process.terminate)
        return process


def repeat(command, driver, window, folder):
    """Runs the command in the driver and, if it is a tap or a drag, then in the window."""
    if command.split()[0] not in ("tap", "drag"):
        driver.send(command)
        return
    print(command, flush=True)
    driver.wait(SETTLE_SECONDS)
    driver.send(f"shot {folder / 'driver.png'}")
    answer = driver.send(command)
    start, end = ([int(n) for n in answer[key].split(",")] for key in ("pressed", "released"))
    with Image.open(folder / "driver.png") as picture:
        window.wait_for(picture, start)
    window.drag(start, end)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("scenario", type=Path, help="it starts from a new profile")
    parser.add_argument("--build", type=Path, default=Path("build"))
    options = parser.parse_args()
    folder = Path(tempfile.mkdtemp(prefix="vexmarch-window-"))
    print(f"The profiles and the last pictures go to {folder}")
    with contextlib.ExitStack() as stack:
        program = options.build / "vexmarch-drive"
        # The window has no presets; its profile gets the consent before it starts.
        with Client(program, folder / "window", 1, subprocess.DEVNULL) as first_start:
            first_start.send("preset service-consent 1")
        driver = stack.enter_context(Client(program, folder / "driver", 1, subprocess.DEVNULL))
        window = Window(stack, options.build / "vexmarch", folder / "window")
        try:
            for command in commands(options.scenario):
                repeat(command, driver, window, folder)
        except Stuck as fault:
            sys.exit(str(fault))
        finally:
            time.sleep(SETTLE_SECONDS)
            window.grab().save(folder / "window.png")


if __name__ == "__main__":
    main()
