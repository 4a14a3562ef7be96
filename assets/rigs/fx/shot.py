"""Magic missiles in flight, about their middle, and the splash of a potion."""

from kit import body
from kit.palette import BLUE, RED, VIOLET, WHITE
from kit.svg import at, cel, disc, flat, glow
from rigs.fx._effect import Effect, blink, grow, pulse, spin
from rigs.fx._shapes import POISON, SPARKS, jagged, neon


def note(sheet, tones):
    effect = Effect(sheet, 0.5, loops=True, density=1.5)
    quavers = "M-12-22l36-8v42a11 9 0 1 1-7-8v-18l-22 5v28a11 9 0 1 1-7-8z"
    effect.layer(glow(0, 0, 52, tones.light), 54, scale=pulse(0.5, 0.85, 1.15))
    effect.layer(
        cel(quavers, tones, 2, -3, 4), 42, rotation=pulse(0.5, -14, 14), y=pulse(0.5, -5, 5)
    )
    effect.layer(body.sparkle(-38, 0, 9) + body.sparkle(38, 0, 7), 50, rotation=spin(0.5, 360))
    return effect


def thunder_ball(sheet, tones):
    effect = Effect(sheet, 0.4, loops=True, density=1.5)
    arcs = [
        "".join(
            at(0, 0, neon(jagged(44, 7, 4, seed + turn), tones, 3.5), turn=turn + seed * 25)
            for turn in range(0, 360, 72)
        )
        for seed in range(3)
    ]
    effect.layer(glow(0, 0, 58, tones.base), 60, scale=pulse(0.4, 0.85, 1.1))
    effect.flicker(arcs, 54)
    ball = (
        flat(disc(0, 0, 23), tones.shade)
        + flat(disc(0, 0, 20), tones.base)
        + flat(disc(1, -1, 14), WHITE)
    )
    effect.layer(ball, 26, scale=pulse(0.4, 0.92, 1.1, 2))
    return effect


def splash(sheet, tones, duration, size):
    effect = Effect(sheet, duration)
    puddle = "".join(
        flat(disc(*blot), tones.shade)
        for blot in ((0, 0, 70), (-62, 30, 32), (66, -20, 30), (40, 62, 24))
    )
    spread = grow(0, 0.25, 0.2, size)
    effect.layer(
        puddle + flat(disc(4, -4, 54), tones.base),
        100,
        parent="ground",
        scale=spread,
        alpha=blink(0, duration),
    )
    effect.ripple(tones, 110 * size)
    effect.billow(tones, round(4 * size), 60 * size, 0.65 * size, life=duration)
    drop = cel(disc(0, 0, 9), tones, 2, -2, 3) + flat(disc(3, -3, 2.5), WHITE)
    effect.scatter(drop, 8, 120 * size, life=0.6, fan=150, fall=90)
    return effect


def bake(sheet):
    for side, team in (("blue", BLUE), ("red", RED)):
        note(sheet, team).save(f"note-{side}")
        thunder_ball(sheet, SPARKS[side]).save(f"thunder-ball-{side}")
    splash(sheet, POISON, 0.8, 1).save("splash")
    splash(sheet, VIOLET, 1.3, 1.6).save("poison-cloud")
