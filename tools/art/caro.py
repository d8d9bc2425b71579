"""Caro stones "x1.png".."x6.png" and "o1.png".."o6.png": six sets, one chosen
for each game. A stone fills 22 points of a 28-point cell on a phone and 50 of
56 on a tablet, and the board zooms up to twice that, so stones are drawn at
100 x 100. In every set X is warm and O cool, so the two players' stones never
look alike. The last-move frame "border-moved.png" is drawn with the Co tuong
markers.
"""

from PIL import ImageFilter

from common import SS, Canvas, mix, rgba, save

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
