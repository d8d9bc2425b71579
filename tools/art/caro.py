"""Caro stones "x1.png".."x6.png" and "o1.png".."o6.png": six sets, one chosen
for each game. A stone fills 22 points of a 28-point cell on a phone and 50 of
56 on a tablet, and the board zooms up to twice that, so stones are drawn at
100 x 100. In every set X is warm and O cool, so the two players' stones never
look alike. The last-move frame "border-moved.png" is drawn with the Co tuong
markers.

The Caro table's own pictures, in the places of the two-player table's:
- The start button "caro-start.png" and its blink picture "caro-start2.png",
  and the stake widget "caro-stake.png" (also the lottery button), 120 x 44,
  stretched to their buttons.
- Seat marks "owner.png" (the owner: a gold star) and "ok.png" (ready: a tick),
  64 x 64 like the other tables' marks (22 points on a phone).
- Chat bubbles "caro-khung-chat-2.png" (short) and "caro-khung-chat-1.png"
  (long) for the seats, "caro-khung-chat-3.png" the tail up (under the
  phone's opponent avatar), "caro-khung-chat-5.png" and "caro-khung-chat-4.png" for
  the table's notices in the middle.
- The right-hand column's buttons, 80 x 60 shown at their size, the icon in
  the top 36 points and the caption's band below it clear: speed
  "caro-toc-do-danh.png" (a stopwatch), password "caro-mat-khau.png", invite
  "caro-moi-choi.png", resign "caro-xin-thua.png", draw "caro-xin-hoa.png".
- The board's frame "caro-board-frame.png", 584 x 584: squared paper in a
  wooden frame; the board draws its grid lines over the paper.
"""

from PIL import Image, ImageFilter

import table
import twoplayer
from common import SS, Canvas, mix, rgba, save, vertical_gradient

SIZE = 100


def x_strokes(c, colour, width, inset):
    lo, hi = inset, SIZE - inset
    for a, b in (((lo, lo), (hi, hi)), ((hi, lo), (lo, hi))):
        c.line([a, b], fill=colour, width=width)
        for x, y in (a, b):
            c.circle(x, y, width / 2, fill=colour)


def o_stroke(c, colour, width, radius):
    """A ring whose stroke is centred on `radius`."""
    c.circle(SIZE / 2, SIZE / 2, radius + width / 2, outline=colour, width=width)


def glow(c, draw_shape, colour, blur, opacity):
    halo = c.layer()
    draw_shape(halo, colour)
    halo.image = halo.image.filter(ImageFilter.GaussianBlur(blur * SS))
    c.composite(halo, opacity)


def stone(mark, style):
    c = Canvas(SIZE, SIZE)
    if mark == "x":
        def shape(canvas, colour, width=16, inset=20):
            x_strokes(canvas, colour, width, inset)
    else:
        def shape(canvas, colour, width=15, radius=30):
            o_stroke(canvas, colour, width, radius)
    warm = mark == "x"
    if style == 1:  # plain, bold and bright
        shape(c, rgba("#d9262b") if warm else rgba("#1d5fd1"))
        c.shadow(1.5, offset=(1, 2), opacity=0.35)
    elif style == 2:  # ink on paper with a pale halo
        glow(c, shape, rgba("#fffaf0"), 3, 1.0)
        shape(c, rgba("#7a1010") if warm else rgba("#10304f"), *((12, 22) if warm else (11, 30)))
    elif style == 3:  # glossy tokens with a white mark
        disc = rgba("#c62828") if warm else rgba("#1565c0")
        c.circle(50, 50, 46, fill=mix(disc, rgba("#000000"), 0.25))
        c.circle(50, 48, 43, fill=disc)
        shine = c.layer()
        shine.ellipse(22, 12, 78, 44, fill=rgba("#ffffff"))
        c.composite(shine, 0.22)
        if warm:
            x_strokes(c, rgba("#ffffff"), 11, 30)
        else:
            o_stroke(c, rgba("#ffffff"), 10, 20)
        c.shadow(1.5, offset=(0.5, 1.5), opacity=0.4)
    elif style == 4:  # neon
        colour = rgba("#ff3d7f") if warm else rgba("#12c8f0")
        c.circle(50, 50, 47, fill=rgba("#1c1633"))
        glow(c, shape, colour, 5, 0.9)
        shape(c, mix(colour, rgba("#ffffff"), 0.35), *((10, 24) if warm else (9, 26)))
    elif style == 5:  # candy with a white rim
        colour = rgba("#ff8a00") if warm else rgba("#17a34a")
        shape(c, rgba("#ffffff"), *((24, 20) if warm else (23, 30)))
        shape(c, colour)
        c.shadow(1.5, offset=(1, 2), opacity=0.35)
    else:  # metal: gold and silver
        base, light = (rgba("#b8860b"), rgba("#ffe27a")) if warm else (rgba("#6b7785"), rgba("#eef3f8"))
        shape(c, mix(base, rgba("#000000"), 0.3), *((18, 20) if warm else (17, 30)))
        shape(c, base)
        bevel = c.layer()
        if warm:
            x_strokes(bevel, light, 6, 22)
        else:
            o_stroke(bevel, light, 5, 30)
        c.composite(bevel, 0.75)
        c.shadow(1.5, offset=(1, 2), opacity=0.35)
    return c.result()


