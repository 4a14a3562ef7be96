"""Checks the baked sounds in the folder that VEXMARCH_BAKED names."""

import os
import pathlib
import re
import subprocess
import unittest

import numpy as np

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOUNDS = pathlib.Path(os.environ.get("VEXMARCH_BAKED", ROOT / "build" / "assets")) / "sounds"
RATE = 44100
MUSIC = {"bg-home", "bg-ingame", "bg-ingame-prepare", "vevev-music-1", "cut-scene-music"}


def required_names():
    """The names in the table of docs/sound.md, where `a-{1,2}` stands for `a-1` and `a-2`."""
    lines = (ROOT / "docs" / "sound.md").read_text().splitlines()
    table = "".join(line for line in lines if line.startswith("|"))
    return {name for pattern in re.findall("`(.+?)`", table) for name in expand(pattern)}


def expand(pattern):
    choice = re.fullmatch(r"(.*?)\{(.+?)\}(.*)", pattern)
    if not choice:
        return [pattern]
    head, options, tail = choice.groups()
    return [name for option in options.split(",") for name in expand(head + option + tail)]


def decode(file):
    """The sample rate and the frames of an Ogg Vorbis file."""
    data = file.read_bytes()
    header = data.index(b"\x01vorbis")
    channels, rate = data[header + 11], int.from_bytes(data[header + 12 : header + 16], "little")
    raw = subprocess.check_output(["sox", file, "-t", "f32", "-"])
    return rate, np.frombuffer(raw, np.float32).reshape(-1, channels)


def decibels(frames):
    return 10 * np.log10(np.mean(frames**2) + 1e-12)


def loudest(frames, window=RATE // 10):
    return max(decibels(frames[at : at + window]) for at in range(0, len(frames), window // 4))


class SoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sounds = {file.stem: decode(file) for file in SOUNDS.glob("*.ogg")}

    def test_exactly_the_listed_sounds_are_baked(self):
        self.assertEqual(required_names(), set(self.sounds))

    def test_sounds_are_level_and_never_clip(self):
        for name, (rate, frames) in self.sounds.items():
            with self.subTest(name):
                self.assertEqual(rate, RATE)
                self.assertLess(np.abs(frames).max(), 0.8)
                self.assertGreater(loudest(frames), -26)
                self.assertLess(loudest(frames), -11)

    def test_effects_are_short_mono_and_soft_edged(self):
        for name in self.sounds.keys() - MUSIC:
            with self.subTest(name):
                _, frames = self.sounds[name]
                self.assertEqual(frames.shape[1], 1)
                self.assertLess(len(frames), 5 * RATE)
                self.assertLess(np.abs(frames[[0, -1]]).max(), 0.05)

    def test_music_is_long_and_loops_without_a_gap_or_a_click(self):
        for name in MUSIC:
            with self.subTest(name):
                _, frames = self.sounds[name]
                self.assertGreaterEqual(len(frames), 30 * RATE)
                for edge in (frames[: RATE // 50], frames[-RATE // 50 :]):
                    self.assertGreater(decibels(edge), decibels(frames) - 20)
                usual_step = np.percentile(np.abs(np.diff(frames[:RATE], axis=0)), 99)
                self.assertLess(np.abs(frames[0] - frames[-1]).max(), usual_step)


if __name__ == "__main__":
    unittest.main()
