"""The tower: its hero's blows, its foes, its traps and its cut scenes."""

from kit.foley import AH, EH, OH, OO, blade, boom, bubble, chime, clang, debris, knock, rumble
from kit.foley import scatter, snap, sparkle, thud, voice, whoosh, zap
from kit.synth import after, decay, flutter, mix, noise, room, series, swell, tone


def swung(impact, pitch=1500):
    """An impact with the swing that leads into it."""
    return mix(whoosh((pitch / 3, pitch), 0.13, 0.8), after(0.11, impact))


def punch(pitch=150):
    return mix(thud(pitch, 0.16), 0.7 * snap(pitch * 9, 0.06))


def attacks(bank):
    blows = {
        1: swung(punch()),
        2: swung(series(0.13, [punch(175), punch(130)]), 1900),
        4: swung(mix(clang(1100), 0.6 * punch()), 2600),
        5: mix(series(0.12, [blade(1800, 0.15), blade(2400, 0.15)]), after(0.2, 0.6 * punch())),
        6: swung(mix(knock(330, 0.15), thud(100, 0.3)), 1000),
        7: mix(flutter(whoosh((700, 2200), 0.28, 0.7), 16), after(0.24, clang(820))),
        8: swung(mix(zap(), 0.7 * punch(120)), 2200),
        9: swung(series(0.08, [0.7 * clang(pitch, 0.2) for pitch in (1000, 1200, 1500)])),
        10: swung(mix(boom(85, 0.55), 0.6 * clang(600, 0.5), sparkle(0.3)), 1200),
    }
    for number, blow in blows.items():
        bank.effect(f"attack-{number}", blow, -1)
    cleave = mix(whoosh((3000, 1500, 500), 0.24, 0.5), after(0.18, mix(clang(700), thud(110))))
    bank.effect("weapon_slash_down", cleave)
    bank.effect("tap-battle-hit", mix(punch(190), 0.4 * clang(1400, 0.12)), -2)


def cries(bank):
    grunts = [
        voice([210, 130], 0.24, OO),
        voice([260, 300, 170], 0.3, AH, growl=0.3),
        voice([230, 180], 0.16, EH),
        voice([150, 170, 90], 0.36, OH, growl=0.6),
        voice([380, 460, 240], 0.27, EH),
    ]
    for number, grunt in enumerate(grunts, 1):
        bank.effect(f"vevev-hit-{number}", mix(0.6 * thud(150, 0.1), after(0.02, grunt)), -2)


def objects(bank):
    rise = 0.5 * swell(flutter(tone([260, 1050], 0.35, (1, 0.3)), 26), 0.7)
    sip = 0.7 * series(0.07, [bubble(pitch) for pitch in (300, 380, 480)])
    rip = flutter(whoosh((1200, 2800, 900), 0.35, 0.2), [60, 25], 0.9)
    bank.effect("boost", room(mix(rise, after(0.25, chime("G5 C6 E6", 0.04)), sparkle(0.5))))
    bank.effect("item-heal", room(mix(sip, after(0.2, chime("E5 A5 C#6", 0.08)))), -1)
    bank.effect("sound-yes", mix(voice([260, 400, 350], 0.3, EH), 0.6 * chime("G5 C6", 0.12)), -1)
    bank.effect("object-boom-off", mix(boom(85, 0.75), after(0.1, 0.6 * debris(0.3))), 1)
    bank.effect("object-flax-off", mix(rip, 0.6 * scatter(snap, (900, 2500), 4, 0.2)), -1)
    bank.effect("object-pillar-off", mix(knock(190, 0.25), thud(90, 0.35), 1.6 * debris(0.7)))


def cut_scenes(bank):
    whistle = swell(tone([1500, 1150, 750, 380], 1.1, (1, 0.1), vibrato=0.015), 0.2)
    scrape = flutter(noise([1500, 600], 0.6, 600), [40, 15], 0.5)
    rustle = series(0.16, [whoosh((700, 1400), 0.15), whoosh((900, 1800), 0.15)])
    spring = decay(tone([180, 420, 620], 0.3, (1, 0.3), vibrato=0.07, vibrato_rate=24), 0.01)
    clashes = series(0.2, [swung(clang(pitch, 0.3)) for pitch in (1050, 1350, 900, 1200)])
    meteor = mix(whoosh((2200, 900, 300), 1.3, 0.75), rumble(1.3, 0.8), sparkle(0.5))
    bank.effect("fall", mix(0.5 * whistle, 0.5 * whoosh((900, 400), 1.1)), -3)
    bank.effect("fall-landing", mix(thud(95, 0.3), after(0.17, 0.4 * thud(130)), debris(0.2)))
    bank.effect("fall-slide", swell(scrape, 0.12), -4)
    bank.effect("fall-getup", mix(rustle, after(0.33, 0.5 * knock(280))), -4)
    bank.effect("jump-in-cut-scene", mix(spring, 0.5 * whoosh((500, 1800), 0.25)), -2)
    bank.effect("cut-scene-battle", room(mix(clashes, 0.6 * scatter(punch, (110, 190), 5, 0.9))))
    bank.effect("meteour-cast", room(meteor))
    bank.effect("meteour-impact", room(mix(boom(50, 1.5), rumble(1.6), debris(1.0)), 0.8), 2)


def bake(bank):
    attacks(bank)
    cries(bank)
    objects(bank)
    cut_scenes(bank)
