"""Masters raw samples and writes them as Ogg files."""

import subprocess

import numpy as np

RATE = 44100
EFFECT_DB = -17
MUSIC_DB = -22
# Leaves room for the overshoot of the encoder and for several sounds at once.
CEILING = 0.6


class Bank:
    """A folder of sounds. Levels whatever it is given, so recipes need not mind their volume."""

    def __init__(self, folder):
        self._folder = folder

    def effect(self, name, samples, db=0):
        """Adds a mono effect, `db` louder than the common level, without its silent tail."""
        samples = _without_rumble(samples)
        samples = _limited(samples * _gain(EFFECT_DB + db) / _loudness(samples))
        self._write(name, _soft_edged(samples)[:, np.newaxis])

    def music(self, name, frames):
        """Adds a stereo track, keeping its length to the frame."""
        self._write(name, _limited(frames * _gain(MUSIC_DB) / np.sqrt(np.mean(frames**2))))

    def _write(self, name, frames):
        raw = ["-t", "f32", "-r", str(RATE), "-c", str(frames.shape[1]), "-"]
        command = ["sox", "-R", *raw, "-C", "4", self._folder / f"{name}.ogg"]
        subprocess.run(command, input=frames.astype(np.float32).tobytes(), check=True)


def _gain(db):
    return 10 ** (db / 20)


def _limited(samples):
    return CEILING * np.tanh(samples / CEILING)


def _filtered(samples, response):
    size = 1 << (len(samples) + RATE // 10).bit_length()
    spectrum = np.fft.rfft(samples, size) * response(np.fft.rfftfreq(size, 1 / RATE))
    return np.fft.irfft(spectrum)[: len(samples)]


def _without_rumble(samples):
    return _filtered(samples, lambda hz: hz**2 / (hz**2 + 35**2))


def _loudness(samples):
    """The RMS of the loudest tenth of a second, with the bass counting less, as it does by ear."""
    window = RATE // 10
    heard = _filtered(samples, lambda hz: hz / np.hypot(hz, 150))
    energy = np.cumsum(np.pad(heard, window) ** 2)
    return np.sqrt(np.max(energy[window:] - energy[:-window]) / window)


def _soft_edged(samples):
    audible = np.flatnonzero(np.abs(samples) > _gain(-54))
    samples = samples[: audible[-1] + 1]
    index = np.arange(len(samples))
    fade_in = np.minimum(1, index / (0.002 * RATE))
    fade_out = np.minimum(1, index[::-1] / (0.015 * RATE))
    return samples * fade_in * fade_out
