"""Motions for any `Humanoid`. Each adds an animation to the rig and returns it.

They start from the rig's rest pose, or from `base` where one is given.
"""


def nudge(hand, x=0, y=0, angle=0):
    return hand[0] + x, hand[1] + y, hand[2] + angle


def idle(rig, name="idle", base=None, duration=1.6, hover=0):
    """Two breaths and a blink; `hover` also bobs the whole figure by that much."""
    rest = base or rig.rest
    low = rest.but(crouch=rest.crouch + 3.5, lean=rest.lean + 1.5, nod=rest.nod + 2, squash=0.012)
    low = low.but(main=nudge(rest.main, 0, 0.04, 4), off=nudge(rest.off, -0.04, 0.02))
    low = low.but(y=rest.y - hover, cape=rest.cape + 6, plume=rest.plume - 7)
    animation = rig.act(name, *((i * duration / 2, low if i % 2 else rest) for i in range(5)))
    blink = [(0, rest.face), (duration * 1.4, "blink"), (duration * 1.4 + 0.12, rest.face)]
    return animation.slot("face", attachment=blink)


def run(rig, name="run", base=None, duration=0.56, lean=9, bounce=8, swing=0.55):
    """Two strides. A long `duration` with little `lean` and `bounce` makes a walk."""
    rest, stride = base or rig.rest, rig.build.leg * 0.5

    def step(sign):
        ahead, behind = (stride, -6, -22), (-stride, -9, 42)
        planted, lifted = (0, 0, 0), (2, -stride * 0.7, 22)
        moving = rest.but(lean=rest.lean + lean, nod=rest.nod - lean * 0.5)
        spread = moving.but(y=rest.y - bounce, squash=-0.025, cape=22, plume=-4)
        spread = spread.but(main=nudge(rest.main, -0.12 * sign, 0, -7 * sign))
        spread = spread.but(off=nudge(rest.off, swing * sign, -0.3 * swing))
        passing = moving.but(crouch=rest.crouch + 4, squash=0.025, cape=36, plume=-16)
        first, second = ("far_foot", "near_foot")[::sign]
        return (
            spread.but(**{first: ahead, second: behind}),
            passing.but(**{first: planted, second: lifted}),
        )

    poses = [*step(1), *step(-1), step(1)[0]]
    eases = ("OutSine", "InSine")
    return rig.act(name, *((i * duration / 4, p, eases[i % 2]) for i, p in enumerate(poses)))


def fly(rig, name="fly"):
    """Kicking in the air: knocked up, or picked up by the player."""
    aloft = rig.rest.but(face="hurt", grip=None, nod=-6, squash=-0.03)
    one = aloft.but(spin=-7, main=(0.95, -0.2, 48), off=(-0.9, 0.2, -15), cape=30, plume=10)
    one = one.but(far_foot=(16, -12, -25), near_foot=(-12, 0, 45))
    two = aloft.but(spin=-1, main=(0.9, 0.2, 62), off=(-0.9, -0.35, 10), cape=12, plume=-12)
    two = two.but(far_foot=(-6, 0, 40), near_foot=(12, -12, -15))
    return rig.act(name, (0, one), (0.22, two), (0.44, one))


def dead(rig, name="dead", fade=True):
    """Reels, topples backwards, bounces and fades."""
    reel = rig.rest.but(face="hurt", grip=None, x=-10, y=-22, spin=-22, nod=-14, squash=-0.06)
    reel = reel.but(main=(0.9, -0.3, 50), off=(-0.8, -0.3, 0), far_foot=(18, -10, -30), cape=-10)
    down = reel.but(x=6, y=-rig.build.shoulders - 4, spin=-82, nod=8, squash=0.04, cape=-25)
    down = down.but(main=(0.5, 0.8, 160), off=(-0.2, 0.9, 0), near_foot=(8, -4, -10))
    bounce = down.but(y=down.y - 12, spin=-76, squash=0, far_foot=(26, -16, -30))
    fall = ((0.16, reel, "OutQuad"), (0.42, down, "InQuad"), (0.54, bounce, "OutQuad"))
    animation = rig.act(name, (0, rig.rest), *fall, (0.66, down, "InQuad"), (1.15, down))
    if fade:
        rig.fade_out(animation, 0.8)
    return animation


