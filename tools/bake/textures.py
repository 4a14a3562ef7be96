"""Turns a PNG into what the game loads: pixels that need no work but a quick unpacking.

A texture file is the picture at full, half, quarter and eighth size, rounded up. Each is one
Zstandard frame of premultiplied RGBA rows, top row first.
"""

import os

import zstandard
from PIL import Image

LEVELS = 4


def write_if_missing(png):
    """Writes the texture beside its picture, under the same name."""
    texture = png.with_suffix(".texture")
    if texture.exists():
        return
    with Image.open(png) as picture:
        levels = [picture.convert("RGBa")]
    while len(levels) < LEVELS:
        levels.append(levels[-1].reduce(2))
    draft = png.with_suffix(f".texture.{os.getpid()}")
    draft.write_bytes(b"".join(zstandard.compress(level.tobytes(), 1) for level in levels))
    draft.replace(texture)
