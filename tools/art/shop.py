"""The shop, money and lottery pictures.

- "icon_dark.png" / "icon_bright.png" (120 x 120): a lottery number's ball on
  the grid, dark while nothing is bet on it and lit gold once a bet is accepted;
  the grid shows them at 50 (phone) or 60 (tablet) points.
- "online.png" / "upline.png" (40 x 40): a row's marker, a green tick when the
  user can afford it (or wears that avatar), a grey lock when not.
- "icon_nap_zel.png" (120 x 120): the coin stack before every top-up method.
- "credit_card.png" (60 x 60): a pending store receipt.
- "pokerMoney_up.png" (380 x 30): the heading strip of the lottery tables.
- "shop_avatars.png" / "shop_items.png" (440 x 412): the shop's two entries,
  glossy badges as the lobby's icons, drawn at the tablet's size; with
  "shop_events.png", a star, the three kinds of goods the profile lists.
"""

import math

from PIL import Image

from common import SANS_BOLD, Canvas, font, mix, rgba, save, vertical_gradient

WHITE = rgba("ffffff")
ENTRY_SIZE = (440, 412)


def ball(lit):
    size = 120
    c = Canvas(size, size)
    outer = rgba("8e5006") if lit else rgba("30405a")
    inner = rgba("c07a18") if lit else rgba("55688a")
    for i in range(40):
        t = i / 39
        c.circle(size / 2 - 8 * t, size / 2 - 8 * t, 54 - 40 * t, fill=mix(outer, inner, t))
    rim = c.layer()
    rim.circle(size / 2, size / 2, 55, outline=rgba("ffffff") if lit else rgba("8899bb"), width=3)
    c.composite(rim, 200 / 255 if lit else 1.0)
    return c.result()


def tick():
    c = Canvas(40, 40)
    c.circle(20, 20, 18, fill=rgba("2f9e44"), outline=rgba("e8ffe8"), width=2)
    c.line([(11, 21), (18, 28), (30, 13)], fill=rgba("ffffff"), width=4, joint="curve")
    return c.result()


def lock():
    c = Canvas(40, 40)
    c.circle(20, 20, 18, fill=rgba("6b6f78"), outline=rgba("c8ccd4"), width=2)
    c.rounded(12, 18, 28, 31, 3, fill=rgba("e6e6e6"))
    c.ellipse(14, 9, 26, 24, outline=rgba("e6e6e6"), width=3)
    c.circle(20, 24, 2, fill=rgba("6b6f78"))
    return c.result()


def coins():
    c = Canvas(120, 120)
    for i, y in enumerate((92, 76, 60, 44)):
        c.ellipse(22, y - 14, 98, y + 14, fill=rgba("b8860b"))
        c.ellipse(22, y - 18, 98, y + 10, fill=mix(rgba("f5c542"), rgba("ffe58a"), i / 3), outline=rgba("8a6508"), width=2)
    c.text(60, 36, "Z", font(SANS_BOLD, 26 * 4), rgba("8a6508"))
    return c.result()


def card():
    c = Canvas(60, 60)
    c.rounded(4, 12, 56, 48, 5, fill=rgba("2456a6"), outline=rgba("c9d8f5"), width=2)
    c.rect(4, 19, 56, 26, fill=rgba("10203c"))
    c.rounded(10, 32, 26, 41, 2, fill=rgba("f0c040"))
    return c.result()


def strip():
    c = Canvas(380, 30)
    c.rounded(1, 1, 379, 29, 8, fill=rgba("7a1d1d"), outline=rgba("f0c040"), width=2)
    shine = c.layer()
    shine.rounded(6, 4, 374, 14, 5, fill=rgba("ffffff"))
    c.composite(shine, 40 / 255)
    return c.result()


def glossy_badge(w, h, top, bottom, radius):
    """The lobby's icon look: a rounded badge in a vertical gradient, a soft
    shine over its upper part and a white rim, as the game list's icons."""
    c = Canvas(w, h)
    body = Canvas(w, h)
    body.image.paste(vertical_gradient(w, h, rgba(top), rgba(bottom)), (0, 0))
    mask = Canvas(w, h)
    mask.rounded(4, 4, w - 4, h - 4, radius, fill=WHITE)
    body.clip_to(mask)
    c.composite(body)
    shine = c.layer()
    shine.rounded(14, 10, w - 14, h * 0.46, radius - 8, fill=WHITE)
    c.composite(shine, 48 / 255)
    rim = c.layer()
    rim.rounded(4, 4, w - 4, h - 4, radius, outline=WHITE, width=6)
    c.composite(rim, 225 / 255)
    return c


