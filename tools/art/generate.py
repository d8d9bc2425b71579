#!/usr/bin/python3
"""Draws the game pictures into resources/images/.

Run by hand when the art changes (not by the build):
    /usr/bin/python3 tools/art/generate.py [group ...] [--out FOLDER]
Groups: cards table xiangqi twoplayer chess caro tetris poker popups shop (all when none is named).
"""

import argparse
import importlib
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

# Each group is a module beside this file with a generate(folder, made).
GROUPS = ["cards", "table", "xiangqi", "twoplayer", "chess", "caro", "tetris", "poker", "popups", "shop"]


def main():
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("groups", nargs="*", metavar="group", help=" ".join(GROUPS))
    parser.add_argument("--out", default=os.path.join(root, "resources", "images"))
    args = parser.parse_args()
    unknown = [g for g in args.groups if g not in GROUPS]
    if unknown:
        parser.error("no group %s" % ", ".join(unknown))
    os.makedirs(args.out, exist_ok=True)
    made = []
    for name in args.groups or GROUPS:
        importlib.import_module(name).generate(args.out, made)
    for name, (w, h) in made:
        print("%-28s %4d x %d" % (name, w, h))
    print("%d pictures" % len(made))


if __name__ == "__main__":
    main()
