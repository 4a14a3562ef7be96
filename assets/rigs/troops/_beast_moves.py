"""The animations of the four-legged skeleton."""

from rigs.troops._troop import shimmer

LEGS = ("hind_far", "fore_far", "hind_near", "fore_near")


def stance(x=0, y=0, pitch=0, nod=0, fore=(0, 0), hind=(0, 0), face="face"):
    """A pose. `fore` and `hind` turn the upper and lower legs; `pitch` below 0 rears up."""
    turns = {"hips": pitch, "head": nod, "mane": nod / 2, "tail": -pitch - nod}
    for leg in LEGS:
        upper, lower = fore if leg.startswith("fore") else (hind[0] - pitch, hind[1])
        lag = 0.65 if leg.endswith("far") and leg.startswith("fore") else 1
        turns.update({leg: upper * lag, f"{leg}_shin": lower})
    channels = {(bone, "rotation"): turn for bone, turn in turns.items()}
    return face, {**channels, ("figure", "x"): x, ("figure", "y"): y}


def act(rig, name, *keys):
    """An animation through (time, stance) or (time, stance, ease) keys."""
    animation = rig.animation(name, keys[-1][0])
    for bone, channel in stance()[1]:
        track = [(time, pose[1][bone, channel], *ease) for time, pose, *ease in keys]
        animation.bone(bone, **{channel: track})
    starts = [0, *(key[0] + 0.01 for key in keys[:-1])]
    return animation.slot("face", attachment=[(t, key[1][0]) for t, key in zip(starts, keys)])


def add_gaits(rig):
    rest, sigh = stance(), stance(y=2, nod=5, fore=(12, -24), hind=(-12, 24))
    idle = shimmer(act(rig, "idle", *((i * 0.8, sigh if i % 2 else rest) for i in range(5))))
    idle.sway("tail", "rotation", -12, 16, 3).sway("mane", "scaleY", 1, 1.06, 2)
    idle.slot("face", attachment=[(0, "face"), (2.2, "blink"), (2.32, "face")])
    reach = stance(y=-12, pitch=-8, nod=4, fore=(-48, 20), hind=(42, 14))
    land = stance(y=-10, pitch=6, nod=-3, fore=(-10, 0), hind=(15, 45))
    gather = stance(y=-4, pitch=2, nod=6, fore=(32, 30), hind=(-34, 24))
    push = stance(pitch=-7, fore=(-34, 75), hind=(6, 0))
    act(
        rig,
        "run",
        *((i * 0.14, pose, "Linear") for i, pose in enumerate((reach, land, gather, push, reach))),
    )
    kick = stance(pitch=-14, fore=(-50, 50), hind=(30, 10), face="hurt")
    paddle = stance(pitch=-8, nod=-6, fore=(10, 20), hind=(-25, 40), face="hurt")
    act(rig, "fly", (0, kick), (0.22, paddle), (0.44, kick))


def add_moves(rig):
    add_gaits(rig)
    rest = stance()
    rear = stance(pitch=-36, nod=6, fore=(-45, 80), face="shout")
    stamp = stance(x=10, y=3, pitch=3, nod=10, fore=(-26, 20), hind=(12, 0), face="shout")
    call = act(
        rig,
        "attack_1",
        (0, rest),
        (0.4, rear, "OutQuad"),
        (0.56, rear),
        (0.68, stamp, "InCubic"),
        (0.95, stamp),
        (1.25, rest),
    )
    call.event(0.68)
    lowered = stance(x=-16, y=3, pitch=3, nod=26, fore=(-24, 6), hind=(-20, 30))
    toss = stance(x=40, y=-6, pitch=-10, nod=-16, fore=(-20, 50), hind=(36, 0), face="shout")
    butt = act(
        rig,
        "attack_2",
        (0, rest),
        (0.3, lowered, "OutQuad"),
        (0.42, toss, "InQuad"),
        (0.55, toss),
        (0.85, rest),
    )
    butt.event(0.42)
    prance = stance(pitch=-26, fore=(-40, 80), face="happy")
    act(rig, "cheer", (0, rest), (0.35, prance, "OutQuad"), (0.7, rest, "InQuad"))
    reel = stance(x=-10, pitch=-24, nod=-12, fore=(-50, 40), face="hurt")
    sprawl = stance(y=42, nod=14, fore=(-80, -6), hind=(80, 6), face="hurt")
    fall = act(
        rig, "death", (0, rest), (0.22, reel, "OutQuad"), (0.5, sprawl, "InQuad"), (1.2, sprawl)
    )
    rig.fade_out(fall, 0.85)
    rig.alias("dead", "death")
    rig.alias("skill_1", "cheer")
