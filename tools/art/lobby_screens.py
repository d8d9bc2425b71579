#!/usr/bin/python3
"""Draws the pictures of the lobby's screens: the board grid's tables, seats
and lock, the room list's level badges, heading bar and fill meter, the
buttons and panel the lobby screens share, the popups' close button, the side
menu's backdrop, the owned goods' row plate, the profile's level bar and the
sheet the guide and terms pages are written on.

Run by hand from the repository root when the art changes:
    /usr/bin/python3 tools/art/lobby_screens.py
It writes into resources/images/. Needs python3-pil (Debian).
"""

import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"  # fonts-dejavu-core
DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
MING = "/usr/share/fonts/truetype/arphic/uming.ttc"  # fonts-arphic-uming

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "images")
SS = 4  # drawn this many times larger, then reduced, for smooth edges


def canvas(w, h):
    return Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))


def save(picture, name, w, h):
    picture.resize((w, h), Image.LANCZOS).save(os.path.join(OUT, name))


def save_for_both(picture, name, w, h):
    """The board grid's small pictures: twice their size for the tablet's larger
    tiles, and the phone's own copy at their size."""
    picture.resize((2 * w, 2 * h), Image.LANCZOS).save(os.path.join(OUT, name))
    root, ext = os.path.splitext(name)
    picture.resize((w, h), Image.LANCZOS).save(os.path.join(OUT, root + "~iphone" + ext))


def s(*values):
    return [v * SS for v in values]


