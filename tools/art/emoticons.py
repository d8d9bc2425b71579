"""The chat's sixteen emoticons (the codes and names are in
resources/emotions.json): round yellow faces with a brown rim, the devil's face
red with horns, and the thumbs up and down drawn on the same disc.

    emo_smile  emo_sad  emo_laugh  emo_wink  emo_tongue  emo_surprised  emo_love
    emo_kiss  emo_cool  emo_cry  emo_rofl  emo_confused  emo_thinking  emo_devil
    emo_like  emo_dislike

Each is saved twice from the same drawing: "emo_<name>.png" at 24 x 24, the
size the phone's chat and its line of icons show it, and "emo_<name>~ipad.png"
at 48 x 48, which the tablet loads instead (its icons are 44 points, its
falling-block panel's 58). Everything is laid out on a 24-unit grid, drawn SS
times larger than it is saved and scaled down; the face's shine is drawn on a
layer of its own and laid over the face.

    apt-get install python3-pil
    /usr/bin/python3 tools/art/emoticons.py [--out resources/images]
"""

import argparse
import math
import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter

SS = 8
GRID = 24
SIZES = {"": 24, "~ipad": 48}

FACE_TOP = (255, 228, 112, 255)
FACE = (255, 216, 74, 255)
FACE_BOTTOM = (246, 196, 52, 255)
RIM = (138, 97, 0, 255)
INK = (59, 37, 0, 255)
PINK = (232, 84, 112, 255)
PINK_DARK = (178, 46, 74, 255)
TEAR = (84, 172, 250, 255)
TEAR_SHINE = (206, 236, 255, 255)
HEART = (226, 34, 64, 255)
GLASS = (18, 18, 22, 255)
RED_TOP = (250, 114, 92, 255)
RED_BOTTOM = (218, 60, 46, 255)
RED_RIM = (120, 22, 14, 255)
HORN = (86, 14, 10, 255)
WHITE = (255, 255, 255, 255)


class Face:
    """One emoticon at `size` pixels, drawn in grid units (0..24)."""

    def __init__(self, size):
        self.size = size
        self.k = size / GRID * SS
        self.image = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    def s(self, v):
        return round(v * self.k)

    def pts(self, points):
        return [(self.s(x), self.s(y)) for x, y in points]

    def box(self, x0, y0, x1, y1):
        return [self.s(x0), self.s(y0), self.s(x1), self.s(y1)]

    def ellipse(self, x0, y0, x1, y1, fill, draw=None):
        (draw or self.draw).ellipse(self.box(x0, y0, x1, y1), fill=fill)

    def circle(self, cx, cy, r, fill, draw=None):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, fill, draw)

    def polygon(self, points, fill, draw=None):
        (draw or self.draw).polygon(self.pts(points), fill=fill)

    def stroke(self, points, width, fill, draw=None):
        """A line through the points with round ends and joints."""
        d = draw or self.draw
        d.line(self.pts(points), fill=fill, width=max(1, self.s(width)), joint="curve")
        for x, y in (points[0], points[-1]):
            self.circle(x, y, width / 2, fill, d)

    def arc(self, cx, cy, rx, ry, start, end, width, fill, steps=40):
        """An elliptic arc, angles in degrees (0 is right, 90 is down)."""
        points = [(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a)))
                  for a in (start + (end - start) * i / steps for i in range(steps + 1))]
        self.stroke(points, width, fill)

    def layer(self):
        picture = Image.new("RGBA", self.image.size, (0, 0, 0, 0))
        return picture, ImageDraw.Draw(picture)

    def lay(self, picture, opacity=1.0, blur=0.0, clip=None):
        """Lays a layer over the face, softened and faded, kept inside `clip` (a mask)."""
        if blur:
            picture = picture.filter(ImageFilter.GaussianBlur(self.s(blur)))
        alpha = picture.getchannel("A")
        if opacity < 1:
            alpha = alpha.point(lambda a: round(a * opacity))
        if clip is not None:
            alpha = ImageChops.multiply(alpha, clip)
        picture.putalpha(alpha)
        self.image.alpha_composite(picture)

    def result(self):
        return self.image.resize((self.size, self.size), Image.Resampling.LANCZOS)


def disc(f, top=FACE_TOP, bottom=FACE_BOTTOM, rim=RIM):
    """The face: a rim, a fill a shade lighter at the top, a soft shine at the
    upper left. Returns the mask of the fill, for layers kept inside it."""
    f.ellipse(1, 1, 23, 23, rim)
    mask = Image.new("L", f.image.size, 0)
    ImageDraw.Draw(mask).ellipse(f.box(2.1, 2.1, 21.9, 21.9), fill=255)
    n = f.image.height
    gradient = Image.new("RGBA", (1, n))
    for y in range(n):
        t = min(1.0, max(0.0, (y / n - 0.1) / 0.8))
        gradient.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    f.image.paste(gradient.resize(f.image.size), (0, 0), mask)
    shine, d = f.layer()
    f.ellipse(5.0, 3.0, 15.0, 8.2, WHITE, d)
    f.lay(shine, opacity=0.3, blur=1.2, clip=mask)
    return mask


def eyes(f, colour=INK, left=True, right=True):
    if left:
        f.ellipse(7.0, 6.7, 9.6, 10.4, colour)
    if right:
        f.ellipse(14.4, 6.7, 17.0, 10.4, colour)


def smile(f, colour=INK):
    f.arc(12, 11.2, 5.4, 5.0, 28, 152, 1.5, colour)


def smile_face(f):
    disc(f)
    eyes(f)
    smile(f)


def sad(f):
    disc(f)
    eyes(f)
    f.arc(12, 20.4, 4.9, 4.4, 218, 322, 1.6, INK)


def laugh(f):
    disc(f)
    eyes(f)
    open_mouth(f, 12.6, 5.9, 6.4)


def open_mouth(f, top, half_width, depth):
    """A wide open laughing mouth: a straight upper lip, a round lower one, the tongue showing."""
    points = [(12 + half_width * math.cos(math.radians(a)), top + depth * math.sin(math.radians(a)))
              for a in range(0, 181, 6)]
    f.polygon(points, INK)
    mask = Image.new("L", f.image.size, 0)
    ImageDraw.Draw(mask).polygon(f.pts(points), fill=255)
    tongue, d = f.layer()
    f.ellipse(12 - half_width * 0.62, top + depth * 0.55, 12 + half_width * 0.62, top + depth * 1.5, PINK, d)
    f.lay(tongue, clip=mask)


def wink(f):
    disc(f)
    eyes(f, right=False)
    f.stroke([(14.0, 8.8), (17.6, 8.4)], 1.4, INK)
    smile(f)


def tongue(f):
    disc(f)
    eyes(f)
    f.polygon([(9.4, 14.2), (14.6, 14.2), (14.6, 16.6), (9.4, 16.6)], PINK)
    f.ellipse(9.4, 14.2, 14.6, 19.6, PINK)
    f.stroke([(12, 15.2), (12, 17.2)], 0.7, PINK_DARK)
    f.stroke([(6.9, 14.0), (17.1, 14.0)], 1.4, INK)


def surprised(f):
    disc(f)
    eyes(f)
    f.ellipse(9.8, 13.0, 14.2, 19.9, INK)


def love(f):
    disc(f)
    for cx in (8.1, 15.9):
        heart(f, cx, 8.7, 2.9)
    smile(f)


def heart(f, cx, cy, r):
    """A heart about 2r wide, its middle at (cx, cy)."""
    lobe = r * 0.54
    f.circle(cx - r + lobe, cy - r * 0.35, lobe, HEART)
    f.circle(cx + r - lobe, cy - r * 0.35, lobe, HEART)
    f.polygon([(cx - r + 0.05, cy - r * 0.2), (cx + r - 0.05, cy - r * 0.2), (cx, cy + r * 0.95)], HEART)


def kiss(f):
    disc(f)
    eyes(f)
    # Puckered lips.
    f.ellipse(9.6, 14.0, 14.4, 18.8, PINK)
    f.ellipse(11.2, 15.9, 12.8, 16.9, PINK_DARK)


def cool(f):
    disc(f)
    # The sunglasses: two lenses joined by a bridge, each with a glint.
    for x0 in (4.3, 12.6):
        f.draw.rounded_rectangle(f.box(x0, 6.4, x0 + 7.1, 11.4), radius=f.s(2.3), fill=GLASS)
    f.stroke([(10.6, 7.5), (13.4, 7.5)], 1.3, GLASS)
    f.stroke([(3.4, 7.8), (4.8, 7.4)], 0.9, GLASS)
    f.stroke([(20.6, 7.8), (19.2, 7.4)], 0.9, GLASS)
    glint, d = f.layer()
    for x0 in (5.6, 13.9):
        f.stroke([(x0, 9.8), (x0 + 1.8, 7.6)], 0.9, WHITE, d)
    f.lay(glint, opacity=0.55)
    smile(f)


