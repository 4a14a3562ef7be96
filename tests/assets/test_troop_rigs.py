"""Checks the baked troop rigs, in the folder that VEXMARCH_BAKED names, against docs/cast.md."""

import json
import os
import pathlib
import re
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
BAKED = pathlib.Path(os.environ.get("VEXMARCH_BAKED", ROOT / "build" / "assets"))
LEVELS = range(1, 11)
COMMON = {"idle", "run", "fly", "dead", "cheer", "skill_1"}


def read(kind, name):
    return json.loads((BAKED / kind / f"{name}.json").read_text())


def cast():
    """(rig, animations that hit, other animations) for each troop of the table."""
    for row in (ROOT / "docs" / "cast.md").read_text().splitlines():
        if row.startswith("| `troops/"):
            rig, _, attacks, specials, others = (
                re.findall("`(.+?)`", cell) for cell in row.split("|")[1:6]
            )
            yield rig[0], {*attacks, *specials}, set(others)


class TroopRigs(unittest.TestCase):
    def test_both_lines_have_every_animation_and_only_blows_hit(self):
        self.assertEqual(len(list(cast())), 15)
        for name, blows, others in cast():
            for rig in (name, f"{name}-jinglet"):
                with self.subTest(rig):
                    found = {
                        animation["name"]: [event for _, event in animation["events"]]
                        for animation in read("rigs", rig)["animations"]
                    }
                    quiet = {animation: [] for animation in COMMON | others}
                    self.assertEqual(found, {**quiet, **{blow: ["attack"] for blow in blows}})

    def test_every_level_side_and_line_has_its_own_look(self):
        for name, _, _ in cast():
            with self.subTest(name):
                looks = {
                    json.dumps(read("rigs", name + line)["skins"][f"{side}_{level}"])
                    for line in ("", "-jinglet")
                    for side in ("blue", "red")
                    for level in LEVELS
                }
                self.assertEqual(len(looks), 40)
                sprites = read("sprites", name)
                portraits = {
                    sprites[f"portrait{line}-{level}"]["image"]
                    for line in ("", "-jinglet")
                    for level in LEVELS
                }
                self.assertEqual(len(portraits), 20)

    def test_no_skin_borrows_a_part_from_the_default_skin(self):
        for file in (BAKED / "rigs" / "troops").glob("*.json"):
            skins = json.loads(file.read_text())["skins"]
            for name, skin in skins.items():
                self.assertLessEqual(skins["default"].keys(), skin.keys(), f"{file.stem} {name}")

    def test_legendary_enemies_wear_red_under_blue_names(self):
        for name in ("troops/irontitan", "troops/thunderbeast"):
            for line in ("", "-jinglet"):
                own, enemy = (read("rigs", name + side + line)["skins"] for side in ("", "-enemy"))
                for level in LEVELS:
                    self.assertEqual(enemy[f"blue_{level}"], own[f"red_{level}"])


if __name__ == "__main__":
    unittest.main()
