"""A rig with one animation, built from layers that each move on a bone of their own."""

import random

from kit.rig import Rig
from kit.svg import disc, flat, line, polar
from rigs.fx._shapes import cloud

FLAT = 0.34  # how tall a circle on the ground looks, for its width


def blink(start, end, hold=0.4):
    """Alpha keys: on at `start`, fully seen for the share `hold` of the time, gone at `end`."""
    return [(start, 0), (start + 0.02, 1), (start + 0.02 + (end - start) * hold, 1), (end, 0)]


def grow(start, end, first, last, ease="OutCubic"):
    return [(start, first), (end, last, ease)]


def pulse(duration, low, high, rounds=1):
    steps = 2 * rounds
    return [(duration * i / steps, high if i % 2 else low) for i in range(steps + 1)]


def spin(duration, degrees):
    return grow(0, duration, 0, degrees, "Linear")


class Effect(Rig):
    """Layers are added back to front. The animation is "play", or "loop" for a lasting effect."""

    def __init__(self, sheet, duration, loops=False, density=1):
        super().__init__(sheet, density)
        self._motion = self.animation("loop" if loops else "play", duration)
        self._dice = random.Random(7)
        self.bone("ground", scaleY=FLAT)

    def layer(self, svg, reach, place=(0, 0), parent="root", turn=0, **channels):
        """Adds a picture. Channels are a bone's, `alpha`, and `scale` for both axes."""
        name = f"layer_{len(self.slots)}"
        keyed = {
            channel: [(round(key[0], 3), round(key[1], 3), *key[2:]) for key in keys]
            for channel, keys in channels.items()
        }
        alpha, scale = keyed.pop("alpha", None), keyed.pop("scale", None)
        self.bone(name, parent, *place, rotation=turn)
        self.slot(name, reach=reach, alpha=0 if alpha else 1)
        self.skin("default", {name: svg})
        self._motion.bone(name, **keyed, **({"scaleX": scale, "scaleY": scale} if scale else {}))
        if alpha:
            self._motion.slot(name, alpha=alpha)
        return name

    def flicker(self, frames, reach, rate=15, **layer):
        """A layer that shows the pictures `frames` in turn."""
        name = self.layer(frames[0], reach, **layer)
        self.skin("default", {name: {f"frame_{i}": svg for i, svg in enumerate(frames)}})
        steps = range(round(self._motion.duration * rate))
        self._motion.slot(
            name, attachment=[(round(i / rate, 3), f"frame_{i % len(frames)}") for i in steps]
        )

    def ripple(self, tones, radius, start=0, life=0.45):
        """A ring that spreads over the ground."""
        rim = disc(0, 0, 100)
        ring = flat(rim, tones.base, 0.25) + line(rim, tones.base, 16) + line(rim, tones.light, 7)
        end = start + life
        self.layer(
            ring,
            112,
            parent="ground",
            scale=grow(start, end, 0.2, radius / 100),
            alpha=blink(start, end),
        )

    def scatter(self, svg, count, distance, start=0, life=0.5, place=(0, 0), fan=360, fall=0):
        """Specks (within 30 of their pivot) thrown out in a `fan` about straight up."""
        for i in range(count):
            x, y = polar(distance * self._dice.uniform(0.65, 1), fan * ((i + 0.5) / count - 0.5))
            end, size = start + life * self._dice.uniform(0.75, 1), self._dice.uniform(0.7, 1.2)
            arc = [(start, 0), ((start + end) / 2, y, "OutQuad"), (end, y + fall, "InQuad")]
            flight = {
                "x": grow(start, end, 0, x, "OutQuad"),
                "y": arc if fall else grow(start, end, 0, y),
            }
            tumble = grow(start, end, 0, self._dice.uniform(-200, 200), "Linear")
            self.layer(
                svg,
                30,
                place,
                rotation=tumble,
                scale=grow(start, end, size, size / 2, "InQuad"),
                alpha=blink(start, end, 0.6),
                **flight,
            )

    def billow(self, tones, count, distance, size=1, start=0, life=0.7, place=(0, 0), fan=200):
        """Clouds that swell outward, drift up and thin away."""
        for i in range(count):
            x, y = polar(distance * self._dice.uniform(0.7, 1), fan * ((i + 0.5) / count - 0.5))
            end = start + life * self._dice.uniform(0.75, 1)
            drift = {"x": grow(start, end, 0, x), "y": grow(start, end, 0, y - 12)}
            swell = grow(start, end, size * 0.3, size * self._dice.uniform(0.8, 1.15))
            self.layer(
                cloud(tones),
                56,
                place,
                turn=self._dice.randint(-25, 25),
                scale=swell,
                alpha=blink(start, end),
                **drift,
            )

    def rise(self, svg, count, width, height, start, end, life=0.6):
        """Specks (within 30 of their pivot) that float up one after another."""
        for i in range(count):
            born = start + (end - life - start) * i / (count - 1)
            place = (round(width * (i * 0.618 % 1 - 0.5)), self._dice.randint(-30, 5))
            lift = grow(born, born + life, 0, -height * self._dice.uniform(0.7, 1), "OutSine")
            self.layer(
                svg,
                30,
                place,
                y=lift,
                scale=grow(born, born + life, 1.1, 0.6),
                alpha=blink(born, born + life),
            )
