#!/usr/bin/python3
"""Finds see-through pixels inside the body of pictures meant to be opaque.

Pillow replaces the alpha under a see-through fill instead of blending it, so
a highlight drawn straight onto a picture leaves a window in it, and a panel
drawn with a translucent fill lets the screen behind it through. This finds
both: see-through patches that opaque pixels enclose, and translucent plateaus
far from any edge. Pictures see-through on purpose are listed in SEE_THROUGH.

    /usr/bin/python3 tools/art/check_alpha.py [picture.png ...]

With no pictures named it checks every PNG in resources/images/. It prints one
line per faulty picture and exits with 1 when there is one.
"""

import argparse
import glob
import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter

OPAQUE_ALPHA = 250   # what a body's pixel must reach
HOLE_ALPHA = 8       # at most this is a hole cut on purpose (a ring's middle, a loop of ribbon)
SOFT_ALPHA = 128     # below this a pixel is an edge, a shadow or a glow
DEPTH = 4            # a translucent pixel this far from any soft pixel is a translucent body
SMALLEST_PATCH = 20  # fewer see-through pixels together than this is a gap of the anti-aliasing

# Pictures that are see-through inside on purpose, with the reason.
SEE_THROUGH = {
    "01-3.png": "an empty chair is drawn faded on the board grid",
    "01-4.png": "an empty chair is drawn faded on the board grid",
    "ov.png": "the chess target highlight lets the square show through",
    "covua-selected.png": "the selected piece's square shows through its wash",
    "border-moved.png": "the last move's square, point or cell shows through its wash",
    "qc_15.png": "the gaps between the queen's points are open, half closed by the piece's shadow",
    "qc_25.png": "the gaps between the queen's points are open, half closed by the piece's shadow",
    "covua-pick_15.png": "the picker's queen: the gaps between its points are open, as on the board's",
    "covua-pick_25.png": "the picker's queen: the gaps between its points are open, as on the board's",
    "logo_wide.png": "the wordmark's soft shadow shows through the hollows of its letters",
}


def see_through(picture):
    """Mask (255) of the see-through pixels inside the picture's body.

    Two faults are found. A patch enclosed by opaque pixels that is not opaque
    itself (a highlight that replaced the alpha under it). And a translucent
    plateau: pixels more than DEPTH away from any soft pixel that are still not
    opaque (a panel drawn with a translucent fill)."""
    alpha = picture.convert("RGBA").getchannel("A")
    w, h = alpha.size
    # Everything not opaque that can be reached from the edge or from a clean hole is outside.
    walk = alpha.point(lambda a: 255 if a < OPAQUE_ALPHA else 0)
    pixels = walk.load()
    values = alpha.load()
    seeds = [(x, y) for x in range(w) for y in (0, h - 1)] + [(x, y) for y in range(h) for x in (0, w - 1)]
    seeds += [(x, y) for y in range(h) for x in range(w) if values[x, y] <= HOLE_ALPHA]
    for xy in seeds:
        if pixels[xy] == 255:
            ImageDraw.floodfill(walk, xy, 128, thresh=0)
    enclosed = walk.point(lambda v: 255 if v == 255 else 0)
    # Soft pixels spread DEPTH; translucent pixels they do not reach form a plateau.
    # Beyond the picture's edge counts as soft, so an edge cut by anti-aliasing is no plateau.
    framed = Image.new("L", (w + 2, h + 2), 255)
    framed.paste(alpha.point(lambda a: 255 if a < SOFT_ALPHA else 0), (1, 1))
    soft = framed.filter(ImageFilter.MaxFilter(2 * DEPTH + 1)).crop((1, 1, w + 1, h + 1))
    translucent = alpha.point(lambda a: 255 if a < OPAQUE_ALPHA else 0)
    plateau = ImageChops.subtract(translucent, soft)
    return ImageChops.lighter(enclosed, plateau)


def patches(mask):
    """The mask's 8-connected patches of at least SMALLEST_PATCH pixels, as lists of pixels."""
    w, h = mask.size
    left = {(x, y) for y in range(h) for x in range(w) if mask.getpixel((x, y))}
    found = []
    while left:
        todo = [left.pop()]
        patch = []
        while todo:
            x, y = todo.pop()
            patch.append((x, y))
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    n = (x + dx, y + dy)
                    if n in left:
                        left.remove(n)
                        todo.append(n)
        if len(patch) >= SMALLEST_PATCH:
            found.append(patch)
    return found


def body_faults(picture):
    """The number of see-through pixels inside the body, with their bounding box and lowest alpha."""
    alpha = picture.convert("RGBA").getchannel("A")
    bad = [xy for patch in patches(see_through(picture)) for xy in patch]
    if not bad:
        return 0, None
    xs = [x for x, _ in bad]
    ys = [y for _, y in bad]
    lowest = min(alpha.getpixel(xy) for xy in bad)
    return len(bad), (min(xs), min(ys), max(xs), max(ys), lowest)


def main():
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("pictures", nargs="*")
    args = parser.parse_args()
    paths = args.pictures or sorted(glob.glob(os.path.join(root, "resources", "images", "*.png")))
    faults = 0
    for path in paths:
        name = os.path.basename(path)
        if name in SEE_THROUGH:
            continue
        count, where = body_faults(Image.open(path))
        if count:
            faults += 1
            x0, y0, x1, y1, lowest = where
            print("%s: %d see-through pixels inside its body, in (%d,%d)-(%d,%d), alpha down to %d"
                  % (name, count, x0, y0, x1, y1, lowest))
    print("%d pictures checked, %d with see-through bodies" % (len(paths), faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
