"""Draws contact sheets of the baked assets, in the folder that VEXMARCH_BAKED names."""

import os
import pathlib
import subprocess
import tempfile
import unittest

from PIL import Image

ROOT = pathlib.Path(__file__).resolve().parents[2]
BAKED = pathlib.Path(os.environ.get("VEXMARCH_BAKED", ROOT / "build" / "assets"))
BACKGROUND = (0xA9, 0xCF, 0x7C)

# Arguments, and the cells that the sheet must show in one row.
SHEETS = [
    (["skins", "troops/orc", "--skin", "blue_1,red_10"], 2),
    (["skins", "troops/orc", "--skin", "blue_4", "--wear", "wounded"], 2),
    (["strips", "heroes/kasim-clone", "--only", "jump_up", "--columns", "4"], 4),
    (["sprites", "ui/levels", "--only", "1,2,3"], 3),
]


class ContactSheets(unittest.TestCase):
    def test_every_cell_shows_its_figure(self):
        with tempfile.TemporaryDirectory() as folder:
            for arguments, cells in SHEETS:
                with self.subTest(arguments[:2]):
                    page = pathlib.Path(folder) / "sheet.png"
                    command = [ROOT / "tools" / "sheets" / "sheets.py", *arguments]
                    subprocess.run([*command, "--assets", BAKED, "--out", page], check=True)
                    image = Image.open(page).convert("RGB")
                    width = image.width // cells
                    for cell in range(cells):
                        drawn = image.crop((cell * width, 0, (cell + 1) * width, image.height))
                        colours = {colour for _, colour in drawn.getcolors(1 << 20)}
                        self.assertGreater(len(colours - {BACKGROUND}), 50, f"cell {cell}")


if __name__ == "__main__":
    unittest.main()
