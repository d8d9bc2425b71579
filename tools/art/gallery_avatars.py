#!/usr/bin/python3
"""Sample player avatars for the screen gallery, as the server would send them.

Each is a dressed figure from the chest up on a coloured card, 120 x 120, so the
friend, ranking and profile pages show players with pictures of their own. They
are test data, not client art: written to tests/gallery/goods/avatar_<n>.png.
    /usr/bin/python3 tools/art/gallery_avatars.py
"""

import os

from PIL import Image, ImageDraw

SIZE = 120
SS = 4  # drawn this many times larger, then reduced, for smooth edges
OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "gallery", "goods"))

SKIN = [(246, 206, 172), (232, 184, 140), (214, 160, 118), (250, 218, 190)]


def s(*values):
    return [v * SS for v in values]


def card(top, bottom):
    img = Image.new("RGBA", (SIZE * SS, SIZE * SS), (0, 0, 0, 0))
    back = Image.new("RGBA", img.size)
    d = ImageDraw.Draw(back)
    for y in range(img.size[1]):
        t = y / (img.size[1] - 1)
        d.line([(0, y), (img.size[0], y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(s(0, 0, SIZE - 1, SIZE - 1), radius=16 * SS, fill=255)
    img.paste(back, (0, 0), mask)
    # A soft light behind the head.
    glow = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(glow).ellipse(s(18, 10, 102, 94), fill=(255, 255, 255, 46))
    img.alpha_composite(Image.composite(glow, Image.new("RGBA", img.size, (0, 0, 0, 0)), mask))
    return img


def figure(img, skin, shirt, collar, hair, style, female=False, glasses=False):
    d = ImageDraw.Draw(img)
    shade = tuple(int(c * 0.82) for c in skin)
    # Shoulders and shirt, cut by the card's foot.
    d.rounded_rectangle(s(18, 86, 102, 140), radius=30 * SS, fill=shirt + (255,))
    d.polygon(s(48, 86, 60, 104, 72, 86), fill=collar + (255,))
    # Neck, then the hair that falls behind the head.
    d.rectangle(s(52, 70, 68, 90), fill=shade + (255,))
    if style == "long":
        d.chord(s(30, 22, 90, 80), 180, 360, fill=hair + (255,))
        for x in (30, 72):
            d.rounded_rectangle(s(x, 44, x + 18, 96), radius=8 * SS, fill=hair + (255,))
    if style == "bun":
        d.ellipse(s(48, 8, 72, 30), fill=hair + (255,))
    # Ears and head.
    d.ellipse(s(32, 48, 42, 62), fill=skin + (255,))
    d.ellipse(s(78, 48, 88, 62), fill=skin + (255,))
    d.ellipse(s(36, 24, 84, 80), fill=skin + (255,))
    # Hair on top.
    if style == "short":
        d.chord(s(34, 20, 86, 62), 180, 360, fill=hair + (255,))
        d.polygon(s(36, 42, 50, 30, 44, 46), fill=hair + (255,))
    elif style == "spiky":
        d.chord(s(34, 22, 86, 60), 180, 360, fill=hair + (255,))
        for x in range(40, 76, 8):
            d.polygon(s(x, 34, x + 6, 16, x + 12, 34), fill=hair + (255,))
    elif style == "side":
        d.chord(s(34, 20, 86, 64), 180, 360, fill=hair + (255,))
        d.polygon(s(40, 40, 84, 30, 84, 44), fill=hair + (255,))
    elif style == "cap":
        d.chord(s(34, 18, 86, 62), 180, 360, fill=hair + (255,))
        d.rounded_rectangle(s(56, 36, 96, 44), radius=4 * SS, fill=hair + (255,))
        d.ellipse(s(56, 18, 64, 26), fill=(255, 255, 255, 255))
    elif style in ("long", "bun"):
        d.chord(s(34, 20, 86, 66), 180, 360, fill=hair + (255,))
        d.pieslice(s(36, 26, 70, 58), 180, 270, fill=hair + (255,))
    # Face.
    for x in (50, 70):
        d.ellipse(s(x - 3, 52, x + 3, 59), fill=(40, 30, 30, 255))
        d.ellipse(s(x - 1, 53, x + 1, 55), fill=(255, 255, 255, 255))
    if female:
        # On a layer of its own: a see-through fill would replace the face's alpha.
        blush = Image.new("RGBA", img.size, (0, 0, 0, 0))
        for x in (44, 76):
            ImageDraw.Draw(blush).ellipse(s(x - 5, 62, x + 5, 67), fill=(240, 120, 130, 110))
        img.alpha_composite(blush)
    d.arc(s(50, 58, 70, 72), 20, 160, fill=(150, 60, 50, 255), width=2 * SS)
    if glasses:
        for x in (50, 70):
            d.rounded_rectangle(s(x - 8, 49, x + 8, 61), radius=4 * SS, outline=(30, 30, 40, 255), width=2 * SS)
        d.line(s(58, 54, 62, 54), fill=(30, 30, 40, 255), width=2 * SS)


AVATARS = [
    # card top, card bottom, skin, shirt, collar, hair, style, female, glasses
    ((120, 200, 240), (40, 110, 190), 0, (240, 190, 60), (255, 255, 255), (70, 40, 20), "short", False, False),
    ((250, 170, 190), (200, 80, 120), 3, (250, 250, 250), (230, 90, 120), (40, 25, 20), "long", True, False),
    ((150, 220, 150), (40, 140, 80), 1, (60, 90, 160), (240, 240, 240), (30, 30, 30), "spiky", False, False),
    ((250, 210, 120), (220, 130, 40), 2, (170, 40, 50), (250, 220, 200), (20, 20, 20), "cap", False, False),
    ((200, 170, 240), (110, 70, 180), 0, (60, 170, 160), (250, 250, 250), (120, 60, 30), "bun", True, False),
    ((170, 210, 230), (70, 120, 150), 3, (50, 50, 60), (255, 255, 255), (50, 35, 25), "side", False, True),
    ((250, 190, 150), (210, 100, 70), 1, (250, 230, 90), (90, 160, 220), (150, 80, 40), "long", True, True),
    ((180, 230, 210), (60, 150, 130), 2, (230, 120, 40), (250, 240, 220), (40, 30, 30), "short", False, True),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    for n, (top, bottom, skin, shirt, collar, hair, style, female, glasses) in enumerate(AVATARS, start=1):
        img = card(top, bottom)
        figure(img, SKIN[skin], shirt, collar, hair, style, female, glasses)
        # Everything outside the card's corners stays see-through.
        mask = Image.new("L", img.size, 0)
        ImageDraw.Draw(mask).rounded_rectangle(s(0, 0, SIZE - 1, SIZE - 1), radius=16 * SS, fill=255)
        clipped = Image.new("RGBA", img.size, (0, 0, 0, 0))
        clipped.paste(img, (0, 0), mask)
        clipped.resize((SIZE, SIZE), Image.LANCZOS).save(os.path.join(OUT, f"avatar_{n}.png"), optimize=True)


if __name__ == "__main__":
    main()
