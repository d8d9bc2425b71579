"""Marks and buttons of the card tables.

- Seat marks, shown in the seat's mark view: "boss.png" (the table's owner) and
  "ready.png"; in the same view the Tien len places "p0.png".."p3.png" (first to
  last) and the Phom results "p_phomtext_02.png".."p_phomtext_06.png". All are
  64 x 64 so that one view serves them all (32 points on a phone).
- Money icons by the table's stake: "moneyicon3.png" (16 points),
  "moneyicon4.png" (20) and "moneyicon1.png" (24), drawn at twice that.
- The seat frame "seat_frame.png" (96 x 96), stretched to a seat's button: a
  dark felt tile in a gold rim that frames the avatar laid over its middle, and
  that an empty seat on offer ("invite", "sit down") shows with its title.
- The card table "card_table.png" (tablet) and "card_table~iphone.png"
  (phone), stretched by its middle over the table's frame: a padded wooden
  rail with a gold inlay round a felt that darkens under the rail. The corners
  (CARD_TABLE_CAPS) are drawn at each device's resolution, so they stay smooth
  where the renderer would show steps. The layouts keep the rail's width as
  the view's border width (transparent), which the tables read to keep cards
  on the felt.
- The main button "button_chuc_nang.png", its blink picture
  "button_chuc_nang2.png" and the menu buttons "button_chuc_nang1.png",
  stretched to their buttons.
"""

from PIL import Image, ImageFilter

from common import SANS_CONDENSED_BOLD, SS, Canvas, font, glyph, mix, rgba, save, vertical_gradient

BLACK = rgba("#000000")
WHITE = rgba("#ffffff")
MARK = 64


def fit_text(text, face, colour, w, h, stroke=0, stroke_fill=None):
    """The text's ink scaled evenly to fit a w x h box (output pixels), accents
    included."""
    ink = glyph(text, face, colour, stroke=stroke, stroke_fill=stroke_fill)
    scale = min(w * SS / ink.width, h * SS / ink.height)
    return ink.resize((max(1, round(ink.width * scale)), max(1, round(ink.height * scale))),
                      Image.Resampling.LANCZOS)


def medal_disc(face_colour, rim_colour, ribbon, ribbon_top, ribbon_bottom):
    """A medal's canvas with its ribbon tails (from `ribbon_top` down to
    `ribbon_bottom`, when it has a ribbon), rim and shaded face."""
    c = Canvas(MARK, MARK)
    if ribbon:
        top, bottom = ribbon_top, ribbon_bottom
        c.polygon([(20, top), (30, top + 4), (24, bottom), (18, bottom - 6), (12, bottom - 4)], fill=rgba(ribbon))
        c.polygon([(44, top), (34, top + 4), (40, bottom), (46, bottom - 6), (52, bottom - 4)],
                  fill=mix(rgba(ribbon), BLACK, 0.2))
    c.circle(32, 29, 27, fill=mix(rgba(rim_colour), BLACK, 0.2))
    c.circle(32, 29, 25, fill=rgba(rim_colour))
    for i in range(10):
        t = i / 9
        c.circle(32 - t, 28.5 - t, 21 * (1 - 0.35 * t), fill=mix(rgba(face_colour), WHITE, 0.35 * t))
    return c


def medal(text, face_colour, rim_colour, text_colour, ribbon=None, text_box=None):
    c = medal_disc(face_colour, rim_colour, ribbon, 36, 62)
    box = text_box or (36, 22 if len(text) > 1 else 26)
    words = fit_text(text, font(SANS_CONDENSED_BOLD, 120), rgba(text_colour), *box)
    c.paste_centred(words, 32, 29.5)
    c.shadow(1.2, offset=(0, 1), opacity=0.5)
    return c.result()


def place_medal(text, face_colour, rim_colour, text_colour, ribbon=None):
    """A place medal whose word stands on a band across the whole mark: the
    word reads at the size of a seat's name even on a phone's small mark."""
    c = medal_disc(face_colour, rim_colour, ribbon, 40, 63)
    # The band: rim-coloured edge, face-coloured middle, as wide as the mark.
    c.rounded(1, 14, 63, 44, 6, fill=mix(rgba(rim_colour), BLACK, 0.25))
    c.rounded(2.5, 15.5, 61.5, 42.5, 5, fill=rgba(rim_colour))
    c.rounded(4.5, 17.5, 59.5, 40.5, 4, fill=mix(rgba(face_colour), WHITE, 0.25))
    words = fit_text(text, font(SANS_CONDENSED_BOLD, 120), rgba(text_colour), 52, 21)
    c.paste_centred(words, 32, 29)
    c.shadow(1.2, offset=(0, 1), opacity=0.5)
    return c.result()