def cheer(rig, name="cheer", duration=0.7):
    """A happy hop with the weapon held high."""
    low = rig.rest.but(face="happy", grip=None, crouch=8, squash=0.05, off=(-0.6, 0.4, 0))
    high = low.but(y=rig.rest.y - 26, crouch=0, squash=-0.05, nod=-8, cape=24, plume=14)
    high = high.but(main=(0.85, -0.52, 22), off=(-0.9, -0.4, -10), near_foot=(-8, -8, 35))
    return rig.act(name, (0, low), (duration / 2, high, "OutQuad"), (duration, low, "InQuad"))


def strike(rig, name, ready, hit, duration=0.7, base=None, event="attack"):
    """Winds up to `ready`, snaps to `hit` half-way through, with the event, and recovers."""
    rest, moment = base or rig.rest, round(duration * 0.5, 3)
    hit = hit.but(face="shout")
    animation = rig.act(
        name,
        (0, rest),
        (duration * 0.38, ready, "OutQuad"),
        (moment, hit, "InQuad"),
        (duration * 0.68, hit.but(crouch=hit.crouch + 2, plume=hit.plume + 20), "OutQuad"),
        (duration, rest),
    )
    return animation.event(moment, event) if event else animation


def drawn_back(pose, **changes):
    """`pose` with its weight on the back foot."""
    return pose.but(**{"x": -6, "lean": -12, "squash": -0.04, "far_foot": (8, -5, -15), **changes})


def lunging(pose, **changes):
    """`pose` thrown forward onto the front foot."""
    feet = {"far_foot": (14, 0, 0), "near_foot": (-18, -2, 25)}
    body = {"x": 18, "lean": 16, "nod": -8, "crouch": 7, "cape": 28, "plume": -18}
    return pose.but(**{**feet, **body, **changes})


def swing(rig, name, duration=0.7, base=None):
    """An overhead cut, which flashes the slot "swoosh"."""
    rest = base or rig.rest
    ready = drawn_back(rest, main=(0.8, -0.62, -14), off=nudge(rest.off, 0.35, -0.2))
    hit = lunging(rest, main=(0.95, 0.25, 108), off=nudge(rest.off, -0.45, -0.2))
    return strike(rig, name, ready, hit, duration, rest).flash("swoosh", duration * 0.5, 0.16)


def thrust(rig, name, duration=0.7, base=None):
    rest = base or rig.rest
    ready = drawn_back(rest, main=(0.15, 0.55, 86), x=-12)
    hit = lunging(rest, main=(1, -0.05, 90), x=28)
    return strike(rig, name, ready, hit, duration, rest)


def shoot(rig, name, aim, duration=0.8, kick=10):
    """Takes the pose `aim` and recoils on the event."""
    recoil = aim.but(x=aim.x - kick, lean=aim.lean - kick * 0.7, cape=-8, plume=14)
    return strike(rig, name, aim, recoil.but(main=nudge(aim.main, -0.1, -0.05, -kick)), duration)


def cast(rig, name, duration=0.9, base=None, event="attack"):
    """Rises with both arms up, then throws them forward."""
    rest = base or rig.rest
    ready = rest.but(y=rest.y - 12, lean=-9, nod=-8, squash=-0.05, cape=20, grip=None)
    ready = ready.but(main=(0.8, -0.6, 8), off=(-0.9, -0.35, 0), face="blink")
    hit = lunging(rest, x=8, lean=11, main=(1, 0, 52), off=(0.7, 0.4, 0), grip=None)
    return strike(rig, name, ready, hit, duration, rest, event)
