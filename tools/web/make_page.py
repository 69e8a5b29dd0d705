#!/usr/bin/env python3
"""Writes the page of the web build beside the module: the files of web/, the icon as SVG and as the
PNG sizes a home screen asks for (drawn from the project's icon by rsvg-convert).

usage: make_page.py --page WEB_DIR --icon ICON_SVG --out SITE_DIR
"""
import argparse
import os
import shutil
import subprocess
import sys


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--page", required=True)
    ap.add_argument("--icon", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name in sorted(os.listdir(args.page)):
        src = os.path.join(args.page, name)
        if os.path.isfile(src):
            shutil.copyfile(src, os.path.join(args.out, name))
    shutil.copyfile(args.icon, os.path.join(args.out, "icon.svg"))
    if not shutil.which("rsvg-convert"):
        sys.exit("make_page: rsvg-convert is missing (Debian's librsvg2-bin)")
    for size in (192, 512):
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
                        os.path.join(args.out, f"icon-{size}.png"), args.icon], check=True)


if __name__ == "__main__":
    main()
