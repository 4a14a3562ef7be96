"""Checks the tower's baked rigs, in the folder that VEXMARCH_BAKED names.

The game asks for most of these names only in a rare move, where a missing one is merely logged.
"""

import json
import os
import pathlib
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
BAKED = pathlib.Path(os.environ.get("VEXMARCH_BAKED", ROOT / "build" / "assets"))

BLOWS_WITH_EVENT = {f"attack_{number}" for number in range(4, 11)}
MINION = "idle attack1 die die2"
ARCHER = "idle1 bancung_preview bancung_1 bancung_3 aim die die2"
GIRL = "idle attack summon hit"
ARCHERS = [f"tower/archer-{number}" for number in range(1, 6)]

ANIMATIONS = {
    "tower/hero": "idle hit win win2 fight run1 die nga_1 nga_2 nga_3 attack_1 attack_2 "
    "attack_3_1 attack_3_3 " + " ".join(BLOWS_WITH_EVENT),
    **{f"tower/minion-{number}": MINION for number in (1, 2, 4, 5)},
    "tower/minion-3": MINION + " idle_camkhien hit_vokhien idle_xoaysung",
    **{f"tower/boss-{number}": "idle attack_1 fight win die2" for number in range(1, 5)},
    **{archer: ARCHER for archer in ARCHERS},
    "tower/ally": "idle idle2 win",
    "tower/chest": "idle open",
    "tower/padlock": "idle open",
    "tower/witch": "idle happy attack",
    "tower/meteor": "idle explose",
    "tower/girl": GIRL,
    "tower/girl-torn": GIRL + " idle_rachdo attack_rachdo hit_rachdo",
    "props/hand": "1_giu 1_giu_loop 1_tha",
}

SKINS = {
    "tower/hero": ["0", *(f"sword_{number}" for number in range(2, 16))],
    "tower/ally": ["poppy"],
    "tower/padlock": ["gold", "blue", "green", "violet"],
    "tower/girl": ["1", "2"],
    "tower/girl-torn": ["1", "2"],
}


def read(rig):
    return json.loads((BAKED / "rigs" / f"{rig}.json").read_text())


def animations(rig):
    return {animation["name"]: animation for animation in read(rig)["animations"]}


class TowerRigs(unittest.TestCase):
    def test_each_has_its_animations(self):
        for rig, names in ANIMATIONS.items():
            lasting = {name for name, found in animations(rig).items() if found["duration"] > 0}
            self.assertEqual(set(names.split()) - lasting, set(), rig)

    def test_each_has_its_skins_and_no_two_look_alike(self):
        for rig, names in SKINS.items():
            skins = read(rig)["skins"]
            self.assertEqual(set(names) - set(skins), set(), rig)
            looks = {json.dumps(skins[name], sort_keys=True) for name in names}
            self.assertEqual(len(looks), len(names), rig)

    def test_only_the_heros_special_blows_draw_blood(self):
        striking = {
            name
            for name, animation in animations("tower/hero").items()
            if any(event == "attack" for _, event in animation["events"])
        }
        self.assertEqual(striking, BLOWS_WITH_EVENT)

    def test_archers_have_their_bow_and_draw_it_before_the_shot(self):
        for archer in ARCHERS:
            with self.subTest(archer):
                rig = read(archer)
                bones = {bone["name"] for bone in rig["bones"]}
                self.assertLessEqual({"IK_1", "2/ten", "cung", "torso"}, bones)
                self.assertIn("ten", [slot["name"] for slot in rig["slots"]])
                self.assertLess(animations(archer)["bancung_1"]["duration"], 1)


if __name__ == "__main__":
    unittest.main()
