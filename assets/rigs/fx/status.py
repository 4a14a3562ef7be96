"""What shows on a fighter who is hit, healed, stunned or beyond harm."""

import math

from kit import body, props
from kit.palette import GOLD, GREEN, WHITE
from kit.svg import at, disc, faded, flat, line
from rigs.fx._effect import Effect, blink, grow, pulse
from rigs.fx._shapes import beam, burst


def hit(sheet):
    effect = Effect(sheet, 0.3, density=1.5)
    effect.layer(
        burst(GOLD, 38, 7),
        44,
        scale=grow(0, 0.12, 0.3, 1),
        rotation=grow(0, 0.2, 0, 20),
        alpha=blink(0, 0.2),
    )
    effect.scatter(at(0, 0, props.gold_star(), 0.24), 4, 66, life=0.3)
    return effect


def heal(sheet):
    effect = Effect(sheet, 1)
    cross = "M-11 0h22M0-11v22"
    effect.rise(line(cross, GREEN.shade, 15) + line(cross, GREEN.light, 8), 7, 120, 180, 0, 1)
    return effect


def heal_glow(sheet):
    effect = Effect(sheet, 1)
    effect.ripple(GREEN, 85, 0, 0.6)
    effect.ripple(GREEN, 85, 0.3, 0.6)
    effect.layer(
        beam(GREEN, 130, 220),
        225,
        scaleY=grow(0, 0.4, 0.1, 1),
        alpha=[(0, 0), (0.25, 0.45), (1, 0)],
    )
    return effect


def stun(sheet):
    effect, steps = Effect(sheet, 0.9, loops=True, density=1.5), 12
    effect.layer(line(disc(0, 0, 42, 12), GOLD.light, 3), 48)
    for lead in range(0, steps, 4):
        turns = [(0.9 * i / steps, (i + lead) * math.tau / steps) for i in range(steps + 1)]
        effect.layer(
            at(0, 0, props.gold_star(), 0.32),
            20,
            x=[(time, 42 * math.cos(turn), "Linear") for time, turn in turns],
            y=[(time, 12 * math.sin(turn), "Linear") for time, turn in turns],
            scale=[(time, 1 + 0.25 * math.sin(turn), "Linear") for time, turn in turns],
        )
    return effect


def shield(sheet):
    effect, rim = Effect(sheet, 1, loops=True), disc(0, 0, 112)
    skin = flat(rim, GOLD.light, 0.2) + "".join(
        faded(opacity, line(disc(0, 0, 112 - width / 2), GOLD.base, width))
        for width, opacity in ((24, 0.2), (12, 0.35))
    )
    gleam = line("M30-88q40 14 56 52M-86 40q8 18 22 30", WHITE, 7)
    effect.layer(
        skin + line(rim, GOLD.light, 4) + gleam,
        118,
        (0, -92),
        scaleX=pulse(1, 0.98, 1.03),
        scaleY=pulse(1, 1.03, 0.98),
    )
    effect.rise(body.sparkle(0, 0, 13), 4, 170, 150, 0, 1)
    return effect


def bake(sheet):
    hit(sheet).save("hit")
    heal(sheet).save("heal")
    heal_glow(sheet).save("heal-glow")
    stun(sheet).save("stun")
    shield(sheet).save("shield")
