"""Turns a PNG into what the game loads: pixels that need no work but a quick unpacking.

A texture file is the picture at full, half, quarter and eighth size, rounded up, each cut from the
top into bands of `BAND_ROWS` rows (the last one shorter), so that the game can unpack the bands of
a large picture side by side. Each band is one Zstandard frame of premultiplied RGBA rows, top row
first. Before them, a skippable frame (its mark `TABLE_MARK` and its size, each four bytes) holds the
table: the rows to a band, then the packed size of every band in the file's order, each as four
bytes, least significant first.
"""

import os
import struct

import zstandard
from PIL import Image

LEVELS = 4
BAND_ROWS = 64
TABLE_MARK = 0x184D2A56


def encode(picture):
    """The texture of an RGBa picture."""
    levels = [picture]
    while len(levels) < LEVELS:
        levels.append(levels[-1].reduce(2))
    bands = []
    for level in levels:
        rows = level.tobytes()
        stride = 4 * level.width
        for top in range(0, level.height, BAND_ROWS):
            bands.append(zstandard.compress(rows[top * stride : (top + BAND_ROWS) * stride], 1))
    table = struct.pack(f"<{len(bands) + 1}I", BAND_ROWS, *(len(band) for band in bands))
    return struct.pack("<II", TABLE_MARK, len(table)) + table + b"".join(bands)


def is_current(texture):
    """Whether a texture that a bake wrote has this layout: earlier ones had no bands."""
    with texture.open("rb") as file:
        head = file.read(12)
    return len(head) == 12 and struct.unpack("<III", head)[::2] == (TABLE_MARK, BAND_ROWS)


def write_if_missing(png):
    """Writes the texture beside its picture, under the same name, unless it is there already."""
    texture = png.with_suffix(".texture")
    if texture.exists() and is_current(texture):
        return
    with Image.open(png) as picture:
        encoded = encode(picture.convert("RGBa"))
    draft = png.with_suffix(f".texture.{os.getpid()}")
    draft.write_bytes(encoded)
    draft.replace(texture)
