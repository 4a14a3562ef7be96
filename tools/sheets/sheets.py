#!/usr/bin/python3
"""Draws contact sheets from the baked assets: rigs by skin, animations as strips, sprites."""

import argparse
import fnmatch
import functools
import json
import pathlib
import sys

from PIL import Image, ImageDraw

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "assets"))

from kit.posing import multiply, place_slots  # noqa: E402

BACKGROUND = "#a9cf7c"
CAPTION_HEIGHT = 14
OVERSAMPLING = 2


class Baked:
    """Reads the output of the bake."""

    def __init__(self, folder):
        self._folder = folder

    @functools.cache
    def read(self, kind, name):
        return json.loads((self._folder / kind / f"{name}.json").read_text())

    @functools.cache
    def sprite(self, name):
        """The image, and the box that it covers."""
        sheet, _, short = name.rpartition("/")
        entry = self.read("sprites", sheet)[short]
        return Image.open(self._folder / "images" / entry["image"]).convert("RGBA"), entry["box"]


def matching(names, patterns):
    return [name for name in names if any(fnmatch.fnmatch(name, p) for p in patterns.split(","))]


def bounds(matrix, box):
    a, b, c, d, e, f = matrix
    corners = [(x, y) for x in (box[0], box[0] + box[2]) for y in (box[1], box[1] + box[3])]
    xs, ys = [a * x + c * y + e for x, y in corners], [b * x + d * y + f for x, y in corners]
    return min(xs), min(ys), max(xs), max(ys)


def paint(canvas, image, box, matrix, alpha):
    left, top, right, bottom = map(round, bounds(matrix, box))
    from_pixels = (box[2] / image.width, 0, 0, box[3] / image.height, box[0], box[1])
    a, b, c, d, e, f = multiply(matrix, from_pixels)
    e, f, area = e - left, f - top, a * d - b * c
    if abs(area) < 1e-6 or right <= left or bottom <= top:
        return
    inverse = [value / area for value in (d, -c, c * f - d * e, -b, a, b * e - a * f)]
    piece = image.transform((right - left, bottom - top), Image.AFFINE, inverse, Image.BILINEAR)
    canvas.paste(piece, (left, top), piece.getchannel("A").point(lambda v: int(v * alpha)))


def draw_row(baked, cells, scale):
    """One image of (caption, [(sprite, matrix, alpha)]) cells that share a frame."""
    edges = [bounds(m, baked.sprite(s)[1]) for _, parts in cells for s, m, _ in parts]
    lefts, tops, rights, bottoms = zip(*edges or [(0, 0, 1, 1)])
    width = max(round((max(rights) - min(lefts)) * scale) + 2, 70)
    height = round((max(bottoms) - min(tops)) * scale) + CAPTION_HEIGHT
    row = Image.new("RGB", (width * len(cells) * OVERSAMPLING, height * OVERSAMPLING), BACKGROUND)
    zoom = scale * OVERSAMPLING
    for index, (_, parts) in enumerate(cells):
        view = (
            zoom,
            0,
            0,
            zoom,
            index * width * OVERSAMPLING - min(lefts) * zoom,
            -min(tops) * zoom,
        )
        for sprite, matrix, alpha in parts:
            paint(row, *baked.sprite(sprite), multiply(view, matrix), alpha)
    row = row.reduce(OVERSAMPLING)
    for index, (caption, _) in enumerate(cells):
        ImageDraw.Draw(row).text((index * width + 4, height - 12), caption, fill="black")
    return row


def draw_alone(baked, parts, scale=1):
    """One posed figure on a clear background, at `scale` pixels per art unit."""
    edges = [bounds(m, baked.sprite(s)[1]) for s, m, _ in parts]
    lefts, tops, rights, bottoms = zip(*edges)
    size = (
        round((max(rights) - min(lefts)) * scale) + 2,
        round((max(bottoms) - min(tops)) * scale) + 2,
    )
    figure = Image.new("RGBA", size, (0, 0, 0, 0))
    view = (scale, 0, 0, scale, 1 - min(lefts) * scale, 1 - min(tops) * scale)
    for sprite, matrix, alpha in parts:
        paint(figure, *baked.sprite(sprite), multiply(view, matrix), alpha)
    return figure


def posed(rig, skin, animation=None, time=0):
    return [(p.sprite, p.matrix, p.alpha) for p in place_slots(rig, skin, animation, time)]


def skin_cells(baked, name, options):
    rig = baked.read("rigs", name)
    looks = [
        "+".join((skin, *over))
        for skin in matching(rig["skins"], options.skin)
        for over in ((), *([wear] for wear in options.wear if wear in rig["skins"]))
    ]
    return [(look, posed(rig, look)) for look in looks]


def strip_cells(baked, name, options):
    rig = baked.read("rigs", name)
    skin = "+".join(
        (matching(rig["skins"], options.skin)[0], *(w for w in options.wear if w in rig["skins"]))
    )
    durations = {animation["name"]: animation["duration"] for animation in rig["animations"]}
    return [
        (f"{animation} {time:.2f}", posed(rig, skin, animation, time))
        for animation in matching(durations, options.only)
        for time in (durations[animation] * i / options.columns for i in range(options.columns))
    ]


def sprite_cells(baked, name, options):
    names = matching(baked.read("sprites", name), options.only)
    return [(short, [(f"{name}/{short}", (1, 0, 0, 1, 0, 0), 1)]) for short in names]


def main():
    kinds = {"skins": skin_cells, "strips": strip_cells, "sprites": sprite_cells}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("kind", choices=kinds)
    parser.add_argument("names", nargs="+", help="rigs, or sprite sheets")
    parser.add_argument("--out", required=True, help="the PNG file to write")
    parser.add_argument("--skin", default="*", help="patterns, separated by commas")
    parser.add_argument(
        "--wear",
        action="append",
        default=[],
        help="an overlay skin: skins shows each look with it too, strips wear it",
    )
    parser.add_argument("--only", default="*", help="patterns of animations or sprites")
    parser.add_argument("--columns", type=int, default=10, help="also the frames of a strip")
    parser.add_argument("--scale", type=float, default=0.8, help="pixels per art unit")
    parser.add_argument("--assets", type=pathlib.Path, default=ROOT / "build" / "assets")
    options = parser.parse_args()

    baked, rows = Baked(options.assets), []
    for name in options.names:
        cells = kinds[options.kind](baked, name, options)
        for start in range(0, len(cells), options.columns):
            rows.append(draw_row(baked, cells[start : start + options.columns], options.scale))
    size = (max(row.width for row in rows), sum(row.height for row in rows))
    page, top = Image.new("RGB", size, BACKGROUND), 0
    for row in rows:
        page.paste(row, (0, top))
        top += row.height
    page.save(options.out)


if __name__ == "__main__":
    main()
