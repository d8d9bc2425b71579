"""Panels, tabs and icons of the table popups.

- Panels, stretched to their popups: "bg_submenu.png" (the common menu panel,
  drawn again as "alert_panel.png" for the platform's alert),
  "caro-bg-menu.png" and "caro-khung-dat-cuoc.png" (the Caro skin; the stake panel
  is dark walnut under a gold rim, for the orange and white texts on it), "bg-chat.png"
  (the chat panel, plain: its popups have no title) and "caro-bg-chat.png" (the
  Caro chat panel, walnut over paper, with a title band 34 points deep); each
  with the tablet's own copy ("~ipad") drawn at twice the size, as the tablet's
  popups are.
- Text field frames and fills: "bg-chat-text-dau.png" / "bg-chat-text-duoi.png"
  (dark), "caro-k1.png" / "caro-k2.png" (light, for black text on Caro).
- The Caro menu button "caro-menu-item.png" and the speed mark "check.png".
- Gift category tabs, 50 x 20 points drawn at twice that: inactive
  "shop_menu_dau.png", "shop_menu_giua.png", "shop_menu_cuoi.png", the first and
  last rounded on their outer side only, so a row of tabs reads as one bar; and
  the chosen tab "cua-hang1.png", "cua-hang2.png", "cua-hang3.png" (first, middle,
  last), the same lit tab rounded on both upper corners, so it reads the same
  wherever it stands in a row (the profile's bar marks its fourth of five tabs
  with the "last" one). The chosen tab also has the phone's own copy
  ("~iphone", 72 x 24, the phone's tab size): the profile stretches it by its
  middle, keeping corners as round as its bar's.
- "gift.png", 60 x 60: a wrapped box, shown beside a seat for a gift whose own
  picture has not come from the server.
- The table's top-bar icons "icon_invite.png", "icon_chat.png", "icon_mail.png"
  and "icon_config.png", 64 x 64 (36 points on a phone).
"""

from common import Canvas, mix, rgba, save, vertical_gradient

WHITE = rgba("#ffffff")
BLACK = rgba("#000000")


def panel(w, h, top, bottom, rim, radius=14, k=1):
    """A popup panel of w x h points drawn k pixels to the point: the tablet's
    copy (k = 2) keeps the rim, corners and shine in proportion."""
    w, h = w * k, h * k
    c = Canvas(w, h)
    c.rounded(0, 0, w, h, radius * k, fill=rgba(rim))
    inner = Canvas(w, h)
    inner.image.paste(vertical_gradient(w - 8 * k, h - 8 * k, rgba(top), rgba(bottom)), (inner.s(4 * k), inner.s(4 * k)))
    mask = Canvas(w, h)
    mask.rounded(4 * k, 4 * k, w - 4 * k, h - 4 * k, (radius - 3) * k, fill=WHITE)
    inner.clip_to(mask)
    c.composite(inner)
    shine = c.layer()
    shine.rounded(6 * k, 6 * k, w - 6 * k, 14 * k, 4 * k, fill=WHITE)
    c.composite(shine, 40 / 255)
    return c.result()


def chat_panel(w, h, top, bottom, rim, band_top, band_bottom, band=34, k=1):
    """The chat panel: a popup panel whose top `band` points are a title band
    of their own colour, ended by a dark rule over a faint light one."""
    W, H = w * k, h * k
    c = Canvas(W, H)
    strip = c.layer()
    strip.image.paste(vertical_gradient(W - 8 * k, (band - 4) * k, rgba(band_top), rgba(band_bottom)),
                      (strip.s(4 * k), strip.s(4 * k)))
    mask = c.layer()
    mask.rounded(4 * k, 4 * k, W - 4 * k, H - 4 * k, 11 * k, fill=WHITE)
    strip.clip_to(mask)
    c.composite(strip)
    shine = c.layer()
    shine.rounded(6 * k, 6 * k, W - 6 * k, 14 * k, 4 * k, fill=WHITE)
    c.composite(shine, 40 / 255)
    rule = c.layer()
    rule.rect(4 * k, (band - 1) * k, W - 4 * k, band * k, fill=BLACK)
    c.composite(rule, 120 / 255)
    light = c.layer()
    light.rect(4 * k, band * k, W - 4 * k, (band + 1) * k, fill=WHITE)
    c.composite(light, 28 / 255)
    picture = panel(w, h, top, bottom, rim, k=k)
    picture.alpha_composite(c.result())
    return picture