def entry(symbol):
    """The shop's two entries, drawn at the tablet's size (the phone shows
    them at half) in the lobby icons' glossy style: a person in a shirt for
    the avatars, a wrapped present for the items; and a star for the event
    items the profile lists beside them."""
    w, h = 320, 300
    if symbol == "avatars":
        c = glossy_badge(w, h, "3f8fe0", "1a4a9a", 46)
        figure = c.layer()
        skin, shade, hair = rgba("f6cfa8"), rgba("e2b088"), rgba("4a2a14")
        # Shoulders in a shirt with an open collar and a row of buttons.
        figure.rounded(78, 178, 242, 290, 52, fill=rgba("f0c040"))
        figure.polygon([(160, 178), (126, 180), (160, 236), (194, 180)], fill=rgba("ffffff"))
        figure.polygon([(160, 196), (140, 182), (160, 228), (180, 182)], fill=skin)
        for y in (246, 266):
            figure.circle(160, y, 5, fill=rgba("c89420"))
        figure.rect(146, 150, 174, 190, fill=shade)
        # Ears, the face, and the hair combed to one side.
        figure.circle(108, 122, 13, fill=skin)
        figure.circle(212, 122, 13, fill=skin)
        figure.ellipse(110, 66, 210, 172, fill=skin)
        figure.ellipse(106, 50, 214, 100, fill=hair)
        figure.polygon([(106, 82), (124, 60), (196, 56), (214, 86), (188, 76), (150, 82), (116, 96)], fill=hair)
        # Brows, eyes with a light in them, cheeks and a smile.
        for x in (138, 182):
            figure.line([(x - 11, 107), (x, 104), (x + 10, 106)], fill=hair, width=5, joint="curve")
            figure.circle(x, 124, 7, fill=rgba("2a2a2a"))
            figure.circle(x + 2, 121, 2, fill=rgba("ffffff"))
        figure.line([(140, 145), (150, 153), (160, 156), (170, 153), (180, 145)], fill=rgba("a0522d"), width=5,
                    joint="curve")
        figure.shadow(4, offset=(0, 4), opacity=0.45)
        c.composite(figure)
        blush = c.layer()
        for x in (128, 192):
            blush.ellipse(x - 10, 136, x + 10, 146, fill=rgba("f08080"))
        c.composite(blush, 90 / 255)
    elif symbol == "events":
        c = glossy_badge(w, h, "9a5ad8", "4a1f8a", 46)
        star = c.layer()
        points = []
        for i in range(10):
            r = 100 if i % 2 == 0 else 44
            a = math.pi / 2 + i * math.pi / 5
            points.append((160 + r * math.cos(a), 158 - r * math.sin(a)))
        star.polygon(points, fill=rgba("f0c040"))
        star.shadow(4, offset=(0, 4), opacity=0.45)
        c.composite(star)
    else:
        c = glossy_badge(w, h, "e0503a", "9a1f1a", 46)
        gift = c.layer()
        gift.rounded(82, 130, 238, 262, 12, fill=rgba("ffffff"))
        gift.rounded(70, 104, 250, 148, 12, fill=rgba("f4f4f4"))
        gift.rect(146, 104, 174, 262, fill=rgba("f0c040"))
        gift.rect(70, 118, 250, 134, fill=rgba("f0c040"))
        gift.ellipse(98, 52, 162, 110, outline=rgba("f0c040"), width=12)
        gift.ellipse(158, 52, 222, 110, outline=rgba("f0c040"), width=12)
        gift.circle(160, 104, 14, fill=rgba("d9a420"))
        gift.shadow(4, offset=(0, 4), opacity=0.45)
        c.composite(gift)
    # Laid out on a 320 x 300 grid, reduced from the drawing's fourfold size
    # straight to the tablet's 440 x 412, so that it stays crisp there.
    return c.image.resize(ENTRY_SIZE, Image.Resampling.LANCZOS)


def generate(folder, made):
    save(ball(False), folder, "icon_dark.png", made)
    save(ball(True), folder, "icon_bright.png", made)
    save(tick(), folder, "online.png", made)
    save(lock(), folder, "upline.png", made)
    save(coins(), folder, "icon_nap_zel.png", made)
    save(card(), folder, "credit_card.png", made)
    save(strip(), folder, "pokerMoney_up.png", made)
    save(entry("avatars"), folder, "shop_avatars.png", made)
    save(entry("items"), folder, "shop_items.png", made)
    save(entry("events"), folder, "shop_events.png", made)
