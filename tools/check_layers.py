#!/usr/bin/python3
"""Fails when a source file includes a header of a higher layer. Takes the layers, lowest first."""

import pathlib
import re
import sys

SOURCES = pathlib.Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'^#include "(.+)"', re.MULTILINE)


def main(layers):
    faults = []
    for rank, layer in enumerate(layers):
        allowed = tuple(f"{lower}/" for lower in layers[: rank + 1])
        for file in (SOURCES / layer).rglob("*"):
            if file.suffix in (".h", ".cpp"):
                faults += [
                    f"src/{file.relative_to(SOURCES)}: error: {layer} may not include {header}"
                    for header in INCLUDE.findall(file.read_text())
                    if not header.startswith(allowed)
                ]
    return "\n".join(faults) or 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
