#!/usr/bin/python3
"""Makes the phone's own copies of pictures drawn for the tablet's screen.

A picture that fills the screen on both devices is kept at the tablet's size
(1024 x 768) as "<name>.png" and at the phone's (480 x 320) as
"<name>~iphone.png", which the client loads on the phone instead: the phone
then never decodes four times the pixels it shows. Both are written with 8 bits
a channel, what the screen shows.

    /usr/bin/python3 tools/art/device_copies.py [--out FOLDER]
"""
import argparse
import os

from PIL import Image

# Pictures that fill the whole screen, with the phone's screen size.
FULL_SCREEN = ["bgmain.png"]
PHONE = (480, 320)


def main():
    parser = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "resources", "images"))
    arguments = parser.parse_args()
    for name in FULL_SCREEN:
        path = os.path.join(arguments.out, name)
        picture = Image.open(path).convert("RGB")
        picture.save(path, optimize=True)
        stem, extension = os.path.splitext(name)
        picture.resize(PHONE, Image.LANCZOS).save(os.path.join(arguments.out, stem + "~iphone" + extension), optimize=True)


if __name__ == "__main__":
    main()
