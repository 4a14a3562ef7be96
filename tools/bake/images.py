"""Turns SVG text into PNG files named after their content, so each look is rendered once."""

import hashlib
import io
import json
import math
import os
import subprocess
from dataclasses import dataclass

from PIL import Image, PngImagePlugin

MAX_STRIP_HEIGHT = 6000
MAX_STRIP_PIXELS = 4_000_000


@dataclass(frozen=True)
class Drawing:
    svg: str
    box: tuple  # x, y, width, height in art units
    density: float  # pixels per art unit
    trim: bool

    @property
    def file(self):
        return hashlib.sha1(repr(self).encode()).hexdigest()[:20] + ".png"

    @property
    def pixels(self):
        return math.ceil(self.box[2] * self.density), math.ceil(self.box[3] * self.density)


def render_missing(drawings, folder):
    """Renders the drawings that `folder` lacks, many to a call of the renderer."""
    strip, width, height = [], 0, 0
    for drawing in dict.fromkeys(drawings):
        if (folder / drawing.file).exists():
            continue
        strip.append(drawing)
        width, height = max(width, drawing.pixels[0]), height + drawing.pixels[1]
        if height > MAX_STRIP_HEIGHT or width * height > MAX_STRIP_PIXELS:
            _render_strip(strip, (width, height), folder)
            strip, width, height = [], 0, 0
    if strip:
        _render_strip(strip, (width, height), folder)


def index_entry(drawing, folder):
    """The drawing's file, its size in pixels and the box that it covers, after trimming."""
    with Image.open(folder / drawing.file) as image:
        return {"image": drawing.file, "pixels": image.size, "box": json.loads(image.info["box"])}


def ink_box(svg, reach):
    """The box around the ink of a picture that lies within `reach` of (0, 0), to 2 units."""
    view = f"{-reach} {-reach} {2 * reach} {2 * reach}"
    image = _render(f'<svg viewBox="{view}">{svg}</svg>', (reach, reach))
    left, top, right, bottom = image.getchannel("A").getbbox()
    return 2 * left - reach, 2 * top - reach, 2 * (right - left), 2 * (bottom - top)


def _render(svg, size):
    page = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}">{svg}</svg>'
    )
    png = subprocess.run(
        ["rsvg-convert", "--unlimited"], input=page.encode(), stdout=subprocess.PIPE, check=True
    ).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def _render_strip(drawings, size, folder):
    cells, top = [], 0
    for drawing in drawings:
        width, height = drawing.pixels
        view = " ".join(map(str, drawing.box))
        cells.append(
            f'<svg y="{top}" width="{width}" height="{height}" viewBox="{view}"'
            f' preserveAspectRatio="none">{drawing.svg}</svg>'
        )
        top += height
    strip, top = _render("".join(cells), size), 0
    for drawing in drawings:
        width, height = drawing.pixels
        _save(drawing, strip.crop((0, top, width, top + height)), folder)
        top += height


def _save(drawing, image, folder):
    box = list(drawing.box)
    if drawing.trim:
        left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
        across, down = box[2] / image.width, box[3] / image.height
        image = image.crop((left, top, right, bottom))
        box = [
            box[0] + left * across,
            box[1] + top * down,
            image.width * across,
            image.height * down,
        ]
    notes = PngImagePlugin.PngInfo()
    notes.add_text("box", json.dumps([round(value, 2) for value in box]))
    draft = folder / f"{drawing.file}.{os.getpid()}"
    image.save(draft, "PNG", pnginfo=notes, compress_level=3)
    draft.replace(folder / drawing.file)
