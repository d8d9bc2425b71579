#!/usr/bin/python3
"""Draws the pictures of the sign-in, server list, registration and settings
screens into resources/images/.

Run by hand when the art changes (Debian's python3-pil and fonts-dejavu-core):
    /usr/bin/python3 tools/art/signin_screens.py
Pictures are drawn at twice the size the phone layouts show them, so that the
tablet layouts, which show them larger, stay sharp.
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "images"))
BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

GOLD_TOP, GOLD_BOTTOM = (255, 214, 92), (214, 128, 18)
GLOW_TOP, GLOW_BOTTOM = (255, 236, 150), (240, 160, 40)
GOLD_CAPTION, GOLD_CAPTION_SHADOW = (74, 34, 0, 255), (255, 240, 190, 120)
GREEN_TOP, GREEN_BOTTOM = (110, 214, 90), (28, 128, 44)
GREY_TOP, GREY_BOTTOM = (150, 150, 158), (78, 78, 88)
# The dialog buttons carry white titles, so their bodies are deeper.
AMBER_TOP, AMBER_BOTTOM = (214, 136, 30), (160, 84, 8)
DEEP_GREY_TOP, DEEP_GREY_BOTTOM = (128, 128, 138), (68, 68, 78)
SWITCH_GREEN_TOP, SWITCH_GREEN_BOTTOM = (58, 150, 60), (22, 98, 34)


def font(size):
    return ImageFont.truetype(BOLD, size)


def gradient(size, top, bottom):
    w, h = size
    img = Image.new("RGBA", size)
    px = ImageDraw.Draw(img)
    for y in range(h):
        t = y / max(1, h - 1)
        px.line([(0, y), (w, y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    return img


def rounded_mask(size, radius):
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, size[0] - 1, size[1] - 1], radius=radius, fill=255)
    return mask


def centred_text(img, box, text, size, fill, shadow=(0, 0, 0, 140)):
    """Writes text centred in box on img, over a soft shadow laid on what is there."""
    f = font(size)
    draw = ImageDraw.Draw(img)
    left, top, right, bottom = draw.textbbox((0, 0), text, font=f)
    x = box[0] + (box[2] - box[0] - (right - left)) / 2 - left
    y = box[1] + (box[3] - box[1] - (bottom - top)) / 2 - top
    if shadow:
        shade = Image.new("RGBA", img.size, (0, 0, 0, 0))
        ImageDraw.Draw(shade).text((x + 1, y + 2), text, font=f, fill=shadow)
        img.alpha_composite(shade)
    draw.text((x, y), text, font=f, fill=fill)


def button(name, text, top, bottom, size=(280, 76), text_size=30, glow=False, thin_gloss=False,
           text_fill=(255, 255, 255, 255), text_shadow=(0, 0, 0, 140)):
    """A pill button with a glossy top and its caption."""
    w, h = size
    body = gradient(size, top, bottom)
    gloss = Image.new("RGBA", size, (0, 0, 0, 0))
    if thin_gloss:
        # A thin shine along the top edge keeps the caption's band in the deep body colour.
        ImageDraw.Draw(gloss).rounded_rectangle([h // 3, 5, w - 1 - h // 3, 15], radius=5, fill=(255, 255, 255, 80))
    else:
        ImageDraw.Draw(gloss).rounded_rectangle([4, 3, w - 5, h // 2], radius=h // 3, fill=(255, 255, 255, 70))
    body = Image.alpha_composite(body, gloss)
    draw = ImageDraw.Draw(body)
    draw.rounded_rectangle([1, 1, w - 2, h - 2], radius=h // 2 - 2, outline=(110, 60, 0, 255), width=3)
    if text:
        centred_text(body, (0, 0, w, h), text, text_size, text_fill, shadow=text_shadow)
    out = Image.new("RGBA", size, (0, 0, 0, 0))
    out.paste(body, (0, 0), rounded_mask(size, h // 2 - 2))
    if glow:
        halo = Image.new("RGBA", size, (0, 0, 0, 0))
        ImageDraw.Draw(halo).rounded_rectangle([0, 0, w - 1, h - 1], radius=h // 2, outline=(255, 255, 200, 200), width=5)
        out = Image.alpha_composite(out, halo.filter(ImageFilter.GaussianBlur(2)))
    out.save(os.path.join(OUT, name))


def switch_track(size, on):
    """A switch's track: the green or grey pill under a gloss, in a dark rim.
    Drawn four times larger and reduced, so its rounded ends are smooth."""
    k = 4
    w, h = size[0] * k, size[1] * k
    # Deeper than the buttons' green and grey: white captions lie on them.
    top, bottom = (SWITCH_GREEN_TOP, SWITCH_GREEN_BOTTOM) if on else (DEEP_GREY_TOP, DEEP_GREY_BOTTOM)
    track = gradient((w, h), top, bottom)
    gloss = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(gloss).rounded_rectangle([h // 5, h // 10, w - 1 - h // 5, h * 7 // 20], radius=h // 8,
                                            fill=(255, 255, 255, 36))
    track.alpha_composite(gloss)
    ImageDraw.Draw(track).rounded_rectangle([k // 2, k // 2, w - 1 - k // 2, h - 1 - k // 2], radius=h // 2 - k,
                                            outline=(40, 40, 40, 255), width=2 * k)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    out.paste(track, (0, 0), rounded_mask((w, h), h // 2 - k // 2))
    return out.resize(size, Image.LANCZOS)


def switch_knob(d):
    """A switch's round knob, white with a grey edge and a little shade below."""
    k = 4
    n = d * k
    knob = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    draw = ImageDraw.Draw(knob)
    draw.ellipse([k, k, n - 1 - k, n - 1 - k], fill=(250, 250, 250, 255), outline=(90, 90, 90, 255), width=max(k, n // 24))
    shade = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    ImageDraw.Draw(shade).chord([2 * k, 2 * k, n - 1 - 2 * k, n - 1 - 2 * k], 20, 160, fill=(0, 0, 0, 22))
    knob.alpha_composite(shade)
    return knob.resize((d, d), Image.LANCZOS)


def toggle(name, text, on):
    """The stay-signed-in switch: a track with its knob at one end, captioned."""
    size = (120, 48)
    w, h = size
    track = switch_track(size, on)
    knob_x = w - h + 2 if on else 2
    track.alpha_composite(switch_knob(h - 8), (knob_x + 2, 4))
    # The caption keeps clear of the knob and of the track's rounded end.
    text_box = (10, 0, knob_x - 4, h) if on else (knob_x + h, 0, w - 10, h)
    centred_text(track, text_box, text, 21, (255, 255, 255, 255))
    track.save(os.path.join(OUT, name))


def star_points(cx, cy, outer, inner):
    import math
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / 5
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def flag_vi(name):
    w, h = 64, 44
    img = Image.new("RGBA", (w, h), (218, 37, 29, 255))
    draw = ImageDraw.Draw(img)
    draw.polygon(star_points(w / 2, h / 2 + 1, 15, 6), fill=(255, 221, 0, 255))
    draw.rectangle([0, 0, w - 1, h - 1], outline=(60, 0, 0, 255), width=2)
    img.save(os.path.join(OUT, name))


def flag_en(name):
    """A blue field with the white and red crosses and saltires of a union flag."""
    w, h = 64, 44
    img = Image.new("RGBA", (w, h), (1, 33, 105, 255))
    draw = ImageDraw.Draw(img)
    draw.line([(0, 0), (w, h)], fill=(255, 255, 255, 255), width=9)
    draw.line([(0, h), (w, 0)], fill=(255, 255, 255, 255), width=9)
    draw.line([(0, 0), (w, h)], fill=(200, 16, 46, 255), width=3)
    draw.line([(0, h), (w, 0)], fill=(200, 16, 46, 255), width=3)
    draw.rectangle([w / 2 - 7, 0, w / 2 + 7, h], fill=(255, 255, 255, 255))
    draw.rectangle([0, h / 2 - 7, w, h / 2 + 7], fill=(255, 255, 255, 255))
    draw.rectangle([w / 2 - 4, 0, w / 2 + 4, h], fill=(200, 16, 46, 255))
    draw.rectangle([0, h / 2 - 4, w, h / 2 + 4], fill=(200, 16, 46, 255))
    draw.rectangle([0, 0, w - 1, h - 1], outline=(0, 0, 40, 255), width=2)
    img.save(os.path.join(OUT, name))


def server_rack(name):
    """The server row's icon: a small rack of three units with lit lamps."""
    w, h = 60, 110
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    draw.rounded_rectangle([2, 2, w - 3, h - 3], radius=8, fill=(48, 56, 72, 255), outline=(190, 200, 215, 255), width=3)
    for i in range(3):
        top = 10 + i * 32
        draw.rounded_rectangle([9, top, w - 10, top + 24], radius=4, fill=(82, 94, 118, 255), outline=(20, 24, 32, 255), width=2)
        for k in range(3):
            draw.line([(15, top + 7 + k * 5), (34, top + 7 + k * 5)], fill=(30, 36, 48, 255), width=2)
        draw.ellipse([w - 22, top + 8, w - 14, top + 16], fill=(90, 230, 90, 255) if i != 1 else (255, 190, 40, 255))
    img.save(os.path.join(OUT, name))


def separator(name):
    """The line under each server row: bright in the middle, fading at the ends."""
    w, h = 880, 8
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    px = img.load()
    for x in range(w):
        edge = min(x, w - 1 - x) / (w * 0.25)
        a = int(255 * min(1.0, edge))
        for y in range(h):
            shade = (255, 214, 92) if 2 <= y <= 5 else (120, 80, 10)
            px[x, y] = shade + (a if 2 <= y <= 5 else a // 3,)
    img.save(os.path.join(OUT, name))


def panel(name, size, radius):
    """A dark opaque panel with a gold rim, behind forms and dialogs: nothing
    behind a form may show through its fields. Drawn four times larger and
    reduced, so the rounded corners stay smooth when a layout stretches it."""
    k = 4
    w, h = size[0] * k, size[1] * k
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    draw.rounded_rectangle([0, 0, w - 1, h - 1], radius=radius * k, fill=(10, 22, 48, 255), outline=(230, 180, 60, 255),
                           width=4 * k)
    line = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(line).rounded_rectangle([6 * k, 6 * k, w - 1 - 6 * k, h - 1 - 6 * k], radius=(radius - 4) * k,
                                           outline=(255, 255, 255, 40), width=2 * k)
    img.alpha_composite(line)
    img.resize(size, Image.LANCZOS).save(os.path.join(OUT, name))


def wordmark(img, box, size, line="O N L I N E"):
    """The service's name in the gold of the sign-in button, on a brown edge,
    with `line` ("ONLINE" spaced out) beneath it; centred in box."""
    draw = ImageDraw.Draw(img)
    big, small = font(size), font(max(10, size * 3 // 10))
    name = "VURO"
    nl, nt, nr, nb = draw.textbbox((0, 0), name, font=big, stroke_width=size // 14)
    ll, lt, lr, lb = draw.textbbox((0, 0), line, font=small) if line else (0, 0, 0, 0)
    gap = size // 8 if line else 0
    height = (nb - nt) + gap + (lb - lt)
    top = box[1] + (box[3] - box[1] - height) / 2
    x = box[0] + (box[2] - box[0] - (nr - nl)) / 2 - nl
    shade = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(shade).text((x + size // 20, top - nt + size // 14), name, font=big, fill=(0, 0, 0, 150),
                               stroke_width=size // 14, stroke_fill=(0, 0, 0, 150))
    img.alpha_composite(shade.filter(ImageFilter.GaussianBlur(size / 30)))
    # The letters take the button's gold from top to bottom.
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).text((x, top - nt), name, font=big, fill=255)
    edge = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(edge).text((x, top - nt), name, font=big, fill=(110, 60, 0, 255), stroke_width=size // 14,
                              stroke_fill=(110, 60, 0, 255))
    img.alpha_composite(edge)
    fill = Image.new("RGBA", img.size, GLOW_TOP + (255,))
    fill.paste(gradient((img.size[0], int(nb - nt) + 2), GLOW_TOP, GOLD_BOTTOM), (0, int(top)))
    fill.putalpha(mask)
    img.alpha_composite(fill)
    if not line:
        return
    y = top + (nb - nt) + gap - lt
    centred_text(img, (box[0], y + lt, box[2], y + lb), line, small.size, (255, 255, 255, 255))


def logo(name, size, stacked):
    """The sign-in screens' brand: the program's icon with the name beside it
    (the tablet's wide form) or under it (the phone's upright form)."""
    sys.path.insert(0, HERE)
    import app_icon

    w, h = size
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    if stacked:
        n = w * 3 // 4
        img.alpha_composite(app_icon.fanned(n), ((w - n) // 2, 0))
        # At the phone's size the spaced-out line would be too small to read.
        wordmark(img, (0, n + h // 40, w, h), w * 3 // 10, line=None)
    else:
        n = h
        img.alpha_composite(app_icon.fanned(n), (0, 0))
        wordmark(img, (n + h // 8, 0, w, h), h * 11 // 20)
    img.save(os.path.join(OUT, name))


def main():
    os.makedirs(OUT, exist_ok=True)
    # The sign-in and register buttons: two frames each, shown in turn.
    for name, text in (("button_dang_nhap", "ĐĂNG NHẬP"), ("button_login", "SIGN IN"),
                       ("button_dang_ky", "ĐĂNG KÝ"), ("button_register", "REGISTER")):
        # White reads poorly on the light gold: the caption is dark brown.
        button(name + ".png", text, GOLD_TOP, GOLD_BOTTOM, text_fill=GOLD_CAPTION, text_shadow=GOLD_CAPTION_SHADOW)
        button(name + "1.png", text, GLOW_TOP, GLOW_BOTTOM, glow=True, text_fill=GOLD_CAPTION,
               text_shadow=GOLD_CAPTION_SHADOW)
    # The popups' buttons: plain pills under the titles the layouts give them.
    button("button_dialog.png", "", AMBER_TOP, AMBER_BOTTOM, thin_gloss=True)
    button("button_dialog_cancel.png", "", DEEP_GREY_TOP, DEEP_GREY_BOTTOM, thin_gloss=True)
    # The same two under the platform alert's own names.
    button("alert_button.png", "", AMBER_TOP, AMBER_BOTTOM, thin_gloss=True)
    button("alert_button_cancel.png", "", DEEP_GREY_TOP, DEEP_GREY_BOTTOM, thin_gloss=True)
    # Stay signed in: Vietnamese ("on", "off") and English ("on1", "off1").
    toggle("on.png", "BẬT", True)
    toggle("off.png", "TẮT", False)
    toggle("on1.png", "ON", True)
    toggle("off1.png", "OFF", False)
    flag_vi("vi.png")
    flag_en("en.png")
    server_rack("area.png")
    separator("line_server_list.png")
    panel("form_panel.png", (600, 400), 24)
    logo("logo_stacked.png", (168, 224), True)
    logo("logo_wide.png", (480, 160), False)
    # The settings' panels, stretched by their middle to rows of any height.
    panel("settings-panel.png", (120, 120), 14)


if __name__ == "__main__":
    main()
