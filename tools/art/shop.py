"""The shop, money and lottery pictures.

- "icon_dark.png" / "icon_bright.png" (120 x 120): a lottery number's ball on
  the grid, dark while nothing is bet on it and lit gold once a bet is accepted;
  the grid shows them at 50 (phone) or 60 (tablet) points.
- "online.png" / "upline.png" (40 x 40): a row's marker, a green tick when the
  user can afford it (or wears that avatar), a grey lock when not.
- "icon_nap_zel.png" (120 x 120): the coin stack before every top-up method.
- "credit_card.png" (60 x 60): a pending store receipt.
- "pokerMoney_up.png" (380 x 30): the heading strip of the lottery tables.
- "shop_avatars.png" / "shop_items.png" (150 x 140): the shop's two entries.
- "goods_waiting.png" (48 x 48): a gift, shop item or owned item whose own
  picture is still on its way from the server: a pale parcel over three dots,
  plainly not a person, so a missing good is never taken for a missing avatar.
  Drawn at 120 and scaled down, small enough for the rows that show pictures at
  their own size.
"""

from PIL import Image

from common import SANS_BOLD, Canvas, font, mix, rgba, save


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


def entry(symbol):
    c = Canvas(150, 140)
    c.rounded(4, 4, 146, 136, 18, fill=rgba("183a70"), outline=rgba("f0c040"), width=3)
    if symbol == "avatars":
        c.circle(75, 52, 24, fill=rgba("f2c29b"))
        c.rounded(38, 80, 112, 124, 20, fill=rgba("3a8fd8"))
        c.circle(67, 48, 3, fill=rgba("222222"))
        c.circle(83, 48, 3, fill=rgba("222222"))
    else:
        c.rounded(40, 50, 110, 120, 8, fill=rgba("d8443a"))
        c.rect(70, 50, 80, 120, fill=rgba("f0c040"))
        c.rect(40, 75, 110, 85, fill=rgba("f0c040"))
        c.ellipse(52, 30, 76, 52, outline=rgba("f0c040"), width=5)
        c.ellipse(74, 30, 98, 52, outline=rgba("f0c040"), width=5)
    return c.result()


def goods_waiting():
    c = Canvas(120, 120)
    c.rounded(4, 4, 116, 116, 14, fill=rgba("2a3550"), outline=rgba("8899bb"), width=3)
    c.rounded(32, 34, 88, 80, 6, outline=rgba("c8d2e6"), width=4)
    c.rect(57, 34, 63, 80, fill=rgba("c8d2e6"))
    c.line([(32, 50), (88, 50)], fill=rgba("c8d2e6"), width=4)
    c.ellipse(42, 20, 60, 36, outline=rgba("f0c040"), width=4)
    c.ellipse(60, 20, 78, 36, outline=rgba("f0c040"), width=4)
    for x in (44, 60, 76):
        c.circle(x, 96, 5, fill=rgba("f0c040"))
    return c.result()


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
    save(goods_waiting().resize((48, 48), Image.LANCZOS), folder, "goods_waiting.png", made)
