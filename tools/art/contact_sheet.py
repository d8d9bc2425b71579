#!/usr/bin/python3
"""Lays pictures out on one sheet to look at them together:
    /usr/bin/python3 tools/art/contact_sheet.py OUT.png [--scale S] [--columns N] [--bg HEX] PICTURE...
Each picture is shown scaled by S (0.5 shows a tablet-sized picture at phone size)
with its name underneath."""

import argparse
import os
import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SANS  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("pictures", nargs="+")
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--columns", type=int, default=13)
    parser.add_argument("--bg", default="1f6b3a")
    parser.add_argument("--size", type=int, help="exact box size in pixels (picture stretched to it)")
    args = parser.parse_args()
    pictures = [(os.path.basename(p), Image.open(p).convert("RGBA")) for p in args.pictures]

    def scaled(p):
        if args.size:
            ratio = args.size / max(p.size)
            return p.resize((max(1, round(p.width * ratio)), max(1, round(p.height * ratio))), Image.BILINEAR)
        return p.resize((max(1, round(p.width * args.scale)), max(1, round(p.height * args.scale))), Image.BILINEAR)

    shown = [(n, scaled(p)) for n, p in pictures]
    cell_w = max(max(p.width for _, p in shown), 60) + 8
    cell_h = max(p.height for _, p in shown) + 20
    rows = (len(shown) + args.columns - 1) // args.columns
    sheet = Image.new("RGBA", (cell_w * min(args.columns, len(shown)), cell_h * rows), "#" + args.bg)
    draw = ImageDraw.Draw(sheet)
    label = ImageFont.truetype(SANS, 10)
    for i, (name, p) in enumerate(shown):
        x, y = (i % args.columns) * cell_w + 4, (i // args.columns) * cell_h + 4
        sheet.alpha_composite(p, (x, y))
        draw.text((x, y + p.height + 2), name, font=label, fill="white")
    sheet.save(args.out)


if __name__ == "__main__":
    main()