def rounded_button(name, top, bottom, edge, w=88, h=34, thin_shine=False):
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
    if thin_shine:
        # A thin shine along the top leaves the title's band in the body colour.
        ImageDraw.Draw(shine).rounded_rectangle(s(6, 3.5, w - 6, 8), radius=2 * SS, fill=(255, 255, 255, 60))
    else:
        ImageDraw.Draw(shine).rounded_rectangle(s(4, 3, w - 4, h // 2), radius=6 * SS, fill=(255, 255, 255, 50))
    img = Image.alpha_composite(img, shine)
    save(img, name, w, h)


def panel():
    """The lottery panel ("panel-lobby.png"): the lobby's navy panel in its gold
    rim with the band its heading row sits in, drawn at the size each device
    shows it (the phone's 460 x 236, the tablet's own copy "~ipad" 860 x 476),
    so that neither stretches it and the rim keeps its width."""
    for name, w, h, rim, radius, band, band_radius in (
            ("panel-lobby.png", 460, 236, 3, 16, (10, 12, 10, 56), 10),
            ("panel-lobby~ipad.png", 860, 476, 5, 26, (18, 36, 18, 132), 16)):
        img = canvas(w, h)
        d = ImageDraw.Draw(img)
        inset = rim / 2 + 1
        d.rounded_rectangle(s(inset, inset, w - inset, h - inset), radius=radius * SS, fill=(18, 46, 92, 255),
                            outline=(240, 196, 72, 255), width=rim * SS)
        left, top, right, bottom = band
        d.rounded_rectangle(s(left, top, w - right, bottom), radius=band_radius * SS, fill=(34, 78, 150, 255))
        save(img, name, w, h)


def band_panel():
    """The lobby's panel drawn to be stretched by its middle row and column
    ("panel-band.png", caps 24 and 44): its title band keeps its height on a
    popup of any size. The tablet's copy ("~ipad") is twice as large, for its
    larger titles."""
    for scale, suffix in ((1, ""), (2, "~ipad")):
        w, h = 60 * scale + 1, 88 * scale + 1
        img = canvas(w, h)
        d = ImageDraw.Draw(img)
        d.rounded_rectangle(s(2 * scale, 2 * scale, w - 2 * scale, h - 2 * scale), radius=14 * scale * SS,
                            fill=(18, 46, 92, 255), outline=(240, 196, 72, 255), width=3 * scale * SS)
        d.rounded_rectangle(s(8 * scale, 8 * scale, w - 8 * scale, 38 * scale), radius=8 * scale * SS,
                            fill=(34, 78, 150, 255))
        save(img, "panel-band" + suffix + ".png", w, h)


def table(name, felt, rim):
    w, h = 55, 33
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.ellipse(s(1, 3, w - 1, h - 1), fill=(0, 0, 0, 90))
    d.ellipse(s(1, 1, w - 1, h - 3), fill=rim)
    d.ellipse(s(5, 4, w - 5, h - 6), fill=felt)
    line = canvas(w, h)
    ImageDraw.Draw(line).ellipse(s(12, 8, w - 12, h - 11), outline=(255, 255, 255, 60), width=SS)
    save_for_both(Image.alpha_composite(img, line), name, w, h)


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
    save_for_both(img, name, w, h)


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
    save_for_both(img, "clock.png", w, h)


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
    # Light enough for the red level names on it (over 3.5:1). Its ends stand
    # in from the picture's, so a bar laid across a whole list keeps a margin
    # from the window's edges and from the list's scroll bar.
    d.rounded_rectangle(s(8, 1, w - 8, h - 1), radius=10 * SS, fill=(255, 246, 224, 255), outline=(170, 110, 30, 255), width=SS)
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


def font(path, size):
    return ImageFont.truetype(path, int(size * SS))


def centred_text(d, box, text, face, fill, stroke=0, stroke_fill=None):
    x0, y0, x1, y1 = [v * SS for v in box]
    d.text(((x0 + x1) / 2, (y0 + y1) / 2), text, font=face, fill=fill, anchor="mm",
           stroke_width=stroke * SS, stroke_fill=stroke_fill)


def badge_background(w, h, top, bottom, radius):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    for y in range(h * SS):
        t = y / (h * SS - 1)
        d.line([(0, y), (w * SS, y)], fill=tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,))
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(s(2, 2, w - 2, h - 2), radius=radius * SS, fill=255)
    img.putalpha(mask)
    shine = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(shine).rounded_rectangle(s(8, 6, w - 8, h * 0.45), radius=(radius - 4) * SS, fill=(255, 255, 255, 45))
    img = Image.alpha_composite(img, shine)
    rim = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(rim).rounded_rectangle(s(2, 2, w - 2, h - 2), radius=radius * SS, outline=(255, 255, 255, 220), width=3 * SS)
    return Image.alpha_composite(img, rim)


def card(d, x, y, w, h, suit, colour, angle_shift=0):
    d.rounded_rectangle(s(x, y, x + w, y + h), radius=4 * SS, fill=(252, 252, 248, 255), outline=(60, 60, 60, 255), width=SS)
    centred_text(d, (x, y, x + w, y + h), suit, font(DEJAVU, h * 0.6), colour)


def game_icon(name, top, bottom, draw_symbol):
    """The game list shows each game's name below its icon, so the icon is the symbol alone."""
    w = h = 110
    img = badge_background(w, h, top, bottom, 22)
    layer = canvas(w, h)
    draw_symbol(ImageDraw.Draw(layer), w, h)
    img.alpha_composite(layer, (0, 14 * SS))
    save(img, name, w, h)


def cards_symbol(suits):
    def draw(d, w, h):
        for i, (suit, colour) in enumerate(suits):
            card(d, 22 + i * 20, 16 + (i % 2) * 4, 34, 50, suit, colour)
    return draw


def text_symbol(text, face, colour, size, box=(0, 10, 110, 80), disc=None):
    def draw(d, w, h):
        if disc:
            d.ellipse(s(25, 12, 85, 72), fill=disc, outline=(120, 20, 20, 255), width=3 * SS)
        centred_text(d, box, text, font(face, size), colour)
    return draw


def caro_symbol(d, w, h):
    for i in range(1, 4):
        d.line(s(20 + i * 17.5, 14, 20 + i * 17.5, 74), fill=(255, 255, 255, 150), width=SS)
        d.line(s(20, 14 + i * 15, 90, 14 + i * 15), fill=(255, 255, 255, 150), width=SS)
    for cx, cy in ((29, 22), (64, 52)):
        d.line(s(cx - 6, cy - 6, cx + 6, cy + 6), fill=(230, 40, 40, 255), width=3 * SS)
        d.line(s(cx - 6, cy + 6, cx + 6, cy - 6), fill=(230, 40, 40, 255), width=3 * SS)
    for cx, cy in ((46, 37), (81, 22)):
        d.ellipse(s(cx - 6, cy - 6, cx + 6, cy + 6), outline=(40, 90, 230, 255), width=3 * SS)


def tetris_symbol(d, w, h):
    cells = [((0, 2), (255, 90, 90)), ((1, 2), (255, 90, 90)), ((1, 1), (255, 90, 90)), ((2, 1), (255, 90, 90)),
             ((2, 2), (80, 200, 255)), ((3, 2), (80, 200, 255)), ((3, 1), (80, 200, 255)), ((3, 0), (80, 200, 255)),
             ((0, 1), (255, 210, 60)), ((0, 0), (255, 210, 60))]
    for (cx, cy), colour in cells:
        x, y = 22 + cx * 17, 18 + cy * 17
        d.rectangle(s(x, y, x + 16, y + 16), fill=colour + (255,), outline=(30, 30, 30, 255), width=SS)


def chips_symbol(d, w, h):
    for i, colour in enumerate(((220, 40, 40), (40, 90, 220), (30, 160, 70))):
        cx, cy = 36 + i * 19, 52 - i * 12
        d.ellipse(s(cx - 17, cy - 17, cx + 17, cy + 17), fill=colour + (255,), outline=(255, 255, 255, 255), width=3 * SS)
        d.ellipse(s(cx - 9, cy - 9, cx + 9, cy + 9), outline=(255, 255, 255, 200), width=2 * SS)


def more_symbol(d, w, h):
    for i in range(3):
        cx = 33 + i * 22
        d.ellipse(s(cx - 8, 36, cx + 8, 52), fill=(255, 255, 255, 255))


def game_icons():
    red, black = (200, 20, 30, 255), (20, 20, 20, 255)
    game_icon("game-tienlen.png", (240, 120, 40), (170, 50, 10), cards_symbol([("♠", black), ("♥", red), ("♦", red)]))
    game_icon("game-tienlenmb.png", (230, 80, 120), (150, 30, 70), cards_symbol([("♣", black), ("♦", red), ("♠", black)]))
    game_icon("game-phom.png", (60, 170, 90), (20, 100, 50), cards_symbol([("♥", red), ("♣", black), ("♥", red)]))
    game_icon("game-phomcu.png", (120, 150, 120), (60, 90, 60), cards_symbol([("♦", red), ("♠", black), ("♣", black)]))
    game_icon("game-baicao.png", (150, 90, 200), (80, 40, 130), cards_symbol([("♦", red), ("♦", red), ("♦", red)]))
    game_icon("game-xizach.png", (40, 140, 210), (20, 70, 140), cards_symbol([("♠", black), ("♥", red)]))
    game_icon("game-poker.png", (50, 50, 60), (15, 15, 20), chips_symbol)
    game_icon("game-cotuong.png", (230, 190, 110), (170, 120, 50),
              text_symbol("帥", MING, (180, 20, 20, 255), 40, disc=(250, 232, 190, 255)))
    game_icon("game-covua.png", (120, 120, 130), (50, 50, 60), text_symbol("♚", DEJAVU, (255, 255, 255, 255), 58))
    game_icon("game-caro.png", (245, 240, 220), (200, 190, 160), caro_symbol)
    game_icon("game-tetris.png", (50, 60, 120), (20, 25, 60), tetris_symbol)
    game_icon("game-cacuoc.png", (240, 200, 40), (180, 120, 10), text_symbol("$", DEJAVU_BOLD, (255, 255, 255, 255), 54))
    game_icon("game-more.png", (90, 110, 140), (40, 55, 80), more_symbol)


def home_tile(name, top, bottom, symbol, w=200, h=160):
    """A main-menu tile at the tablet's size (the phone draws it smaller): the
    symbol over the upper two thirds, the caption's room below it."""
    k = h / 112
    img = badge_background(w, h, top, bottom, 18 * k)
    layer = canvas(w, h)
    d = ImageDraw.Draw(layer)
    if callable(symbol):
        symbol(d, w, h * 0.72)
    else:
        centred_text(d, (0, 6 * k, w, 80 * k), symbol[0], font(symbol[1], symbol[2] * k), (255, 255, 255, 255), 1,
                     (0, 0, 0, 120))
    save(Image.alpha_composite(img, layer), name, w, h)


def gift_symbol(d, w, h):
    """A wrapped present with a bow: the events' prizes."""
    cx, cy = w / 2, h / 2 + h * 0.06
    bw, bh = h * 0.62, h * 0.46
    white, shade, ribbon = (255, 255, 255, 255), (0, 0, 0, 110), (232, 60, 70, 255)
    box = (cx - bw / 2, cy - bh / 2 + bh * 0.18, cx + bw / 2, cy + bh / 2)
    lid = (cx - bw / 2 - bw * 0.06, cy - bh / 2, cx + bw / 2 + bw * 0.06, cy - bh / 2 + bh * 0.24)
    for rect in (box, lid):
        d.rounded_rectangle(s(rect[0] + 2, rect[1] + 3, rect[2] + 2, rect[3] + 3), radius=4 * SS, fill=shade)
    d.rounded_rectangle(s(*box), radius=4 * SS, fill=white)
    d.rounded_rectangle(s(*lid), radius=4 * SS, fill=white)
    band = bw * 0.16
    d.rectangle(s(cx - band / 2, lid[1], cx + band / 2, box[3]), fill=ribbon)
    d.rectangle(s(lid[0], lid[3] - 1, lid[2], lid[3] + 1), fill=(200, 200, 200, 255))
    loop = bw * 0.26
    top = lid[1]
    d.ellipse(s(cx - loop * 1.7, top - loop * 0.9, cx - loop * 0.1, top + loop * 0.15), outline=ribbon, width=round(band * 0.45 * SS))
    d.ellipse(s(cx + loop * 0.1, top - loop * 0.9, cx + loop * 1.7, top + loop * 0.15), outline=ribbon, width=round(band * 0.45 * SS))
    d.ellipse(s(cx - band * 0.55, top - band * 0.5, cx + band * 0.55, top + band * 0.4), fill=ribbon)


def home_tiles():
    home_tile("tile-profile.png", (90, 160, 230), (30, 80, 160), ("☺", DEJAVU, 60))
    home_tile("tile-friends.png", (80, 200, 140), (20, 120, 70), ("♥", DEJAVU, 56))
    home_tile("tile-money.png", (240, 190, 50), (180, 110, 10), ("$", DEJAVU_BOLD, 58))
    home_tile("tile-ranking.png", (230, 110, 60), (160, 50, 20), ("★", DEJAVU, 58))
    home_tile("tile-mail.png", (120, 130, 220), (60, 60, 150), ("✉", DEJAVU, 58))
    home_tile("tile-settings.png", (130, 140, 150), (60, 70, 80), ("⚙", DEJAVU, 58))
    home_tile("tile-shop.png", (220, 90, 160), (140, 30, 90), ("♦", DEJAVU, 58))
    home_tile("tile-event.png", (60, 190, 200), (20, 110, 130), gift_symbol)


def chip(d, cx, cy, r, body):
    """A casino chip seen from above: a coloured disc with white edge marks and an inner ring."""
    d.ellipse(s(cx - r + 2, cy - r + 4, cx + r + 2, cy + r + 4), fill=(0, 0, 0, 90))
    d.ellipse(s(cx - r, cy - r, cx + r, cy + r), fill=body, outline=(255, 255, 255, 255), width=round(r * 0.08 * SS))
    import math
    for i in range(8):
        a = i * math.pi / 4
        x, y = cx + math.cos(a) * r * 0.82, cy + math.sin(a) * r * 0.82
        d.ellipse(s(x - r * 0.12, y - r * 0.12, x + r * 0.12, y + r * 0.12), fill=(255, 255, 255, 255))
    d.ellipse(s(cx - r * 0.55, cy - r * 0.55, cx + r * 0.55, cy + r * 0.55), outline=(255, 255, 255, 200), width=round(r * 0.06 * SS))


def fan_card(rank, suit, colour, cw, ch):
    """One card of the games tile's fan, upright on a layer of its own: its rank
    and suit in the top left corner, where the fan leaves it in sight, and a
    large pip left of the middle, clear of the card laid over it."""
    img = Image.new("RGBA", (round(cw * SS), round(ch * SS)), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(s(0, 0, cw - 1, ch - 1), radius=cw * 0.08 * SS, fill=(252, 252, 248, 255),
                        outline=(60, 60, 60, 255), width=max(1, round(cw * 0.012 * SS)))
    corner = cw * 0.26
    centred_text(d, (cw * 0.04, ch * 0.03, cw * 0.04 + corner, ch * 0.03 + corner * 1.05), rank,
                 font(DEJAVU_BOLD, corner * 0.95), colour)
    centred_text(d, (cw * 0.04, ch * 0.03 + corner, cw * 0.04 + corner, ch * 0.03 + corner * 1.9), suit,
                 font(DEJAVU, corner * 0.85), colour)
    centred_text(d, (cw * 0.06, ch * 0.3, cw * 0.46, ch * 0.7), suit, font(DEJAVU, cw * 0.4), colour)
    return img


def card_fan(cw, ch):
    """Four cards fanned from a point below them, each turned a little further,
    so every card shows its corner and its pip."""
    import math
    red, black = (200, 20, 30, 255), (20, 20, 20, 255)
    size = round(ch * 3.2 * SS)
    fan = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    pivot = (size / 2, size / 2 + ch * 0.9 * SS)
    for i, (rank, suit, colour) in enumerate((("A", "♠", black), ("K", "♥", red), ("Q", "♣", black), ("J", "♦", red))):
        angle = (i - 1.5) * 17
        face = fan_card(rank, suit, colour, cw, ch)
        # Laid upright with its foot's middle on the pivot's column, then turned
        # about the pivot (a turn about the layer's centre moved to it).
        layer = Image.new("RGBA", fan.size, (0, 0, 0, 0))
        layer.alpha_composite(face, (round(pivot[0] - face.size[0] / 2), round(size / 2 - face.size[1] / 2)))
        shadow = Image.new("RGBA", fan.size, (0, 0, 0, 0))
        shadow.paste((0, 0, 0, 70), mask=layer.getchannel("A"))
        shadow = shadow.filter(ImageFilter.GaussianBlur(ch * 0.02 * SS))
        for picture in (shadow, layer):
            turned = picture.rotate(-angle, resample=Image.BICUBIC, center=pivot)
            if picture is shadow:
                turned = ImageChops.offset(turned, round(ch * 0.015 * SS), round(ch * 0.02 * SS))
            fan.alpha_composite(turned)
    return fan.crop(fan.getbbox())


def games_tile(name, w, h, fan_box, chip_radius):
    """The main menu's games tile: a fan of four cards over a few chips on the
    orange badge, clear of the user's avatar at the top left. Its caption, in
    the client's language, is written under the fan by the screen (at the
    layout's place), so the picture holds no words. fan_box is where the fan
    and its chips go, in the tile's points."""
    img = badge_background(w, h, (250, 150, 40), (190, 60, 20), 36 * min(w / 520, h / 420) + 6)
    x0, y0, x1, y1 = fan_box
    chips_height = chip_radius * 2.4
    fan = card_fan(100, 140)
    k = min((x1 - x0) * SS / fan.size[0], (y1 - y0 - chips_height * 0.6) * SS / fan.size[1])
    fan = fan.resize((round(fan.size[0] * k), round(fan.size[1] * k)), Image.LANCZOS)
    left = round((x0 + x1) * SS / 2 - fan.size[0] / 2)
    img.alpha_composite(fan, (left, round(y0 * SS)))
    # The chips' shadows are see-through: they are drawn on a layer of their own.
    chips = canvas(w, h)
    d = ImageDraw.Draw(chips)
    r = chip_radius
    middle = (x0 + x1) / 2
    base = y0 + fan.size[1] / SS - r * 0.4
    for i, body in enumerate(((30, 120, 60, 255), (30, 70, 170, 255), (180, 30, 40, 255))):
        chip(d, middle + (i - 1) * r * 2.3, base + (i % 2) * r * 0.3, r, body)
    save(Image.alpha_composite(img, chips), name, w, h)


def new_badges():
    for name, fill in (("new1.png", (230, 30, 40)), ("new2.png", (255, 200, 0))):
        w, h = 40, 22
        img = canvas(w, h)
        d = ImageDraw.Draw(img)
        d.rounded_rectangle(s(1, 1, w - 1, h - 1), radius=8 * SS, fill=fill + (255,), outline=(255, 255, 255, 255), width=2 * SS)
        centred_text(d, (0, 0, w, h), "MỚI", font(DEJAVU_BOLD, 11), (255, 255, 255, 255) if name == "new1.png" else (150, 0, 0, 255))
        save(img, name, w, h)


def close_button(name, pressed, w=52):
    """The round close button of a popup's header band: a white cross on a dark
    disc in the panel's gold rim, a little darker when pressed."""
    h = w
    k = w / 52
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.ellipse(s(2 * k, 3 * k, w - 2 * k, h - k), fill=(0, 0, 0, 110))
    body = (120, 24, 30, 255) if pressed else (176, 40, 44, 255)
    d.ellipse(s(2 * k, 2 * k, w - 2 * k, h - 2 * k), fill=(240, 196, 72, 255))
    d.ellipse(s(5 * k, 5 * k, w - 5 * k, h - 5 * k), fill=body)
    if not pressed:
        shine = canvas(w, h)
        ImageDraw.Draw(shine).ellipse(s(10 * k, 7 * k, w - 10 * k, h / 2), fill=(255, 255, 255, 60))
        img = Image.alpha_composite(img, shine)
        d = ImageDraw.Draw(img)
    m = 17 * k
    for a, b in (((m, m), (w - m, h - m)), ((w - m, m), (m, h - m))):
        d.line(s(*a, *b), fill=(255, 255, 255, 255), width=round(5 * k * SS))
    save(img, name, w, h)


def side_menu(name, w, h, radius):
    """The side menu's backdrop: the popups' navy body with their gold rim down
    its open side, darkening downward, with an inner light line and a fine
    diagonal weave, so its entries sit on a panel rather than on black."""
    img = canvas(w, h)
    body = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(body)
    top, bottom = (26, 62, 120), (10, 24, 56)
    for y in range(h * SS):
        t = y / (h * SS - 1)
        c = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
        d.line([(0, y), (w * SS, y)], fill=c)
    mask = Image.new("L", img.size, 0)
    # Rounded on the left only: the right edge is the window's.
    ImageDraw.Draw(mask).rounded_rectangle(s(0, 0, w + radius, h), radius=radius * SS, fill=255)
    body.putalpha(mask)
    weave = canvas(w, h)
    wd = ImageDraw.Draw(weave)
    for x in range(-h, w, 6):
        wd.line(s(x, 0, x + h, h), fill=(255, 255, 255, 10), width=SS)
    weave.putalpha(Image.composite(weave.getchannel("A"), Image.new("L", img.size, 0), mask))
    body = Image.alpha_composite(body, weave)
    rim = canvas(w, h)
    rd = ImageDraw.Draw(rim)
    rd.rounded_rectangle(s(1, 1, w + radius, h - 1), radius=radius * SS, outline=(240, 196, 72, 255), width=3 * SS)
    rd.rounded_rectangle(s(5, 5, w + radius, h - 5), radius=(radius - 3) * SS, outline=(120, 170, 240, 70), width=SS)
    body = Image.alpha_composite(body, rim)
    save(body, name, w, h)


def goods_row(name, w, h, radius):
    """The plate of one owned good's row in the profile's goods panel: a shade
    lighter than the panel's body, with a light rim, and a darker well at the
    left for the good's picture."""
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(s(1, 1, w - 1, h - 1), radius=radius * SS, fill=(32, 70, 130, 255), outline=(84, 124, 196, 255), width=SS)
    well = h - 8
    d.rounded_rectangle(s(4, 4, 4 + well, 4 + well), radius=(radius - 2) * SS, fill=(12, 30, 62, 255), outline=(240, 196, 72, 255), width=2 * SS)
    save(img, name, w, h)


def level_bar(track_name, fill_name, w, h):
    """The profile's level bar: a dark groove in a gold rim, and the fill laid
    in it (cut at the level's progress by the client): gold running to amber,
    with a shine along its top and a notch every tenth."""
    r = h / 2
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(s(0.5, 0.5, w - 0.5, h - 0.5), radius=r * SS, fill=(10, 22, 46, 255), outline=(240, 196, 72, 255), width=max(1, round(h / 8)) * SS)
    save(img, track_name, w, h)
    fill = canvas(w, h)
    d = ImageDraw.Draw(fill)
    inset = max(1.5, h / 6)
    left, right = (255, 214, 70), (236, 120, 20)
    for x in range(w * SS):
        t = x / (w * SS - 1)
        c = tuple(int(left[i] + (right[i] - left[i]) * t) for i in range(3)) + (255,)
        d.line([(x, 0), (x, h * SS)], fill=c)
    mask = Image.new("L", fill.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(s(inset, inset, w - inset, h - inset), radius=(r - inset) * SS, fill=255)
    fill.putalpha(mask)
    shine = canvas(w, h)
    sd = ImageDraw.Draw(shine)
    sd.rounded_rectangle(s(inset + r / 2, inset + 0.5, w - inset - r / 2, h / 2), radius=(h / 4) * SS, fill=(255, 255, 255, 90))
    for i in range(1, 10):
        x = w * i / 10
        sd.line(s(x, inset + 1, x, h - inset - 1), fill=(120, 50, 0, 110), width=SS)
    save(Image.alpha_composite(fill, Image.composite(shine, canvas(w, h), mask)), fill_name, w, h)


def main():
    rounded_button("btn-lobby.png", (52, 132, 222), (20, 64, 150), (200, 225, 255, 255), thin_shine=True)
    rounded_button("btn-lobby-down.png", (22, 70, 160), (14, 44, 110), (140, 170, 220, 255))
    panel()
    band_panel()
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
    game_icons()
    home_tiles()
    # The tablet's tall tile and the phone's own copy, each below the unread-mail
    # button at the screen's top right; one drawing in either language.
    for name in ("icon-trochoi", "icon-games"):
        games_tile(name + ".png", 498, 682, (34, 128, 464, 480), 32)
        games_tile(name + "~iphone.png", 260, 266, (50, 26, 226, 172), 14)
    new_badges()
    close_button("btn-close.png", False)
    close_button("btn-close-down.png", True)
    close_button("btn-close~iphone.png", False, 30)
    close_button("btn-close-down~iphone.png", True, 30)
    side_menu("side-menu.png", 240, 738, 18)
    side_menu("side-menu~iphone.png", 120, 290, 10)
    goods_row("goods-row.png", 700, 104, 12)
    goods_row("goods-row~iphone.png", 380, 60, 8)
    level_bar("level-track.png", "level-fill.png", 500, 16)
    level_bar("level-track~iphone.png", "level-fill~iphone.png", 300, 12)


if __name__ == "__main__":
    main()
