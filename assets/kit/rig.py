"""Builders for the rig format of docs/art.md."""

import hashlib

from kit.posing import place_slots


class Animation:
    """Keys are (time, value) or (time, value, ease). Every method returns the animation."""

    def __init__(self, name, duration):
        self.duration = duration
        self.data = {"name": name, "duration": duration, "bones": {}, "slots": {}, "events": []}

    def bone(self, name, **channels):
        """Sets whole channels: x, y, rotation, scaleX, scaleY."""
        self.data["bones"].setdefault(name, {}).update(channels)
        return self

    def slot(self, name, **channels):
        """Sets whole channels: alpha, attachment."""
        self.data["slots"].setdefault(name, {}).update(channels)
        return self

    def event(self, time, name="attack"):
        self.data["events"].append((time, name))
        return self

    def flash(self, slot, time, length=0.2):
        """Shows a slot whose setup alpha is 0 at `time`, and lets it fade."""
        start = max(time - 0.05, 0)
        return self.slot(slot, alpha=[(start, 0), (start + 0.04, 1), (time + length, 0, "InQuad")])

    def sway(self, bone, channel, low, high, rounds=1):
        """Swings a channel from `low` to `high` and back, so that the animation loops."""
        step = self.duration / (2 * rounds)
        keys = [(round(i * step, 3), high if i % 2 else low) for i in range(2 * rounds + 1)]
        return self.bone(bone, **{channel: keys})


class Rig:
    """Bones, slots, skins and animations. Pictures are given as SVG and baked once each."""

    def __init__(self, sheet, density=1.5):
        self._sheet = sheet
        self._density = density
        self._reaches = {}
        self._pictures = {}
        self.bones = {"root": {"name": "root"}}
        self.slots = []
        self.skins = {}
        self.animations = {}

    def bone(self, name, parent="root", x=0, y=0, **setup):
        self.bones[name] = {"name": name, "parent": parent, "x": x, "y": y, **setup}

    def slot(self, name, bone=None, reach=100, behind=None, **setup):
        """Adds a slot in front of all others, or just `behind` one; an existing slot moves.

        It sits on the bone of its own name and shows the attachment of its own name unless
        told otherwise. Its pictures must lie within `reach` of the bone.
        """
        self.slots = [slot for slot in self.slots if slot["name"] != name]
        index = [slot["name"] for slot in self.slots].index(behind) if behind else len(self.slots)
        self.slots.insert(index, {"name": name, "bone": bone or name, "attachment": name, **setup})
        self._reaches[name] = reach

    def skin(self, name, pictures):
        """Adds to a skin: slot -> SVG, or slot -> {attachment: SVG}. Empty ones are left out."""
        skin = self.skins.setdefault(name, {})
        for slot, picture in pictures.items():
            attachments = picture if isinstance(picture, dict) else {slot: picture}
            for attachment, svg in attachments.items():
                if svg:
                    skin.setdefault(slot, {})[attachment] = self._sprite(svg, self._reaches[slot])

    def animation(self, name, duration):
        self.animations[name] = Animation(name, duration)
        return self.animations[name]

    def alias(self, name, original):
        """Offers an animation under a second name."""
        source = self.animations[original]
        self.animation(name, source.duration).data.update(source.data, name=name)

    def fade_out(self, animation, start):
        """Fades every slot that the setup pose shows, from `start` to the animation's end."""
        for slot in self.slots:
            if slot.get("alpha", 1):
                keys = [(start, slot.get("alpha", 1)), (animation.duration, 0)]
                animation.slot(slot["name"], alpha=keys)

    def description(self):
        return {
            "bones": list(self.bones.values()),
            "slots": self.slots,
            "skins": self.skins,
            "animations": [animation.data for animation in self.animations.values()],
        }

    def save(self, variant=""):
        self._sheet.rig(self.description(), variant)

    def picture(self, skin="default", animation=None, time=0, without=("shadow",)):
        """The posed rig as one SVG picture, for portraits."""
        return "".join(
            f'<g transform="matrix({" ".join(f"{value:.3f}" for value in part.matrix)})"'
            f' opacity="{part.alpha:.2f}">{self._pictures[part.sprite]}</g>'
            for part in place_slots(self.description(), skin, animation, time)
            if part.slot not in without
        )

    def _sprite(self, svg, reach):
        name = "part-" + hashlib.sha1(f"{reach} {self._density} {svg}".encode()).hexdigest()[:10]
        sprite = self._sheet.part(name, svg, reach, self._density)
        self._pictures[sprite] = svg
        return sprite
