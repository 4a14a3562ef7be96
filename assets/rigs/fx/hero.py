"""The skills of heroes, standing on (0, 0)."""

from kit import body, props
from kit.ladder import EMBER, RUBY
from kit.palette import GEM, GOLD, VIOLET
from kit.svg import at, glow
from rigs.fx._effect import Effect, blink, grow, pulse, spin
from rigs.fx._shapes import MOONLIGHT, beam, burst, cracks, crescent, flame, lightning, shard, sigil
from rigs.heroes.evan import greatsword

CIRCLE_LIFE = 5.5
CIRCLE_ARMED = 0.75


def falling_sword(sheet):
    """Its point is the pivot. The game drops it; it lands at 0.9 s and then fades."""
    effect = Effect(sheet, 2, density=1.5)
    seen = [(0, 0), (0.2, 1), (1.5, 1), (2, 0)]
    effect.layer(
        glow(0, 0, 130, GEM.base, 0.8), 132, (0, -130), scale=pulse(2, 0.8, 1.1, 4), alpha=seen
    )
    quiver = [(0.9, 0), (0.95, 5), (1.03, -4), (1.11, 2), (1.2, 0)]
    effect.layer(
        at(0, -200, greatsword(), 1.25, 180),
        250,
        scale=grow(0, 0.3, 0.4, 1, "OutBack"),
        rotation=quiver,
        alpha=seen,
    )
    return effect


def sword_impact(sheet):
    effect = Effect(sheet, 1)
    effect.layer(
        cracks(GEM), 104, parent="ground", scale=grow(0, 0.12, 0.3, 1.1), alpha=blink(0, 1)
    )
    effect.ripple(GEM, 170)
    effect.layer(
        beam(GEM, 130, 300),
        305,
        scaleY=grow(0, 0.2, 0.3, 1.3),
        scaleX=grow(0, 0.5, 1.2, 0.2, "InQuad"),
        alpha=blink(0, 0.5),
    )
    effect.layer(burst(GEM, 70), 76, (0, -16), scale=grow(0, 0.15, 0.3, 1.1), alpha=blink(0, 0.3))
    effect.scatter(at(0, 0, props.gold_star(), 0.36), 8, 200, life=0.8, fan=150, fall=120)
    return effect


def fire_wave(sheet):
    effect = Effect(sheet, 0.6, loops=True, density=1.5)
    effect.layer(glow(0, 0, 130, EMBER.shade), 132, (-30, 0), "ground")
    for i, (x, size) in enumerate(((-150, 0.45), (-108, 0.75), (-58, 1.15), (8, 1.7))):
        low, high = (0.88, 1.12)[:: (-1) ** i]
        lick = {
            "scaleX": pulse(0.6, size * high, size * low, 2),
            "scaleY": pulse(0.6, size * low, size * high, 2),
        }
        effect.layer(flame(EMBER), 108, (x, 6), turn=-12, **lick)
    effect.scatter(shard(), 4, 150, life=0.6, place=(30, 0), fan=110, fall=100)
    effect.rise(body.sparkle(0, 0, 12, GOLD.light), 4, 160, 200, 0, 0.6, 0.4)
    return effect


def circle(sheet, tones, tips, spent):
    """A sigil of radius 150 that is drawn, flares as it is armed, and dims once `spent`."""
    effect = Effect(sheet, CIRCLE_LIFE)
    seen = [
        (0, 0),
        (0.2, 0.65),
        (CIRCLE_ARMED - 0.05, 0.65),
        (CIRCLE_ARMED, 1),
        (spent, 1),
        (spent + 0.3, 0.35),
        (CIRCLE_LIFE, 0),
    ]
    drawn = grow(0, 0.6, 0.1, 1, "OutBack")
    effect.layer(
        at(0, 0, sigil(tones, tips), 1.5),
        156,
        parent="ground",
        scale=drawn,
        rotation=spin(CIRCLE_LIFE, 280),
        alpha=seen,
    )
    effect.ripple(tones, 200, CIRCLE_ARMED)
    return effect


def rune_circle(sheet):
    effect = circle(sheet, RUBY, 4, 5)
    flare = {"scaleY": grow(CIRCLE_ARMED, 1, 0.1, 1.2), "alpha": blink(CIRCLE_ARMED, 1.3, 0.1)}
    effect.layer(beam(RUBY, 240, 260), 265, **flare)
    effect.rise(body.jewel(0, 0, RUBY, 11), 18, 250, 170, CIRCLE_ARMED, 5.2, 0.9)
    return effect


def stun_circle(sheet):
    effect = circle(sheet, GOLD, 8, 3.25)
    bolts = [lightning(GOLD, 130, 5, seed) for seed in range(3)]
    for i, place in enumerate(((-60, -30), (70, -28), (-120, 6), (122, 8), (0, 40))):
        effect.flicker(
            bolts[i % 3 :] + bolts[: i % 3],
            140,
            10,
            place=place,
            alpha=blink(CIRCLE_ARMED, 3.4, 0.9),
        )
    return effect


def moon_aura(sheet):
    effect = Effect(sheet, 1.6)
    for start in (0, 0.25, 0.5):
        effect.ripple(MOONLIGHT, 380, start, 0.9)
    moon = glow(0, 0, 120, MOONLIGHT.light) + at(0, 0, crescent(MOONLIGHT), 1.2, -20)
    effect.layer(
        moon,
        122,
        (0, -330),
        y=grow(0, 1.6, 30, -30),
        scale=grow(0, 0.4, 0.2, 1, "OutBack"),
        alpha=blink(0, 1.6, 0.6),
    )
    effect.rise(body.sparkle(0, 0, 20, MOONLIGHT.light), 14, 480, 260, 0, 1.6, 0.8)
    return effect


def clone_smoke(sheet):
    effect = Effect(sheet, 1)
    effect.ripple(VIOLET, 120)
    for height in (150, 50):
        effect.billow(VIOLET, 5, 62, 0.95, life=0.95, place=(0, -height), fan=360)
    effect.scatter(body.sparkle(0, 0, 16, GEM.light), 7, 160, life=0.7, place=(0, -100))
    return effect


def bake(sheet):
    falling_sword(sheet).save("evan-sword")
    sword_impact(sheet).save("evan-impact")
    fire_wave(sheet).save("blaze-wave")
    rune_circle(sheet).save("kris-circle")
    stun_circle(sheet).save("leo-circle")
    moon_aura(sheet).save("luna-aura")
    clone_smoke(sheet).save("clone-smoke")
