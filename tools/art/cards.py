"""Card faces "%d.png" (numbered by the Tien len card id, the 3 of spades as
100), the backs "baiti.png" and "p_baiti.png" and the Xi dach deck "52.png".

A card is 60 x 80 points on a phone and 120 x 160 on a tablet, and the picture
is stretched to the card, so faces are drawn at the tablet size. As on an
ordinary deck, rank and suit stand in the top left corner and again, upside
down, in the bottom right one; in a fanned hand the left strip shows the index
clear of the pips, which stand centred in the middle of the card.
"""

import math

from PIL import Image

from common import (SANS, SANS_BOLD, SANS_CONDENSED_BOLD, SANS_MONO_BOLD, SS, Canvas, font, glyph, mix, rgba, save,
                    vertical_gradient)

W, H = 120, 160

# Suit numbers as on the wire: 0 spades, 1 clubs, 2 diamonds, 3 hearts.
SUIT_GLYPHS = ["\u2660", "\u2663", "\u2666", "\u2665"]
RED = rgba("#d0161e")
BLACK = rgba("#15171a")
# Tien len order of the ranks: the 3 lowest, the 2 highest.
RANKS = ["3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"]

PAPER = rgba("#fdfcf7")
EDGE = rgba("#7d7f86")
GOLD = rgba("#d9a93a")
GOLD_DARK = rgba("#9c7420")
SKIN = rgba("#f4cfa6")


def suit_colour(suit):
    return RED if suit >= 2 else BLACK


def suit_picture(suit, height, colour=None):
    return glyph(SUIT_GLYPHS[suit], font(SANS, 200), colour or suit_colour(suit), height=height)


def card_shape(c, fill=PAPER, edge=EDGE):
    c.rounded(0.5, 0.5, W - 0.5, H - 0.5, 9, fill=fill, outline=edge, width=1.5)


# Where the pips of each rank stand: column (0 left, 1 middle, 2 right) and
# height (0 top .. 1 bottom), as on ordinary playing cards.
PIPS = {
    "2": [(1, 0), (1, 1)],
    "3": [(1, 0), (1, 0.5), (1, 1)],
    "4": [(0, 0), (2, 0), (0, 1), (2, 1)],
    "5": [(0, 0), (2, 0), (1, 0.5), (0, 1), (2, 1)],
    "6": [(0, 0), (2, 0), (0, 0.5), (2, 0.5), (0, 1), (2, 1)],
    "7": [(0, 0), (2, 0), (1, 0.25), (0, 0.5), (2, 0.5), (0, 1), (2, 1)],
    "8": [(0, 0), (2, 0), (1, 0.25), (0, 0.5), (2, 0.5), (1, 0.75), (0, 1), (2, 1)],
    "9": [(0, 0), (2, 0), (0, 1 / 3), (2, 1 / 3), (1, 0.5), (0, 2 / 3), (2, 2 / 3), (0, 1), (2, 1)],
    "10": [(0, 0), (2, 0), (1, 1 / 6), (0, 1 / 3), (2, 1 / 3), (0, 2 / 3), (2, 2 / 3), (1, 5 / 6), (0, 1),
           (2, 1)],
}
# The corner index: a bold rank with the suit under it, in a column by the
# left edge (and, upside down, by the right one). Both stand whole in the top
# left 40 x 40 pixels, the quarter of the card that a stacked Phom row or
# column leaves showing of each card under the next one; J and Q keep their
# hook and tail inside that box, so they never read as I and O.
INDEX_X = 16
INDEX_BOTTOM = 39
RANK_TOP, RANK_HEIGHT, RANK_WIDTH = 3, 22, 25
SUIT_HEIGHT = 11
SUIT_TOP = INDEX_BOTTOM - SUIT_HEIGHT
RANK_GAP = 1.5
# The index column ends here; the pips and the court panel stand in the
# middle, clear of it on both sides.
INDEX_RIGHT = 30

PIP_COLUMNS = [46, 60, 74]
PIP_TOP, PIP_BOTTOM = 21, 139
PIP_HEIGHT = 17


def draw_index(c, rank, suit):
    corner = Canvas(W, H)
    draw_corner(corner, rank, suit)
    c.paste(corner.image, 0, 0)
    c.paste(corner.image.rotate(180), 0, 0)


