"""The troops' shots and specials."""

from kit.foley import AH, EH, OH, OO, bell, blade, boom, bubble, chime, clang, debris, horn
from kit.foley import rumble, scatter, snap, sparkle, thud, thunder, twang, voice, whoosh, zap
from kit.synth import after, between, buzz, decay, flutter, mix, noise, room, series, swell, tone


def bow(pitch=200):
    return mix(twang(pitch, 0.18), 0.5 * whoosh((2600, 1300), 0.18, 0.2))


def battle_shout():
    """An army cheering over a war horn."""
    crowd = []
    for vowel in (AH, AH, EH, OH) * 3:
        pitch = between(140, 290)
        cry = voice([pitch * 0.8, pitch * 1.1, pitch * 1.1, pitch * 0.8], between(0.8, 1.1), vowel)
        crowd.append(after(between(0, 0.18), cry / 4))
    return room(mix(thud(90, 0.4), horn("D3 A3 D4", 1.0), *crowd))


def laser():
    beam = mix(tone([1700, 800, 640, 560], 0.6, (1, 0.3), 0.06, 38), 0.5 * buzz([170, 130], 0.6))
    return swell(beam, 0.08)


def splash():
    glass = 0.5 * scatter(lambda pitch: clang(pitch, 0.08), (2200, 3400), 3, 0.06)
    spray = 0.6 * decay(noise([2000, 800], 0.35, 900), attack=0.015)
    return mix(glass, spray, after(0.05, 0.6 * scatter(bubble, (300, 800), 8, 0.4)))


def stun():
    """Little birds circling a head."""
    chirps = [swell(tone([pitch, pitch * 1.3, pitch], 0.1)) for pitch in (1700, 1400) * 2]
    return series(0.11, chirps)


def bake(bank):
    bank.effect("battle_shout", battle_shout())
    bank.effect("bow", bow(), -5)
    bank.effect("volley", series(0.055, [bow(pitch) for pitch in (190, 230, 205, 260, 215)]), -2)
    bank.effect("throw", flutter(whoosh((500, 1200, 800), 0.3, 0.3), 18), -5)
    bank.effect("whoosh", whoosh((350, 1500, 450), 0.35), -3)
    bank.effect("blast", mix(snap(1100, 0.25), boom(105, 0.55), 0.5 * debris(0.2)), -1)
    bank.effect("bomb", room(mix(boom(62, 1.0), after(0.2, 0.5 * debris(0.5)))), 1)
    bank.effect("ground-break", mix(thud(75, 0.4), rumble(0.7, 0.1), 1.4 * debris(0.55)))
    bank.effect("laser", laser(), -3)
    bank.effect("chain", series(0.09, [zap((at, at / 2), 0.18) for at in (300, 400, 520)]), -3)
    bank.effect("thunder", thunder(0.9), -1)
    bank.effect("thunder-ball", mix(zap((180, 420), 0.28), 0.5 * bubble(260, 0.2)), -4)
    bank.effect("potion", series(0.06, [bubble(pitch) for pitch in (280, 390, 330)]), -4)
    bank.effect("splash", splash(), -3)
    bank.effect("heal", room(chime("F5 A5 C6 F6", 0.09, 0.6), 0.7, 0.5), -3)
    bank.effect("note", mix(twang(784, 0.35), after(0.06, 0.7 * bell("D6", 0.35))), -5)
    bank.effect("roar", room(voice([85, 135, 120, 70], 0.85, AH, growl=0.85), 0.4))
    bank.effect("power-up", swell(flutter(buzz([110, 440], 0.6), [12, 30]), 0.8), -2)
    bank.effect("vanish", mix(whoosh((2400, 600), 0.25, 0.1), 0.4 * bubble(220), sparkle(0.15)), -3)
    bank.effect("stun", stun(), -7)
    bank.effect("troop-down", mix(0.5 * voice([300, 170], 0.2, OO), after(0.15, thud(130))), -5)
    bank.effect("slash", mix(blade(1900, 0.24), after(0.08, 0.3 * thud(180, 0.1))), -1)