def generate(folder, made):
    for style in range(1, 7):
        save(stone("x", style), folder, "x%d.png" % style, made)
        save(stone("o", style), folder, "o%d.png" % style, made)
    generate_table(folder, made)


def star_mark():
    c = Canvas(64, 64)
    import math
    points = []
    for k in range(10):
        r = 27 if k % 2 == 0 else 11.5
        a = -math.pi / 2 + k * math.pi / 5
        points.append((32 + r * math.cos(a), 34 + r * math.sin(a)))
    c.polygon(points, fill=rgba("#8a5f00"))
    inner = [(32 + (x - 32) * 0.82, 34 + (y - 34) * 0.82) for x, y in points]
    c.polygon(inner, fill=rgba("#f7cf3c"))
    c.shadow(1.2, offset=(0, 1), opacity=0.5)
    return c.result()


def stopwatch(c):
    c.circle(35, 38, 15, outline=twoplayer.WHITE, width=4)
    c.rect(32, 16, 38, 22, fill=twoplayer.WHITE)
    c.line([(35, 38), (35, 28)], fill=twoplayer.WHITE, width=3.5)
    c.line([(35, 38), (42, 41)], fill=twoplayer.WHITE, width=3)


def column_icon(colour, symbol):
    # The row's button shows its picture at its own size, and the row's caption
    # lies over the button's lower part from 37 points down: the icon fills the
    # top 36 points of a picture as large as the button, the rest left clear.
    icon = twoplayer.round_icon(rgba(colour), symbol).resize((36, 36), Image.Resampling.LANCZOS)
    picture = Image.new("RGBA", (80, 60), (0, 0, 0, 0))
    picture.alpha_composite(icon, ((80 - 36) // 2, 0))
    return picture


def board_frame():
    side = 584
    c = Canvas(side, side)
    c.image.alpha_composite(vertical_gradient(side, side, rgba("#9b6a3c"), rgba("#6e4422")))
    for k in range(0, side, 7):
        grain = c.layer()
        grain.line([(0, k), (side, k + 9)], fill=rgba("#000000"), width=1)
        c.composite(grain, 0.05)
    c.rect(10, 10, side - 10, side - 10, fill=rgba("#4a2b12"))
    c.rect(12, 12, side - 12, side - 12, fill=rgba("#f7f1df"))
    return c.result()


def generate_table(folder, made):
    save(table.button("#3f9f6a", "#136538", "#0d5230"), folder, "caro-start.png", made)
    save(table.button("#50b07c", "#1c7842", "#1c6e40"), folder, "caro-start2.png", made)
    save(table.button("#86561c", "#4e2e08", "#301c02"), folder, "caro-stake.png", made)
    save(star_mark(), folder, "owner.png", made)
    save(table.tick(), folder, "ok.png", made)
    seat_fill, seat_line = rgba("#f4fbff"), rgba("#2f6f9f")
    save(twoplayer.bubble(180, 40, seat_fill, seat_line, True), folder, "caro-khung-chat-2.png", made)
    save(twoplayer.bubble(300, 40, seat_fill, seat_line, True), folder, "caro-khung-chat-1.png", made)
    save(twoplayer.bubble_tail_up(120, 40, seat_fill, seat_line), folder, "caro-khung-chat-3.png", made)
    note_fill, note_line = rgba("#e6f7e9"), rgba("#2d7a45")
    save(twoplayer.bubble(160, 32, note_fill, note_line, False), folder, "caro-khung-chat-5.png", made)
    save(twoplayer.bubble(300, 32, note_fill, note_line, False), folder, "caro-khung-chat-4.png", made)
    icons = [
        ("caro-toc-do-danh.png", "#1f8a8a", stopwatch),
        ("caro-mat-khau.png", "#3a6ea5", twoplayer.padlock),
        ("caro-moi-choi.png", "#8a4fb5", twoplayer.person_plus),
        ("caro-xin-thua.png", "#b8402f", twoplayer.white_flag),
        ("caro-xin-hoa.png", "#c08a1c", twoplayer.handshake),
    ]
    for name, colour, symbol in icons:
        save(column_icon(colour, symbol), folder, name, made)
    save(board_frame(), folder, "caro-board-frame.png", made)
