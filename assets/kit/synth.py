"""A small synthesiser. A sound is a mono array of samples; times are seconds, pitches hertz.

Wherever a pitch or a level is asked for, a list of them glides evenly through the sound.
"""

import numpy as np

RATE = 44100
_SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
# Seeded, and each script runs in a process of its own: a recipe always bakes the same.
_chance = np.random.default_rng(1)


def pitch_of(note):
    """The pitch of a note such as "A4" or "F#5"."""
    return 440 * 2 ** (int(note[-1]) - 4 + (_SEMITONES[note[0]] + note.count("#")) / 12)


def between(low, high):
    """A random number."""
    return _chance.uniform(low, high)


def curve(points, seconds):
    """One value a sample, passing through the points."""
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, len(points) - 1, _count(seconds)), range(len(points)), points)


def tone(pitch, seconds, harmonics=(1,), vibrato=0.0, vibrato_rate=6):
    """A note with the given level for each harmonic; `vibrato` is a fraction of the pitch."""
    wobble = 1 + vibrato * np.sin(2 * np.pi * vibrato_rate * np.arange(_count(seconds)) / RATE)
    phase = 2 * np.pi * np.cumsum(curve(pitch, seconds) * wobble) / RATE
    return sum(level * np.sin(number * phase) for number, level in enumerate(harmonics, 1))


def buzz(pitch, seconds, vibrato=0.0, vibrato_rate=6):
    """A sawtooth without its shrill top."""
    harmonics = [1 / number for number in range(1, min(40, int(6000 / np.max(pitch))) + 1)]
    return tone(pitch, seconds, harmonics, vibrato, vibrato_rate)


def noise(pitch, seconds, width):
    """A band of noise, about `width` hertz to either side of the pitch, as loud as a tone."""
    hiss = lowpass(_chance.standard_normal(_count(seconds)), width)
    return hiss / hiss.std() * tone(pitch, seconds)


def lowpass(sound, cutoff):
    """Dulls the sound above the cutoff."""
    return _filter(sound, lambda hz: 1 / np.sqrt(1 + (hz / cutoff) ** 6))


def resonate(sound, pitches, width=130):
    """Keeps what lies near the pitches, as a mouth or a hollow body does."""
    return _filter(sound, lambda hz: sum(1 / (1 + ((hz - at) / width) ** 2) for at in pitches))


def decay(sound, attack=0.003):
    """Strikes the sound: a quick rise, then a fall that reaches silence at its end."""
    index = np.arange(len(sound))
    progress = index / len(sound)
    return sound * np.minimum(1, index / (attack * RATE)) * np.exp(-4 * progress) * (1 - progress)


def swell(sound, peak=0.5):
    """Fades in until the fraction `peak` of the sound, and out from there."""
    ramp = np.interp(np.linspace(0, 1, len(sound)), [0, peak, 1], [0, 1, 0])
    return sound * np.sin(ramp * np.pi / 2) ** 2


def flutter(sound, rate, depth=0.7):
    """Makes the level tremble `rate` times a second."""
    return sound * (1 - depth * (1 + tone(rate, len(sound) / RATE)) / 2)


def after(seconds, sound):
    """The sound, starting late."""
    return np.pad(sound, (_count(seconds), 0))


def mix(*sounds):
    """All the sounds at once."""
    length = max(map(len, sounds))
    return sum(np.pad(sound, (0, length - len(sound))) for sound in sounds)


def series(step, sounds):
    """The sounds one after another, starting `step` seconds apart."""
    return mix(*(after(index * step, sound) for index, sound in enumerate(sounds)))


def room(sound, seconds=0.6, wet=0.3):
    """Adds a reverberation that lasts `seconds`."""
    response = decay(lowpass(_chance.standard_normal(_count(seconds)), 4000), attack=0.02)
    spectrum = np.fft.rfft(response / np.linalg.norm(response), _size(len(sound) + len(response)))
    padded = np.pad(sound, (0, len(response)))
    return padded + wet * _filter(padded, lambda hz: spectrum)


def _count(seconds):
    return round(seconds * RATE)


def _size(count):
    return 1 << (count + 1024).bit_length()


def _filter(sound, response):
    size = _size(len(sound))
    spectrum = np.fft.rfft(sound, size) * response(np.fft.rfftfreq(size, 1 / RATE))
    return np.fft.irfft(spectrum)[: len(sound)]
