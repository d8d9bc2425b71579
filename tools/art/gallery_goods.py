#!/usr/bin/python3
"""Sample pictures of goods for the screen gallery, as the server would send them.

The gallery delivers them to the screens that wait for a good's picture, so its
pages show goods with their own pictures beside goods still waiting. They are
test data, not client art: written to tests/gallery/goods/.
    /usr/bin/python3 tools/art/gallery_goods.py
"""

import math
import os

from PIL import Image, ImageDraw, ImageFilter

SIZE = 96
OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "gallery", "goods"))


def canvas(back):
    img = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([2, 2, SIZE - 3, SIZE - 3], radius=14, fill=back, outline=(240, 200, 90, 255), width=3)
    return img, d


def shade(colour, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in colour[:3]) + (colour[3],)


def garment(body, collar, kind="shirt"):
    """A shirt, suit or sweater seen from the front: drawn four times larger and
    reduced, with its sleeves in shadow, a light down its front and a rim."""
    k = 4
    big = Image.new("RGBA", (SIZE * k, SIZE * k), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    d.rounded_rectangle([2 * k, 2 * k, (SIZE - 3) * k, (SIZE - 3) * k], radius=14 * k, fill=(28, 44, 82, 255),
                        outline=(240, 200, 90, 255), width=3 * k)

    def pts(points):
        return [(x * k, y * k) for x, y in points]

    rim = shade(body, 0.45)
    # Sleeves first, darker, then the body over them.
    for sleeve in ([(30, 22), (14, 36), (12, 50), (24, 54), (30, 42)], [(66, 22), (82, 36), (84, 50), (72, 54), (66, 42)]):
        d.polygon(pts(sleeve), fill=shade(body, 0.8), outline=rim)
        d.line(pts(sleeve[2:4]), fill=shade(body, 0.6) if kind != "sweater" else shade(body, 0.65), width=3 * k)
    torso = [(30, 20), (40, 16), (56, 16), (66, 20), (68, 48), (68, 82), (28, 82), (28, 48)]
    d.polygon(pts(torso), fill=body, outline=rim)
    d.rounded_rectangle([34 * k, 20 * k, 44 * k, 80 * k], radius=4 * k, fill=shade(body, 1.12))
    if kind == "suit":
        d.polygon(pts([(40, 16), (48, 44), (56, 16)]), fill=collar)
        d.polygon(pts([(46, 24), (50, 24), (52, 50), (48, 56), (44, 50)]), fill=(190, 30, 40, 255),
                  outline=(110, 15, 25, 255))
        for lapel in ([(40, 16), (34, 22), (44, 50), (48, 46)], [(56, 16), (62, 22), (52, 50), (48, 46)]):
            d.polygon(pts(lapel), fill=shade(body, 1.35), outline=rim)
        for y in (60, 70):
            d.ellipse(pts([(46, y - 2), (50, y + 2)]), fill=shade(body, 1.6))
    elif kind == "sweater":
        d.ellipse(pts([(38, 12), (58, 26)]), fill=shade(body, 0.7), outline=rim)
        d.ellipse(pts([(41, 14), (55, 23)]), fill=(28, 44, 82, 255))
        d.rectangle(pts([(28, 74), (68, 82)]), fill=shade(body, 0.75), outline=rim)
        for x in range(31, 68, 4):
            d.line(pts([(x, 75), (x, 81)]), fill=shade(body, 0.6), width=k)
        for y in (40, 52, 64):
            d.line(pts([(30, y), (66, y)]), fill=shade(body, 0.88), width=2 * k)
    else:
        for flap in ([(40, 16), (48, 28), (38, 30), (34, 20)], [(56, 16), (48, 28), (58, 30), (62, 20)]):
            d.polygon(pts(flap), fill=collar, outline=rim)
        d.line(pts([(48, 28), (48, 82)]), fill=rim, width=k)
        for y in (38, 50, 62, 74):
            d.ellipse(pts([(50, y - 2), (54, y + 2)]), fill=collar, outline=rim)
    return big.resize((SIZE, SIZE), Image.LANCZOS)


def shirt(body, collar):
    return garment(body, collar)


def suit():
    return garment((46, 48, 60, 255), (240, 240, 240, 255), "suit")


# The flowers are drawn four times larger and reduced, for smooth edges; their
# petals are rotated ellipses, shaded darker towards the base, on a soft glow.
K = 4


def flower_canvas(back, glow):
    big = Image.new("RGBA", (SIZE * K, SIZE * K), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    d.rounded_rectangle([2 * K, 2 * K, (SIZE - 3) * K, (SIZE - 3) * K], radius=14 * K, fill=back,
                        outline=(240, 200, 90, 255), width=3 * K)
    halo = Image.new("RGBA", big.size, (0, 0, 0, 0))
    ImageDraw.Draw(halo).ellipse([18 * K, 8 * K, 78 * K, 64 * K], fill=glow)
    big = Image.alpha_composite(big, halo.filter(ImageFilter.GaussianBlur(10 * K)))
    return big


def reduce(big):
    small = big.resize((SIZE, SIZE), Image.LANCZOS)
    # Keep the card's own rounded outline: nothing is drawn outside it.
    mask = Image.new("L", (SIZE, SIZE), 0)
    ImageDraw.Draw(mask).rounded_rectangle([2, 2, SIZE - 3, SIZE - 3], radius=14, fill=255)
    out = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    out.paste(small, (0, 0), mask)
    return out


def ellipse_points(cx, cy, length, width, angle, pointed=0.0, steps=48):
    """An ellipse `length` long along `angle` (degrees, 0 pointing up) from its
    base at (cx, cy); `pointed` narrows its tip."""
    a = math.radians(angle)
    ux, uy = math.sin(a), -math.cos(a)
    vx, vy = -uy, ux
    points = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        along = (1 - math.cos(t)) / 2 * length
        across = math.sin(t) * width / 2 * (1 - pointed * max(0.0, (along / length) - 0.5) * 2)
        points.append(((cx + ux * along + vx * across) * K, (cy + uy * along + vy * across) * K))
    return points


def shade(colour, amount):
    return tuple(max(0, min(255, int(c * amount))) for c in colour[:3]) + (255,)


def petal(img, cx, cy, length, width, angle, colour, pointed=0.0):
    """A petal with a darker base and a lighter tip, outlined in its deep shade."""
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    d.polygon(ellipse_points(cx, cy, length, width, angle, pointed), fill=shade(colour, 0.78),
              outline=shade(colour, 0.5))
    d.polygon(ellipse_points(cx, cy, length * 0.82, width * 0.62, angle, pointed), fill=colour)
    img.alpha_composite(layer)


def leaf(img, x, y, length, angle):
    green = (60, 150, 70, 255)
    petal(img, x, y, length, length * 0.45, angle, green, pointed=0.6)
    a = math.radians(angle)
    d = ImageDraw.Draw(img)
    d.line([(x * K, y * K), ((x + math.sin(a) * length * 0.85) * K, (y - math.cos(a) * length * 0.85) * K)],
           fill=(30, 100, 45, 255), width=K)


def stem(img, top, bottom=86, bend=4):
    d = ImageDraw.Draw(img)
    points = [((48 + bend * math.sin(math.pi * t)) * K, (bottom + (top - bottom) * t) * K) for t in
              [i / 12 for i in range(13)]]
    d.line(points, fill=(30, 110, 50, 255), width=5 * K, joint="curve")
    d.line([(x - 1 * K, y) for x, y in points], fill=(90, 170, 90, 255), width=K)


def rose_bloom(img, cx, cy, size, petal_colour):
    """Five outer petals, five inner ones between them, and the bud's spiral."""
    for i in range(5):
        petal(img, cx, cy, size, size * 0.95, i * 72 + 36, shade(petal_colour, 0.92))
    for i in range(5):
        petal(img, cx, cy, size * 0.7, size * 0.75, i * 72, petal_colour)
    d = ImageDraw.Draw(img)
    deep = shade(petal_colour, 0.55)
    for r, start in ((size * 0.42, 200), (size * 0.3, 20), (size * 0.18, 230)):
        d.arc([(cx - r) * K, (cy - r) * K, (cx + r) * K, (cy + r) * K], start, start + 250, fill=deep, width=int(1.6 * K))
    light = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(light).ellipse([(cx - size * 0.5) * K, (cy - size * 0.75) * K, (cx + size * 0.1) * K,
                                   (cy - size * 0.2) * K], fill=(255, 255, 255, 60))
    img.alpha_composite(light.filter(ImageFilter.GaussianBlur(2 * K)))


def rose(petal_colour=(214, 36, 64, 255)):
    img = flower_canvas((36, 64, 52, 255), shade(petal_colour, 1.0)[:3] + (70,))
    stem(img, 44)
    leaf(img, 47, 70, 20, -60)
    leaf(img, 49, 62, 17, 55)
    rose_bloom(img, 48, 34, 19, petal_colour)
    return reduce(img)


def tulip(petal_colour):
    img = flower_canvas((34, 56, 84, 255), petal_colour[:3] + (70,))
    stem(img, 50, bend=-3)
    leaf(img, 47, 84, 34, -24)
    leaf(img, 49, 84, 28, 30)
    # The two side petals behind, the front one over them, each with a pointed tip.
    petal(img, 46, 56, 34, 20, -16, shade(petal_colour, 0.85), pointed=0.7)
    petal(img, 50, 56, 34, 20, 16, shade(petal_colour, 0.85), pointed=0.7)
    petal(img, 48, 58, 38, 22, 0, petal_colour, pointed=0.7)
    return reduce(img)


def sunflower():
    img = flower_canvas((36, 58, 92, 255), (255, 210, 60, 70))
    stem(img, 50, bend=3)
    leaf(img, 47, 74, 20, -70)
    leaf(img, 49, 66, 18, 65)
    for i in range(16):
        petal(img, 48, 36, 22, 9, i * 22.5 + 11, (236, 170, 20, 255), pointed=0.5)
    for i in range(16):
        petal(img, 48, 36, 19, 8, i * 22.5, (252, 206, 40, 255), pointed=0.5)
    d = ImageDraw.Draw(img)
    d.ellipse([36 * K, 24 * K, 60 * K, 48 * K], fill=(92, 52, 22, 255), outline=(60, 30, 10, 255), width=K)
    # The seeds in a spiral, as a sunflower's head lays them.
    for n in range(70):
        r = 1.35 * math.sqrt(n)
        a = n * 2.39996
        x, y = 48 + r * math.cos(a), 36 + r * math.sin(a)
        d.ellipse([(x - 0.8) * K, (y - 0.8) * K, (x + 0.8) * K, (y + 0.8) * K], fill=(150, 100, 40, 255))
    return reduce(img)


def daisy():
    img = flower_canvas((40, 72, 60, 255), (255, 255, 255, 60))
    stem(img, 48)
    leaf(img, 47, 76, 20, -55)
    for i in range(14):
        petal(img, 48, 36, 20, 8, i * 360 / 14, (248, 248, 244, 255), pointed=0.2)
    d = ImageDraw.Draw(img)
    d.ellipse([40 * K, 28 * K, 56 * K, 44 * K], fill=(246, 196, 30, 255), outline=(190, 130, 10, 255), width=K)
    d.ellipse([43 * K, 30 * K, 50 * K, 36 * K], fill=(255, 228, 110, 255))
    return reduce(img)


def lily():
    img = flower_canvas((52, 40, 78, 255), (250, 180, 210, 70))
    stem(img, 50, bend=-3)
    leaf(img, 47, 80, 26, -35)
    leaf(img, 49, 72, 22, 40)
    for i in range(6):
        petal(img, 48, 38, 24, 12, i * 60 + 30, (246, 170, 200, 255), pointed=0.8)
    d = ImageDraw.Draw(img)
    for i in range(6):
        a = math.radians(i * 60 + 30)
        for j in (5, 8, 11):
            x, y = 48 + math.sin(a) * j, 38 - math.cos(a) * j
            d.ellipse([(x - 0.8) * K, (y - 0.8) * K, (x + 0.8) * K, (y + 0.8) * K], fill=(190, 50, 100, 255))
    for i in range(5):
        a = math.radians(i * 72)
        x, y = 48 + math.sin(a) * 9, 38 - math.cos(a) * 9
        d.line([(48 * K, 38 * K), (x * K, y * K)], fill=(120, 170, 80, 255), width=K)
        d.ellipse([(x - 1.8) * K, (y - 1.2) * K, (x + 1.8) * K, (y + 1.2) * K], fill=(170, 70, 30, 255))
    return reduce(img)


def bouquet():
    img = flower_canvas((66, 40, 72, 255), (250, 200, 220, 60))
    d = ImageDraw.Draw(img)
    # Leaves behind the flowers, then the flowers, then the wrapping and its bow.
    for x, y, a in ((30, 42, -50), (66, 42, 50), (48, 30, 0), (38, 30, -20), (58, 30, 20)):
        leaf(img, x, y + 10, 16, a)
    for x, y, c in ((34, 36, (214, 36, 64, 255)), (62, 36, (245, 150, 190, 255)), (48, 26, (250, 206, 50, 255)),
                    (48, 44, (246, 246, 240, 255)), (38, 50, (245, 150, 190, 255)), (58, 50, (214, 36, 64, 255))):
        rose_bloom(img, x, y, 9, c)
    d.polygon([(28 * K, 56 * K), (68 * K, 56 * K), (54 * K, 88 * K), (42 * K, 88 * K)], fill=(246, 236, 220, 255),
              outline=(170, 140, 110, 255))
    d.line([(48 * K, 57 * K), (48 * K, 87 * K)], fill=(214, 200, 180, 255), width=K)
    d.line([(38 * K, 57 * K), (45 * K, 87 * K)], fill=(214, 200, 180, 255), width=K)
    d.line([(58 * K, 57 * K), (51 * K, 87 * K)], fill=(214, 200, 180, 255), width=K)
    for a in (-60, 60):
        petal(img, 48, 68, 12, 8, a, (200, 40, 70, 255))
    d.ellipse([45 * K, 65 * K, 51 * K, 71 * K], fill=(170, 30, 60, 255))
    return reduce(img)


def cake():
    img, d = canvas((70, 40, 60, 255))
    d.rectangle([20, 46, 76, 80], fill=(250, 220, 170, 255), outline=(120, 70, 30, 255), width=2)
    d.rectangle([20, 46, 76, 56], fill=(240, 120, 160, 255))
    for x in (34, 48, 62):
        d.rectangle([x - 2, 30, x + 2, 46], fill=(120, 180, 240, 255))
        d.ellipse([x - 3, 22, x + 3, 30], fill=(255, 200, 40, 255))
    return img


def ticket():
    img, d = canvas((30, 60, 90, 255))
    d.rounded_rectangle([14, 30, 82, 66], radius=6, fill=(250, 210, 80, 255), outline=(140, 90, 0, 255), width=2)
    d.line([(60, 32), (60, 64)], fill=(140, 90, 0, 255), width=2)
    d.ellipse([26, 40, 44, 58], fill=(200, 40, 40, 255))
    return img


def wool_hat():
    img, d = canvas((30, 60, 90, 255))
    # The bobble, the knitted crown in stripes, and the folded brim.
    d.ellipse([38, 10, 58, 30], fill=(245, 245, 240, 255), outline=(170, 170, 160, 255), width=2)
    d.chord([18, 24, 78, 92], 180, 360, fill=(200, 40, 50, 255), outline=(110, 10, 20, 255), width=2)
    for y in (38, 48):
        d.line([(24, y), (72, y)], fill=(245, 245, 240, 255), width=3)
    d.rounded_rectangle([14, 56, 82, 72], radius=5, fill=(160, 20, 35, 255), outline=(110, 10, 20, 255), width=2)
    for x in range(20, 80, 8):
        d.line([(x, 58), (x, 70)], fill=(120, 10, 25, 255), width=2)
    return img


def sunglasses():
    img, d = canvas((30, 60, 90, 255))
    d.line([(12, 40), (84, 40)], fill=(30, 30, 30, 255), width=4)
    for x in (14, 52):
        d.rounded_rectangle([x, 38, x + 30, 62], radius=10, fill=(20, 20, 30, 255), outline=(200, 170, 60, 255), width=2)
        d.line([(x + 6, 44), (x + 14, 44)], fill=(140, 160, 200, 255), width=2)
    d.arc([40, 34, 56, 50], 200, 340, fill=(200, 170, 60, 255), width=3)
    return img


def scarf():
    img, d = canvas((30, 60, 90, 255))
    # A knitted scarf wound once round the neck, its two ends hanging down in
    # stripes with a fringe.
    green, dark, stripe = (40, 130, 80, 255), (15, 70, 40, 255), (240, 220, 120, 255)
    d.ellipse([20, 16, 76, 44], fill=green, outline=dark, width=2)
    d.ellipse([32, 22, 64, 36], fill=(30, 60, 90, 255))
    for x0, tilt in ((34, -4), (52, 4)):
        d.polygon([(x0, 36), (x0 + 14, 36), (x0 + 14 + tilt, 80), (x0 + tilt, 80)], fill=green, outline=dark)
        for y in (50, 64):
            d.line([(x0 + 1 + tilt * (y - 36) / 44, y), (x0 + 13 + tilt * (y - 36) / 44, y)], fill=stripe, width=3)
        for x in range(x0 + tilt + 2, x0 + tilt + 14, 3):
            d.line([(x, 80), (x, 87)], fill=dark, width=2)
    return img


def sweater():
    return garment((130, 130, 140, 255), (90, 90, 100, 255), "sweater")


def watch():
    img, d = canvas((30, 60, 90, 255))
    d.rounded_rectangle([38, 12, 58, 84], radius=6, fill=(90, 60, 40, 255), outline=(50, 30, 20, 255), width=2)
    d.ellipse([26, 28, 70, 72], fill=(220, 190, 90, 255), outline=(140, 100, 20, 255), width=3)
    d.ellipse([32, 34, 64, 66], fill=(250, 250, 245, 255))
    d.line([(48, 50), (48, 38)], fill=(30, 30, 30, 255), width=3)
    d.line([(48, 50), (58, 54)], fill=(30, 30, 30, 255), width=2)
    return img


def cap():
    img, d = canvas((30, 60, 90, 255))
    d.chord([20, 26, 76, 82], 180, 360, fill=(40, 90, 200, 255), outline=(15, 40, 110, 255), width=2)
    d.rounded_rectangle([40, 50, 90, 62], radius=6, fill=(30, 70, 170, 255), outline=(15, 40, 110, 255), width=2)
    d.line([(48, 27), (48, 54)], fill=(15, 40, 110, 255), width=2)
    d.ellipse([44, 22, 52, 30], fill=(250, 250, 250, 255))
    return img


def avatar():
    """A player's own picture, as the server sends an avatar: a young man's head
    and shoulders on a plain ground, drawn large and reduced for smooth edges."""
    k = 4
    big = Image.new("RGBA", (SIZE * k, SIZE * k), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    d.rectangle([0, 0, SIZE * k, SIZE * k], fill=(70, 150, 190, 255))
    d.ellipse([-10 * k, 20 * k, SIZE * k + 10 * k, 70 * k], fill=(90, 170, 210, 255))
    skin, hair, shirt_colour = (240, 196, 160, 255), (40, 28, 24, 255), (220, 60, 50, 255)
    d.rounded_rectangle([14 * k, 70 * k, 82 * k, 120 * k], radius=22 * k, fill=shirt_colour)
    d.polygon([(40 * k, 70 * k), (48 * k, 82 * k), (56 * k, 70 * k)], fill=(250, 250, 250, 255))
    d.rectangle([42 * k, 58 * k, 54 * k, 72 * k], fill=skin)
    d.ellipse([28 * k, 20 * k, 68 * k, 66 * k], fill=skin)
    d.ellipse([25 * k, 38 * k, 32 * k, 50 * k], fill=skin)
    d.ellipse([64 * k, 38 * k, 71 * k, 50 * k], fill=skin)
    d.pieslice([26 * k, 14 * k, 70 * k, 52 * k], 180, 360, fill=hair)
    d.polygon([(28 * k, 34 * k), (34 * k, 24 * k), (60 * k, 22 * k), (68 * k, 34 * k), (52 * k, 28 * k)], fill=hair)
    for x in (39, 55):
        d.ellipse([(x - 3) * k, 40 * k, (x + 3) * k, 47 * k], fill=(40, 30, 30, 255))
    d.arc([38 * k, 46 * k, 58 * k, 58 * k], 20, 160, fill=(150, 60, 50, 255), width=2 * k)
    return big.resize((SIZE, SIZE), Image.LANCZOS)


PICTURES = {
    "avatar.png": avatar,
    "shirt_blue.png": lambda: shirt((60, 130, 220, 255), (230, 240, 255, 255)),
    "suit.png": suit,
    "jacket.png": lambda: shirt((120, 70, 40, 255), (60, 30, 10, 255)),
    "rose.png": rose,
    "rose_pink.png": lambda: rose((245, 150, 190, 255)),
    "rose_yellow.png": lambda: rose((250, 206, 50, 255)),
    "rose_white.png": lambda: rose((246, 246, 240, 255)),
    "tulip_red.png": lambda: tulip((220, 40, 50, 255)),
    "tulip_purple.png": lambda: tulip((150, 70, 190, 255)),
    "sunflower.png": sunflower,
    "bouquet.png": bouquet,
    "daisy.png": daisy,
    "lily.png": lily,
    "cake.png": cake,
    "ticket.png": ticket,
    "wool_hat.png": wool_hat,
    "sunglasses.png": sunglasses,
    "scarf.png": scarf,
    "shirt_red.png": lambda: shirt((210, 45, 45, 255), (250, 250, 250, 255)),
    "sweater.png": sweater,
    "watch.png": watch,
    "cap.png": cap,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in PICTURES.items():
        draw().save(os.path.join(OUT, name))


if __name__ == "__main__":
    main()