def field(w, h, fill, rim):
    c = Canvas(w, h)
    c.rounded(0, 0, w, h, h / 2.4, fill=rgba(rim))
    c.rounded(2, 2, w - 2, h - 2, h / 2.4 - 2, fill=rgba(fill))
    return c.result()


def chosen_tab(w=100, h=40, r=14):
    """The lit tab of a row: rounded on both upper corners, with a thin shine
    under its top and a dark foot, and no gap line on either side."""
    c = Canvas(w, h)
    shape = Canvas(w, h)
    shape.rounded(0, 0, w, h + r, r, fill=WHITE)
    fill = Canvas(w, h)
    fill.image.paste(vertical_gradient(w, h, rgba("#d68a1e"), rgba("#a05008")), (0, 0))
    fill.clip_to(shape)
    c.composite(fill)
    shine = c.layer()
    shine.rounded(r * 0.6, h * 0.06, w - r * 0.6, h * 0.06 + max(1.5, h * 0.05), h * 0.03, fill=WHITE)
    c.composite(shine, 110 / 255)
    foot = c.layer()
    foot.line([(0, h - 0.75), (w, h - 0.75)], BLACK, 1.5)
    c.composite(foot, 90 / 255)
    return c.result()


def tab(active, first, last):
    w, h = 100, 40
    top, bottom = ("#d0861c", "#a05008") if active else ("#5b6c86", "#2f3b52")
    c = Canvas(w, h)
    r = 14
    shape = Canvas(w, h)
    shape.rounded(0, 0, w, h + r, r, fill=WHITE)
    if not first:
        shape.rect(0, 0, r, h, fill=WHITE)
    if not last:
        shape.rect(w - r, 0, w, h, fill=WHITE)
    fill = Canvas(w, h)
    fill.image.paste(vertical_gradient(w, h, rgba(top), rgba(bottom)), (0, 0))
    fill.clip_to(shape)
    c.composite(fill)
    edge = c.layer()
    edge.line([(1 if first else 0, h - 1), (w, h - 1)], BLACK, 1.5)
    c.composite(edge, 90 / 255)
    if not last:
        gap = c.layer()
        gap.line([(w - 1, 6), (w - 1, h - 6)], BLACK, 2)
        c.composite(gap, 110 / 255)
    return c.result()


def check():
    c = Canvas(48, 48)
    c.circle(24, 24, 22, fill=rgba("#1b7f2f"))
    c.circle(24, 24, 19, fill=rgba("#35b34a"))
    c.line([(13, 25), (21, 33), (36, 15)], WHITE, 5)
    return c.result()


def icon(draw):
    c = Canvas(64, 64)
    c.rounded(2, 2, 62, 62, 14, fill=rgba("#0f2f66"))
    c.rounded(4, 4, 60, 60, 12, fill=rgba("#1f5fb8"))
    shine = c.layer()
    shine.rounded(6, 6, 58, 30, 10, fill=rgba("#5aa8f0"))
    c.composite(shine, 120 / 255)
    draw(c)
    c.shadow(1.0, offset=(0, 1), opacity=0.4)
    return c.result()


def invite(c):
    c.circle(26, 24, 9, fill=WHITE)
    c.rounded(12, 35, 40, 52, 8, fill=WHITE)
    c.rect(44, 26, 48, 46, fill=rgba("#ffd35a"))
    c.rect(36, 34, 56, 38, fill=rgba("#ffd35a"))


def chat(c):
    c.rounded(12, 14, 52, 42, 10, fill=WHITE)
    c.polygon([(20, 40), (18, 52), (30, 41)], fill=WHITE)
    for x in (23, 32, 41):
        c.circle(x, 28, 3, fill=rgba("#1f5fb8"))


