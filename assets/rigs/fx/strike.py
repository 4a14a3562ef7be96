"""The special attacks of troops. Those with a direction go to the right."""

from kit import body, emblems
from kit.ladder import EMBER
from kit.palette import GOLD, STONE, WHITE
from kit.svg import at, cel, flat, glow
from rigs.fx._effect import Effect, blink, grow, pulse, spin
from rigs.fx._shapes import (
    DUST,
    RED_SPARK,
    SPARKS,
    beam,
    blade_wave,
    burst,
    cracks,
    lightning,
    neon,
    shard,
)


def blast(effect, size=1, start=0):
    """Fire, smoke and flying stones, about 150 x `size` in radius."""
    middle = (0, -60 * size)
    effect.layer(
        cracks(EMBER),
        104,
        parent="ground",
        scale=grow(start, start + 0.1, 0.4, 1.2 * size),
        alpha=blink(start, start + 1),
    )
    effect.ripple(EMBER, 190 * size, start)
    effect.billow(STONE, 7, 120 * size, 1.1 * size, start + 0.08, 0.9, middle, 260)
    effect.billow(EMBER, 7, 80 * size, size, start, 0.55, middle, 360)
    effect.layer(
        burst(GOLD, 130),
        140,
        middle,
        scale=grow(start, start + 0.2, 0.3, size),
        alpha=blink(start, start + 0.3),
    )
    effect.scatter(shard(), 7, 220 * size, start, 0.8, middle, 170, 190 * size)
    return effect


def ground_break(sheet):
    effect = Effect(sheet, 1)
    effect.layer(
        cracks(), 104, parent="ground", scale=grow(0, 0.12, 0.3, 1.4), alpha=blink(0, 1, 0.7)
    )
    effect.ripple(DUST, 170)
    effect.billow(DUST, 6, 110, 0.8)
    spike = cel("M-26 0l8-50l16-38l18 44l10 44q-26 8-52 0z", STONE, 12, 0, 4.5)
    for x, size, turn in (
        (-70, 0.7, -26),
        (72, 0.75, 26),
        (-32, 1, -12),
        (36, 0.9, 14),
        (2, 1.25, 0),
    ):
        jut = [(0, 0.05), (0.16, size, "OutBack"), (0.6, size), (0.9, 0.05, "InQuad")]
        effect.layer(
            spike, 95, (x, 12 - abs(x) // 6), turn=turn, scale=jut, alpha=blink(0, 0.9, 0.8)
        )
    effect.scatter(shard(), 6, 180, life=0.7, fan=120, fall=160)
    return effect


def laser(sheet):
    effect = Effect(sheet, 0.65)
    throb = [*pulse(0.48, 0.75, 1.2, 4), (0.65, 0.05)]
    ray = neon("M-236 0H236", RED_SPARK, 22)
    effect.bone("ray")
    effect.animations["play"].bone("ray", scaleX=grow(0, 0.08, 0.05, 1))
    effect.layer(ray, 270, (250, 0), "ray", scaleY=throb, alpha=blink(0, 0.65, 0.85))
    for x in (0, 490):
        effect.layer(
            burst(RED_SPARK, 44),
            50,
            (x, 0),
            "ray",
            scale=throb,
            rotation=spin(0.65, 300),
            alpha=blink(0, 0.65, 0.85),
        )
    return effect


def spear(sheet):
    effect = Effect(sheet, 0.5)
    wake = flat("M60 0L-130-44l50 30l-70 14l70 14l-50 30z", GOLD.base, 0.6) + flat(
        "M60 0L-110-12v24z", WHITE, 0.8
    )
    effect.layer(
        wake + at(0, 0, emblems.pike(), 1.7, 90), 155, x=grow(0, 0.25, 40, 210), alpha=blink(0, 0.5)
    )
    effect.scatter(body.sparkle(0, 0, 16), 5, 70, 0.12, 0.35, (290, 0))
    return effect


def strong_bow(sheet):
    effect = Effect(sheet, 0.6)
    effect.ripple(GOLD, 120)
    effect.billow(DUST, 5, 70, 0.7, life=0.6, place=(0, -60), fan=360)
    effect.layer(burst(EMBER, 90), 98, (0, -60), scale=grow(0, 0.15, 0.3, 1), alpha=blink(0, 0.32))
    effect.scatter(body.sparkle(0, 0, 20, GOLD.light), 8, 150, place=(0, -60))
    return effect


def slash(sheet, tones):
    effect = Effect(sheet, 0.3, loops=True)
    effect.layer(
        blade_wave(tones), 145, (-36, -90), alpha=pulse(0.3, 0.2, 0.5), x=pulse(0.3, -12, 6)
    )
    effect.layer(blade_wave(tones), 145, (0, -90), scaleY=pulse(0.3, 0.95, 1.05))
    return effect


def thunder(sheet, tones, size=1):
    effect = Effect(sheet, 0.7)
    effect.layer(
        cracks(tones),
        104,
        parent="ground",
        scale=grow(0, 0.1, 0.3, 0.8 * size),
        alpha=blink(0, 0.7),
    )
    effect.ripple(tones, 120 * size)
    effect.layer(
        beam(tones, 90, 200), 205, scale=grow(0, 0.2, 0.5, size), alpha=blink(0, 0.35, 0.2)
    )
    bolts = [at(0, 240, lightning(tones, 480, 12, seed)) for seed in range(3)]
    effect.flicker(bolts, 260, place=(0, -240 * size), scale=[(0, size)], alpha=blink(0, 0.45, 0.6))
    effect.layer(
        glow(0, 0, 90, tones.base) + burst(tones, 52),
        92,
        (0, -12),
        scale=grow(0, 0.2, 0.4, size),
        alpha=blink(0, 0.4),
    )
    effect.scatter(body.sparkle(0, 0, 16, tones.light), 7, 150 * size, fan=160, fall=70)
    return effect


def bake(sheet):
    blast(Effect(sheet, 1)).save("bomb")
    ground_break(sheet).save("ground-break")
    laser(sheet).save("laser")
    spear(sheet).save("spear")
    strong_bow(sheet).save("strong-bow")
    for side, tones in SPARKS.items():
        slash(sheet, tones).save(f"slash-{side}")
        thunder(sheet, tones).save(f"thunder-{side}")
