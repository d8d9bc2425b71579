"""Pictures of the two-player table (Co tuong; the chess, Caro and falling-block
tables use the same places):

- The turn timer "caro-0.png".."caro-29.png": a rounded square around the
  avatar that empties clockwise over the turn, green to red, as large as the
  ring's view of the two-player tables (104 x 104 on a tablet; the phone's own
  copies "caro-N~iphone.png" 52 x 52). The Caro table shows it at its own size,
  aligned to the bottom of its view, so each device needs its own.
- Chat bubbles: "ccchat2.png" (short) and "ccchat1.png" (long) for the seats,
  with the tail on the left towards the avatar, and "ccchat3.png" (120 x 40),
  the tail up on the left, for a bubble hanging under the phone's opponent
  avatar in the left column; "ccchat5.png" (short) and
  "ccchat4.png" (long) for the table's own notices in the middle. The table
  stretches them sideways by the middle column.
- The right-hand column's icons, 70 x 70 (35 points): top-up "button-dat-cuoc.png",
  board password "button-pass.png", invite "button-moi-choi.png", resign
  "button-xin-thua.png", offer a draw "button-xin-hoa.png"; and the exit and
  chat buttons "button-thoat.png", "button-chat.png".
"""

import math

from common import SANS_BOLD, Canvas, font, glyph, mix, rgba, save

WHITE = rgba("#ffffff")
INK = rgba("#2b1a0c")


