"""Runs the two programs as their users do, on the small scenes beside this file."""

import json
import os
import pathlib
import shutil
import subprocess
import tempfile
import time
import unittest

import numpy
from PIL import Image, ImageGrab

HERE = pathlib.Path(__file__).resolve().parent
BUILD = pathlib.Path(os.environ.get("VEXMARCH_BUILD", HERE.parent.parent / "build")).resolve()
PATIENCE = 60


class ProgramTest(unittest.TestCase):
    """Gives each test a folder with one program, the game's assets and our scenes."""

    program = None

    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.profile = self.folder / "profile"
        self.profile.mkdir()
        assets = self.folder / "assets"
        assets.mkdir()
        for entry in (BUILD / "assets").iterdir():
            (assets / entry.name).symlink_to(HERE / "scenes" if entry.name == "scenes" else entry)
        self.command = [shutil.copy(BUILD / self.program, self.folder), "--profile", self.profile]

    def run_program(self, *arguments, **options):
        return subprocess.run(
            [*self.command, *arguments],
            cwd=self.folder,
            capture_output=True,
            text=True,
            timeout=PATIENCE,
            **options,
        )

    def assert_refuses(self, reason, *arguments, **options):
        result = self.run_program(*arguments, **options)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, rf"\A{self.program}: .*{reason}.*\n\Z")


class DriverTest(ProgramTest):
    program = "vexmarch-drive"

    def answers(self, *lines):
        result = self.run_program(input="\n".join(lines))
        self.assertEqual(result.returncode, 0, result.stderr)
        return [json.loads(line) for line in result.stdout.splitlines()]

    def play(self, *lines):
        (self.folder / "script").write_text("\n".join(lines))
        return self.run_program("script")

    def assert_plays(self, *lines):
        result = self.play(*lines)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_looks_and_goes_on_after_a_failure_on_standard_input(self):
        covered, restarted, look, killed = self.answers(
            "tap covered", "restart", "look", "kill", "look"
        )
        self.assertIn("Sample/bg", covered["error"])
        self.assertTrue(restarted["ok"] and killed["ok"])
        self.assertEqual((look["scene"], look["popups"]), ("Loading", ["Sample"]))
        self.assertIn("RING", look["texts"])
        names = [control["name"] for control in look["controls"]]
        self.assertIn("ring", names)
        self.assertNotIn("covered", names)

    def test_reaches_a_control_in_every_way(self):
        taps = ["AudioSource.Play", "ring", "canvas/Sample/ring", "RING", "640,509"]
        self.assert_plays(
            *(f"tap {target}" for target in taps),
            f"expect sound star {len(taps)}",
            "expect not control ring#2",
            "tap field",
            "type 'a #1' b  # a comment",
            "key backspace",
            "until text 'a #1' 1",
            "expect not text b",
        )

    def test_checks_events(self):
        event = {"service": "analytics", "name": "WON", "params": {"level": 3, "mode": "boss"}}
        (self.profile / "events.jsonl").write_text(2 * (json.dumps(event) + "\n"))
        self.assert_plays(
            "expect event WON 2",
            """expect event WON '{"level": 3}'""",
            """expect not event WON '{"level": 4}'""",
            "forget",
            "restart",
            "expect not event WON",
        )

    def test_a_script_ends_at_its_first_fault(self):
        faults = {
            "expect popup Hidden": "popups: [Sample]",
            "until scene Home 1": "within 1 s",
            "expect closed": "closed",
            "wait": "usage: wait SECONDS",
            "preset gold 1": "before the game starts",
            "flag unknown 1": "no flag",
            "include script": "includes itself",
            """spawn '{"AudioSource": {"sound": "kazoo"}}'""": "an error was logged",
            "expect-error kazoo": "no error with",
        }
        for line, message in faults.items():
            with self.subTest(line):
                result = self.play("wait 0", line)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)
                self.assertIn("script:2:", result.stderr)

    def test_takes_no_taps_in_the_background(self):
        _, _, refused, _, tapped, sounded = self.answers(
            "background", "wait 1", "tap ring", "foreground", "tap ring", "expect sound star 1"
        )
        self.assertIn("in the background", refused["error"])
        self.assertTrue(tapped["ok"] and sounded["ok"], sounded)

    def test_answers_for_the_wheel_timing_and_quit(self):
        *_, scrolled, timed, closed = self.answers(
            """spawn '{"template": "ui/scroll", "children": [{"size": [700, 2000]},"""
            """ {"name": "last", "size": 100, "Button": {}}]}' canvas""",
            "wheel 640,360 -50",
            "until control last 2",
            "timed wait 0.05",
            "quit",
            "look",
        )
        self.assertTrue(scrolled["ok"], scrolled)
        self.assertGreater(timed["textureBytes"], 0)
        self.assertEqual(closed, {"ok": True})

    def test_draws_the_effect_of_a_drag(self):
        self.assert_plays(
            "shot before.png", "drag knob 760,360", "shot after.png", "strip strip.png 5 1"
        )
        before, after, strip = (
            self.enterContext(Image.open(self.folder / f"{name}.png"))
            for name in ("before", "after", "strip")
        )
        self.assertEqual(before.size, (1280, 720))
        self.assertNotEqual(before.getpixel((640, 360)), after.getpixel((640, 360)))
        self.assertEqual(strip.size, (2572, 724))

    def test_fits_every_window_and_refuses_a_bad_size_or_clock(self):
        for width, height in ((1024, 768), (2560, 1080)):
            with self.subTest(width=width):
                result = self.run_program(
                    "--size", f"{width}x{height}", input="look\nshot shot.png\ntap ring\n"
                )
                look, shot, tap = (json.loads(line) for line in result.stdout.splitlines())
                self.assertTrue(shot["ok"] and tap["ok"], result.stdout)
                for control in look["controls"]:
                    self.assertTrue(0 <= control["x"] < width and 0 <= control["y"] < height)
                with Image.open(self.folder / "shot.png") as image:
                    self.assertEqual(image.size, (width, height))
        bad = (
            ("--size", "1280"),
            ("--size", "8x8"),
            ("--clock", "noon"),
            ("--clock", "2030-02-30T12:00:00"),
        )
        for option, value in bad:
            self.assert_refuses(option, option, value)


