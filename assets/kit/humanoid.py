"""The shared two-legged skeleton, posed by saying where the hands and feet go.

The figure faces right. Its `main` arm is the far one, on the right of the picture, and holds the
weapon, which so passes behind the head. The `off` arm is the near one, in front of the body.
"""

import dataclasses
import math
from dataclasses import dataclass, field

from kit.posing import BONE_DEFAULTS
from kit.rig import Rig


@dataclass(frozen=True)
class Build:
    """Proportions in art units; the default is a troop 180 tall."""

    leg: float = 44  # ground to hips
    torso: float = 50  # hips to neck
    shoulders: float = 23  # spine to either shoulder
    stance: float = 13  # spine to either leg
    arm: float = 40  # shoulder to hand
    limb: float = 17  # thickness of arms and legs
    neck: float = 0  # how far the head sits ahead of the spine
    head: float = 1  # scale of the head and of all it wears
    weapon: float = 140  # how far a held thing reaches from the hand
    scale: float = 1  # of the whole figure

    @property
    def ankle(self):
        return self.limb * 0.7

    @property
    def shin(self):
        return (self.leg - self.ankle) * 0.52


@dataclass(frozen=True)
class Pose:
    """A whole-body pose.

    A hand is (x, y, angle): its place from its shoulder in arm lengths, so (1, 0) is straight
    ahead and (0, -1) straight up, and the angle of what it holds (0 upright, 90 ahead).
    A foot is (x, y, angle) in art units from where it stands.
    """

    x: float = 0  # x, y, spin and squash move the whole figure about its feet
    y: float = 0
    spin: float = 0
    squash: float = 0  # 0.1 is a tenth lower and wider; below 0 stretches
    crouch: float = 0  # lowers the hips over planted feet
    lean: float = 0
    nod: float = 0
    main: tuple = (0.78, 0.42, 24)
    off: tuple = (-0.2, 0.85, 0)
    grip: float = None  # puts the off hand on the weapon, this far below the main hand
    far_foot: tuple = (0, 0, 0)
    near_foot: tuple = (0, 0, 0)
    cape: float = 0
    plume: float = 0
    face: str = "face"  # or "blink", "shout", "hurt", "happy"
    bones: dict = field(default_factory=dict)  # further bones: name -> {channel: value}

    def but(self, **changes):
        return dataclasses.replace(self, **changes)


def _two_bones(x, y, bend_sign):
    """The turns of two equal bones that hang down, to reach (x, y) in their joint length."""
    aim = -math.degrees(math.atan2(x, y))
    bend = bend_sign * math.degrees(math.acos(min(math.hypot(x, y), 1)))
    return (aim - 360 if aim > 125 else aim) + bend, -2 * bend


