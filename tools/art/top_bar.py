#!/usr/bin/python3
"""Draws the tablet's own copies of the lobby's top bar pictures: the bar
(`topbar~ipad.png`, 1024 x 44: navy shaded from top to bottom over a light
blue rule), the back arrow (`back~ipad.png`) and the menu button's three lines
(`show~ipad.png`) and the cross it turns into while the side menu is open
(`hide~ipad.png`), each 44 x 32. They are the phone's pictures (30 points tall,
a 30 x 22 arrow) drawn at the tablet bar's height, so the arrow and the lines
stay sharp instead of being scaled up.

Run by hand from the repository root when the art changes:
    /usr/bin/python3 tools/art/top_bar.py
It writes into resources/images/. Needs python3-pil (Debian).
"""

import os

from PIL import Image, ImageDraw

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "images")
SS = 4

TOP = (42, 79, 143)
BOTTOM = (15, 34, 69)
RULE = (111, 155, 224)
INK = (255, 255, 255, 255)
EDGE = (13, 31, 64, 255)


def save(picture, name, w, h):
    picture.resize((w, h), Image.LANCZOS).save(os.path.join(OUT, name), optimize=True)


def bar(w=1024, h=44, rule=3):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 255))
    d = ImageDraw.Draw(img)
    shaded = h - rule
    for y in range(shaded):
        t = y / (shaded - 1)
        d.line([(0, y), (w, y)], fill=tuple(round(a + (b - a) * t) for a, b in zip(TOP, BOTTOM)) + (255,))
    d.rectangle([0, shaded, w, h], fill=RULE + (255,))
    img.save(os.path.join(OUT, "topbar~ipad.png"), optimize=True)


def back(w=44, h=32):
    """A white arrow pointing left in a dark outline, as the phone's."""
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    mid = h / 2
    tip, neck, tail = 6, 20, 38
    head, shaft = 11, 5.5

    def arrow(grow):
        return [(v[0] * SS, v[1] * SS) for v in [
            (tip - grow, mid), (neck + grow * 0.4, mid - head - grow), (neck + grow * 0.4, mid - shaft - grow),
            (tail + grow, mid - shaft - grow), (tail + grow, mid + shaft + grow), (neck + grow * 0.4, mid + shaft + grow),
            (neck + grow * 0.4, mid + head + grow)]]

    d.polygon(arrow(1.6), fill=EDGE)
    d.polygon(arrow(0), fill=INK)
    save(img, "back~ipad.png", w, h)


def show(w=44, h=32):
    """Three white lines with rounded ends, as the phone's menu button."""
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    left, right, thick = 8, w - 8, 4
    for centre in (h / 2 - 9, h / 2, h / 2 + 9):
        d.rounded_rectangle([left * SS, (centre - thick / 2) * SS, right * SS, (centre + thick / 2) * SS],
                            radius=thick / 2 * SS, fill=INK)
    save(img, "show~ipad.png", w, h)


def hide(w=44, h=32):
    """A white cross: the menu button while the side menu is open."""
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    cx, cy, arm, thick = w / 2, h / 2, 10, 5
    for dx in (-arm, arm):
        d.line([((cx - dx) * SS, (cy - arm) * SS), ((cx + dx) * SS, (cy + arm) * SS)], fill=INK, width=thick * SS)
    save(img, "hide~ipad.png", w, h)


def main():
    bar()
    back()
    show()
    hide()


if __name__ == "__main__":
    main()