def cry(f):
    disc(f)
    eyes(f)
    f.arc(12, 21.0, 4.6, 4.0, 218, 322, 1.6, INK)
    for cx in (7.0, 17.0):
        tear(f, cx, 10.6, 17.0)


def tear(f, cx, top, bottom, r=2.0):
    f.polygon([(cx, top), (cx + r, bottom - r * 0.4), (cx - r, bottom - r * 0.4)], TEAR)
    f.circle(cx, bottom - r, r, TEAR)
    f.circle(cx - r * 0.35, bottom - r * 1.1, r * 0.32, TEAR_SHINE)


def rofl(f):
    disc(f)
    # Eyes screwed shut, the mouth wide open, tears flying off both sides.
    f.stroke([(6.0, 6.2), (10.0, 8.4), (6.4, 10.0)], 1.4, INK)
    f.stroke([(18.0, 6.2), (14.0, 8.4), (17.6, 10.0)], 1.4, INK)
    open_mouth(f, 12.2, 6.6, 7.2)
    for cx in (2.9, 21.1):
        f.ellipse(cx - 2.0, 12.0, cx + 2.0, 16.4, TEAR)
        f.circle(cx - 0.6, 13.2, 0.6, TEAR_SHINE)


def confused(f):
    disc(f)
    eyes(f)
    f.stroke([(6.6, 16.6), (17.2, 13.4)], 1.6, INK)


def thinking(f):
    disc(f)
    eyes(f)
    # One brow raised, the mouth pushed aside, a hand at the chin: the fist and
    # the finger raised to the cheek.
    f.stroke([(14.2, 5.3), (17.2, 4.5)], 1.2, INK)
    f.stroke([(7.2, 15.4), (12.6, 15.4)], 1.6, INK)
    f.ellipse(13.6, 16.2, 19.4, 21.0, INK)
    f.stroke([(15.0, 17.4), (15.0, 13.6)], 1.7, INK)
    f.stroke([(16.4, 18.4), (18.2, 18.4)], 0.6, FACE)
    f.stroke([(16.2, 19.9), (17.8, 19.9)], 0.6, FACE)


def devil(f):
    # The horns stand behind the red face and reach above its top.
    f.polygon([(3.0, 0.2), (4.2, 7.0), (9.0, 3.6)], HORN)
    f.polygon([(21.0, 0.2), (19.8, 7.0), (15.0, 3.6)], HORN)
    disc(f, RED_TOP, RED_BOTTOM, RED_RIM)
    f.stroke([(6.8, 6.0), (10.0, 7.3)], 1.1, HORN)
    f.stroke([(17.2, 6.0), (14.0, 7.3)], 1.1, HORN)
    eyes(f, HORN)
    f.arc(12, 11.2, 5.4, 5.0, 28, 152, 1.6, HORN)


def like(f):
    disc(f)
    like_hand(f)


FACES = {
    "smile": smile_face,
    "sad": sad,
    "laugh": laugh,
    "wink": wink,
    "tongue": tongue,
    "surprised": surprised,
    "love": love,
    "kiss": kiss,
    "cool": cool,
    "cry": cry,
    "rofl": rofl,
    "confused": confused,
    "thinking": thinking,
    "devil": devil,
    "like": like,
}


def dislike(size):
    """The thumbs up turned over, the sleeve still on the left, the shine kept at the top."""
    f = Face(size)
    disc(f)
    hand = Face(size)
    like_hand(hand)
    f.image.alpha_composite(hand.image.rotate(180).transpose(Image.Transpose.FLIP_LEFT_RIGHT))
    return f.result()


def like_hand(f):
    """The thumbs up's hand: the sleeve, the fist and the raised thumb, the
    folded fingers marked by two lines."""
    f.draw.rounded_rectangle(f.box(5, 11, 8, 18), radius=f.s(1), fill=INK)
    f.draw.rounded_rectangle(f.box(9, 10, 17, 18), radius=f.s(2), fill=INK)
    f.draw.rounded_rectangle(f.box(10, 4, 14, 12), radius=f.s(2), fill=INK)
    for y in (12.6, 15.1):
        f.stroke([(12.9, y), (16.6, y)], 0.9, FACE)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "..", "resources", "images"))
    args = parser.parse_args()
    for suffix, size in SIZES.items():
        for name, draw in FACES.items():
            f = Face(size)
            draw(f)
            f.result().save(os.path.join(args.out, "emo_%s%s.png" % (name, suffix)), optimize=True)
        dislike(size).save(os.path.join(args.out, "emo_dislike%s.png" % suffix), optimize=True)


if __name__ == "__main__":
    main()
