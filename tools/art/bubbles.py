"""Chat bubbles of the card tables, 80 x 40, drawn 4 times larger and scaled down.

The table stretches each bubble sideways by its column 24 (top rows 0-14 keep
their shape), so the tail of a seat's bubble sits inside the left 24 columns
("friend_chat.png", seats at the bottom, top and left) or right of them
("me_chat1.png", the right seat, whose bubble grows leftwards). A bubble level
with its seat's avatar points at it from its side: "side_chat_left.png" with
the tail on its left side (below row 15, so that it keeps its shape), and
"side_chat_right.png" on its right. A bubble below its seat points up at it
from a top corner: "up_chat_left.png" and "up_chat_right.png", whose body
starts under the tail, so the table stretches them by their row 24, between
their rounded corners. The system bubble ("admin_chat.png") has no
tail and a warmer fill.

    apt-get install python3-pil
    /usr/bin/python3 tools/art/bubbles.py [--out resources/images]
"""

import argparse
import os

from PIL import Image, ImageDraw

SS = 4
W, H = 80, 40


def bubble(fill, outline, tail):
    img = Image.new("RGBA", (W * SS, H * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    left = 7 if tail == "side-left" else 1
    right = W - 7 if tail == "side-right" else W - 1
    up = tail in ("up-left", "up-right")
    body = (left * SS, (7 if up else 1) * SS, right * SS, (H - 1 if up else H - 7) * SS)
    if tail == "left":
        d.polygon([(10 * SS, (H - 9) * SS), (20 * SS, (H - 9) * SS), (8 * SS, (H - 1) * SS)], fill=outline)
    elif tail == "right":
        d.polygon([((W - 20) * SS, (H - 9) * SS), ((W - 10) * SS, (H - 9) * SS), ((W - 8) * SS, (H - 1) * SS)], fill=outline)
    elif tail == "up-left":
        d.polygon([(10 * SS, 9 * SS), (20 * SS, 9 * SS), (8 * SS, 1 * SS)], fill=outline)
    elif tail == "up-right":
        d.polygon([((W - 20) * SS, 9 * SS), ((W - 10) * SS, 9 * SS), ((W - 8) * SS, 1 * SS)], fill=outline)
    elif tail == "side-left":
        d.polygon([(9 * SS, 16 * SS), (9 * SS, 28 * SS), (0 * SS, 26 * SS)], fill=outline)
    elif tail == "side-right":
        d.polygon([((W - 9) * SS, 16 * SS), ((W - 9) * SS, 28 * SS), (W * SS, 26 * SS)], fill=outline)
    d.rounded_rectangle(body, radius=12 * SS, fill=outline)
    inner = (body[0] + 2 * SS, body[1] + 2 * SS, body[2] - 2 * SS, body[3] - 2 * SS)
    d.rounded_rectangle(inner, radius=10 * SS, fill=fill)
    if tail == "left":
        d.polygon([(12 * SS, (H - 10) * SS), (18 * SS, (H - 10) * SS), (10 * SS, (H - 4) * SS)], fill=fill)
    elif tail == "right":
        d.polygon([((W - 18) * SS, (H - 10) * SS), ((W - 12) * SS, (H - 10) * SS), ((W - 10) * SS, (H - 4) * SS)], fill=fill)
    elif tail == "up-left":
        d.polygon([(12 * SS, 10 * SS), (18 * SS, 10 * SS), (10 * SS, 4 * SS)], fill=fill)
    elif tail == "up-right":
        d.polygon([((W - 18) * SS, 10 * SS), ((W - 12) * SS, 10 * SS), ((W - 10) * SS, 4 * SS)], fill=fill)
    elif tail == "side-left":
        d.polygon([(10 * SS, 18.5 * SS), (10 * SS, 25.5 * SS), (3 * SS, 25 * SS)], fill=fill)
    elif tail == "side-right":
        d.polygon([((W - 10) * SS, 18.5 * SS), ((W - 10) * SS, 25.5 * SS), ((W - 3) * SS, 25 * SS)], fill=fill)
    # A soft shine along the top edge, laid over the fill (drawn straight onto
    # the picture it would replace the fill's alpha and leave a see-through bar).
    shine = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(shine).rounded_rectangle((inner[0] + 4 * SS, inner[1] + 2 * SS, inner[2] - 4 * SS, inner[1] + 8 * SS),
                                            radius=4 * SS, fill=(255, 255, 255, 90))
    img.alpha_composite(shine)
    return img.resize((W, H), Image.LANCZOS)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "..", "resources", "images"))
    out = parser.parse_args().out
    pictures = {
        "friend_chat.png": bubble((250, 250, 244, 255), (90, 90, 90, 255), "left"),
        "me_chat1.png": bubble((250, 250, 244, 255), (90, 90, 90, 255), "right"),
        "side_chat_left.png": bubble((250, 250, 244, 255), (90, 90, 90, 255), "side-left"),
        "side_chat_right.png": bubble((250, 250, 244, 255), (90, 90, 90, 255), "side-right"),
        "up_chat_left.png": bubble((250, 250, 244, 255), (90, 90, 90, 255), "up-left"),
        "up_chat_right.png": bubble((250, 250, 244, 255), (90, 90, 90, 255), "up-right"),
        "admin_chat.png": bubble((255, 236, 170, 255), (150, 100, 20, 255), None),
    }
    for name, img in pictures.items():
        img.save(os.path.join(out, name), optimize=True)


if __name__ == "__main__":
    main()
