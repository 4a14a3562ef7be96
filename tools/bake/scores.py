"""Performs ABC scores on General MIDI instruments."""

import contextlib
import pathlib
import re
import subprocess
import tempfile

import numpy as np

from bank import RATE

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
TICKS_PER_QUARTER = 480
REVERB = ["pad", "0", "2", "reverb", "40", "60", "70"]


def perform(score):
    """The score played once and left to ring out, as stereo frames."""
    with _midi_of(score) as midi:
        return _play(midi)


def perform_loop(score):
    """The score cut at its last bar line, with what rings on laid over its start."""
    with _midi_of(score) as midi:
        length = round(_seconds(score, midi) * RATE)
        frames = _play(midi)
    loop, tail = frames[:length], frames[length:]
    loop[: len(tail)] += tail
    return loop


@contextlib.contextmanager
def _midi_of(score):
    with tempfile.TemporaryDirectory() as scratch:
        midi = pathlib.Path(scratch) / "score.mid"
        report = _run("abc2midi", score, "-o", midi).decode()
        if re.search("Error|Warning", report):
            raise ValueError(report)
        yield midi


def _play(midi):
    dry = midi.with_suffix(".wav")
    options = ["-niq", "-R0", "-C0", "-g0.3", f"-r{RATE}", "-Ofloat"]
    _run("fluidsynth", *options, "-F", dry, SOUND_FONT, midi)
    wet = _run("sox", "-V1", dry, "-t", "f32", "-", *REVERB)
    return np.frombuffer(wet, np.float32).reshape(-1, 2).astype(float)


def _seconds(score, midi):
    """The length of the score in whole bars; every voice must play into the last one."""
    text = score.read_text()
    beats, unit = map(int, re.search(r"^M:(\d+)/(\d+)", text, re.MULTILINE).groups())
    tempo = int(re.search(r"^Q:1/4=(\d+)", text, re.MULTILINE).group(1))
    quarters_per_bar = 4 * beats / unit
    last_bars = {}
    for line in _run("midi2abc", midi, "-midigram").decode().splitlines():
        if note := re.fullmatch(r"(\d+) \d+ (\d+) \d+ \d+ \d+", line.strip()):
            start, track = map(int, note.groups())
            last_bars[track] = int(start / TICKS_PER_QUARTER / quarters_per_bar) + 1
    if len(set(last_bars.values())) != 1:
        raise ValueError(f"the voices end in different bars: {last_bars}")
    return max(last_bars.values()) * quarters_per_bar * 60 / tempo


def _run(*command):
    return subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout
