"""Drawing helpers shared by the picture generators.

Every picture is drawn SS times larger than it is saved and then scaled down,
which gives smooth edges to the shapes Pillow draws without anti-aliasing.
Coordinates passed to the helpers are in output pixels; `Canvas` multiplies.
"""

import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SS = 4

DEJAVU = "/usr/share/fonts/truetype/dejavu/"
SANS = DEJAVU + "DejaVuSans.ttf"
SANS_BOLD = DEJAVU + "DejaVuSans-Bold.ttf"
SANS_CONDENSED_BOLD = DEJAVU + "DejaVuSansCondensed-Bold.ttf"
SANS_MONO_BOLD = DEJAVU + "DejaVuSansMono-Bold.ttf"
SERIF_BOLD = DEJAVU + "DejaVuSerif-Bold.ttf"
# AR PL UKai, the traditional-character face (index 2 of the collection: TW).
KAI = "/usr/share/fonts/truetype/arphic/ukai.ttc"
KAI_INDEX = 2

_fonts = {}


PACKAGES = {DEJAVU: "fonts-dejavu-core", KAI: "fonts-arphic-ukai"}


def font(path, size, index=0):
    key = (path, int(size), index)
    if key not in _fonts:
        if not os.path.exists(path):
            package = next((p for prefix, p in PACKAGES.items() if path.startswith(prefix)), "?")
            raise SystemExit("%s is missing: install the Debian package %s" % (path, package))
        _fonts[key] = ImageFont.truetype(path, int(size), index=index)
    return _fonts[key]


def rgba(hex_colour, alpha=255):
    hex_colour = hex_colour.lstrip("#")
    return tuple(int(hex_colour[i:i + 2], 16) for i in (0, 2, 4)) + (alpha,)


def mix(a, b, t):
    """Colour between a and b (t = 0 gives a)."""
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


class Canvas:
    """A transparent picture of w x h output pixels, drawn at SS times that."""

    def __init__(self, w, h, background=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.image = Image.new("RGBA", (w * SS, h * SS), background)
        self.draw = ImageDraw.Draw(self.image)

    @staticmethod
    def s(v):
        return round(v * SS)

    def box(self, x0, y0, x1, y1):
        return [self.s(x0), self.s(y0), self.s(x1), self.s(y1)]

    def rounded(self, x0, y0, x1, y1, r, fill=None, outline=None, width=0):
        self.draw.rounded_rectangle(self.box(x0, y0, x1, y1), radius=self.s(r), fill=fill, outline=outline,
                                    width=self.s(width) if width else 0)

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=0):
        self.draw.rectangle(self.box(x0, y0, x1, y1), fill=fill, outline=outline,
                            width=self.s(width) if width else 0)

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=0):
        self.draw.ellipse(self.box(x0, y0, x1, y1), fill=fill, outline=outline,
                          width=self.s(width) if width else 0)

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, fill=fill, outline=outline, width=width)

    def line(self, points, fill, width, joint=None):
        self.draw.line([(self.s(x), self.s(y)) for x, y in points], fill=fill, width=max(1, self.s(width)),
                       joint=joint)

    def polygon(self, points, fill=None, outline=None):
        self.draw.polygon([(self.s(x), self.s(y)) for x, y in points], fill=fill, outline=outline)

    def text(self, x, y, text, face, fill, anchor="mm", stroke=0, stroke_fill=None):
        self.draw.text((self.s(x), self.s(y)), text, font=face, fill=fill, anchor=anchor,
                       stroke_width=self.s(stroke) if stroke else 0, stroke_fill=stroke_fill)

    def paste(self, picture, x, y):
        """Lays an RGBA picture drawn at SS scale with its top left at (x, y)."""
        self.image.alpha_composite(picture, (self.s(x), self.s(y)))

    def paste_centred(self, picture, cx, cy):
        self.image.alpha_composite(picture, (self.s(cx) - picture.width // 2, self.s(cy) - picture.height // 2))

    def layer(self):
        """A blank canvas of the same size. Pillow replaces pixels instead of
        blending when it draws on an RGBA picture, so anything see-through is
        drawn opaque on a layer and laid over with `composite`."""
        return Canvas(self.w, self.h)

    def composite(self, layer, opacity=1.0):
        picture = layer.image
        if opacity < 1:
            picture = picture.copy()
            picture.putalpha(picture.getchannel("A").point(lambda a: round(a * opacity)))
        self.image.alpha_composite(picture)

    def shadow(self, blur, offset=(0, 0), opacity=0.5):
        """Puts a soft shadow of what is drawn so far under it."""
        alpha = self.image.getchannel("A")
        shade = Image.new("RGBA", self.image.size, (0, 0, 0, 0))
        shade.putalpha(alpha.point(lambda a: round(a * opacity)))
        shade = shade.filter(ImageFilter.GaussianBlur(self.s(blur)))
        moved = Image.new("RGBA", self.image.size, (0, 0, 0, 0))
        moved.alpha_composite(shade, (self.s(offset[0]), self.s(offset[1])))
        moved.alpha_composite(self.image)
        self.image = moved
        self.draw = ImageDraw.Draw(self.image)

    def clip_to(self, mask_canvas):
        """Keeps only what lies inside the opaque part of another canvas."""
        alpha = ImageChops.multiply(self.image.getchannel("A"), mask_canvas.image.getchannel("A"))
        self.image.putalpha(alpha)

    def result(self):
        return self.image.resize((self.w, self.h), Image.Resampling.LANCZOS)


def glyph(text, face, fill, height=None, width=None, stroke=0, stroke_fill=None):
    """The text drawn tightly on a transparent picture (SS scale), then scaled so
    that its ink is `height` output pixels high (and no wider than `width`)."""
    size = face.size
    pad = size + 4 * stroke
    picture = Image.new("RGBA", (size * 3 + pad * 2, size * 2 + pad * 2), (0, 0, 0, 0))
    ImageDraw.Draw(picture).text((pad, pad), text, font=face, fill=fill, stroke_width=stroke,
                                 stroke_fill=stroke_fill)
    picture = picture.crop(picture.getbbox())
    if height is None and width is None:
        return picture
    target_h = height * SS if height else picture.height * (width * SS) / picture.width
    scale = target_h / picture.height
    w = picture.width * scale
    if width is not None and w > width * SS:
        w = width * SS
    return picture.resize((max(1, round(w)), max(1, round(target_h))), Image.Resampling.LANCZOS)


def vertical_gradient(w, h, top, bottom):
    """An RGBA picture of output size w x h (at SS scale) fading from top to bottom."""
    picture = Image.new("RGBA", (w * SS, h * SS))
    draw = ImageDraw.Draw(picture)
    for y in range(h * SS):
        draw.line([(0, y), (w * SS, y)], fill=mix(top, bottom, y / max(1, h * SS - 1)))
    return picture


def save(picture, folder, name, made):
    path = os.path.join(folder, name)
    picture.save(path, optimize=True)
    made.append((name, picture.size))
