"""Works out where a rig's slots are at a moment of an animation, as the game does."""

import math
from typing import NamedTuple

BONE_DEFAULTS = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1}
IDENTITY = (1, 0, 0, 1, 0, 0)

_EASE_IN = {
    "Sine": lambda t: 1 - math.cos(t * math.pi / 2),
    "Quad": lambda t: t**2,
    "Cubic": lambda t: t**3,
    "Back": lambda t: t * t * (2.70158 * t - 1.70158),
}


class Placed(NamedTuple):
    """A sprite in a posed rig; `matrix` is SVG's (a, b, c, d, e, f)."""

    slot: str
    sprite: str
    matrix: tuple
    alpha: float
    additive: bool


def ease(name, t):
    if name in ("Linear", "Step"):
        return t if name == "Linear" else 0
    if name.startswith("InOut"):
        curve = _EASE_IN[name[5:]]
        return curve(2 * t) / 2 if t < 0.5 else 1 - curve(2 - 2 * t) / 2
    return _EASE_IN[name[2:]](t) if name.startswith("In") else 1 - _EASE_IN[name[3:]](1 - t)


def sample(keys, time):
    """A channel's value; attachments switch at their keys, numbers blend."""
    earlier = [key for key in keys if key[0] <= time]
    if not earlier:
        return keys[0][1]
    start, value = earlier[-1][:2]
    if len(earlier) == len(keys) or not isinstance(value, (int, float)):
        return value
    end, goal, *easing = keys[len(earlier)]
    share = ease(easing[0] if easing else "InOutSine", (time - start) / (end - start))
    return value + (goal - value) * share


def multiply(outer, inner):
    a, b, c, d, e, f = outer
    g, h, i, j, x, y = inner
    linear = (a * g + c * h, b * g + d * h, a * i + c * j, b * i + d * j)
    return (*linear, a * x + c * y + e, b * x + d * y + f)


def bone_matrices(rig, animation, time):
    matrices = {}
    for bone in rig["bones"]:
        local = {**BONE_DEFAULTS, **bone}
        for channel, keys in animation.get("bones", {}).get(bone["name"], {}).items():
            value = sample(keys, time)
            scales = channel.startswith("scale")
            local[channel] = local[channel] * value if scales else local[channel] + value
        turn = math.radians(local["rotation"])
        cos, sin, wide, tall = math.cos(turn), math.sin(turn), local["scaleX"], local["scaleY"]
        own = (cos * wide, sin * wide, -sin * tall, cos * tall, local["x"], local["y"])
        matrices[bone["name"]] = multiply(matrices.get(bone.get("parent"), IDENTITY), own)
    return matrices


def place_slots(rig, skin, animation_name=None, time=0):
    """The visible sprites of a rig description, back to front.

    `skin` may join several with "+", as the game wears them: the later one shows.
    """
    animations = {None: {}, **{each["name"]: each for each in rig["animations"]}}
    animation = animations[animation_name]
    matrices = bone_matrices(rig, animation, time)
    placed = []
    for slot in rig["slots"]:
        name, keyed = slot["name"], animation.get("slots", {}).get(slot["name"], {})
        state = {"alpha": 1, **slot, **{key: sample(keys, time) for key, keys in keyed.items()}}
        sprites = {**rig["skins"].get("default", {}).get(name, {})}
        for each in skin.split("+"):
            sprites.update(rig["skins"][each].get(name, {}))
        sprite = sprites.get(state.get("attachment"))
        if sprite and state["alpha"] > 0:
            additive = slot.get("additive", False)
            placed.append(Placed(name, sprite, matrices[slot["bone"]], state["alpha"], additive))
    return placed
