"""Chess pieces "qc_%d.png" (tens digit the colour: 1 white, 2 black; units the
kind: 1 pawn, 2 knight, 3 bishop, 4 rook, 5 queen, 6 king), the target
highlight "ov.png", the selected piece's square "covua-selected.png", the board "covua-board.png" and the promotion picker's
panel "covua-picker.png".

A piece picture fills a 30 x 30 point view on a phone and 60 x 60 on a tablet;
a square is 38 or 76 points, so the board is drawn at 8 x 76 = 608 pixels. The
pieces use the chess figures of DejaVu Sans.
"""

from PIL import Image, ImageDraw

from common import SANS, SS, Canvas, font, mix, rgba, save

SOLID = {1: "\u265f", 2: "\u265e", 3: "\u265d", 4: "\u265c", 5: "\u265b", 6: "\u265a"}

PIECE = 60
PICKER_PIECE = 84
SQUARE = 76
LIGHT = rgba("#f0dcb4")
DARK = rgba("#b07d52")
OUTLINE = rgba("#1b1b1d")
WHITE_BODY = rgba("#fbfaf5")
BLACK_BODY = rgba("#26262a")
BLACK_EDGE = rgba("#e9e6dc")


def figure(kind, black, n=PIECE):
    """The piece drawn on a transparent picture of n x n pixels at SS scale."""
    k = n / PIECE
    size = n * SS
    face = font(SANS, round(62 * k * SS))
    picture = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(picture)
    at = (size / 2, size / 2 + k * SS)
    # The solid figure over a wider copy of itself in the other colour: the
    # rim and the figure's inner lines come out in that colour, and the rim
    # keeps a black piece visible on the dark squares.
    body, edge, rim = (BLACK_BODY, BLACK_EDGE, 2.2) if black else (WHITE_BODY, OUTLINE, 1.8)
    draw.text(at, SOLID[kind], font=face, fill=edge, anchor="mm", stroke_width=round(rim * k * SS), stroke_fill=edge)
    draw.text(at, SOLID[kind], font=face, fill=body, anchor="mm")
    return picture


def piece(code, n=PIECE):
    black, kind = code // 10 == 2, code % 10
    k = n / PIECE
    c = Canvas(n, n)
    c.paste(figure(kind, black, n), 0, 0)
    c.shadow(1.5 * k, offset=(0.8 * k, 1.6 * k), opacity=0.5)
    return c.result()


def board():
    n = 8 * SQUARE
    c = Canvas(n, n)
    for row in range(8):
        for column in range(8):
            colour = LIGHT if (row + column) % 2 == 0 else DARK
            c.rect(column * SQUARE, row * SQUARE, (column + 1) * SQUARE, (row + 1) * SQUARE, fill=colour)
    c.rect(1, 1, n - 1, n - 1, outline=mix(DARK, OUTLINE, 0.45), width=2)
    return c.result()


def highlight():
    # Drawn below the pieces: a disc shows round an empty target square, and a
    # ring round a piece that may be taken.
    c = Canvas(PIECE, PIECE)
    c.circle(30, 30, 27, fill=rgba("#35c765", 95), outline=rgba("#1f9e48", 230), width=3.2)
    c.circle(30, 30, 8, fill=rgba("#1f9e48", 220))
    return c.result()


def selected_square():
    # Drawn below the pieces on the square of the piece the user has picked up:
    # a cool blue wash with a solid edge, distinct from the targets' green discs
    # and the last move's gold square, and dark enough for a white piece to
    # stand out on it as a black one does.
    c = Canvas(SQUARE, SQUARE)
    c.rect(0, 0, SQUARE, SQUARE, fill=rgba("#2f7fd1", 150))
    c.rect(2, 2, SQUARE - 2, SQUARE - 2, outline=rgba("#1a5fb0", 250), width=4)
    return c.result()


def picker_panel():
    """A small stretchable panel (caps of 24 points) behind the four promotion
    buttons."""
    c = Canvas(64, 64)
    c.rounded(1, 1, 63, 63, 14, fill=rgba("#3b2a1c"), outline=rgba("#e0b766"), width=2)
    c.rounded(5, 5, 59, 59, 10, fill=rgba("#f3e2bf"))
    c.rounded(5, 5, 59, 59, 10, outline=rgba("#a77a3a"), width=1)
    return c.result()


def generate(folder, made):
    for colour in (1, 2):
        for kind in range(1, 7):
            code = colour * 10 + kind
            save(piece(code), folder, "qc_%d.png" % code, made)
            # The tablet's promotion picker shows the four it offers larger,
            # in tiles larger than the board's squares.
            if 2 <= kind <= 5:
                save(piece(code, PICKER_PIECE), folder, "covua-pick_%d.png" % code, made)
    save(highlight(), folder, "ov.png", made)
    save(selected_square(), folder, "covua-selected.png", made)
    save(board(), folder, "covua-board.png", made)
    save(picker_panel(), folder, "covua-picker.png", made)
