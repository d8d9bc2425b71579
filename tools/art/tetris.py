"""Falling-block cells "gach-*.png" and the gauge of the opponent's stack,
"tetris_Win.png" (the fixed tube) and "tetris_Enemy.png" (the bar that rises in
it).

A cell is shown at the picture's own size and the rows are 18 points apart, so
cells are 18 x 18. Both gauge pictures are shown at half size, centred beside
the board (x 259, y 300): the tube, 30 x 720, covers the board's 360 points of
height. The bar's centre settles 195 points below the y of the board row
19 - height, so a bar 708 pixels high has its top edge 18 points below that
row's y, which lines it up with the top of the opponent's stack; the rest runs
off the bottom of the screen.

The table around the board (an upright 320 x 480 screen):
- "tetris_bg_side.png" the backdrop's colours alone, 8 x 480, stretched over the
  whole window behind the table, so that where the window is wider or taller
  than the table it goes on in the same colours instead of black bars.
- "tetris_bg.png" the table's backdrop, 320 x 480, and "tetris_board.png" the
  well behind the cells, 188 x 368 (the ten columns and twenty rows of 18
  points with a rim).
- The start button "tetris_batdau.png" and its blink "tetris_batdau1.png",
  160 x 72 (80 x 36 points).
- The column's icons at their buttons' size, shown unscaled and centred: top-up
  "icon-nap-zel.png" 35 x 35, board password "tetris_datmk.png" and invite
  "tetris_moiban.png" 34 x 34.
- The seats' chat bubbles "tetris-khung-chat-2.png" (short) and
  "tetris-khung-chat-1.png" (long), stretched sideways by their middle.
"""

from common import Canvas, mix, rgba, save, vertical_gradient
from twoplayer import bubble, coin, padlock, person_plus, round_icon

CELL = 18
BLACK = rgba("#000000")
WHITE = rgba("#ffffff")

# Picture name and colour of each cell value's picture.
CELLS = [
    ("gach-blue-nhat", "#59c3f5"),  # light blue
    ("gach-cray", "#ee5fa7"),  # pink, unlike the grey of the garbage rows; also the bricks that fly off a cleared line
    ("gach-blue", "#2f62d8"),
    ("gach-green", "#33b84a"),
    ("gach-chuoi", "#f2d43a"),  # banana yellow
    ("gach-tim", "#9346c0"),  # purple
    ("gach-do", "#e23b36"),  # red
    ("gach-vang", "#ff9f1c"),  # gold
]


def block(colour):
    base = rgba(colour)
    c = Canvas(CELL, CELL)
    c.rounded(0, 0, CELL, CELL, 2, fill=mix(base, BLACK, 0.5))
    b, e = 1, CELL - 1
    i0, i1 = 4, CELL - 4
    c.polygon([(b, b), (e, b), (i1, i0), (i0, i0)], fill=mix(base, WHITE, 0.5))
    c.polygon([(b, b), (i0, i0), (i0, i1), (b, e)], fill=mix(base, WHITE, 0.25))
    c.polygon([(e, b), (e, e), (i1, i1), (i1, i0)], fill=mix(base, BLACK, 0.2))
    c.polygon([(b, e), (i0, i1), (i1, i1), (e, e)], fill=mix(base, BLACK, 0.35))
    c.rect(i0, i0, i1, i1, fill=base)
    c.rect(i0, i0, i1, i0 + 3, fill=mix(base, WHITE, 0.18))
    return c.result()


def ghost():
    """Where the falling piece will land: an outline the board shows through."""
    c = Canvas(CELL, CELL)
    c.rounded(0.5, 0.5, CELL - 0.5, CELL - 0.5, 2.5, fill=rgba("#ffffff", 60))
    c.rounded(0.5, 0.5, CELL - 0.5, CELL - 0.5, 2.5, outline=rgba("#ffffff", 200), width=1.6)
    return c.result()


def garbage():
    """Rows the opponent sends: dull grey with a hatch."""
    base = rgba("#6e7480")
    c = Canvas(CELL, CELL)
    c.rounded(0, 0, CELL, CELL, 2, fill=mix(base, BLACK, 0.5))
    c.rect(1, 1, CELL - 1, CELL - 1, fill=base)
    c.line([(1, 1), (CELL - 1, 1)], fill=mix(base, WHITE, 0.3), width=1.5)
    for k in range(-2, 4):
        x = k * 6
        c.line([(x, CELL - 1), (x + CELL - 2, 1)], fill=mix(base, BLACK, 0.25), width=1.3)
    c.rounded(0, 0, CELL, CELL, 2, outline=mix(base, BLACK, 0.5), width=1)
    return c.result()


