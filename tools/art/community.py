#!/usr/bin/python3
"""Draws the pictures of the community screens: the chat tabs of the friend
list, the profile's tab bar and its field editor, the user's own chat bubble,
the mailbox envelopes, the unread-message button and the top bar's unread-mail
badge, the small icons of the friend list's buttons, the ranking trophy, the
row chevron and the background of the player card.

Run by hand from the repository root when the art changes:
    /usr/bin/python3 tools/art/community.py
It writes into resources/images/. Needs python3-pil (Debian).
"""

import os

from PIL import Image, ImageDraw

import bubbles

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "images")
SS = 4


def canvas(w, h):
    return Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))


def s(*values):
    return [v * SS for v in values]


def save(picture, name, w, h):
    picture.resize((w, h), Image.LANCZOS).save(os.path.join(OUT, name), optimize=True)


def tab(name, top, bottom, edge, w=90, h=24, thin_shine=False, k=1):
    """A tab with rounded upper corners, shaded from top to bottom. `k` scales
    its margin, corners, rim and shine, for a device's own larger copy."""
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    for y in range(h * SS):
        t = y / (h * SS - 1)
        d.line([(0, y), (w * SS, y)], fill=tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,))
    mask = Image.new("L", img.size, 0)
    md = ImageDraw.Draw(mask)
    md.rounded_rectangle(s(k, k, w - k, h + 8 * k), radius=7 * k * SS, fill=255)
    img.putalpha(mask)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(s(k, k, w - k, h + 8 * k), radius=7 * k * SS, outline=edge, width=round(k * SS))
    shine = Image.new("RGBA", img.size, (0, 0, 0, 0))
    if thin_shine:
        # Only a thin line of shine, so a white title reads on the whole face.
        ImageDraw.Draw(shine).rounded_rectangle(s(6, 2.5, w - 6, 5.5), radius=1.5 * SS, fill=(255, 255, 255, 60))
    else:
        ImageDraw.Draw(shine).rounded_rectangle(s(4 * k, 3 * k, w - 4 * k, h // 2), radius=5 * k * SS, fill=(255, 255, 255, 45))
    save(Image.alpha_composite(img, shine), name, w, h)


def envelope(name, paper, flap, mark):
    w, h = 28, 22
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(s(2, 4, w - 2, h - 2), radius=2 * SS, fill=paper, outline=(70, 70, 70, 255), width=SS)
    d.line(s(2, 5, w / 2, 13, w - 2, 5), fill=flap, width=2 * SS)
    if mark:
        d.ellipse(s(w - 10, 0, w - 1, 9), fill=mark, outline=(255, 255, 255, 255), width=SS)
    # Drawn at the tablet's size; the phone shows it at half.
    save(img, name, 2 * w, 2 * h)


def icon(name, draw, size=22):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    d.ellipse(s(0.5, 0.5, size - 0.5, size - 0.5), fill=(28, 64, 128, 255), outline=(240, 196, 72, 255), width=SS)
    draw(d)
    save(img, name, size, size)


def add_friend(d):
    d.ellipse(s(5, 4, 12, 11), fill="white")
    d.pieslice(s(3, 11, 14, 22), 180, 360, fill="white")
    d.rectangle(s(15, 9, 17, 17), fill=(255, 214, 92))
    d.rectangle(s(12, 12, 20, 14), fill=(255, 214, 92))


def feedback(d):
    d.rounded_rectangle(s(5, 5, 17, 14), radius=3 * SS, fill="white")
    d.polygon(s(8, 13, 12, 13, 7, 18), fill="white")
    for x in (8, 11, 14):
        d.ellipse(s(x - 1, 9, x + 1, 11), fill=(28, 64, 128))


def delete(d):
    d.rectangle(s(7, 8, 15, 17), fill="white")
    d.rectangle(s(6, 6, 16, 7), fill="white")
    d.rectangle(s(9, 4, 13, 5), fill="white")
    for x in (9, 11, 13):
        d.line(s(x, 10, x, 15), fill=(28, 64, 128), width=SS)


def mailbox(d):
    d.rectangle(s(5, 7, 17, 15), fill="white")
    d.line(s(5, 7, 11, 12, 17, 7), fill=(28, 64, 128), width=SS)


def trophy():
    w = h = 30
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    gold, dark = (250, 200, 60, 255), (160, 110, 20, 255)
    d.ellipse(s(3, 5, 11, 15), outline=dark, width=2 * SS)
    d.ellipse(s(19, 5, 27, 15), outline=dark, width=2 * SS)
    d.pieslice(s(7, -6, 23, 20), 0, 180, fill=gold, outline=dark, width=SS)
    d.rectangle(s(13, 19, 17, 23), fill=dark)
    d.rounded_rectangle(s(8, 23, 22, 28), radius=SS, fill=gold, outline=dark, width=SS)
    # Drawn at the tablet's size; the phone shows it at half.
    save(img, "icon-thanh-tich.png", 2 * w, 2 * h)


def chevron():
    """"icon-next.png", 40 x 40 (20 points on a phone): the mark at the end of a
    row that opens another screen."""
    w = h = 20
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.line(s(7, 3, 14, 10, 7, 17), fill=(240, 206, 110, 255), width=3 * SS, joint="curve")
    save(img, "icon-next.png", 2 * w, 2 * h)


def airmail_envelope(img, box, shade):
    """An airmail envelope filling `box` on `img`: light paper inside a band of
    red and blue slants, its flap folded down to the middle, and a shadow
    `shade` points down and to the right. Returns the new picture."""
    left, top, right, bottom = box
    shadow = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(shadow).rounded_rectangle(s(left + shade, top + shade, right + shade, bottom + shade),
        radius=3 * SS, fill=(0, 0, 0, 105))
    img = Image.alpha_composite(img, shadow)
    w, h = img.size[0] // SS, img.size[1] // SS
    # The airmail border: red and blue slants, kept to the edge band.
    stripes = Image.new("RGBA", img.size, (0, 0, 0, 0))
    sd = ImageDraw.Draw(stripes)
    for i, x in enumerate(range(-h, w + h, 5)):
        colour = (214, 40, 40, 255) if i % 2 == 0 else (30, 80, 190, 255)
        sd.polygon(s(x, bottom, x + 2.5, bottom, x + 2.5 + (bottom - top), top, x + (bottom - top), top), fill=colour)
    band = Image.new("L", img.size, 0)
    bd = ImageDraw.Draw(band)
    bd.rounded_rectangle(s(left, top, right, bottom), radius=3 * SS, fill=255)
    bd.rectangle(s(left + 3, top + 3, right - 3, bottom - 3), fill=0)
    img.paste(stripes, (0, 0), band)
    d = ImageDraw.Draw(img)
    d.rectangle(s(left + 3, top + 3, right - 3, bottom - 3), fill=(255, 248, 222, 255))
    fold = (214, 186, 130, 255)
    d.line(s(left + 3.5, top + 3.5, (left + right) / 2, (top + bottom) / 2 + 2, right - 3.5, top + 3.5), fill=fold,
        width=SS, joint="curve")
    d.rounded_rectangle(s(left, top, right, bottom), radius=3 * SS, outline=(120, 90, 40, 255), width=SS)
    return img


def unread_button():
    """The button put up on the screen on top when a private message went to the
    mailbox, "email.png", 60 x 45 on both devices. It sits 20 points from the top
    of the screen, so its upper 10 points lie under the 30-point top bar and are
    left empty. The client writes the count in black, centred 55 points right of
    the picture's left edge and halfway down, 5 points short of its right edge.
    So the airmail envelope stands lower and to the left, and a white count
    plate with a red rim sits on its upper right corner, reaching the picture's
    right edge, with the count's place a point right of its middle: a one-digit
    count stands on plain white, clear of the border's stripes and the flap's
    folds. Those 5 points leave room for no wider plate; two digits overrun it."""
    w, h = 60, 45
    img = airmail_envelope(canvas(w, h), (1, 17, 51, h - 2), shade=1.5)
    count_plate(img, (48.5, 12.5, 59.75, 32.5), 3.5, rim=1)
    save(img, "email.png", w, h)


def count_plate(img, box, radius, rim=1.5):
    """The white plate with a red rim that an unread count is written on, lifted
    off the envelope under it by a soft shadow."""
    x0, y0, x1, y1 = box
    lift = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(lift).rounded_rectangle(s(x0 + 0.5, y0 + 1, x1 + 0.5, y1 + 1), radius=radius * SS, fill=(0, 0, 0, 90))
    img.alpha_composite(lift)
    ImageDraw.Draw(img).rounded_rectangle(s(x0, y0, x1, y1), radius=radius * SS, fill=(255, 255, 255, 255),
        outline=(200, 30, 30, 255), width=round(rim * SS))


def new_mail_badge(name, w, h, envelope, plate):
    """The top bar's badge of mail not yet seen, "new_mail.png": a button that
    hangs under the bar's right end, 44 x 36 on the phone and 50 x 42 on the
    tablet (its own copy). The client writes the count over it as the button's
    title, bold, black and centred on the whole button, so an airmail envelope
    (`envelope`, its box) carries a white count plate with a red rim (`plate`)
    centred where the count stands, a point higher as the digits stand high in
    their line: the count reads on plain white, clear of the border's stripes
    and the flap's folds, and the plate holds two digits. The tablet's button
    runs 6 points past the window's right edge, so its envelope ends at the
    window's edge and those 6 points are left empty."""
    img = airmail_envelope(canvas(w, h), envelope, shade=1)
    count_plate(img, plate, 6)
    save(img, name, w, h)


def card_background(name, top, bottom, edge):
    w, h = 360, 236
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    for y in range(h * SS):
        t = y / (h * SS - 1)
        d.line([(0, y), (w * SS, y)], fill=tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (240,))
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(s(1, 1, w - 1, h - 1), radius=14 * SS, fill=255)
    img.putalpha(mask)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(s(1, 1, w - 1, h - 1), radius=14 * SS, outline=edge, width=3 * SS)
    shade = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(shade).rounded_rectangle(s(104, 12, w - 12, 186), radius=8 * SS, fill=(0, 0, 0, 60))
    save(Image.alpha_composite(img, shade), name, w, h)


def textbox():
    """The in-place editor of a profile field."""
    w, h = 280, 26
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(s(1, 1, w - 1, h - 1), radius=6 * SS, fill=(255, 253, 240, 255), outline=(240, 196, 72, 255), width=2 * SS)
    save(img, "textbox1.png", w, h)


def main():
    # The open tab, the list's or a chat's, is the one bright gold tab; a tab
    # not open is dark, a warm dark one holding an unread line (the list tab
    # while a chat is open shares that picture).
    tab("tabFriend.png", (198, 124, 26), (148, 80, 8), (255, 232, 170, 255), thin_shine=True)
    tab("tabFriend_nen.png", (52, 70, 104), (30, 42, 66), (120, 140, 170, 255))
    tab("buttonFriend.png", (198, 124, 26), (148, 80, 8), (255, 232, 170, 255), thin_shine=True)
    tab("buttonFriend_nen.png", (122, 72, 40), (74, 40, 20), (214, 150, 90, 255))
    bubbles.bubble((214, 236, 255, 255), (40, 90, 160, 255), "right").save(os.path.join(OUT, "me_chat.png"), optimize=True)
    envelope("email_new.png", (255, 236, 150, 255), (170, 120, 20, 255), (220, 40, 40, 255))
    envelope("email_old.png", (200, 200, 200, 255), (120, 120, 120, 255), None)
    unread_button()
    new_mail_badge("new_mail.png", 44, 36, (1, 1, 42, 34), (8, 8, 36, 26))
    new_mail_badge("new_mail~ipad.png", 50, 42, (4, 2, 43, 38), (12, 10.5, 38, 29.5))
    icon("icon_addfriend.png", add_friend)
    icon("icon_feedback.png", feedback)
    icon("icon_delete.png", delete)
    icon("icon_mailbox.png", mailbox)
    trophy()
    chevron()
    # The profile's tab bar; its chosen tabs ("cua-hang1..3.png"), the Caro card
    # background and the online marks come from the table popups' and the shop's drawings.
    tab("profile_menu.png", (30, 52, 90), (16, 28, 54), (90, 120, 170, 255), w=440)
    # The tablet's own copy, at the size of its bar (not the phone's stretched).
    tab("profile_menu~ipad.png", (30, 52, 90), (16, 28, 54), (90, 120, 170, 255), w=939, h=25)
    textbox()
    card_background("bg_profile.png", (30, 66, 128), (12, 28, 62), (240, 196, 72, 255))


if __name__ == "__main__":
    main()
