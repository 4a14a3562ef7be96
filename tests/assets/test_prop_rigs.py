"""Checks the chests, the pointing hand and the Witch's flask, in the folder that VEXMARCH_BAKED names.

The code picks these skins and animations by name, so no template shows a missing one.
"""

import json
import os
import pathlib
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
BAKED = pathlib.Path(os.environ.get("VEXMARCH_BAKED", ROOT / "build" / "assets"))

METALS = [
    f"{metal}{level}"
    for metal in ("bronze", "sliver", "gold")
    for level in ("", "_2", "_3", "_4", "_5")
]
LEVELS = [f"{side}_{level}" for side in ("blue", "red") for level in range(1, 11)]

# Rig: the skins that must look different from each other, and the animations.
PROPS = {
    "props/chest": (["1", "2", "3", "4", *METALS], "idle shake open opened emptied"),
    "props/hand": (["default"], "tap drag_right hold move 1_giu 1_giu_loop 1_tha"),
    "troops/witch-potion": (LEVELS, "idle"),
}


def read(rig):
    return json.loads((BAKED / "rigs" / f"{rig}.json").read_text())


class PropRigs(unittest.TestCase):
    def test_each_has_its_skins_in_looks_of_their_own_and_its_animations(self):
        for rig, (skins, moves) in PROPS.items():
            with self.subTest(rig):
                found = read(rig)
                looks = {json.dumps(found["skins"].get(skin), sort_keys=True) for skin in skins}
                self.assertLessEqual(set(skins), found["skins"].keys())
                self.assertEqual(len(looks), len(skins))
                lasting = {move["name"] for move in found["animations"] if move["duration"] > 0}
                self.assertLessEqual(set(moves.split()), lasting)


if __name__ == "__main__":
    unittest.main()
