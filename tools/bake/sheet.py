"""The object that a drawing script's `bake(sheet)` fills."""

import json

import textures
from images import Drawing, index_entry, ink_box, render_missing


class Sheet:
    """Collects the sprites and rigs of one script. A sprite's full name is `<sheet>/<name>`."""

    def __init__(self, name):
        self.name = name
        self._drawings = {}
        self._borders = {}
        self._rigs = {}

    def picture(self, name, svg, box, border=None, density=2):
        """A sprite that keeps its whole `box` (x, y, width, height); (0, 0) is its pivot.

        `border` (left, top, right, bottom) makes it nine-sliced.
        """
        if border:
            self._borders[name] = list(border)
        return self._add(name, Drawing(svg, tuple(box), density, trim=False))

    def part(self, name, svg, reach=160, density=1.5):
        """A sprite trimmed to its ink, which must lie within `reach` of the pivot at (0, 0)."""
        box = (-reach, -reach, 2 * reach, 2 * reach)
        return self._add(name, Drawing(svg, box, density, trim=True))

    def fitted(self, name, svg, size, backdrop="", reach=360, density=1.5):
        """A square sprite about its centre, with `svg` scaled to fill it, over `backdrop`."""
        x, y, width, height = ink_box(svg, reach)
        scale = (size - 4) / max(width, height)
        place = f"scale({scale:.4f}) translate({-x - width / 2} {-y - height / 2})"
        box = (-size / 2, -size / 2, size, size)
        return self.picture(name, f'{backdrop}<g transform="{place}">{svg}</g>', box, None, density)

    def rig(self, description, variant=""):
        """A rig named after the sheet, with `-<variant>` added when a script makes several."""
        self._rigs[f"{self.name}-{variant}" if variant else self.name] = description

    def write(self, out):
        """Writes the images, the sprite index and the rigs; returns the files that it owns."""
        folder = out / "images"
        render_missing(self._drawings.values(), folder)
        index = {}
        for name, drawing in self._drawings.items():
            textures.write_if_missing(folder / drawing.file)
            index[name] = index_entry(drawing, folder)
            if name in self._borders:
                index[name]["border"] = self._borders[name]
        files = {f"sprites/{self.name}.json": index}
        files.update({f"rigs/{name}.json": rig for name, rig in self._rigs.items()})
        for path, content in files.items():
            (out / path).parent.mkdir(parents=True, exist_ok=True)
            (out / path).write_text(json.dumps(content, separators=(",", ":")))
        return list(files)

    def _add(self, name, drawing):
        if "/" in name:
            raise ValueError(f'sprite name "{name}" holds a slash')
        if self._drawings.setdefault(name, drawing) != drawing:
            raise ValueError(f'two different pictures are named "{name}"')
        return f"{self.name}/{name}"
