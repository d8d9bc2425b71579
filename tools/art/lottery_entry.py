#!/usr/bin/python3
"""Draws the side menu's lottery entry ("icon-lotto.png", 30 x 30): a gold
ticket with its perforated stub, tilted, and two draw balls in front of it.
The entry shows it at 30 x 30 on the menu's navy panel on both devices, its
caption over the picture's lowest points, so the drawing keeps above them and
its shapes are few and large: a single ball alone reads as a badge, and numbers
this small cannot be read, so the ticket's numbers are plain bars.

Run by hand from the repository root when the art changes:
    /usr/bin/python3 tools/art/lottery_entry.py
It writes into resources/images/. Needs python3-pil (Debian).
"""

import os

from PIL import Image, ImageDraw

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "images")
SIZE = 30
SS = 8  # drawn this many times larger, then reduced, for smooth edges


def s(*values):
    return [round(v * SS) for v in values]


def layer():
    return Image.new("RGBA", (SIZE * SS, SIZE * SS), (0, 0, 0, 0))


def ticket():
    """The ticket, drawn level and then turned: a gold body with a notch at each
    end, a dashed line between the stub and the body, and two rows of number
    bars."""
    w, h = 24, 14
    x0, y0 = (SIZE - w) / 2, 2
    img = layer()
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(s(x0, y0, x0 + w, y0 + h), radius=2 * SS, fill=(150, 92, 18, 255))
    d.rounded_rectangle(s(x0 + 1, y0 + 1, x0 + w - 1, y0 + h - 1), radius=1.5 * SS, fill=(255, 214, 92, 255))
    shine = layer()
    ImageDraw.Draw(shine).rectangle(s(x0 + 1.5, y0 + 1.5, x0 + w - 1.5, y0 + 4), fill=(255, 255, 255, 70))
    img = Image.alpha_composite(img, shine)
    d = ImageDraw.Draw(img)
    stub = x0 + 7
    for y in range(0, h - 2, 3):
        d.rectangle(s(stub - 0.5, y0 + 1.5 + y, stub + 0.5, y0 + 2.8 + y), fill=(150, 92, 18, 255))
    d.ellipse(s(x0 + 2, y0 + h / 2 - 2.5, x0 + 5, y0 + h / 2 + 0.5), fill=(214, 40, 40, 255))
    for row in (0, 1):
        y = y0 + 4.5 + row * 4
        d.rounded_rectangle(s(stub + 2.5, y, x0 + w - 3, y + 2), radius=SS, fill=(176, 30, 30, 255))
    # The notches are cut out of the alpha so the panel shows through them.
    cut = Image.new("L", img.size, 255)
    cd = ImageDraw.Draw(cut)
    for cx in (x0, x0 + w):
        cd.ellipse(s(cx - 2, y0 + h / 2 - 2, cx + 2, y0 + h / 2 + 2), fill=0)
    alpha = Image.new("L", img.size, 0)
    alpha.paste(img.getchannel("A"), mask=cut)
    img.putalpha(alpha)
    return img.rotate(14, resample=Image.BICUBIC, center=(SIZE * SS / 2, SIZE * SS / 2))


def ball(cx, cy, r, body, rim):
    """A draw ball: a coloured sphere with a white band and a shine."""
    img = layer()
    d = ImageDraw.Draw(img)
    d.ellipse(s(cx - r, cy - r, cx + r, cy + r), fill=rim)
    d.ellipse(s(cx - r + 0.8, cy - r + 0.8, cx + r - 0.8, cy + r - 0.8), fill=body)
    d.ellipse(s(cx - r * 0.45, cy - r * 0.45, cx + r * 0.45, cy + r * 0.45), fill=(255, 255, 255, 255))
    shine = layer()
    ImageDraw.Draw(shine).ellipse(s(cx - r * 0.75, cy - r * 0.8, cx - r * 0.05, cy - r * 0.2),
                                  fill=(255, 255, 255, 110))
    return Image.alpha_composite(img, shine)


def main():
    img = ticket()
    img = Image.alpha_composite(img, ball(10.5, 19.5, 5.8, (36, 150, 230, 255), (12, 60, 120, 255)))
    img = Image.alpha_composite(img, ball(20.5, 20, 6, (226, 44, 44, 255), (110, 14, 14, 255)))
    img.resize((SIZE, SIZE), Image.LANCZOS).save(os.path.join(OUT, "icon-lotto.png"))


if __name__ == "__main__":
    main()
