"""The Co tuong board "board-chess.png", the fourteen pieces "r_*.png" and
"b_*.png", and the move markers "border-detech-eat.png", "border-moved.png" and
"border-still-moved.png" (the last-move frame is shared with chess and Caro).

The board view is 290 x 320 points on a phone and 580 x 640 on a tablet; the
picture is drawn at the tablet size with its lines on the points where the
table puts the pieces: columns at 2 x (25 + 30x), rows at 2 x (25 + 30r)
counted from the top. The pieces are 56 across on the tablet: the frame runs
34 outside the outer lines, clear of the edge pieces.
"""

import random

from common import KAI, KAI_INDEX, Canvas, font, glyph, mix, rgba, save, vertical_gradient

WIDTH, HEIGHT = 580, 640
COLUMNS = [2 * (25 + 30 * x) for x in range(9)]
ROWS = [2 * (25 + 30 * r) for r in range(10)]  # from the top
FRAME = 34

INK = rgba("#4a2a10")
WOOD_LIGHT = rgba("#f0cf92")
WOOD_DARK = rgba("#d9a85e")

RED = rgba("#c0181d")
BLACK = rgba("#1d1d1f")

# Picture name, red character, black character.
PIECES = [
    ("jiang", "\u5e25", "\u5c07"),  # general
    ("shi", "\u4ed5", "\u58eb"),  # advisor
    ("xiang", "\u76f8", "\u8c61"),  # elephant
    ("ma", "\u508c", "\u99ac"),  # horse
    ("ju", "\u4fe5", "\u8eca"),  # chariot
    ("pao", "\u70ae", "\u7832"),  # cannon
    ("zu", "\u5175", "\u5352"),  # soldier
]

def board():
    c = Canvas(WIDTH, HEIGHT)
    c.image.alpha_composite(vertical_gradient(WIDTH, HEIGHT, WOOD_LIGHT, WOOD_DARK))
    # Wood grain: faint wavy streaks, the same on every run.
    grain = random.Random(7)
    streaks = c.layer()
    for _ in range(90):
        y = grain.uniform(0, HEIGHT)
        shade = mix(rgba("#a8713a"), WOOD_DARK, grain.uniform(0, 0.6))
        points = [(x, y + 6 * grain.uniform(-1, 1)) for x in range(0, WIDTH + 40, 40)]
        streaks.line(points, fill=shade, width=grain.uniform(0.8, 2.5))
    c.composite(streaks, 0.22)
    c.rect(2, 2, WIDTH - 2, HEIGHT - 2, outline=rgba("#8a5a28"), width=4)

    left, right, top, bottom = COLUMNS[0], COLUMNS[8], ROWS[0], ROWS[9]
    line = 3
    c.rect(left - FRAME, top - FRAME, right + FRAME, bottom + FRAME, outline=INK, width=5)
    for y in ROWS:
        c.line([(left, y), (right, y)], fill=INK, width=line)
    river_top, river_bottom = ROWS[4], ROWS[5]
    for i, x in enumerate(COLUMNS):
        if i in (0, 8):
            c.line([(x, top), (x, bottom)], fill=INK, width=line)
        else:
            c.line([(x, top), (x, river_top)], fill=INK, width=line)
            c.line([(x, river_bottom), (x, bottom)], fill=INK, width=line)
    # The two palaces.
    for r0 in (0, 7):
        c.line([(COLUMNS[3], ROWS[r0]), (COLUMNS[5], ROWS[r0 + 2])], fill=INK, width=line)
        c.line([(COLUMNS[5], ROWS[r0]), (COLUMNS[3], ROWS[r0 + 2])], fill=INK, width=line)
    # Where cannons and soldiers start.
    marks = [(1, 2), (7, 2), (1, 7), (7, 7)] + [(x, r) for x in (0, 2, 4, 6, 8) for r in (3, 6)]
    gap, arm = 6, 13
    for x, r in marks:
        px, py = COLUMNS[x], ROWS[r]
        for dx in (-1, 1):
            if (x == 0 and dx < 0) or (x == 8 and dx > 0):
                continue
            for dy in (-1, 1):
                cx, cy = px + dx * gap, py + dy * gap
                c.line([(cx + dx * arm, cy), (cx, cy), (cx, cy + dy * arm)], fill=INK, width=line * 0.9)
    # The river.
    river_y = (river_top + river_bottom) / 2
    face = font(KAI, 40 * 4, KAI_INDEX)
    words = [("\u695a", COLUMNS[1] + 8), ("\u6cb3", COLUMNS[3] - 24), ("\u6f22", COLUMNS[5] + 24),
             ("\u754c", COLUMNS[7] - 8)]
    for word, x in words:
        ink = glyph(word, face, mix(INK, WOOD_LIGHT, 0.15), height=36, stroke=3, stroke_fill=mix(INK, WOOD_LIGHT, 0.15))
        c.paste_centred(ink, x, river_y)
    return c.result()

