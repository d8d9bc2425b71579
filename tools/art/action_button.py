#!/usr/bin/python3
"""Draws the green action button (`button_action.png`, 120 x 44) of the
mailbox's "send" and "delete all": the folder buttons' shape
(`button_chuc_nang.png`, orange; blue when chosen) turned green, so an action
never reads as one more folder.

Run by hand from the repository root when the art changes:
    /usr/bin/python3 tools/art/action_button.py
It writes into resources/images/. Needs python3-pil (Debian).
"""

import colorsys
import os

from PIL import Image

IMAGES = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "images")
# Orange (about 25 degrees) to a leaf green (about 130 degrees).
HUE_SHIFT = 105 / 360


def main():
    source = Image.open(os.path.join(IMAGES, "button_chuc_nang.png")).convert("RGBA")
    out = Image.new("RGBA", source.size)
    pixels = source.load()
    made = out.load()
    for y in range(source.height):
        for x in range(source.width):
            r, g, b, a = pixels[x, y]
            h, l, s = colorsys.rgb_to_hls(r / 255, g / 255, b / 255)
            r2, g2, b2 = colorsys.hls_to_rgb((h + HUE_SHIFT) % 1, l * 0.9, s * 0.85)
            made[x, y] = (round(r2 * 255), round(g2 * 255), round(b2 * 255), a)
    out.save(os.path.join(IMAGES, "button_action.png"), optimize=True)


if __name__ == "__main__":
    main()
