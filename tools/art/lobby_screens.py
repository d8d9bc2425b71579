#!/usr/bin/python3
"""Draws the pictures of the lobby's screens: the board grid's tables, seats
and lock, the room list's level badges, heading bar and fill meter, and the
buttons and panel the lobby screens share.

Run by hand from the repository root when the art changes:
    /usr/bin/python3 tools/art/lobby_screens.py
It writes into resources/images/. Needs python3-pil (Debian).
"""

import os

from PIL import Image, ImageDraw

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "images")
SS = 4  # drawn this many times larger, then reduced, for smooth edges


def canvas(w, h):
    return Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))


def save(picture, name, w, h):
    picture.resize((w, h), Image.LANCZOS).save(os.path.join(OUT, name))


def s(*values):
    return [v * SS for v in values]


def rounded_button(name, top, bottom, edge, w=88, h=34):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    for y in range(h * SS):
        t = y / (h * SS - 1)
        c = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
        d.line([(0, y), (w * SS, y)], fill=c)
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(s(1, 1, w - 1, h - 1), radius=8 * SS, fill=255)
    img.putalpha(mask)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(s(1, 1, w - 1, h - 1), radius=8 * SS, outline=edge, width=2 * SS)
    # A soft shine on the upper half makes it look pressable.
    shine = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(shine).rounded_rectangle(s(4, 3, w - 4, h // 2), radius=6 * SS, fill=(255, 255, 255, 50))
    img = Image.alpha_composite(img, shine)
    save(img, name, w, h)


def panel():
    w, h = 300, 140
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(s(2, 2, w - 2, h - 2), radius=14 * SS, fill=(18, 46, 92, 235), outline=(240, 196, 72, 255), width=3 * SS)
    d.rounded_rectangle(s(8, 8, w - 8, 34), radius=8 * SS, fill=(34, 78, 150, 255))
    save(img, "panel-lobby.png", w, h)


def table(name, felt, rim):
    w, h = 55, 33
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.ellipse(s(1, 3, w - 1, h - 1), fill=(0, 0, 0, 90))
    d.ellipse(s(1, 1, w - 1, h - 3), fill=rim)
    d.ellipse(s(5, 4, w - 5, h - 6), fill=felt)
    d.ellipse(s(12, 8, w - 12, h - 11), outline=(255, 255, 255, 60), width=SS)
    save(img, name, w, h)


def seat(name, near, taken):
    w, h = 18, 26
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    chair = (120, 84, 48, 255) if taken else (110, 110, 118, 220)
    if near:
        d.rounded_rectangle(s(2, 14, 16, 25), radius=3 * SS, fill=chair)  # back toward the viewer
    else:
        d.rounded_rectangle(s(2, 1, 16, 12), radius=3 * SS, fill=chair)
    if taken:
        body = (220, 60, 50, 255) if near else (50, 110, 220, 255)
        d.rounded_rectangle(s(3, 10, 15, 22), radius=5 * SS, fill=body)
        d.ellipse(s(5, 3, 13, 11), fill=(250, 214, 170, 255), outline=(90, 60, 30, 255), width=SS)
        d.pieslice(s(5, 2, 13, 10), 180, 360, fill=(60, 40, 20, 255))
    else:
        d.rounded_rectangle(s(3, 12, 15, 17), radius=2 * SS, fill=(150, 150, 160, 230))
    save(img, name, w, h)


def lock():
    w = h = 16
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.arc(s(4, 1, 12, 10), 180, 360, fill=(230, 230, 235, 255), width=2 * SS)
    d.line(s(4, 5.5, 4, 8), fill=(230, 230, 235, 255), width=2 * SS)
    d.line(s(12, 5.5, 12, 8), fill=(230, 230, 235, 255), width=2 * SS)
    d.rounded_rectangle(s(2, 7, 14, 15), radius=2 * SS, fill=(240, 190, 40, 255), outline=(120, 80, 0, 255), width=SS)
    d.ellipse(s(7, 9.5, 9, 11.5), fill=(80, 50, 0, 255))
    d.line(s(8, 11, 8, 13), fill=(80, 50, 0, 255), width=SS)
    save(img, "clock.png", w, h)


def level_badge(name, fill, stars):
    w, h = 25, 26
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.polygon(s(12.5, 1, 23, 6, 23, 16, 12.5, 25, 2, 16, 2, 6), fill=fill, outline=(255, 255, 255, 230))
    for i in range(stars):
        cx = 12.5 + (i - (stars - 1) / 2) * 6
        d.regular_polygon((cx * SS, 12 * SS, 3 * SS), 5, fill=(255, 236, 120, 255))
    save(img, name, w, h)


def heading_bar():
    w, h = 412, 22
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(s(0, 1, w, h - 1), radius=10 * SS, fill=(250, 232, 190, 235), outline=(170, 110, 30, 255), width=SS)
    save(img, "phong-tieu-de.png", w, h)


def meter(name, fill):
    w, h = 10, 11
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(s(1, 1, 9, 10), radius=2 * SS, fill=fill, outline=(30, 30, 30, 255), width=SS)
    save(img, name, w, h)


def limit():
    w, h = 10, 11
    img = canvas(w, h)
    ImageDraw.Draw(img).rounded_rectangle(s(3, 0, 7, 11), radius=1 * SS, fill=(220, 220, 225, 255))
    save(img, "limit.png", w, h)


def main():
    rounded_button("btn-lobby.png", (64, 150, 240), (22, 70, 160), (200, 225, 255, 255))
    rounded_button("btn-lobby-down.png", (22, 70, 160), (14, 44, 110), (140, 170, 220, 255))
    panel()
    table("dsbanthuong.png", (30, 130, 60, 255), (120, 76, 36, 255))
    table("dsbandaigia.png", (30, 80, 160, 255), (150, 110, 40, 255))
    table("dsbanvip.png", (150, 30, 40, 255), (220, 180, 60, 255))
    seat("01-1.png", True, True)
    seat("01-2.png", False, True)
    seat("01-3.png", False, False)
    seat("01-4.png", True, False)
    lock()
    level_badge("phong-binh-dan.png", (40, 150, 70, 255), 1)
    level_badge("phong-dai-gia.png", (40, 100, 200, 255), 2)
    level_badge("phong-vip.png", (190, 40, 50, 255), 3)
    heading_bar()
    meter("full.png", (80, 220, 90, 255))
    meter("empty.png", (70, 70, 80, 200))
    limit()


if __name__ == "__main__":
    main()