def piece(character, colour):
    # Drawn at the tablet's size of a piece, 56 across.
    size = 56
    c = Canvas(size, size)
    cx = cy = size / 2
    r = 26
    rim = rgba("#9a6530")
    c.circle(cx, cy, r, fill=rim)
    # Face: lighter towards the upper left, like a turned wooden disc.
    steps = 24
    for i in range(steps):
        t = i / (steps - 1)
        rr = (r - 3) * (1 - 0.55 * t)
        c.circle(cx - 1.0 * t, cy - 1.3 * t, rr, fill=mix(rgba("#e9c98e"), rgba("#fbeccc"), t))
    c.circle(cx, cy, r - 5.5, outline=colour, width=1.5)
    ink = glyph(character, font(KAI, 200, KAI_INDEX), colour, height=29, stroke=7, stroke_fill=colour)
    if ink.width > 31 * 4:
        ink = glyph(character, font(KAI, 200, KAI_INDEX), colour, width=31, stroke=7, stroke_fill=colour)
    c.paste_centred(ink, cx, cy + 0.5)
    c.shadow(1.4, offset=(0, 1.2), opacity=0.55)
    return c.result()

def last_move_square(size):
    """The last move's target: a soft gold wash edged by a thin full outline,
    so it reads as a square that was played on, not as brackets picking a
    piece out."""
    c = Canvas(size, size)
    c.rounded(2, 2, size - 2, size - 2, 5, fill=rgba("#ffc83d", 96))
    # A dark rim under the gold line keeps it apart from the wooden board's tones.
    c.rounded(0.5, 0.5, size - 0.5, size - 0.5, 6, outline=rgba("#6b3d00", 170), width=4.5)
    c.rounded(1.5, 1.5, size - 1.5, size - 1.5, 5, outline=rgba("#f0a800"), width=2.8)
    return c

def move_markers(folder, made):
    # The hint shows over empty points and over pieces that may be taken alike:
    # a see-through disc keeps the piece's character readable.
    hint = Canvas(44, 44)
    hint.circle(22, 22, 15, fill=rgba("#2fd15a", 110), outline=rgba("#139a3a", 235), width=3)
    hint.circle(22, 22, 4, fill=rgba("#139a3a", 235))
    save(hint.result(), folder, "border-detech-eat.png", made)
    # The last move's target (a square on the chess board, a stone's cell on Caro).
    moved = last_move_square(76)
    save(moved.result(), folder, "border-moved.png", made)
    # Where the last move came from: a ring around the empty point.
    still = Canvas(48, 48)
    still.circle(24, 24, 15, outline=rgba("#6b3d00", 170), width=6.4)
    still.circle(24, 24, 15, outline=rgba("#ffbf1f"), width=4)
    still.circle(24, 24, 3.5, fill=rgba("#ffbf1f"), outline=rgba("#6b3d00", 170), width=1.2)
    save(still.result(), folder, "border-still-moved.png", made)

def generate(folder, made):
    save(board(), folder, "board-chess.png", made)
    # The player who moves first plays the "b_" set (the table calls that side
    # "black"), and in xiangqi Red moves first: so the "b_" pictures are the red
    # pieces, with Red's characters, and the "r_" pictures the black ones.
    for name, red, black in PIECES:
        save(piece(red, RED), folder, "b_%s.png" % name, made)
        save(piece(black, BLACK), folder, "r_%s.png" % name, made)
    move_markers(folder, made)

# Used by the contact sheet to check the board against the piece positions.
def point(x, y, k=2):
    return k * (25 + 30 * x), k * (25 + 30 * (9 - y))
