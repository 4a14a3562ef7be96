"""Blows landing: three variants for each kind of weapon."""

from kit.foley import blade, boom, bubble, clang, knock, snap, sparkle, thud, twang, whoosh
from kit.synth import after, decay, mix, series, tone

# A full field plays many of these at once.
CROWD_DB = -4
TUNINGS = (1.0, 0.87, 1.14)


def sword(tune):
    return mix(clang(1250 * tune, 0.3), 0.6 * blade(2000 * tune, 0.1), 0.5 * thud(170, 0.1))


def blunt(tune):
    return mix(thud(135 * tune, 0.2), 0.7 * knock(310 * tune, 0.12))


def spear(tune):
    thrust = whoosh((900 * tune, 2600 * tune), 0.07, 0.8)
    return mix(thrust, after(0.05, mix(knock(640 * tune), 0.6 * thud(200 * tune, 0.12))))


def arrow(tune):
    quiver = decay(tone(330 * tune, 0.2, (1, 0.4), vibrato=0.15, vibrato_rate=40))
    return mix(knock(850 * tune, 0.06), 0.5 * snap(2400, 0.03), 0.35 * quiver)


def shield(tune):
    return mix(clang(430 * tune, 0.4), 0.7 * thud(150 * tune, 0.14))


def axe(tune):
    chop = mix(knock(380 * tune, 0.13), 0.8 * snap(1500 * tune, 0.11))
    return mix(chop, 0.4 * clang(760 * tune, 0.22), 0.7 * thud(115 * tune))


def dagger(tune):
    return mix(blade(2900 * tune, 0.08), after(0.03, 0.4 * knock(1100 * tune, 0.05)))


def magic(tune):
    pulse = decay(tone([1500 * tune, 520 * tune], 0.24, (1, 0.3), vibrato=0.08, vibrato_rate=32))
    return mix(pulse, 0.6 * bubble(300 * tune), sparkle(0.2))


def gun(tune):
    return mix(1.2 * snap(1300 * tune, 0.16), 0.8 * boom(130 * tune, 0.28))


def claw(tune):
    scratches = [whoosh((3000 * tune, 1100 * tune), 0.08, 0.15) for _ in range(3)]
    return mix(series(0.045, scratches), 0.5 * thud(160 * tune, 0.14))


def heavy(tune):
    return mix(boom(78 * tune, 0.42), 0.5 * clang(240 * tune, 0.3), 0.3 * twang(95 * tune))


def bake(bank):
    for weapon in (sword, blunt, spear, arrow, shield, axe, dagger, magic, gun, claw, heavy):
        for number, tune in enumerate(TUNINGS, 1):
            bank.effect(f"hit-{weapon.__name__}-{number}", weapon(tune), CROWD_DB)
