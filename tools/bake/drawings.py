"""Runs the drawing scripts under assets/art and assets/rigs."""

import importlib
import pathlib
import sys

from sheet import Sheet


def sources(assets):
    """Every script; a file or folder whose name starts with "_" only serves other scripts."""
    scripts = [*(assets / "art").rglob("*.py"), *(assets / "rigs").rglob("*.py")]
    return [
        script
        for script in scripts
        if not any(part.startswith("_") for part in script.relative_to(assets).parts)
    ]


def bake(script, assets, out):
    """Bakes one script; returns the files that it read and those that it wrote."""
    parts = script.relative_to(assets).with_suffix("").parts
    sys.path.insert(0, str(assets))
    sheet = Sheet("/".join(parts[1:]).replace("_", "-"))
    importlib.import_module(".".join(parts)).bake(sheet)
    imported = (getattr(module, "__file__", None) for module in list(sys.modules.values()))
    read = [pathlib.Path(file) for file in imported if file and file.startswith(str(assets))]
    return read, sheet.write(out)
