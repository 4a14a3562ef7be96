"""The skin "wounded": dents, scratches, a crack, a rip and dust that a hurt fighter wears.

The marks are drawn in ink, light and dust rather than in a fighter's own colours, so one set
serves every class, level and side. Each lies on a slot that its figure always shows, in front of
it, so that nothing floats where a level lacks a cape or a shield.
"""

from kit.palette import INK, WHITE
from kit.svg import at, disc, faded, flat, line

DUST = "#9a7552"
SKIN = "wounded"


def dent(size=1):
    """A hollow knocked into metal, lit from the upper right: shaded above, bright below."""
    hollow = flat(disc(0, 0, 10, 8), INK, 0.45)
    rim = line("M-9-3q3-7 11-6t8 6", INK, 4.5)
    shine = line("M-7 5q7 5 15-1", WHITE, 3.5)
    return at(0, 0, hollow + rim + faded(0.9, shine), size)


def scratches(size=1, turn=-30):
    """Three gouges, each with the light catching its lower lip."""
    cuts = "M-12-7l20 2M-14 0l25 2M-10 7l16 1"
    lips = "M-11-5l18 2M-13 2l23 2M-9 9l14 1"
    return at(
        0, 0, faded(0.85, line(cuts, INK, 4.2)) + faded(0.7, line(lips, WHITE, 2.4)), size, turn
    )


def crack(size=1):
    """A split with one branch."""
    split = "M-3-14l5 7l-4 5l6 6l-2 9M1-2l9 3"
    return at(0, 0, line(split, WHITE, 8) + line(split, INK, 4.4), size)


def rip(size=1):
    """Torn cloth: a dark gap with frayed threads along its lips."""
    gap = "M-14-4l7-3l3 4l6-5l4 5l8-2l-6 6l-6-1l-4 5l-4-4l-7 1z"
    threads = "M-9-7l-2-5M1-8l1-5M9-5l3-4M-6 6l-2 4M4 5l1 5"
    return at(
        0, 0, flat(gap, INK, 0.9) + line(gap, INK, 2.5) + faded(0.8, line(threads, INK, 2.5)), size
    )


def dust(size=1):
    """A smudge of earth from a fall."""
    puffs = ((-6, 1, 9, 6), (5, -2, 8, 5.5), (1, 5, 7, 4))
    return at(0, 0, "".join(flat(disc(*puff), DUST, 0.5) for puff in puffs), size)


def humanoid_marks(build):
    """part -> (the slot it lies just in front of, [(x, y, mark)]) for a figure of `build`.

    The head's marks lie in front of its hat, so that a helmet shows them.
    The marks keep to the far side of the chest, which the near arm and a shield leave open.
    """
    chest, torso = build.shoulders, build.torso
    size = min(max(chest / 18, 1.25), 1.8)
    return {
        "torso": (
            "torso",
            [
                (chest * 0.45, -torso * 0.72, dent(size)),
                (chest * 0.3, -torso * 0.38, scratches(size)),
                (chest * 0.5, -torso * 0.08, rip(size)),
                (-chest * 0.3, -torso * 0.12, dust(size)),
            ],
        ),
        "head": ("hat", [(-22, -52, crack(1.7)), (-14, -12, dust(1))]),
        "thigh_near": ("thigh_near", [(0, build.shin * 0.6, dust(build.limb / 15))]),
    }


def wound(rig, marks=None):
    """Adds the slot "wear_<part>" for each marked part that the rig has, on the part's bone, and
    the skin that fills them."""
    pictures = {}
    for part, (front_of, spots) in (marks or humanoid_marks(rig.build)).items():
        names = [slot["name"] for slot in rig.slots]
        if part not in names:
            continue
        bone = next(slot["bone"] for slot in rig.slots if slot["name"] == part)
        after = names.index(front_of) + 1
        rig.slot(f"wear_{part}", bone, 100, behind=names[after] if after < len(names) else None)
        pictures[f"wear_{part}"] = "".join(at(x, y, mark) for x, y, mark in spots)
        # The marks fade with their part, as in a death.
        for animation in rig.animations.values():
            if "alpha" in animation.data["slots"].get(part, {}):
                alpha = animation.data["slots"][part]["alpha"]
                animation.slot(f"wear_{part}", alpha=alpha)
    rig.skin(SKIN, pictures)
