#!/usr/bin/python3
"""Fails when a layer includes a header of a higher one, or needs a symbol that one defines.

Takes a file with a line for each layer, lowest first: its folder and its object files, with
semicolons between them.
"""

import pathlib
import re
import subprocess
import sys

SOURCES = pathlib.Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'^#include "(.+)"', re.MULTILINE)


def upward_includes(layers):
    for rank, layer in enumerate(layers):
        allowed = tuple(f"{lower}/" for lower in layers[: rank + 1])
        for file in (SOURCES / layer).rglob("*"):
            if file.suffix in (".h", ".cpp"):
                for header in INCLUDE.findall(file.read_text()):
                    if not header.startswith(allowed):
                        yield f"{file}: error: {layer} may not include {header}"


def symbols(objects):
    """The names that the object files need, and those that they alone define."""
    objects = [file for file in objects if file.endswith(".o")]
    if not objects:
        return set(), set()
    listing = subprocess.check_output(["nm", "--extern-only", "--portability", *objects], text=True)
    entries = [line.split()[:2] for line in listing.splitlines() if not line.endswith(":")]
    needed = {name for name, kind in entries if kind == "U"}
    return needed, {name for name, kind in entries if kind in "TDBR"}


def upward_links(objects_by_layer):
    needed_by = {}
    for layer, objects in objects_by_layer.items():
        needed, defined = symbols(objects)
        for name in sorted(defined & needed_by.keys()):
            yield f"error: {needed_by[name]} may not use {name} of {layer}"
        needed_by.update(dict.fromkeys(needed, layer))


def main(listing):
    lines = (line.split(";") for line in pathlib.Path(listing).read_text().splitlines())
    layers = {folder: objects for folder, *objects in lines}
    return "\n".join([*upward_includes(list(layers)), *upward_links(layers)]) or 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
