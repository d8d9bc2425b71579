"""Poker table chips, the table itself, its markers and the bet slider's pictures.

"poker_table.png" is the felt oval the table screen stretches over its table
picture's frame (drawn at 2 x the phone size). The dealer and blind markers
"poker_dealer.png", "poker_sb.png", "poker_bb.png" and the ante marker
"poker_ante.png" show at 20 x 20 points.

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


def table(w, h):
    c = Canvas(w, h)
    rail = h * 0.075
    c.rounded(0, 0, w, h, h / 2, fill=rgba("#4a2a12"))
    for i in range(10):
        t = i / 9
        inset = rail * 0.15 * t
        c.rounded(inset, inset, w - inset, h - inset, h / 2 - inset, fill=mix(rgba("#6d3f1c"), rgba("#8f5a2c"), t))
    c.rounded(rail, rail, w - rail, h - rail, h / 2 - rail, fill=rgba("#0b4a2a"))
    steps = 24
    for i in range(steps):
        t = i / (steps - 1)
        inset = rail + (h / 2 - rail) * 0.85 * t
        c.rounded(inset, inset, w - inset, h - inset, max(1, h / 2 - inset),
                  fill=mix(rgba("#0e5a33"), rgba("#1c8a4e"), t))
    line = rail * 1.9
    trim = c.layer()
    trim.rounded(line, line, w - line, h - line, h / 2 - line, outline=rgba("#f2d27a"), width=max(1, h / 160))
    c.composite(trim, 120 / 255)
    name = c.layer()
    name.text(w / 2, h * 0.7, "VURO POKER", font(SANS_BOLD, h * 0.07 * 4), fill=rgba("#ffffff"))
    c.composite(name, 46 / 255)
    c.shadow(h / 60, offset=(0, h / 80), opacity=0.6)
    return c.result()


def marker(label, face, ink, size=40):
    c = Canvas(size, size)
    cx = cy = size / 2
    r = size / 2 - 1
    c.circle(cx, cy, r, fill=mix(rgba(face), BLACK, 0.4))
    c.circle(cx, cy - size * 0.03, r * 0.93, fill=rgba(face))
    c.circle(cx, cy - size * 0.03, r * 0.72, outline=mix(rgba(face), BLACK, 0.25), width=size / 30)
    scale = 0.5 if len(label) == 1 else 0.36
    c.text(cx, cy - size * 0.02, label, font(SANS_BOLD, size * scale * 4), fill=rgba(ink))
    c.shadow(size / 30, offset=(0, size / 30), opacity=0.5)
    return c.result()


def generate(folder, made):
    save(table(800, 392), folder, "poker_table.png", made)
    save(marker("D", "#f7f7f2", "#1b1b1b"), folder, "poker_dealer.png", made)
    save(marker("SB", "#3b7be0", "#ffffff"), folder, "poker_sb.png", made)
    save(marker("BB", "#e2a21a", "#2a1800"), folder, "poker_bb.png", made)
    save(marker("A", "#9b59d0", "#ffffff"), folder, "poker_ante.png", made)
    save(chip(28, "#c62828"), folder, "poker_cuocmoney.png", made)
    save(chip(28, "#1e63c9"), folder, "poker_smallbind.png", made)
    save(thumb(), folder, "space.png", made)
    save(track("#ffe27a", "#c98a12", "#6e4a06"), folder, "v20.png", made)
    save(track("#2b2f38", "#4a505c", "#16181d"), folder, "emty.png", made)
