#!/usr/bin/python3
"""Draws "bgmain.png", the felt behind every screen but the board tables, at
the tablet's size (1024 x 768): a dark green, a shade lighter in the middle,
with a fine grain.

The felt is kept dark enough that the lists' plain grey lines (the shop's
expiry line, a pending receipt's date) read on it at 4.5:1 or better: no spot
of it is brighter than a relative luminance of 0.009.

Run by hand from the repository root when the art changes, then make the
phone's copy:
    /usr/bin/python3 tools/art/screen_background.py
    /usr/bin/python3 tools/art/device_copies.py
Needs python3-pil (Debian).
"""

import argparse
import os
import random

from PIL import Image

SIZE = (1024, 768)
MIDDLE = (5, 25, 15)
EDGE = (2, 11, 7)
# The grain lifts or lowers a pixel's green by at most this much.
GRAIN = 1


def felt():
    # Radial gradient: black in the middle, white at the rim, stretched to the screen.
    spread = Image.radial_gradient("L").resize(SIZE, Image.BICUBIC)
    middle = Image.new("RGB", SIZE, MIDDLE)
    edge = Image.new("RGB", SIZE, EDGE)
    picture = Image.composite(edge, middle, spread)
    pixels = picture.load()
    grain = random.Random(7)
    for y in range(SIZE[1]):
        for x in range(SIZE[0]):
            r, g, b = pixels[x, y]
            pixels[x, y] = (r, max(0, g + grain.randint(-GRAIN, GRAIN)), b)
    return picture


def main():
    parser = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "resources", "images"))
    arguments = parser.parse_args()
    felt().save(os.path.join(arguments.out, "bgmain.png"), optimize=True)


if __name__ == "__main__":
    main()