def tube():
    w, h = 30, 720
    c = Canvas(w, h)
    c.rounded(0, 0, w, h, 8, fill=rgba("#101624"))
    glass = c.layer()
    glass.rounded(3, 3, w - 3, h - 3, 6, fill=rgba("#2a3550"))
    c.composite(glass)
    for row in range(1, 20):
        y = row * 36
        c.line([(3, y), (9, y)], fill=rgba("#8fa0c4"), width=1.5)
        c.line([(w - 9, y), (w - 3, y)], fill=rgba("#8fa0c4"), width=1.5)
    c.rounded(1, 1, w - 1, h - 1, 7, outline=rgba("#b9c6e0"), width=2)
    return c.result()


def bar():
    w, h = 20, 708
    c = Canvas(w, h)
    base = rgba("#ff5a36")
    # Round across its width, like a rod.
    for i in range(10):
        t = i / 9
        inset = t * (w / 2 - 2)
        c.rounded(inset, 0, w - inset, h, 6, fill=mix(mix(base, BLACK, 0.3), mix(base, WHITE, 0.35), t))
    for row in range(1, 20):
        c.line([(0, row * 36), (w, row * 36)], fill=mix(base, BLACK, 0.45), width=2)
    c.rounded(0, 0, w, 10, 5, fill=mix(base, WHITE, 0.55))
    return c.result()


BACKDROP_TOP, BACKDROP_BOTTOM = "#1b2a4a", "#0b1020"


def side_backdrop():
    w, h = 8, 480
    c = Canvas(w, h)
    c.paste(vertical_gradient(w, h, rgba(BACKDROP_TOP), rgba(BACKDROP_BOTTOM)), 0, 0)
    return c.result()


def backdrop():
    w, h = 320, 480
    c = Canvas(w, h)
    c.paste(vertical_gradient(w, h, rgba(BACKDROP_TOP), rgba(BACKDROP_BOTTOM)), 0, 0)
    # The strip of the seats and the stake.
    top = c.layer()
    top.rounded(2, 2, w - 2, 104, 10, fill=rgba("#000000"))
    c.composite(top, 0.35)
    c.rounded(2, 2, w - 2, 104, 10, outline=rgba("#4d6aa8"), width=1.5)
    return c.result()


def well():
    # Centred on the board's centre, while the cells are drawn 2 points right of
    # and 2 points above their board points: the grid sits at (6, 2) in it.
    w, h = 188, 368
    x0, y0 = 6, 2
    c = Canvas(w, h)
    c.rounded(x0 - 3, y0 - 2, x0 + 183, y0 + 363, 3, fill=rgba("#8fa0c4"))
    c.rect(x0, y0, x0 + 180, y0 + 360, fill=rgba("#0d1424"))
    for col in range(1, 10):
        x = x0 + col * 18
        c.line([(x, y0), (x, y0 + 360)], fill=rgba("#1c2740"), width=1)
    for row in range(1, 20):
        y = y0 + row * 18
        c.line([(x0, y), (x0 + 180, y)], fill=rgba("#1c2740"), width=1)
    return c.result()


def start_button(glow):
    w, h = 160, 72
    c = Canvas(w, h)
    base = rgba("#c84820") if not glow else rgba("#dc6226")
    c.rounded(0, 0, w, h, 18, fill=mix(base, BLACK, 0.45))
    for i in range(12):
        t = i / 11
        c.rounded(3 + t, 3 + t, w - 3 - t, h - 3 - t * 3, 16, fill=mix(mix(base, BLACK, 0.15), mix(base, WHITE, 0.05), t))
    shine = c.layer()
    shine.rounded(16, 6, w - 16, 14, 4, fill=WHITE)
    c.composite(shine, 0.3 if not glow else 0.45)
    return c.result()


def small_icon(colour, symbol):
    return round_icon(rgba(colour), symbol).resize((34, 34))


def generate(folder, made):
    save(side_backdrop(), folder, "tetris_bg_side.png", made)
    save(backdrop(), folder, "tetris_bg.png", made)
    save(well(), folder, "tetris_board.png", made)
    save(start_button(False), folder, "tetris_batdau.png", made)
    save(start_button(True), folder, "tetris_batdau1.png", made)
    save(round_icon(rgba("#2e9a4a"), coin).resize((35, 35)), folder, "icon-nap-zel.png", made)
    save(small_icon("#3a6ea5", padlock), folder, "tetris_datmk.png", made)
    save(small_icon("#8a4fb5", person_plus), folder, "tetris_moiban.png", made)
    seat_fill, seat_line = rgba("#eef6ff"), rgba("#3a5a8a")
    save(bubble(160, 40, seat_fill, seat_line, True), folder, "tetris-khung-chat-2.png", made)
    save(bubble(300, 40, seat_fill, seat_line, True), folder, "tetris-khung-chat-1.png", made)
    for name, colour in CELLS:
        save(block(colour), folder, name + ".png", made)
    save(ghost(), folder, "gach-cuoi.png", made)
    save(garbage(), folder, "gach-spawn.png", made)
    save(tube(), folder, "tetris_Win.png", made)
    save(bar(), folder, "tetris_Enemy.png", made)