def draw_corner(c, rank, suit):
    colour = suit_colour(suit)
    # The J is the monospaced face's, which stands on the line where the
    # others' J hooks below it; the Q's tail still does, so the Q alone is drawn
    # a little shorter until its whole ink fits above the suit.
    face = font({"10": SANS_CONDENSED_BOLD, "J": SANS_MONO_BOLD}.get(rank, SANS_BOLD), 160)
    cap = glyph("E", face, colour)
    ink = glyph(rank, face, colour)
    room = SUIT_TOP - RANK_GAP - RANK_TOP
    scale = min(RANK_HEIGHT * SS / cap.height, room * SS / ink.height)
    w = min(ink.width * scale, RANK_WIDTH * SS)
    picture = ink.resize((round(w), round(ink.height * scale)), Image.Resampling.LANCZOS)
    c.paste(picture, INDEX_X - picture.width / SS / 2, RANK_TOP)
    pip = suit_picture(suit, SUIT_HEIGHT)
    c.paste(pip, INDEX_X - pip.width / SS / 2, SUIT_TOP)


def draw_pips(c, rank, suit):
    pip = suit_picture(suit, PIP_HEIGHT)
    upside_down = pip.rotate(180)
    for column, height in PIPS[rank]:
        x = PIP_COLUMNS[column]
        y = PIP_TOP + (PIP_BOTTOM - PIP_TOP) * height
        c.paste_centred(upside_down if height > 0.5 else pip, x, y)


def draw_ace(c, suit):
    cx, cy = PIP_COLUMNS[1], 80
    if suit == 0:
        c.circle(cx, cy, 27, outline=mix(BLACK, PAPER, 0.75), width=1.2)
        c.circle(cx, cy, 23.5, outline=mix(BLACK, PAPER, 0.85), width=0.8)
    c.paste_centred(suit_picture(suit, 38 if suit == 0 else 40), cx, cy)


# Court cards: one half of a double-headed portrait, drawn in the upper half of
# the panel and repeated upside down below.
PANEL = (INDEX_RIGHT + 4, 8, W - INDEX_RIGHT - 4, 152)
# The portrait is drawn at this width and narrowed to the panel.
HALF_WIDTH = 78
ROBES = {"K": rgba("#b8322a"), "Q": rgba("#2c55a8"), "J": rgba("#2f8a57")}
HAIR = {"K": rgba("#8a8f98"), "Q": rgba("#c98a2b"), "J": rgba("#5a3b22")}


