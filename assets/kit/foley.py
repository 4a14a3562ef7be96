"""The everyday noises that effects are put together from. All are about equally strong."""

from kit.synth import after, between, buzz, decay, flutter, mix, noise, pitch_of
from kit.synth import resonate, series, swell, tone

AH, EH, OH, OO = (780, 1200, 2600), (540, 1850, 2500), (500, 850, 2500), (330, 800, 2300)


def thud(pitch=120, seconds=0.2):
    """Something soft and heavy landing."""
    body = tone([pitch * 2, pitch, pitch * 0.7, pitch * 0.6], seconds, (1, 0.35, 0.15))
    return mix(decay(body), 0.4 * decay(noise(pitch * 4, seconds / 3, 500)))


def knock(pitch=500, seconds=0.09):
    """Wood on wood."""
    return mix(_struck(pitch, seconds, (1, 2.3, 3.9)), 0.25 * snap(pitch * 3, 0.015))


def clang(pitch=900, seconds=0.35):
    """Steel on steel."""
    return mix(0.7 * _struck(pitch, seconds, (1, 1.47, 2.09, 2.56, 3.42)), 0.4 * snap(3000, 0.03))


def bell(note, seconds=0.5):
    """A small, sweet bell."""
    pitch = pitch_of(note)
    return mix(decay(tone(pitch, seconds)), 0.3 * _struck(pitch * 2, seconds / 2, (1, 1.5)))


def chime(notes, step=0.07, seconds=0.5):
    """A run of bells, such as "C5 E5 G5"."""
    return series(step, [bell(note, seconds) for note in notes.split()])


def horn(notes, seconds=0.5):
    """A brassy chord, such as "C4 G4"."""
    voices = [buzz(pitch_of(note), seconds, vibrato=0.006) for note in notes.split()]
    return swell(resonate(mix(*voices), (500, 1200), 400), 0.2) / len(voices)


def twang(pitch=180, seconds=0.25):
    """A plucked string."""
    return decay(tone([pitch * 1.3, pitch, pitch, pitch], seconds, (0.7, 0.5, 0.35, 0.2, 0.1)))


def snap(pitch=2500, seconds=0.05):
    """A dry burst."""
    return decay(noise(pitch, seconds, pitch / 2), attack=0.001)


def whoosh(pitch=(500, 1600, 700), seconds=0.25, peak=0.5):
    """Air being cut."""
    return 0.6 * swell(noise(pitch, seconds, min(pitch) * 0.8), peak)


def blade(pitch=2200, seconds=0.2):
    """A keen edge swung hard enough to sing."""
    air = whoosh((pitch * 0.5, pitch * 1.5, pitch * 0.6), seconds, 0.35)
    return mix(air, after(seconds * 0.3, 0.25 * clang(pitch, seconds * 1.5)))


def boom(pitch=70, seconds=0.9):
    """An explosion."""
    fire = decay(noise([pitch * 7, pitch * 2, pitch], seconds, pitch * 5), attack=0.006)
    return mix(thud(pitch, seconds * 0.6), 0.8 * fire, 0.4 * snap(1400, seconds / 5))


def rumble(seconds=1.0, peak=0.2):
    """The ground or the sky shaking."""
    return 0.6 * swell(flutter(noise([150, 80], seconds, 160), [13, 6], 0.5), peak)


def zap(pitch=(240, 110), seconds=0.3):
    """An electric arc."""
    arc = buzz(pitch, seconds, vibrato=0.3, vibrato_rate=47)
    return decay(flutter(mix(0.6 * arc, 0.5 * noise(3000, seconds, 1500)), [55, 30]))


def thunder(seconds=1.2):
    """A crack of lightning and its roll."""
    crack = mix(snap(2000, 0.18), 0.7 * zap((400, 90), 0.25))
    return mix(crack, after(0.04, 0.7 * boom(65, seconds * 0.7)), rumble(seconds))


def bubble(pitch=500, seconds=0.08):
    """A round pop."""
    return decay(tone([pitch, pitch * 2.2], seconds))


def scatter(make, pitches, count, seconds):
    """`count` noises of `make(pitch)` within the range of pitches, dying away over `seconds`."""
    starts = [(index + between(0, 0.8)) / count for index in range(count)]
    return mix(*(after(at * seconds, (1 - 0.8 * at) * make(between(*pitches))) for at in starts))


def debris(seconds=0.5):
    """Stones clattering down."""
    return 0.4 * scatter(knock, (250, 900), round(seconds * 22), seconds)


def sparkle(seconds=0.5):
    """Glitter in the air."""
    glints = scatter(lambda at: decay(tone(at, 0.15)), (2200, 4800), round(seconds * 20), seconds)
    return 0.25 * glints


def voice(pitch, seconds, vowel=AH, growl=0.0):
    """A cartoon cry on one vowel; `growl`, up to 1, roughens it."""
    throat = mix(buzz(pitch, seconds, vibrato=0.02), 0.05 * noise(1200, seconds, 1200))
    cry = flutter(resonate(throat, vowel), [38, 27], growl)
    return swell(cry, 0.2) * 0.6 / cry.std()


def laugh(pitch, count, step, vowel=AH):
    """Falling peals of laughter, the last one drawn out."""
    peals = []
    for index in range(count):
        start = pitch * 0.95**index
        seconds = step * (2.2 if index == count - 1 else 0.8)
        breath = 0.15 * swell(noise(1300, 0.06, 700))
        peals.append(mix(breath, after(0.03, voice([start * 1.15, start * 0.85], seconds, vowel))))
    return series(step, peals)


def _struck(pitch, seconds, ratios):
    """Partials that are weaker and shorter the higher they lie."""
    partials = enumerate(ratios, 1)
    return mix(*(decay(tone(pitch * ratio, seconds / n**0.5)) / n for n, ratio in partials))