class Humanoid(Rig):
    """A rig whose setup pose is `rest`. `kit.body.dress` gives pictures for most of its slots."""

    def __init__(self, sheet, build=Build(), rest=Pose(), density=1.5):
        super().__init__(sheet, density * build.scale)
        self.build = build
        self.rest = rest
        self._add_bones()
        self._add_slots()
        for (bone, channel), value in self._channels(rest).items():
            if channel == "rotation" and bone in self.bones:
                self.bones[bone]["rotation"] = round(value, 1)

    def act(self, name, *keys):
        """An animation through (time, pose) or (time, pose, ease) keys; the last ends it."""
        animation = self.animation(name, keys[-1][0])
        frames = [self._channels(key[1]) for key in keys]
        for bone, channel in dict.fromkeys(pair for frame in frames for pair in frame):
            neutral = BONE_DEFAULTS[channel]
            setup = self.bones[bone].get(channel, 0) if channel == "rotation" else 0
            values = [round(f.get((bone, channel), neutral + setup) - setup, 3) for f in frames]
            if any(abs(value - neutral) > (0.06 if setup else 0) for value in values):
                track = [(round(key[0], 3), value, *key[2:]) for key, value in zip(keys, values)]
                animation.bone(bone, **{channel: track})
        # A face changes as the move into its pose begins.
        starts = [0, *(round(key[0] + 0.01, 3) for key in keys[:-1])]
        return animation.slot("face", attachment=[(t, k[1].face) for t, k in zip(starts, keys)])

    def _add_bones(self):
        build = self.build
        self.bone("ground", scaleX=build.scale, scaleY=build.scale)
        self.bone("figure", "ground")
        self.bone("hips", "figure", y=-build.leg)
        self.bone("torso", "hips")
        self.bone("cape", "torso", -build.shoulders * 0.4, 4 - build.torso)
        self.bone("head", "torso", build.neck, -build.torso, scaleX=build.head, scaleY=build.head)
        self.bone("plume", "head", -2, -84)
        self.bone("swoosh", "torso", build.shoulders, 12 - build.torso)
        for side, sign in (("far", 1), ("near", -1)):
            self.bone(f"thigh_{side}", "hips", sign * build.stance)
            self.bone(f"shin_{side}", f"thigh_{side}", y=build.shin)
            self.bone(f"foot_{side}", f"shin_{side}", y=build.shin)
        for side, sign in (("main", 1), ("off", -1)):
            for part in ("arm", "shoulder"):
                self.bone(f"{part}_{side}", "torso", sign * build.shoulders, 12 - build.torso)
            self.bone(f"forearm_{side}", f"arm_{side}", y=build.arm / 2)
            self.bone(f"hand_{side}", f"forearm_{side}", y=build.arm / 2)

    def _add_slots(self):
        build = self.build
        limb, trunk = round(build.arm / 2 + build.limb * 1.5), round(build.torso + 30)
        self.slot("shadow", "ground", round(build.shoulders * 1.5 + 45))
        self.slot("cape", reach=round(build.torso + build.leg + 25))
        self.slot("back", "torso", trunk + 50)
        self.slot("forearm_main", reach=limb)
        self.slot("arm_main", reach=limb)
        self.slot("shoulder_main", reach=limb + 15)
        self.slot("swoosh", reach=round(build.arm + build.weapon), alpha=0)
        for side in ("far", "near"):
            for part in ("shin", "thigh", "foot"):
                self.slot(f"{part}_{side}", reach=limb)
        self.slot("plume", reach=90)
        self.slot("weapon", "hand_main", build.weapon)
        self.slot("hand_main", reach=limb)
        self.slot("torso", reach=trunk)
        self.slot("head", reach=105)
        self.slot("face", "head", 70)
        self.slot("hat", "head", 150)
        self.slot("forearm_off", reach=limb)
        self.slot("arm_off", reach=limb)
        self.slot("shoulder_off", reach=limb + 15)
        self.slot("hand_off", reach=limb)
        self.slot("shield", "hand_off", 90)

    def _gripping_hand(self, pose):
        turn, arm = math.radians(pose.main[2] - pose.lean), self.build.arm
        x = pose.main[0] + (2 * self.build.shoulders - pose.grip * math.sin(turn)) / arm
        return x, pose.main[1] + pose.grip * math.cos(turn) / arm, pose.main[2]

    def _channels(self, pose):
        build = self.build
        turns = {"figure": pose.spin, "torso": pose.lean, "head": pose.nod}
        turns.update(cape=pose.cape, plume=pose.plume)
        off = pose.off if pose.grip is None else self._gripping_hand(pose)
        for side, (x, y, angle) in (("main", pose.main), ("off", off)):
            upper, lower = _two_bones(x, y, 1)
            turns.update({f"arm_{side}": upper, f"forearm_{side}": lower})
            turns[f"shoulder_{side}"] = upper * 0.2
            turns[f"hand_{side}"] = angle - upper - lower - pose.lean
        for side, (x, y, angle) in (("far", pose.far_foot), ("near", pose.near_foot)):
            drop, length = build.leg - build.ankle - pose.crouch + y, 2 * build.shin
            upper, lower = _two_bones(x / length, drop / length, -1)
            turns.update({f"thigh_{side}": upper, f"shin_{side}": lower})
            turns[f"foot_{side}"] = angle - upper - lower
        channels = {(bone, "rotation"): turn for bone, turn in turns.items()}
        whole = {"x": pose.x, "y": pose.y, "scaleX": 1 + pose.squash, "scaleY": 1 - pose.squash}
        for bone, values in {"figure": whole, "hips": {"y": pose.crouch}, **pose.bones}.items():
            channels.update({(bone, channel): value for channel, value in values.items()})
        return channels
