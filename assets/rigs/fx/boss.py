"""The area attacks of the bosses. Those with a direction go to the right."""

from kit import body
from kit.ladder import EMBER
from kit.palette import GOLD
from kit.svg import at, glow
from rigs.bosses.paladin import sun
from rigs.bosses.thor import BUILD, hammer
from rigs.fx._effect import Effect, blink, grow, pulse, spin
from rigs.fx._shapes import DUST, RED_SPARK, beam, cracks, shard, sigil
from rigs.fx.strike import blast, thunder

FUSE = 1
# As long as the wave hurts, which the cracks that it leaves show.
WAVE_SECONDS = 2


def shock_wave(sheet):
    """Spouts of light that erupt one after another, out to 420."""
    effect = Effect(sheet, WAVE_SECONDS)
    effect.ripple(EMBER, 320, life=0.6)
    for step in range(4):
        start, x, size = step * 0.08, step * 120, 0.8 + step * 0.17
        effect.layer(
            cracks(EMBER),
            104,
            (x, 0),
            "ground",
            scale=grow(start, start + 0.1, 0.3, 1),
            alpha=blink(start, WAVE_SECONDS),
        )
        effect.billow(DUST, 3, 70, 0.8, start, place=(x, 0))
        spout = {
            "scale": grow(start, start + 0.2, 0.2, size, "OutBack"),
            "alpha": blink(start, start + 0.6),
        }
        effect.layer(beam(EMBER, 130, 250), 255, (x, 0), turn=10, **spout)
        effect.scatter(shard(), 3, 220, start, 0.75, (x, 0), 80, 190)
    return effect


def explosion(sheet):
    """A small sun sinks onto a warning circle, and bursts after `FUSE` seconds."""
    effect = Effect(sheet, FUSE + 1.1, density=1.5)
    warning = {
        "scale": grow(0, 0.5, 0.2, 2),
        "rotation": spin(FUSE + 0.2, 120),
        "alpha": blink(0, FUSE + 0.2, 0.85),
    }
    effect.layer(at(0, 0, sigil(RED_SPARK, 8), 1.6), 166, parent="ground", **warning)
    sinking = {
        "y": grow(0, FUSE, -420, -90, "InCubic"),
        "scale": grow(0, 0.8, 0.1, 1.3),
        "rotation": spin(FUSE, 240),
    }
    effect.layer(
        glow(0, 0, 130, EMBER.base) + at(0, 0, sun(34), 2.2),
        132,
        alpha=blink(0, FUSE + 0.06, 0.93),
        **sinking
    )
    effect.layer(
        beam(GOLD, 200, 300),
        305,
        scale=grow(FUSE, FUSE + 0.2, 0.6, 2.6),
        alpha=blink(FUSE, FUSE + 0.6),
    )
    blast(effect, 2, FUSE)
    effect.scatter(body.sparkle(0, 0, 28, GOLD.light), 10, 420, FUSE, 0.8, (0, -120), 240)
    return effect


def flying_hammer(sheet):
    effect = Effect(sheet, 0.3, loops=True, density=1.5)
    blur = "".join(at(0, 0, body.swoosh(190, RED_SPARK.base), turn=turn) for turn in (-100, 80))
    effect.layer(
        glow(0, 0, 170, RED_SPARK.base, 0.7) + blur,
        195,
        rotation=spin(0.3, 360),
        scale=pulse(0.3, 0.95, 1.05),
    )
    effect.layer(at(0, 120, hammer(), BUILD.scale), 215, rotation=spin(0.3, 360))
    return effect


def bake(sheet):
    shock_wave(sheet).save("wave")
    explosion(sheet).save("explosion")
    flying_hammer(sheet).save("hammer")
    thunder(sheet, RED_SPARK, 1.6).save("strike")