def court_half(rank, suit):
    x0, y0, x1, y1 = PANEL
    pw, ph = HALF_WIDTH, (y1 - y0) / 2
    half = Canvas(round(pw), math.ceil(ph))
    robe = ROBES[rank]
    trim = GOLD
    cx = pw / 2
    # Robe and shoulders.
    half.polygon([(cx - 30, ph), (cx - 27, 44), (cx - 14, 37), (cx + 14, 37), (cx + 27, 44), (cx + 30, ph)], fill=robe)
    half.line([(cx - 27, 44), (cx - 30, ph)], fill=trim, width=2)
    half.line([(cx + 27, 44), (cx + 30, ph)], fill=trim, width=2)
    # Collar.
    half.polygon([(cx - 15, 37), (cx + 15, 37), (cx + 9, 47), (cx, 50), (cx - 9, 47)], fill=rgba("#ffffff"),
                 outline=trim)
    for i in range(5):
        half.circle(cx - 10 + 5 * i, 41, 1.1, fill=trim)
    # Robe pattern: gold bands with small diamonds.
    for y in (58, 66):
        half.line([(cx - 29, y), (cx + 29, y)], fill=trim, width=1.4)
    for i in range(6):
        px = cx - 25 + 10 * i
        half.polygon([(px, 60), (px + 2.4, 62), (px, 64), (px - 2.4, 62)], fill=trim)
    # Suit badge on the chest.
    half.circle(cx, 52, 6.5, fill=PAPER, outline=trim, width=1)
    half.paste_centred(suit_picture(suit, 8), cx, 52)
    # Hair behind the head (long for the queen).
    hair = HAIR[rank]
    if rank == "Q":
        half.rounded(cx - 13, 14, cx + 13, 42, 9, fill=hair)
    elif rank == "J":
        half.rounded(cx - 11, 14, cx + 11, 33, 7, fill=hair)
    # Head.
    half.ellipse(cx - 9, 15, cx + 9, 36, fill=SKIN, outline=mix(SKIN, BLACK, 0.35), width=0.6)
    half.circle(cx - 3.5, 24, 1.1, fill=BLACK)
    half.circle(cx + 3.5, 24, 1.1, fill=BLACK)
    half.line([(cx - 2.5, 30.5), (cx + 2.5, 30.5)], fill=rgba("#b03030"), width=0.9)
    if rank == "K":
        # Beard and moustache.
        half.polygon([(cx - 9, 28), (cx + 9, 28), (cx + 6, 38), (cx, 41), (cx - 6, 38)], fill=hair)
        half.line([(cx - 4, 28.5), (cx, 27.5), (cx + 4, 28.5)], fill=mix(hair, BLACK, 0.3), width=1.2)
        half.line([(cx - 2.5, 31.5), (cx + 2.5, 31.5)], fill=rgba("#b03030"), width=0.9)
    # Headwear.
    if rank == "K":
        crown = [(cx - 11, 17), (cx - 12, 5), (cx - 6, 11), (cx, 3), (cx + 6, 11), (cx + 12, 5), (cx + 11, 17)]
        half.polygon(crown, fill=GOLD, outline=GOLD_DARK)
        for px, py in ((cx - 12, 5), (cx, 3), (cx + 12, 5)):
            half.circle(px, py, 1.6, fill=rgba("#e8463c"))
        half.rect(cx - 11, 14, cx + 11, 17.5, fill=GOLD_DARK)
    elif rank == "Q":
        half.polygon([(cx - 10, 16), (cx - 8, 9), (cx - 4, 13), (cx, 6), (cx + 4, 13), (cx + 8, 9), (cx + 10, 16)],
                     fill=GOLD, outline=GOLD_DARK)
        half.circle(cx, 6, 1.8, fill=rgba("#3d7be0"))
        half.circle(cx - 8, 9, 1.2, fill=rgba("#ffffff"))
        half.circle(cx + 8, 9, 1.2, fill=rgba("#ffffff"))
    else:
        half.polygon([(cx - 13, 18), (cx - 8, 9), (cx + 6, 8), (cx + 13, 16), (cx + 12, 19), (cx - 12, 20)],
                     fill=robe, outline=mix(robe, BLACK, 0.4))
        half.line([(cx + 8, 10), (cx + 20, 2)], fill=rgba("#f1efe6"), width=2.2)
        half.rect(cx - 12, 16.5, cx + 12, 19.5, fill=GOLD)
    # What each holds, at the side.
    if rank == "K":
        half.line([(9, 62), (9, 20)], fill=GOLD_DARK, width=2.2)
        half.circle(9, 18, 3.4, fill=GOLD, outline=GOLD_DARK, width=0.6)
    elif rank == "Q":
        half.line([(9, 62), (11, 30)], fill=rgba("#3f8a3a"), width=1.6)
        for a in range(5):
            ang = a * 2 * math.pi / 5
            half.circle(11 + 3.2 * math.cos(ang), 27 + 3.2 * math.sin(ang), 2.2, fill=rgba("#e04a6a"))
        half.circle(11, 27, 1.8, fill=GOLD)
    else:
        half.line([(9, 66), (9, 12)], fill=rgba("#6b4a2a"), width=1.6)
        half.polygon([(9, 4), (13, 13), (5, 13)], fill=rgba("#b9bec6"), outline=rgba("#70757d"))
    return half


def draw_court(c, rank, suit):
    x0, y0, x1, y1 = PANEL
    colour = suit_colour(suit)
    panel = Canvas(W, H)
    panel.rounded(x0, y0, x1, y1, 4, fill=rgba("#fff6df"))
    half = court_half(rank, suit)
    top = half.image.resize((round((x1 - x0) * SS), half.image.height), Image.Resampling.LANCZOS)
    panel.paste(top, x0, y0)
    panel.paste(top.rotate(180), x0, y0 + (y1 - y0) - top.height / SS)
    # Keep the figure inside the frame.
    inside = Canvas(W, H)
    inside.rounded(x0, y0, x1, y1, 4, fill=rgba("#ffffff"))
    panel.clip_to(inside)
    c.paste(panel.image, 0, 0)
    c.line([(x0 + 2, (y0 + y1) / 2), (x1 - 2, (y0 + y1) / 2)], fill=GOLD_DARK, width=1)
    c.rounded(x0, y0, x1, y1, 4, outline=colour, width=1.4)
    c.rounded(x0 + 2.5, y0 + 2.5, x1 - 2.5, y1 - 2.5, 3, outline=GOLD, width=0.8)