class WindowTest(ProgramTest):
    program = "vexmarch"

    def open_window(self, *arguments, **environment):
        """Starts the game on a display of its own, which its window fills."""
        server = ["Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-noreset"]
        display = self.start(server, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.display = f":{int(display.stdout.readline())}"
        self.environment = {
            "DISPLAY": self.display,
            "PATH": os.environ["PATH"],
            "ALSOFT_DRIVERS": "none",
            # The graphics driver never frees what it takes.
            "ASAN_OPTIONS": "detect_leaks=0",
            **environment,
        }
        return self.start([*self.command, *arguments], env=self.environment)

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, **options))
        self.addCleanup(process.terminate)
        return process

    def close(self, game):
        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)

    def wait_until(self, holds):
        deadline = time.monotonic() + PATIENCE
        while not holds():
            self.assertLess(time.monotonic(), deadline)
            time.sleep(0.1)

    def middle_pixel(self):
        return ImageGrab.grab(xdisplay=self.display).getpixel((640, 360))

    def test_refuses_in_one_line(self):
        self.assert_refuses("--fly", "--fly")
        self.assert_refuses("no display", env={})
        (self.profile / "settings.json").write_text("{")
        self.assert_refuses("settings.json")

    def test_shows_its_icon_once_it_draws(self):
        game = self.open_window()
        self.wait_until(lambda: "Icon (256 x 256)" in self.window_icon())
        self.close(game)

    def window_icon(self):
        def run(*command):
            return subprocess.run(command, env=self.environment, capture_output=True, text=True)

        window = run("xdotool", "search", "--name", "Vexmarch").stdout.split()
        return run("xprop", "-id", window[0], "-len", "12", "_NET_WM_ICON").stdout if window else ""

    def test_takes_a_drag_holds_its_profile_and_closes(self):
        game = self.open_window()
        self.wait_until(lambda: self.middle_pixel() != (0, 0, 0))
        self.assert_refuses("another running game", env=self.environment)
        before = self.middle_pixel()
        drag = (
            "mousemove 520 360 sleep 0.2 mousedown 1 mousemove 600 360 mousemove 760 360 mouseup 1"
        )
        subprocess.run(["xdotool", *drag.split()], env=self.environment, check=True)
        self.wait_until(lambda: self.middle_pixel() != before)
        self.close(game)

    def test_a_crowd_is_loud_but_not_clipped_and_music_outlasts_its_buffers(self):
        second, header = 2 * 44100, 1000
        recording = self.folder / "sound.wav"
        setup = self.folder / "openal.conf"
        setup.write_text(
            f"sample-type=float32\nchannels=stereo\nfrequency=44100\n[wave]\nfile={recording}\n"
        )
        game = self.open_window("--simulator", ALSOFT_DRIVERS="wave", ALSOFT_CONF=setup)

        def samples():
            # The file is there before its header is whole.
            data = recording.read_bytes()[header:] if recording.exists() else b""
            return numpy.abs(numpy.trim_zeros(numpy.frombuffer(data, "<f4", len(data) // 4), "f"))

        self.wait_until(lambda: samples()[3 * second :].max(initial=0) > 0.02)
        self.close(game)
        loudest = samples().max()
        self.assertTrue(0.5 < loudest <= 1.001, loudest)


if __name__ == "__main__":
    unittest.main()
