#!/usr/bin/env python3
"""Writes the page of the web build beside the module: the files of web/, the icon as SVG and as the
PNG sizes a home screen asks for (drawn from the project's icon by rsvg-convert), a maskable icon
(the icon inside the safe circle, on the loading screen's colour to the edges), and in index.html
the icon (as a data address, so that the page itself fetches it from nowhere) and the page's own
texts in every language of the string tables (assets/strings/CODE/Page_CODE.xml).

usage: make_page.py --page WEB_DIR --icon ICON_SVG --strings STRINGS_DIR --out SITE_DIR
"""
import argparse
import base64
import json
import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

MAX_TABLE_BYTES = 1 << 20
# The loading screen's colour (web/page.css), which the manifest's theme and splash colours repeat.
BACKGROUND = "#2b2140"
# A launcher may cut a maskable icon down to the circle of 80 % of its width: the icon fits inside.
MASKABLE_SCALE = 0.6


def maskable_svg(icon_svg):
    """The icon drawn at MASKABLE_SCALE in the middle of a square of BACKGROUND."""
    root = ET.fromstring(icon_svg)
    box = [float(v) for v in root.get("viewBox", "0 0 256 256").split()]
    size = 256
    inner = size * MASKABLE_SCALE
    at = (size - inner) / 2
    root.set("x", str(at))
    root.set("y", str(at))
    root.set("width", str(inner))
    root.set("height", str(inner))
    root.set("viewBox", " ".join(str(v) for v in box))
    ET.register_namespace("", "http://www.w3.org/2000/svg")
    nested = ET.tostring(root, encoding="unicode")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {size} {size}" width="{size}" height="{size}">'
            f'<rect width="{size}" height="{size}" fill="{BACKGROUND}"/>{nested}</svg>')


def page_texts(strings):
    """{code: {id: text}} for every language folder; each must hold the English table's ids."""
    texts = {}
    for code in sorted(os.listdir(strings)):
        path = os.path.join(strings, code, f"Page_{code}.xml")
        if not os.path.isfile(os.path.join(strings, code, f"Peekwood_{code}.xml")):
            continue  # not a language folder
        if not os.path.isfile(path) or os.path.getsize(path) > MAX_TABLE_BYTES:
            sys.exit(f"make_page: {path} is missing or too big")
        units = ET.parse(path).getroot().iter("trans-unit")
        texts[code] = {u.get("resname"): "".join(u.find("source").itertext()) for u in units}
    english = set(texts.get("en", {}))
    for code, table in texts.items():
        if set(table) != english or not all(t.strip() for t in table.values()):
            sys.exit(f"make_page: Page_{code}.xml does not hold the English table's texts, each once")
    return texts


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--page", required=True)
    ap.add_argument("--icon", required=True)
    ap.add_argument("--strings", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    with open(args.icon, "rb") as f:
        icon = "data:image/svg+xml;base64," + base64.b64encode(f.read()).decode("ascii")
    # Inside a <script type="application/json"> nothing but "</" could end the element early.
    texts = json.dumps(page_texts(args.strings), ensure_ascii=False, separators=(",", ":")).replace("</", "<\\/")
    for name in sorted(os.listdir(args.page)):
        src = os.path.join(args.page, name)
        if not os.path.isfile(src) or name == "sw.js":
            continue  # the service worker is written last, by make_worker.py
        if name == "index.html":
            with open(src, encoding="utf-8") as f:
                html = f.read()
            for key, value in (("{{icon}}", icon), ("{{texts}}", texts)):
                if key not in html:
                    sys.exit(f"make_page: index.html lacks {key}")
                html = html.replace(key, value)
            with open(os.path.join(args.out, name), "w", encoding="utf-8") as f:
                f.write(html)
        else:
            shutil.copyfile(src, os.path.join(args.out, name))
    shutil.copyfile(args.icon, os.path.join(args.out, "icon.svg"))
    if not shutil.which("rsvg-convert"):
        sys.exit("make_page: rsvg-convert is missing (Debian's librsvg2-bin)")
    for size in (192, 512):
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
                        os.path.join(args.out, f"icon-{size}.png"), args.icon], check=True)
    with open(args.icon, encoding="utf-8") as f:
        masked = maskable_svg(f.read())
    subprocess.run(["rsvg-convert", "-w", "512", "-h", "512", "-o", os.path.join(args.out, "icon-maskable-512.png")],
                   input=masked.encode(), check=True)
    with open(os.path.join(args.out, "manifest.webmanifest"), encoding="utf-8") as f:
        manifest = json.load(f)
    if manifest.get("theme_color") != BACKGROUND or manifest.get("background_color") != BACKGROUND:
        sys.exit(f"make_page: the manifest's theme and background colours must be the loading screen's {BACKGROUND}")


if __name__ == "__main__":
    main()
