"""Checks the baked troop rigs, in the folder that VEXMARCH_BAKED names, against docs/cast.md,
and the wounds of every fighter."""

import json
import os
import pathlib
import re
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
BAKED = pathlib.Path(os.environ.get("VEXMARCH_BAKED", ROOT / "build" / "assets"))
LEVELS = range(1, 11)
WOUNDED = "wounded"
COMMON = {"idle", "run", "fly", "dead", "cheer", "skill_1"}


def read(kind, name):
    return json.loads((BAKED / kind / f"{name}.json").read_text())


def wounds_on(test, rig):
    """Checks that the overlay fills a few slots of its own, each riding on, drawn in front of and
    fading with a part that every other skin shows, and that no other skin fills them."""
    slots = {slot["name"]: (index, slot["bone"]) for index, slot in enumerate(rig["slots"])}
    worn = rig["skins"][WOUNDED]
    test.assertGreaterEqual(len(worn), 2)
    for slot, attachments in worn.items():
        part = slot.removeprefix("wear_")
        test.assertGreater(slots[slot][0], slots[part][0], slot)
        test.assertEqual(slots[slot][1], slots[part][1], slot)
        test.assertEqual(list(attachments), [slot])
        for animation in rig["animations"]:
            fades = [animation["slots"].get(each, {}).get("alpha") for each in (slot, part)]
            test.assertEqual(fades[0], fades[1], f"{slot} in {animation['name']}")
    for name, skin in rig["skins"].items():
        if name != WOUNDED:
            test.assertFalse(worn.keys() & skin.keys(), name)
            for slot in worn:
                test.assertIn(slot.removeprefix("wear_"), skin, f"{name} {slot}")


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
                if name != WOUNDED:
                    self.assertLessEqual(
                        skins["default"].keys(), skin.keys(), f"{file.stem} {name}"
                    )

    def test_every_fighter_has_wounds_that_only_its_own_slots_show(self):
        fighters = {
            file.relative_to(BAKED / "rigs").with_suffix("").as_posix()
            for folder in ("troops", "heroes", "bosses")
            for file in (BAKED / "rigs" / folder).glob("*.json")
        }
        self.assertGreaterEqual(len(fighters), 15 * 2 + 4 + 9 + 2)
        for rig in sorted(fighters - {"troops/witch-potion"}):
            with self.subTest(rig):
                wounds_on(self, read("rigs", rig))

    def test_legendary_enemies_wear_red_under_blue_names(self):
        for name in ("troops/irontitan", "troops/thunderbeast"):
            for line in ("", "-jinglet"):
                own, enemy = (read("rigs", name + side + line)["skins"] for side in ("", "-enemy"))
                for level in LEVELS:
                    self.assertEqual(enemy[f"blue_{level}"], own[f"red_{level}"])


if __name__ == "__main__":
    unittest.main()