def crown():
    c = Canvas(MARK, MARK)
    gold, dark = rgba("#f2c230"), rgba("#8a5f00")
    base = [(10, 50), (6, 20), (20, 34), (32, 12), (44, 34), (58, 20), (54, 50)]
    c.polygon(base, fill=dark)
    inner = [(12.5, 47.5), (9.5, 25), (20.5, 38), (32, 17.5), (43.5, 38), (54.5, 25), (51.5, 47.5)]
    c.polygon(inner, fill=gold)
    c.rounded(9, 47, 55, 56, 2.5, fill=dark)
    c.rounded(11, 48.5, 53, 54.5, 2, fill=mix(gold, WHITE, 0.2))
    for x, y in ((6, 20), (32, 12), (58, 20)):
        c.circle(x, y, 4.2, fill=dark)
        c.circle(x, y, 3, fill=rgba("#ffe88a"))
    for x in (20, 32, 44):
        c.circle(x, 51.5, 2.2, fill=rgba("#d83a3a") if x == 32 else rgba("#3a7ad8"))
    c.shadow(1.5, offset=(0, 1.5), opacity=0.5)
    return c.result()


def tick():
    c = Canvas(MARK, MARK)
    c.circle(32, 32, 26, fill=rgba("#167a34"))
    for i in range(10):
        t = i / 9
        c.circle(32 - t, 31.5 - t, 24 * (1 - 0.3 * t), fill=mix(rgba("#2fb350"), rgba("#7ee29a"), t))
    c.line([(19, 33), (28, 42), (46, 22)], fill=WHITE, width=7, joint="curve")
    for x, y in ((19, 33), (46, 22)):
        c.circle(x, y, 3.5, fill=WHITE)
    c.shadow(1.2, offset=(0, 1), opacity=0.5)
    return c.result()


def coin(c, cx, cy, r):
    c.ellipse(cx - r, cy - r * 0.55 + r * 0.25, cx + r, cy + r * 0.55 + r * 0.25, fill=rgba("#9a6a00"))
    c.ellipse(cx - r, cy - r * 0.55, cx + r, cy + r * 0.55, fill=rgba("#f5c542"))
    c.ellipse(cx - r * 0.7, cy - r * 0.38, cx + r * 0.7, cy + r * 0.38, outline=rgba("#b98300"),
              width=max(0.8, r / 8))


def money(count, size):
    c = Canvas(size, size)
    r = size * 0.36
    for i in range(count):
        x = size / 2 + (i - (count - 1) / 2) * size * 0.12
        y = size * 0.66 - i * size * 0.16
        coin(c, x, y, r)
    c.shadow(size / 40, offset=(0, size / 50), opacity=0.4)
    return c.result()


def seat_frame():
    size = 96
    c = Canvas(size, size)
    gold, deep = rgba("#d9b45a"), rgba("#7a5a18")
    c.rounded(0, 0, size, size, 14, fill=deep)
    c.rounded(1.5, 1.5, size - 1.5, size - 1.5, 13, fill=gold)
    felt = Canvas(size, size)
    felt.image.alpha_composite(vertical_gradient(size, size, rgba("#22603f"), rgba("#0b2c1c")))
    inside = Canvas(size, size)
    inside.rounded(5, 5, size - 5, size - 5, 10, fill=WHITE)
    felt.clip_to(inside)
    c.composite(felt)
    rim = c.layer()
    rim.rounded(7, 7, size - 7, size - 7, 8, outline=mix(gold, WHITE, 0.25), width=1.2)
    c.composite(rim, 0.55)
    gloss = c.layer()
    gloss.rounded(9, 8, size - 9, 26, 6, fill=WHITE)
    c.composite(gloss, 0.08)
    return c.result()


def button(top, bottom, edge):
    w, h = 120, 44
    c = Canvas(w, h)
    c.rounded(0, 1, w, h, 12, fill=mix(rgba(edge), BLACK, 0.25))
    c.rounded(0, 0, w, h - 3, 12, fill=rgba(edge))
    face = Canvas(w, h)
    face.image.alpha_composite(vertical_gradient(w, h, rgba(top), rgba(bottom)))
    inside = Canvas(w, h)
    inside.rounded(2, 2, w - 2, h - 5, 10, fill=WHITE)
    face.clip_to(inside)
    c.composite(face)
    gloss = c.layer()
    gloss.rounded(8, 4, w - 8, 10, 3, fill=WHITE)
    c.composite(gloss, 0.3)
    return c.result()


