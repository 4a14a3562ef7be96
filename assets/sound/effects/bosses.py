"""The two bosses of the battlefield and the villains of the tower."""

from kit.foley import AH, EH, OH, boom, chime, clang, debris, horn, laugh, rumble, snap, sparkle
from kit.foley import thud, thunder, voice, whoosh, zap
from kit.synth import after, flutter, mix, room, series, swell, tone


def paladin(bank):
    wave = mix(boom(85, 0.6), 0.6 * clang(392, 0.7), whoosh((1600, 400), 0.7, 0.2))
    choir = [0.3 * voice([pitch * 0.9, pitch, pitch], 1.2, AH) for pitch in (220, 277, 330, 440)]
    charge = mix(*choir, 0.4 * swell(flutter(tone([220, 1320], 1.0), [8, 28]), 0.9))
    explosion = mix(boom(55, 1.4), 0.4 * chime("A4 E5 A5", 0.02, 1.3), after(0.2, sparkle(0.8)))
    bank.effect("paladin-wave", room(wave))
    bank.effect("paladin-charge", room(charge), -1)
    bank.effect("paladin-explosion", room(explosion, 0.9), 2)


def thor(bank):
    throw = mix(1.6 * flutter(whoosh((1100, 350), 0.6, 0.15), [20, 11], 0.9), 0.5 * zap())
    flight = 1.4 * flutter(whoosh((350, 1200), 0.58, 0.85), [11, 20], 0.9)
    catch = mix(0.7 * clang(520, 0.35), 0.7 * thud(130))
    storm = mix(clang(310, 0.8), after(0.1, series(0.3, [0.7 * thunder(0.8), thunder(1.6)])))
    bank.effect("thor-throw", throw)
    bank.effect("thor-return", mix(flight, after(0.55, catch)))
    bank.effect("thor-thunder", room(storm, 0.9), 2)


def villains(bank):
    fall = after(0.95, mix(boom(60, 0.9), debris(0.5)))
    death = mix(voice([170, 190, 130, 90, 55], 1.2, OH, growl=0.7), fall)
    omen = series(0.35, [horn("D2 A2 D3", 0.45), horn("D2 G#2 F3", 1.2)])
    gasp = mix(0.6 * voice([480, 600, 420], 0.2, EH), thud(190, 0.12), 0.5 * snap())
    bank.effect("arena-boss-laugh", room(laugh(125, 4, 0.26, OH), 0.8, 0.4))
    bank.effect("arena-boss-death", room(death), 1)
    bank.effect("boss-laugh", room(laugh(210, 6, 0.17), 0.8, 0.4))
    bank.effect("boss-appear", room(mix(2 * omen, 0.7 * boom(55), rumble(1.6, 0.4))), 1)
    bank.effect("boss-girl-hit", gasp, -1)


def bake(bank):
    paladin(bank)
    thor(bank)
    villains(bank)
