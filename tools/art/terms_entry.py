#!/usr/bin/python3
"""Draws the side menus' terms entry ("icon-terms.png", 24 x 24, and the
tablet's copy "icon-terms~ipad.png", 48 x 48): a sheet of rules with a folded
corner, its lines of text as bars, and a red wax seal with two ribbon tails at
its foot. The entry has no caption, so the picture alone names it; it is shown
at its own size in the middle of the menu's blue plate (30 points high on the
phone, 68 on the tablet), so the shapes are few and large and the white sheet
has a dark rim to stand off the blue.

Run by hand from the repository root when the art changes:
    /usr/bin/python3 tools/art/terms_entry.py
It writes into resources/images/. Needs python3-pil (Debian).
"""

import os

from PIL import Image, ImageDraw

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "images")
UNIT = 48  # the drawing's own grid; both sizes are reduced from it
SS = 8  # drawn this many times larger, then reduced, for smooth edges


def s(*values):
    return [round(v * SS) for v in values]


def layer():
    return Image.new("RGBA", (UNIT * SS, UNIT * SS), (0, 0, 0, 0))


def sheet():
    """The sheet: a dark rim, a white body whose top-right corner is folded
    over, and four lines of text as bars, the last one short."""
    x0, y0, x1, y1 = 9, 3, 37, 43
    fold = 9
    img = layer()
    d = ImageDraw.Draw(img)
    outline = [(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)]
    d.polygon([tuple(s(*p)) for p in outline], fill=(20, 34, 70, 255))
    inner = [(x0 + 2, y0 + 2), (x1 - fold - 0.8, y0 + 2), (x1 - 2, y0 + fold + 0.8), (x1 - 2, y1 - 2),
             (x0 + 2, y1 - 2)]
    d.polygon([tuple(s(*p)) for p in inner], fill=(250, 248, 238, 255))
    # The folded corner: a shaded triangle under the cut.
    d.polygon([tuple(s(*p)) for p in [(x1 - fold, y0 + 1), (x1 - fold, y0 + fold), (x1 - 1, y0 + fold)]],
              fill=(190, 196, 210, 255))
    d.line(s(x1 - fold, y0 + 1, x1 - fold, y0 + fold, x1 - 1, y0 + fold), fill=(20, 34, 70, 255), width=2 * SS)
    bars = [(y0 + 9, x1 - fold - 3), (y0 + 16, x1 - 5), (y0 + 23, x1 - 5), (y0 + 30, x0 + 14)]
    for y, end in bars:
        d.rounded_rectangle(s(x0 + 6, y, end, y + 3), radius=1.5 * SS, fill=(74, 96, 140, 255))
    return img


def seal():
    """The wax seal over the sheet's lower right corner: two ribbon tails,
    then a red disc with a darker rim and a shine."""
    cx, cy, r = 35, 34, 8.5
    img = layer()
    d = ImageDraw.Draw(img)
    for side in (-1, 1):
        tail = [(cx + side * 2, cy + 2), (cx + side * 7, cy + 12), (cx + side * 4.5, cy + 11),
                (cx + side * 3, cy + 13.5), (cx + side * 0.5, cy + 4)]
        d.polygon([tuple(s(*p)) for p in tail], fill=(176, 22, 28, 255))
    d.ellipse(s(cx - r, cy - r, cx + r, cy + r), fill=(110, 10, 14, 255))
    d.ellipse(s(cx - r + 1.6, cy - r + 1.6, cx + r - 1.6, cy + r - 1.6), fill=(222, 42, 42, 255))
    d.ellipse(s(cx - 3.2, cy - 3.2, cx + 3.2, cy + 3.2), fill=(255, 206, 84, 255))
    shine = layer()
    ImageDraw.Draw(shine).ellipse(s(cx - r * 0.7, cy - r * 0.8, cx - r * 0.05, cy - r * 0.25),
                                  fill=(255, 255, 255, 100))
    return Image.alpha_composite(img, shine)


def main():
    img = Image.alpha_composite(sheet(), seal())
    img.resize((24, 24), Image.LANCZOS).save(os.path.join(OUT, "icon-terms.png"))
    img.resize((48, 48), Image.LANCZOS).save(os.path.join(OUT, "icon-terms~ipad.png"))


if __name__ == "__main__":
    main()
