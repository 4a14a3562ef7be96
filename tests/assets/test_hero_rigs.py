"""Checks the baked heroes, bosses and effects, in the folder that VEXMARCH_BAKED names."""

import json
import os
import pathlib
import re
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
BAKED = pathlib.Path(os.environ.get("VEXMARCH_BAKED", ROOT / "build" / "assets"))


def read(kind, name):
    return json.loads((BAKED / kind / f"{name}.json").read_text())


def animations(rig):
    return {animation["name"]: animation for animation in read("rigs", rig)["animations"]}


def events(animation):
    return [time for time, name in animation["events"] if name == "attack"]


def names(cell):
    return re.findall("`(.+?)`", cell)


def rows(folder):
    """The cells of the rows of docs/heroes-and-effects.md that describe rigs of `folder`."""
    lines = (ROOT / "docs" / "heroes-and-effects.md").read_text().splitlines()
    table = [line.split("|")[1:-1] for line in lines if line.startswith(f"| `{folder}/")]
    assert table, f"no rows for {folder}"
    return [[cell.strip() for cell in row] for row in table]


class HeroRigs(unittest.TestCase):
    def test_hero_animations_outlast_the_waits_that_would_otherwise_stall_the_hero(self):
        for rig, _, attacks, hit, event, skill, effect, bones in rows("heroes"):
            with self.subTest(rig):
                found = animations(*names(rig))
                self.assertLessEqual({"idle", "run", "move", "fly", "death", "attack"}, set(found))
                for name in names(attacks):
                    self.assertGreater(found[name]["duration"], float(hit) + 0.2)
                    self.assertEqual(events(found[name]), [float(event)] if event else [])
                for name in names(skill):
                    self.assertGreater(found[name]["duration"], float(effect) + 0.2)
                    self.assertEqual(events(found[name]), [])
                skeleton = {bone["name"] for bone in read("rigs", *names(rig))["bones"]}
                self.assertLessEqual(set(names(bones)), skeleton)

    def test_boss_attacks_hit_once_and_nothing_else_does(self):
        for rig, _, *attacks in rows("bosses"):
            found, blows = animations(*names(rig)), names(" ".join(attacks))
            self.assertLessEqual({"idle", "run", "fly", "dead", *blows}, set(found))
            for name, animation in found.items():
                self.assertEqual(len(events(animation)), int(name in blows), f"{rig} {name}")
        self.assertLessEqual({"attack_2_2", "attack_2_3"}, set(animations("bosses/thor")))

    def test_effects_last_as_listed_and_leave_nothing_behind(self):
        for rigs, animation, *_ in rows("fx"):
            name, duration = animation.replace("`", "").split()
            for rig in names(rigs):
                with self.subTest(rig):
                    found = animations(rig)[name]
                    self.assertEqual(found["duration"], float(duration))
                    for slot in read("rigs", rig)["slots"] if name == "play" else ():
                        time, alpha = found["slots"][slot["name"]]["alpha"][-1]
                        self.assertEqual(alpha, 0)
                        self.assertLessEqual(time, found["duration"])

    def test_heroes_bosses_and_effects_wear_the_default_skin(self):
        listed = " ".join(row[0] for folder in ("heroes", "bosses", "fx") for row in rows(folder))
        for rig in [*names(listed), "fx/team-skills"]:
            self.assertIn("default", read("rigs", rig)["skins"], rig)

    def test_every_team_skill_has_its_banner(self):
        skills = {"archer_skill", "sword_skill", "defender_skill", "pike_skill"}
        self.assertEqual(set(animations("fx/team-skills")), skills)

    def test_parents_precede_their_bones_and_keys_are_in_order(self):
        for file in (BAKED / "rigs").rglob("*.json"):
            rig, known = json.loads(file.read_text()), {None}
            for bone in rig["bones"]:
                self.assertIn(bone.get("parent"), known, f"{file.stem} {bone['name']}")
                known.add(bone["name"])
            for animation in rig["animations"]:
                for channels in (*animation["bones"].values(), *animation["slots"].values()):
                    for keys in channels.values():
                        times = [key[0] for key in keys]
                        self.assertEqual(times, sorted(times), f"{file.stem} {animation['name']}")


if __name__ == "__main__":
    unittest.main()
