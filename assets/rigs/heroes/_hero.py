"""What all heroes share: the ring they stand on, their basic moves, portrait and skill icon."""

from kit import body, motions, wear
from kit.humanoid import Humanoid
from kit.palette import BLUE, GOLD, INK, WHITE
from kit.posing import bone_matrices
from kit.surfaces import centred, rays
from kit.svg import at, box, cel, clip, disc, faded, flat, glow, line, shape, star

ICON = centred(200, 200)


def hero_rig(sheet, build, rest):
    """A humanoid on a ring, with the slot "flare" that lights up behind it in its skill."""
    rig = Humanoid(sheet, build, rest)
    rig.bone("flare", "figure", 0, -build.leg - build.torso)
    rig.slot("ring", "ground", 90, behind="cape")
    rig.slot("flare", reach=150, behind="cape", alpha=0)
    rig.slot("hair", "head", 140, behind="forearm_main")
    rig.slot("plume", reach=130, behind="hair")
    return rig


def radiance(tones):
    """Pictures for the slots that `hero_rig` adds: a hero stands on the player's ring, edged
    with gold."""
    rim = disc(0, 0, 56, 16)
    studs = "".join(body.sparkle(x, y, 11) for x, y in ((-66, 0), (66, 0), (0, 20)))
    ring = flat(rim, tones.base, 0.3) + body.side_ring(BLUE, 66) + line(rim, GOLD.base, 4) + studs
    burst = flat(star(145, 80, 12), tones.light, 0.55) + glow(0, 0, 145, tones.base)
    return {"ring": ring, "flare": burst}


def basic_moves(rig, hover=0, **gait):
    """Everything but attacks and the skill; "attack_1" must exist, for the menus."""
    motions.idle(rig, hover=hover)
    motions.run(rig, **gait)
    motions.fly(rig)
    motions.dead(rig, "death")
    motions.cheer(rig)
    rig.alias("move", "run")
    rig.alias("attack", "attack_1")


def blows(rest):
    """Wind-up and hit poses by kind of blow."""
    back, lunge = motions.drawn_back, motions.lunging
    return {
        "cut": (back(rest, main=(0.8, -0.62, -6)), lunge(rest, main=(0.95, 0.25, 96))),
        "rise": (
            lunge(rest, x=8, crouch=13, main=(0.6, 0.5, 98)),
            lunge(rest, y=-18, lean=-4, crouch=0, main=(0.9, -0.45, 22)),
        ),
        "stab": (back(rest, main=(0.15, 0.55, 86)), lunge(rest, x=30, main=(1, -0.1, 88))),
    }


def combo(rig, name, moment, first, second):
    """Two blows, each a (wind-up, hit) pair of poses.

    A hero deals damage after a fixed delay, and again on an "attack" event. The first blow lands
    at that delay, `moment`, and the second carries the event, so that both hits are seen.
    """
    keys, trail = [(0, rig.rest)], []
    for time, (ready, hit) in ((moment, first), (moment + 0.3, second)):
        hit = hit.but(face="shout")
        keys += [(time - 0.09, ready, "OutQuad"), (time, hit, "InQuad"), (time + 0.07, hit)]
        trail += [(round(time + gap, 3), alpha) for gap, alpha in ((-0.06, 0), (0, 1), (0.14, 0))]
    animation = rig.act(name, *keys, (round(moment + 0.62, 3), rig.rest))
    return animation.event(round(moment + 0.3, 3)).slot("swoosh", alpha=trail)


def release(rig, name, moment, ready, throw):
    """A ranged attack whose missile leaves at `moment`. An event would fire a second one."""
    throw = throw.but(face="shout")
    keys = ((moment - 0.1, ready, "OutQuad"), (moment, throw, "InQuad"), (moment + 0.14, throw))
    return rig.act(name, (0, rig.rest), *keys, (round(moment + 0.45, 3), rig.rest))


def skill(rig, name, moment, *keys):
    """An animation from rest through `keys`, whose flare peaks at `moment`."""
    animation = rig.act(name, (0, rig.rest), *keys)
    end = animation.duration
    swell = [(0, 0.4), (moment, 1, "OutQuad"), (end, 1.25)]
    animation.bone("flare", scaleX=swell, scaleY=swell, rotation=[(0, 0), (end, 70, "Linear")])
    return animation.slot("flare", alpha=[(0, 0), (moment, 1), (end, 0, "InQuad")])


def bake_portrait(sheet, rig, tones, zoom=1.1):
    """Head and shoulders in a gold frame."""
    *_, x, y = bone_matrices(rig.description(), {}, 0)["head"]
    size = zoom / rig.build.scale / rig.build.head
    bust = at(-x * size - 4, 46 - y * size, rig.picture(without=("shadow", "ring")), size)
    window = box(-87, -87, 174, 174, 28)
    field = flat(window, tones.shade) + rays(140, 12, tones.base) + glow(0, 0, 100, tones.light)
    frame = cel(box(-96, -96, 192, 192, 36), GOLD, 2, -4, 6)
    sheet.picture("portrait", frame + clip(window, field + bust) + shape(window, "none", 4), ICON)


def bake_hero(sheet, rig, tones, motif):
    """Saves the rig, wounds and all, its portrait, and the skill icon that shows `motif`."""
    wear.wound(rig)
    rig.save()
    bake_portrait(sheet, rig, tones)
    window = disc(0, 0, 83)
    field = flat(window, tones.shade) + faded(0.3, flat(window, INK)) + rays(100, 10, tones.shade)
    field += glow(0, 0, 85, tones.base) + motif + body.sparkle(-52, -40, 11, WHITE)
    frame = cel(disc(0, 0, 96), GOLD, 3, -5, 7)
    sheet.picture("skill-icon", frame + clip(window, field) + shape(window, "none"), ICON)