def face(rank, suit):
    c = Canvas(W, H)
    card_shape(c)
    if rank in PIPS:
        draw_pips(c, rank, suit)
    elif rank == "A":
        draw_ace(c, suit)
    else:
        draw_court(c, rank, suit)
    draw_index(c, rank, suit)
    return c.result()


def back(w, h, lattice, radius, border):
    """A card back of w x h pixels; `lattice` is the pattern's step."""
    c = Canvas(w, h)
    c.rounded(0.5, 0.5, w - 0.5, h - 0.5, radius, fill=PAPER, outline=EDGE, width=max(1, w / 80))
    ground = Canvas(w, h)
    ground.image.alpha_composite(vertical_gradient(w, h, rgba("#b3262b"), rgba("#7c1219")))
    step = lattice
    pattern = ground.layer()
    gold = rgba("#e7bf62")
    for k in range(-int(h / step) - 2, int(w / step) + int(h / step) + 3):
        x = k * step
        pattern.line([(x, 0), (x + h, h)], fill=gold, width=max(0.6, w / 150))
        pattern.line([(x, 0), (x - h, h)], fill=gold, width=max(0.6, w / 150))
    for i in range(-1, int(w / step) + 2):
        for j in range(-1, int(h / step) + 2):
            cx, cy = i * step + step / 2, j * step
            d = step * 0.18
            pattern.polygon([(cx, cy - d), (cx + d, cy), (cx, cy + d), (cx - d, cy)], fill=rgba("#f3d68a"))
    ground.composite(pattern, 0.6)
    # Medallion with the four suits.
    cx, cy, r = w / 2, h / 2, w * 0.28
    ground.circle(cx, cy, r, fill=rgba("#7c1219"), outline=rgba("#f0cd74"), width=w / 60)
    ground.circle(cx, cy, r * 0.82, outline=mix(rgba("#f0cd74"), rgba("#7c1219"), 0.25), width=w / 120)
    for k, suit in enumerate((0, 3, 1, 2)):
        ang = -math.pi / 2 + k * math.pi / 2
        pip = suit_picture(suit, r * 0.5, colour=rgba("#f6dc93"))
        ground.paste_centred(pip, cx + r * 0.45 * math.cos(ang), cy + r * 0.45 * math.sin(ang))
    inner = Canvas(w, h)
    inner.rounded(border, border, w - border, h - border, max(1, radius - border * 0.6), fill=rgba("#ffffff"))
    ground.clip_to(inner)
    c.paste(ground.image, 0, 0)
    c.rounded(border, border, w - border, h - border, max(1, radius - border * 0.6), outline=rgba("#5e0c12"),
              width=max(0.6, w / 120))
    return c


def deck():
    """A face-down deck lying on the table, for the Xi dach draw button (80 x 54
    points on a phone, 160 x 100 on a tablet)."""
    w, h = 160, 100
    cw, ch = 132, 84
    layers = 6
    c = Canvas(w, h)
    top = back(ch, cw, 16, 8, 5).image.rotate(90, expand=True)
    x0 = (w - cw) / 2 - layers / 2
    y0 = (h - ch) / 2 - layers / 2
    for i in range(layers, 0, -1):
        c.rounded(x0 + i, y0 + i, x0 + i + cw, y0 + i + ch, 8, fill=mix(PAPER, EDGE, 0.12 * (i % 2)),
                  outline=EDGE, width=0.8)
    c.paste(top, x0, y0)
    c.shadow(2.5, offset=(1.5, 2), opacity=0.45)
    return c.result()


def generate(folder, made):
    for rank_number, rank in enumerate(RANKS):
        for suit in range(4):
            card_id = 4 * rank_number + suit
            save(face(rank, suit), folder, "%d.png" % (card_id if card_id else 100), made)
    save(back(W, H, 14, 9, 6).result(), folder, "baiti.png", made)
    # The phone's poker table shows the back at 30 x 40 points: a coarser pattern.
    save(back(60, 80, 12, 5, 3.5).result(), folder, "p_baiti.png", made)
    save(deck(), folder, "52.png", made)
