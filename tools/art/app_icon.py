#!/usr/bin/python3
"""Draws the program's icon for the desktop's menus, in the hicolor theme's sizes,
into packaging/icons/<N>x<N>/apps/online.vuro.VuroOnline.png (installed by
`cmake --install`).

Run by hand from the repository root when the art changes:
    /usr/bin/python3 tools/art/app_icon.py
Needs python3-pil and fonts-dejavu-core (Debian).

The icon is the game list's look: a rounded badge in the lobby's warm red with
the cards of the card games fanned over it. At 16 and 24 pixels three cards
blur into one shape, so the small sizes show a single card with its spade,
and below 64 pixels the ranks are left off.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image  # noqa: E402

from common import SANS, SANS_BOLD, Canvas, font, mix, rgba  # noqa: E402

APP_ID = "online.vuro.VuroOnline"
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
SMALL = 24

RED, BLACK = rgba("c8141e"), rgba("141414")
TOP, BOTTOM = rgba("f0782a"), rgba("9a2a0a")


def badge(c, n):
    """The badge: a vertical gradient clipped to a rounded square, with a shine and a light rim."""
    inset = max(1, n / 32)
    radius = n * 0.2
    fill = c.layer()
    steps = max(2, c.s(n))
    for y in range(steps):
        t = y / (steps - 1)
        fill.draw.line([(0, y), (fill.image.width, y)], fill=mix(TOP, BOTTOM, t))
    shape = c.layer()
    shape.rounded(inset, inset, n - inset, n - inset, radius, fill=(255, 255, 255, 255))
    fill.clip_to(shape)
    c.composite(fill)
    shine = c.layer()
    shine.rounded(inset * 3, inset * 2.5, n - inset * 3, n * 0.46, radius * 0.8, fill=(255, 255, 255, 255))
    c.composite(shine, 0.16)
    rim = c.layer()
    rim.rounded(inset, inset, n - inset, n - inset, radius, outline=(255, 255, 255, 255), width=max(1, n / 40))
    c.composite(rim, 0.85)


def card(c, x, y, w, h, suit, colour, rank=None):
    """A card face (white, thin dark edge) with its suit large in the middle, and its rank in the corner."""
    c.rounded(x, y, x + w, y + h, w * 0.12, fill=rgba("fcfcf8"), outline=rgba("3c3c3c"), width=max(0.6, w / 40))
    c.text(x + w / 2, y + h * 0.55, suit, font(SANS, c.s(h * 0.55)), colour)
    if rank:
        c.text(x + w * 0.2, y + h * 0.14, rank, font(SANS_BOLD, c.s(h * 0.16)), colour)


def fanned(n):
    c = Canvas(n, n)
    badge(c, n)
    # Each card is drawn on its own layer, turned and laid over the last one
    # with a soft shadow, as a hand is fanned.
    w, h = n * 0.32, n * 0.46
    for angle, dx, suit, colour, rank in ((12, -0.2, "♠", BLACK, "A"), (0, 0, "♥", RED, "K"), (-12, 0.2, "♦", RED, "Q")):
        layer = Canvas(n, n)
        x, y = n / 2 - w / 2 + dx * n, n * 0.26 + abs(dx) * n * 0.15
        card(layer, x, y, w, h, suit, colour, rank if n >= 64 else None)
        layer.image = layer.image.rotate(angle, resample=Image.Resampling.BICUBIC,
                                         center=(layer.s(x + w / 2), layer.s(y + h)))
        layer.shadow(n / 64, (n / 128, n / 96), 0.45)
        c.composite(layer)
    return c.result()


def single(n):
    c = Canvas(n, n)
    badge(c, n)
    w, h = n * 0.56, n * 0.74
    card(c, (n - w) / 2, (n - h) / 2, w, h, "♠", BLACK)
    return c.result()


def main():
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    for n in SIZES:
        folder = os.path.join(root, "packaging", "icons", "%dx%d" % (n, n), "apps")
        os.makedirs(folder, exist_ok=True)
        picture = single(n) if n <= SMALL else fanned(n)
        picture.save(os.path.join(folder, APP_ID + ".png"), optimize=True)
        print("%s %d x %d" % (APP_ID + ".png", n, n))


if __name__ == "__main__":
    main()