def rounded_square_path(lo, hi, r, steps=480):
    """Points round a rounded square, clockwise from the middle of its top."""
    mid = (lo + hi) / 2
    straight = hi - lo - 2 * r
    corner = math.pi * r / 2
    perimeter = 4 * (straight + corner)
    # Each side: half a straight from its middle is where the next side's runs end.
    corners = [(hi - r, lo + r, -90), (hi - r, hi - r, 0), (lo + r, hi - r, 90), (lo + r, lo + r, 180)]
    starts = [(mid, lo), (hi, mid), (mid, hi), (lo, mid)]
    directions = [(1, 0), (0, 1), (-1, 0), (0, -1)]
    points = []
    for k in range(steps + 1):
        d = perimeter * k / steps
        side = min(int(d // (straight + corner)), 3)
        t = d - side * (straight + corner)
        # From the side's middle: half a straight, the corner, the next half.
        sx, sy = starts[side]
        dx, dy = directions[side]
        if t <= straight / 2:
            points.append((sx + dx * t, sy + dy * t))
        elif t <= straight / 2 + corner:
            cx, cy, a0 = corners[side]
            a = math.radians(a0) + (t - straight / 2) / r
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        else:
            nx, ny = directions[(side + 1) % 4]
            cx, cy, a0 = corners[side]
            ex, ey = cx + r * math.cos(math.radians(a0 + 90)), cy + r * math.sin(math.radians(a0 + 90))
            rest = t - straight / 2 - corner
            points.append((ex + nx * rest, ey + ny * rest))
    return points


def timer_frame(i, size, frames=30):
    # A rounded square hugging the square avatar: a round ring left the
    # avatar's corners poking through it. Drawn for 100 and scaled to `size`.
    k = size / 100
    c = Canvas(size, size)
    lo, hi, r = 5 * k, 95 * k, 16 * k
    left = 1 - i / frames
    c.rounded(lo, lo, hi, hi, r, outline=rgba("#000000", 120), width=8 * k)
    colour = mix(rgba("#e23b2e"), rgba("#3ccf4e"), left) if left > 0.3 else rgba("#e23b2e")
    if left > 0:
        path = rounded_square_path(lo, hi, r)
        shown = path[: max(2, int(round(len(path) * left)))]
        layer = c.layer()
        layer.line(shown, fill=colour, width=7 * k, joint="curve")
        c.composite(layer)
    return c.result()


def bubble(w, h, fill, outline, tail):
    c = Canvas(w, h)
    body_bottom = h - 6 if tail else h - 1
    if tail:
        c.polygon([(10, body_bottom - 3), (22, body_bottom - 3), (6, h - 0.5)], fill=outline)
    c.rounded(1, 1, w - 1, body_bottom, 12, fill=outline)
    c.rounded(3, 3, w - 3, body_bottom - 2, 10, fill=fill)
    if tail:
        c.polygon([(12, body_bottom - 4), (20, body_bottom - 4), (9, h - 3)], fill=fill)
    shine = c.layer()
    shine.rounded(8, 5, w - 8, 11, 4, fill=WHITE)
    c.composite(shine, 0.35)
    return c.result()


def bubble_tail_up(w, h, fill, outline):
    # The seat bubble turned upside down: it hangs under the speaker's avatar,
    # its tail up on the left; the shine stays on top.
    c = Canvas(w, h)
    c.polygon([(10, 9), (22, 9), (6, 0.5)], fill=outline)
    c.rounded(1, 6, w - 1, h - 1, 12, fill=outline)
    c.rounded(3, 8, w - 3, h - 3, 10, fill=fill)
    c.polygon([(12, 10), (20, 10), (9, 3)], fill=fill)
    shine = c.layer()
    shine.rounded(8, 10, w - 8, 16, 4, fill=WHITE)
    c.composite(shine, 0.35)
    return c.result()


def round_icon(base, draw_symbol):
    c = Canvas(70, 70)
    c.circle(35, 35, 32, fill=mix(base, rgba("#000000"), 0.35))
    for k in range(12):
        t = k / 11
        c.circle(35 - t, 34 - 1.5 * t, 30 * (1 - 0.3 * t), fill=mix(base, WHITE, 0.35 * t))
    draw_symbol(c)
    c.shadow(1.5, offset=(0, 1.5), opacity=0.5)
    return c.result()


def coin(c):
    c.circle(35, 35, 15, fill=rgba("#f2c230"), outline=rgba("#8a5f00"), width=3)
    c.paste_centred(glyph("+", font(SANS_BOLD, 120), rgba("#8a5f00"), height=14), 35, 35)


def padlock(c):
    c.line([(27, 34), (27, 24), (30, 19), (35, 17), (40, 19), (43, 24), (43, 34)], fill=WHITE, width=4, joint="curve")
    c.rounded(22, 32, 48, 52, 4, fill=WHITE)
    c.circle(35, 41, 3, fill=rgba("#3a6ea5"))
    c.rect(34, 41, 36, 47, fill=rgba("#3a6ea5"))


def person_plus(c):
    c.circle(31, 26, 7, fill=WHITE)
    c.draw.pieslice(c.box(18, 35, 44, 61), 180, 360, fill=WHITE)
    c.rect(44, 28, 48, 44, fill=WHITE)
    c.rect(38, 34, 54, 38, fill=WHITE)


def white_flag(c):
    c.line([(25, 16), (25, 54)], fill=INK, width=3.5)
    c.polygon([(26, 17), (50, 22), (44, 28), (50, 34), (26, 36)], fill=WHITE)


def handshake(c):
    c.paste_centred(glyph("\u00bd", font(SANS_BOLD, 160), WHITE, height=26), 35, 36)


def exit_door(c):
    c.rounded(22, 16, 42, 54, 2, outline=WHITE, width=3.5)
    c.line([(34, 35), (54, 35)], fill=WHITE, width=4)
    c.polygon([(54, 28), (62, 35), (54, 42)], fill=WHITE)


def speech(c):
    c.rounded(16, 18, 54, 46, 9, fill=WHITE)
    c.polygon([(24, 44), (34, 44), (20, 56)], fill=WHITE)
    for x in (26, 35, 44):
        c.circle(x, 32, 3, fill=rgba("#2e7d4f"))


def generate(folder, made):
    for i in range(30):
        save(timer_frame(i, 104), folder, "caro-%d.png" % i, made)
        save(timer_frame(i, 52), folder, "caro-%d~iphone.png" % i, made)
    seat_fill, seat_line = rgba("#fffdf5"), rgba("#5a5a5a")
    save(bubble(180, 40, seat_fill, seat_line, True), folder, "ccchat2.png", made)
    save(bubble(300, 40, seat_fill, seat_line, True), folder, "ccchat1.png", made)
    save(bubble_tail_up(120, 40, seat_fill, seat_line), folder, "ccchat3.png", made)
    note_fill, note_line = rgba("#ffecaa"), rgba("#96641a")
    save(bubble(160, 32, note_fill, note_line, False), folder, "ccchat5.png", made)
    save(bubble(300, 32, note_fill, note_line, False), folder, "ccchat4.png", made)
    icons = [
        ("button-dat-cuoc.png", "#2e9a4a", coin),
        ("button-pass.png", "#3a6ea5", padlock),
        ("button-moi-choi.png", "#8a4fb5", person_plus),
        ("button-xin-thua.png", "#b8402f", white_flag),
        ("button-xin-hoa.png", "#c08a1c", handshake),
        ("button-thoat.png", "#7a4a28", exit_door),
        ("button-chat.png", "#2e7d4f", speech),
    ]
    for name, colour, symbol in icons:
        save(round_icon(rgba(colour), symbol), folder, name, made)
