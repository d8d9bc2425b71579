"""The chat's thumbs-up and thumbs-down emoticons, 24 x 24, in the round yellow
face emoticons' colours: "emo_like.png" ("(y)") and "emo_dislike.png" ("(n)").
A dark fist on the yellow disc, the thumb up (or down), the folded fingers
marked by two yellow lines; drawn 8 times larger and scaled down.

    apt-get install python3-pil
    /usr/bin/python3 tools/art/thumbs.py [--out resources/images]
"""

import argparse
import os

from PIL import Image, ImageDraw

SS = 8
SIZE = 24
FACE = (255, 216, 74, 255)
RIM = (138, 97, 0, 255)
INK = (59, 37, 0, 255)


def thumbs_up():
    n = SIZE * SS
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((SS, SS, n - SS - 1, n - SS - 1), fill=RIM)
    d.ellipse((2 * SS, 2 * SS, n - 2 * SS - 1, n - 2 * SS - 1), fill=FACE)
    # The sleeve, the fist and the raised thumb.
    d.rounded_rectangle((5 * SS, 11 * SS, 8 * SS, 18 * SS), radius=SS, fill=INK)
    d.rounded_rectangle((9 * SS, 10 * SS, 17 * SS, 18 * SS), radius=2 * SS, fill=INK)
    d.rounded_rectangle((10 * SS, 4 * SS, 14 * SS, 12 * SS), radius=2 * SS, fill=INK)
    # The fingers folded into the fist.
    for y in (12.6, 15.1):
        d.line((12.5 * SS, y * SS, 17 * SS, y * SS), fill=FACE, width=int(0.9 * SS))
    return img.resize((SIZE, SIZE), Image.LANCZOS)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "..", "resources", "images"))
    args = parser.parse_args()
    up = thumbs_up()
    up.save(os.path.join(args.out, "emo_like.png"), optimize=True)
    # Thumbs down: the same hand turned over, the sleeve still on the left.
    up.rotate(180).transpose(Image.FLIP_LEFT_RIGHT).save(os.path.join(args.out, "emo_dislike.png"), optimize=True)


if __name__ == "__main__":
    main()
