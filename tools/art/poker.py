"""Poker table chips and the bet slider's pictures.

"poker_cuocmoney.png" (a bet's chip) and "poker_smallbind.png" (the chips of
the stream to a pot) fly in 14 x 14 point views, drawn at twice that. The bet
slider's thumb "space.png" is shown at its own size; its minimum track "v20.png"
and maximum track "emty.png" are stretched along the slider and keep their own
height, so they only change from top to bottom.
"""

import math

from common import SANS_BOLD, Canvas, font, mix, rgba, save

BLACK = rgba("#000000")
WHITE = rgba("#ffffff")


def chip(size, colour, stripe=WHITE, mark="$"):
    c = Canvas(size, size)
    base = rgba(colour)
    cx = cy = size / 2
    r = size / 2 - 0.8
    c.circle(cx, cy, r, fill=mix(base, BLACK, 0.35))
    c.circle(cx, cy - size * 0.02, r * 0.96, fill=base)
    # Edge stripes.
    for k in range(6):
        a = k * math.pi / 3
        half = math.pi / 14
        outer, inner = r * 0.96, r * 0.7
        c.polygon([(cx + outer * math.cos(a - half), cy + outer * math.sin(a - half)),
                   (cx + outer * math.cos(a + half), cy + outer * math.sin(a + half)),
                   (cx + inner * math.cos(a + half * 0.8), cy + inner * math.sin(a + half * 0.8)),
                   (cx + inner * math.cos(a - half * 0.8), cy + inner * math.sin(a - half * 0.8))], fill=stripe)
    c.circle(cx, cy, r * 0.62, fill=mix(base, WHITE, 0.15), outline=stripe, width=max(0.6, size / 28))
    if mark:
        c.text(cx, cy + size * 0.01, mark, font(SANS_BOLD, size * 0.55 * 4), fill=stripe)
    c.shadow(size / 40, offset=(0, size / 40), opacity=0.5)
    return c.result()


def thumb():
    size = 26
    c = Canvas(size, size)
    c.circle(13, 13, 12, fill=rgba("#7a5a10"))
    for i in range(12):
        t = i / 11
        c.circle(13 - 1.2 * t, 12.6 - 1.6 * t, 11 * (1 - 0.6 * t), fill=mix(rgba("#d4a21c"), rgba("#fff1b0"), t))
    c.circle(13, 13, 6.5, outline=rgba("#8a6412"), width=1.1)
    c.shadow(1, offset=(0, 1), opacity=0.5)
    return c.result()


def track(top, bottom, edge):
    w, h = 20, 10
    c = Canvas(w, h)
    for y in range(h * 4):
        t = y / (h * 4 - 1)
        c.rect(0, y / 4, w, (y + 1) / 4, fill=mix(rgba(top), rgba(bottom), t))
    c.rect(0, 0, w, 1, fill=rgba(edge))
    c.rect(0, h - 1, w, h, fill=rgba(edge))
    return c.result()


def generate(folder, made):
    save(chip(28, "#c62828"), folder, "poker_cuocmoney.png", made)
    save(chip(28, "#1e63c9"), folder, "poker_smallbind.png", made)
    save(thumb(), folder, "space.png", made)
    save(track("#ffe27a", "#c98a12", "#6e4a06"), folder, "v20.png", made)
    save(track("#2b2f38", "#4a505c", "#16181d"), folder, "emty.png", made)