def mail(c):
    c.rect(12, 18, 52, 46, fill=WHITE)
    c.line([(12, 18), (32, 34), (52, 18)], rgba("#1f5fb8"), 3)
    c.line([(12, 46), (27, 31)], rgba("#1f5fb8"), 2)
    c.line([(52, 46), (37, 31)], rgba("#1f5fb8"), 2)


def config(c):
    import math
    points = []
    for i in range(16):
        a = math.pi * 2 * i / 16
        r = 20 if i % 2 == 0 else 15
        points.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    c.polygon(points, fill=WHITE)
    c.circle(32, 32, 7, fill=rgba("#1f5fb8"))


def gift_box():
    c = Canvas(60, 60)
    c.rounded(8, 24, 52, 54, 4, fill=rgba("#c0262d"))
    c.rounded(5, 16, 55, 27, 3, fill=rgba("#e23a41"))
    c.rect(26, 16, 34, 54, fill=rgba("#ffd35a"))
    c.ellipse(14, 4, 30, 18, outline=rgba("#ffd35a"), width=3.5)
    c.ellipse(30, 4, 46, 18, outline=rgba("#ffd35a"), width=3.5)
    c.shadow(1.2, offset=(0, 1), opacity=0.5)
    return c.result()


def generate(folder, made):
    save(gift_box(), folder, "gift.png", made)
    # The panels, and the tablet's own copies ("~ipad") at twice the size, as
    # its popups are about twice the phone's: not blown up from the phone's.
    for k, suffix in ((1, ""), (2, "~ipad")):
        save(panel(300, 200, "#2b4a7a", "#14243f", "#0a1426", k=k), folder, "bg_submenu%s.png" % suffix, made)
        # The platform's alert wears the same panel under a name of its own.
        save(panel(300, 200, "#2b4a7a", "#14243f", "#0a1426", k=k), folder, "alert_panel%s.png" % suffix, made)
        save(panel(300, 200, "#f6e7c1", "#e2c98d", "#8a6a2b", k=k), folder, "caro-bg-menu%s.png" % suffix, made)
        save(panel(300, 130, "#5b3d1f", "#3a2410", "#c9a45c", k=k), folder, "caro-khung-dat-cuoc%s.png" % suffix, made)
        # No title band: no chat popup has a title to put in it.
        save(panel(460, 220, "#1d3557", "#0c1a2e", "#050d18", k=k), folder, "bg-chat%s.png" % suffix, made)
        save(chat_panel(460, 220, "#f3e3b8", "#dcc186", "#8a6a2b", "#8a6a2b", "#6b4f1d", k=k), folder,
             "caro-bg-chat%s.png" % suffix, made)
    save(field(380, 32, "#0b1626", "#7fa7d9"), folder, "bg-chat-text-dau.png", made)
    save(field(380, 32, "#0b1626", "#0b1626"), folder, "bg-chat-text-duoi.png", made)
    save(field(380, 32, "#fffaf0", "#8a6a2b"), folder, "caro-k1.png", made)
    save(field(380, 32, "#fffaf0", "#fffaf0"), folder, "caro-k2.png", made)
    c = Canvas(200, 40)
    c.rounded(0, 0, 200, 40, 12, fill=rgba("#6b4a12"))
    c.image.paste(vertical_gradient(196, 36, rgba("#ffe7a8"), rgba("#d9a441")), (c.s(2), c.s(2)))
    mask = Canvas(200, 40)
    mask.rounded(0, 0, 200, 40, 12, fill=WHITE)
    c.clip_to(mask)
    save(c.result(), folder, "caro-menu-item.png", made)
    save(check(), folder, "check.png", made)
    for name in ("cua-hang1", "cua-hang2", "cua-hang3"):
        save(chosen_tab(), folder, name + ".png", made)
        save(chosen_tab(72, 24, 7), folder, name + "~iphone.png", made)
    save(tab(False, True, False), folder, "shop_menu_dau.png", made)
    save(tab(False, False, False), folder, "shop_menu_giua.png", made)
    save(tab(False, False, True), folder, "shop_menu_cuoi.png", made)
    for name, draw in (("icon_invite.png", invite), ("icon_chat.png", chat), ("icon_mail.png", mail),
                       ("icon_config.png", config)):
        save(icon(draw), folder, name, made)
