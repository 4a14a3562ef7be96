"""Windows, banners, cards and the plain shapes that screens tint."""

from kit.palette import BLUE, GOLD, GREEN, INK, PARCHMENT, RED, VIOLET, WHITE, WOOD, Tones
from kit.surfaces import RARITIES, button_face, card, centred, plate, rays
from kit.svg import at, box, cel, clip, disc, faded, flat, glow, gradient, line, shape, star

ROWS = {
    "progress": Tones("#fffaf0", "#e6c795", WHITE),
    "completed": Tones("#d9f7b0", "#8fd060", WHITE),
    "claimed": Tones("#d5d0d6", "#a9a2b3", WHITE),
}
RIBBONS = {"": BLUE, "-red": RED, "-gold": GOLD, "-green": GREEN, "-violet": VIOLET}


def popup():
    corner = cel("M-157-96v-21q0-40 40-40h21v20q-38 2-41 41z", GOLD, 2, -3) + flat(
        disc(-135, -135, 5), GOLD.shade
    )
    paper = box(-130, -130, 260, 252, 26)
    return (
        cel(plate(320, 320, 42, 4), WOOD, 0, -15, 7)
        + line("M-90-146h180", WOOD.light, 5)
        + flat(paper, "#efd3a2")
        + clip(paper, at(0, 10, flat(paper, PARCHMENT.base)))
        + shape(paper, "none")
        + "".join(at(0, 0, corner, turn=turn) for turn in (0, 90, 180, 270))
    )


def ribbon(tones):
    tail = cel("M-200-36h-96l30 50l-30 50h116z", (tones.shade, tones.shade), outline=6)
    tail += shape("M-222 42l42 22v-22z", INK)
    trim = line("M-288-22h60M-288 50h70", GOLD.base, 4)
    half = tail + clip("M-200-33h-91l29 47l-29 47h111z", trim)
    return half + at(0, 0, half, flip=True) + at(0, -10, button_face(460, 114, tones))


def well(base, shade):
    """A hollow, shaded under its upper edge."""
    body = plate(96, 96, 24)
    return flat(body, shade) + clip(body, at(0, 7, flat(body, base)))


def fading_rays():
    """Nested rays, so that the light thins out towards the rim."""
    layers = "".join(rays(radius, 14, WHITE, 0.045) for radius in range(80, 300, 6))
    return layers + glow(0, 0, 170, WHITE)


def add_tintable(sheet):
    sheet.picture("white", flat(plate(16, 16, 0), WHITE), centred(16, 16), (4, 4, 4, 4))
    sheet.picture("round", flat(plate(64, 64, 24), WHITE), centred(64, 64), (26,) * 4)
    sheet.picture("circle", flat(disc(0, 0, 255), WHITE), centred(512, 512), density=1)
    sheet.picture("rays", fading_rays(), centred(600, 600), density=1)
    sheet.picture("glow", glow(0, 0, 128, WHITE), centred(256, 256), density=1)
    fade = gradient(plate(64, 64, 0), WHITE, "#ffffff00")
    sheet.picture("fade", fade, centred(64, 64))


def add_cards(sheet):
    for name, tones in RARITIES.items():
        sheet.picture(f"card-{name}", card(160, 190, tones, 0), centred(160, 190))
        sheet.picture(f"card-{name}-big", card(300, 420, tones, 76), centred(300, 420), density=1.5)


def bake(sheet):
    sheet.picture("popup", popup(), centred(320, 320), (72,) * 4)
    for suffix, tones in RIBBONS.items():
        sheet.picture(f"ribbon{suffix}", ribbon(tones), centred(600, 140), (130, 0, 130, 0))
    sheet.picture("inset", well("#f0d7a8", "#d9b47a"), centred(96, 96), (32,) * 4)
    sheet.picture("inset-dark", well("#4a3866", "#33254a"), centred(96, 96), (32,) * 4)
    pill = faded(0.78, flat(plate(120, 60, 29), INK))
    sheet.picture("pill", pill, centred(120, 60), (30, 29, 30, 29))
    tooltip = cel(plate(120, 100, 24, 3), (WHITE, "#e3dcef"), 0, -9, 6)
    sheet.picture("tooltip", tooltip, centred(120, 100), (32, 32, 32, 38))
    tail = flat("M-21-15h42l-21 27z", "#e3dcef") + line("M-20-10l20 23l20-23", INK, 6)
    sheet.picture("tooltip-tail", tail, centred(48, 34))
    outline = plate(120, 120, 26, 9)
    frame = line(outline, INK, 17) + line(outline, GOLD.base, 10) + line(outline, GOLD.light, 3)
    sheet.picture("frame", frame, centred(120, 120), (40,) * 4)
    sale = cel(star(64, 53, 14), RED, 3, -6) + line(disc(0, 0, 45), RED.light, 3)
    sheet.picture("sale", sale, centred(140, 140))
    for name, tones in ROWS.items():
        row = cel(plate(160, 100, 22, 3), tones, 0, -11)
        sheet.picture(f"mission-{name}", row, centred(160, 100), (30, 30, 30, 38))
    add_tintable(sheet)
    add_cards(sheet)