# (corner radius, rail width, caps) in points, per device: the tables' layouts
# stretch the picture with these caps.
CARD_TABLE_PHONE = (40, 5, 48)
CARD_TABLE_TABLET = (64, 8, 76)


def card_table(radius, rail, caps):
    size = 2 * caps + 8
    c = Canvas(size, size)
    # The rail: dark outer edge, wood lit from above, a soft cushion line.
    c.rounded(0, 0, size, size, radius, fill=rgba("#2a1606"))
    wood = c.layer()
    wood.image.alpha_composite(vertical_gradient(size, size, rgba("#9a6230"), rgba("#5a3212")))
    mask = c.layer()
    mask.rounded(0.8, 0.8, size - 0.8, size - 0.8, radius - 0.8, fill=WHITE)
    wood.clip_to(mask)
    c.composite(wood)
    shine = c.layer()
    shine.rounded(rail * 0.25, rail * 0.2, size - rail * 0.25, size - rail * 0.6, radius - rail * 0.25,
                  outline=rgba("#f0c488"), width=max(0.6, rail * 0.16))
    c.composite(shine, 0.55)
    # The felt, a shade lighter in the middle, darker under the rail.
    inner = radius - rail
    c.rounded(rail, rail, size - rail, size - rail, inner, fill=rgba("#1a6236"))
    felt = c.layer()
    felt.rounded(rail, rail, size - rail, size - rail, inner, fill=rgba("#207443"))
    shade = c.layer()
    shade.rounded(rail, rail, size - rail, size - rail, inner, outline=rgba("#062a14"), width=rail * 0.9)
    shade.image = shade.image.filter(ImageFilter.GaussianBlur(Canvas.s(rail * 0.9)))
    felt.image.alpha_composite(shade.image)
    felt_mask = c.layer()
    felt_mask.rounded(rail, rail, size - rail, size - rail, inner, fill=WHITE)
    felt.clip_to(felt_mask)
    c.composite(felt)
    # The gold inlay where the rail meets the felt.
    inlay = c.layer()
    inlay.rounded(rail - 0.5, rail - 0.5, size - rail + 0.5, size - rail + 0.5, inner + 0.5,
                  outline=rgba("#e8c060"), width=max(0.7, rail * 0.14))
    c.composite(inlay, 0.8)
    return c.result()


def generate(folder, made):
    save(card_table(*CARD_TABLE_TABLET), folder, "card_table.png", made)
    save(card_table(*CARD_TABLE_PHONE), folder, "card_table~iphone.png", made)
    save(seat_frame(), folder, "seat_frame.png", made)
    save(crown(), folder, "boss.png", made)
    save(tick(), folder, "ready.png", made)
    places = [("NH\u1ea4T", "#ffd84a", "#c8961a", "#6b4200", "#d83a3a"),
              ("NH\u00cc", "#e6ebf2", "#9aa4b2", "#364150", "#3a6ad8"),
              ("BA", "#e7a36a", "#a8602a", "#4e2608", "#2f9a4a"),
              ("B\u00c9T", "#b9bec6", "#6e747c", "#2a2e33", None)]
    # The place is read at a glance on the mark: its word stands on a band as
    # wide as the mark, with a margin of band all round it.
    for n, (text, face, rim, ink, ribbon) in enumerate(places):
        save(place_medal(text, face, rim, ink, ribbon), folder, "p%d.png" % n, made)
    results = {2: places[0], 3: places[1], 4: places[2],
               5: ("\u00d9", "#ff5a4a", "#b3161b", "#fff3b0", "#f2c230"),
               6: ("\u0110\u1ec0N", "#8a6bd1", "#4b2f8f", "#ffffff", None)}
    # The Phom results are drawn over a player's avatar: the word fills the face.
    for n, (text, face, rim, ink, ribbon) in results.items():
        box = (44, 27) if n == 6 else None
        save(medal(text, face, rim, ink, ribbon, box), folder, "p_phomtext_%02d.png" % n, made)
    save(money(1, 32), folder, "moneyicon3.png", made)
    save(money(2, 40), folder, "moneyicon4.png", made)
    save(money(3, 48), folder, "moneyicon1.png", made)
    save(button("#d8741e", "#a8400a", "#6a2800"), folder, "button_chuc_nang.png", made)
    save(button("#e88424", "#bc4c08", "#7a3400"), folder, "button_chuc_nang2.png", made)
    save(button("#4488d6", "#184a98", "#0f2f66"), folder, "button_chuc_nang1.png", made)

