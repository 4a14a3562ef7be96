"""Buttons, the camp board and rewards. Tuned to C major, so that they agree when they overlap."""

from kit.foley import bell, bubble, chime, clang, knock, scatter, snap, sparkle, thud, whoosh
from kit.synth import after, buzz, decay, flutter, lowpass, mix, room, series, swell, tone


def coins(count, seconds):
    return 0.5 * scatter(lambda pitch: clang(pitch, 0.14), (1900, 2800), count, seconds)


def wheel_tick():
    return knock(1150, 0.04)


def spin(pegs=42, seconds=5):
    """The prize wheel's pegs going by as it eases to a stop."""
    times = [seconds * (1 - (1 - (peg + 0.5) / pegs) ** 0.5) for peg in range(pegs)]
    ticks = [after(time, wheel_tick()) for time in times]
    return mix(0.5 * whoosh((400, 1300, 500), 0.7, 0.25), *ticks)


def merge():
    draw_together = 0.5 * swell(tone([260, 780], 0.09), 0.8)
    flash = mix(bubble(390, 0.1), chime("C5 G5 C6 E6", 0.05), sparkle(0.4))
    return room(mix(draw_together, after(0.07, flash)), 0.4)


def chest_open():
    creak = swell(flutter(buzz([150, 190, 290], 0.3), [28, 55], 1))
    treasure = mix(thud(150), 0.7 * chime("G4 C5 E5 G5 C6", 0.06, 0.8), sparkle(0.8))
    return room(mix(knock(520), after(0.06, 0.3 * creak), after(0.34, treasure)))


def confetti():
    popper = mix(bubble(240, 0.07), snap(1700, 0.1))
    paper = 0.25 * scatter(snap, (2500, 5000), 20, 0.8)
    return mix(popper, after(0.13, 0.7 * popper), after(0.1, paper), after(0.15, sparkle(0.7)))


def error():
    return series(0.13, [swell(lowpass(buzz(pitch, 0.14), 900), 0.15) for pitch in (220, 165)])


def bake(bank):
    bank.effect("click", mix(bubble(520, 0.07), 0.5 * knock(900, 0.04)), -4)
    bank.effect("error", error(), -2)
    bank.effect("popup-open", mix(whoosh((500, 1500), 0.14), after(0.09, bubble(420, 0.12))), -4)
    bank.effect("card-flip", mix(whoosh((1200, 3200), 0.11, 0.7), after(0.1, snap(1900))), -3)
    bank.effect("take_out", decay(tone([330, 620, 780], 0.16, (1, 0.2)), attack=0.015), -2)
    bank.effect("drop_down", mix(thud(175, 0.15), 0.5 * knock(430)), -2)
    bank.effect("ui-merge-troop", merge(), 1)
    bank.effect("ui-bonus", room(mix(chime("E5 G5 C6 G6", 0.08, 0.6), coins(6, 0.45))))
    bank.effect("ui-spin", spin(), -4)
    bank.effect("conffetti", confetti(), -1)
    bank.effect("chest-open", chest_open())
    bank.effect("collect-coin", mix(chime("G6 C7", 0.05, 0.25), coins(3, 0.12)), -3)
    bank.effect("collect-gem", mix(chime("E6 A6 E7", 0.04, 0.35), sparkle(0.2)), -3)
    bank.effect("key-pickup", mix(coins(3, 0.1), after(0.08, chime("D6 G6 B6", 0.07))), -1)
    bank.effect("purchase", mix(knock(600), coins(8, 0.3), after(0.12, bell("C6", 0.7))), -1)
    bank.effect("unlock", mix(knock(700), clang(950, 0.12), after(0.12, chime("G5 D6 G6"))))
    bank.effect("star", room(mix(0.6 * thud(200, 0.1), bell("G6"), sparkle(0.25)), 0.4), -1)
    bank.effect("mine-pick", mix(clang(1700, 0.18), 0.7 * knock(560)), -5)
