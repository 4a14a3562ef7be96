"""The team skills and the skill of each hero."""

from kit.foley import OO, blade, boom, bubble, chime, clang, horn, knock, rumble, scatter, snap
from kit.foley import sparkle, thud, thunder, twang, voice, whoosh, zap
from kit.synth import after, flutter, mix, room, series, swell, tone


def intro():
    sting = mix(boom(80, 0.6), 1.5 * horn("D4 A4 D5", 0.7), 0.5 * clang(1175, 0.6))
    return mix(whoosh((300, 2600), 0.3, 0.9), after(0.27, sting))


def archer():
    strings = scatter(twang, (170, 280), 7, 0.3)
    return mix(strings, after(0.1, flutter(whoosh((3200, 2400, 1000), 0.8, 0.3), 22)))


def swordman():
    call = series(0.13, [horn("A3", 0.15), horn("D4", 0.15), horn("D4 A4", 0.5)])
    return mix(blade(2400), 1.5 * call, 0.5 * series(0.11, [thud(140, 0.1)] * 6))


def ironguard():
    dome = 0.35 * swell(mix(tone(294, 0.9, vibrato=0.01), tone(440, 0.9), tone(587, 0.9)), 0.3)
    return mix(series(0.12, [clang(330, 0.5), clang(440, 0.8)]), thud(100), after(0.15, dome))


def pikeman():
    thrust = mix(whoosh((700, 3000), 0.14, 0.85), after(0.12, knock(520)), after(0.12, thud(150)))
    return mix(series(0.15, [thrust] * 3), after(0.42, 0.5 * clang(1500, 0.5)))


def evan():
    landing = mix(0.7 * boom(100, 0.5), 0.5 * clang(880, 0.7))
    strike = mix(whoosh((3200, 900), 0.3, 0.8), after(0.26, landing))
    return mix(blade(2500), series(0.16, [strike, strike]))


def blaze():
    flames = flutter(whoosh((250, 900, 500, 300), 1.0, 0.2), [24, 12], 0.4)
    return mix(0.6 * boom(90, 0.5), 1.5 * flames, 0.3 * scatter(snap, (1800, 4000), 14, 0.9))


def luna():
    choir = [0.3 * voice(pitch, 1.1, OO) for pitch in (330, 440, 554)]
    return mix(*choir, 0.5 * chime("A5 E6 B5 F#6 A6", 0.1, 0.7))


def everlin():
    flight = mix(twang(150, 0.4), whoosh((3400, 1200), 0.5, 0.15), sparkle(0.5))
    return mix(0.3 * swell(tone([400, 1300], 0.22), 0.9), after(0.2, flight))


def plague():
    fumes = 0.5 * whoosh((3200, 1800), 0.9, 0.3)
    return mix(scatter(bubble, (160, 560), 18, 0.85), fumes, 0.6 * thud(110, 0.3))


def kasim():
    shadow = mix(whoosh((1900, 400), 0.25, 0.2), 0.3 * chime("D5 G#5", 0.03, 0.3))
    return series(0.17, [shadow, 0.7 * shadow, 0.45 * shadow])


def kris():
    return mix(series(0.07, [0.6 * zap((at, at * 2), 0.15) for at in (200, 300, 450)]), thunder())


def leo():
    storm = series(0.2, [0.7 * thunder(0.5), 0.8 * thunder(0.5), thunder(0.9)])
    return mix(rumble(0.6, 0.5), 0.6 * horn("E3 B3", 0.6), after(0.12, storm))


def bake(bank):
    bank.effect("skill-intro", room(intro()), 1)
    teams = (archer, swordman, ironguard, pikeman)
    heroes = (evan, blaze, luna, everlin, plague, kasim, kris, leo)
    for skill in teams + heroes:
        bank.effect(f"skill-{skill.__name__}", room(skill(), 0.5))
    bank.effect("clone-appear", mix(whoosh((500, 2200), 0.2, 0.8), after(0.16, bubble(300))), -3)
