#!/usr/bin/env python3
"""Writes the game's fonts, for the desktop build and the web build: each face the text pictures use,
cut down to the characters that the string tables and the art's texts hold, plus printable ASCII and
the product sign for counters and sums (and in the Japanese face all the kana, so that a name written
by code is drawn too). The game then carries a megabyte or two of fonts instead of tens.

The faces are found on the build machine through fontconfig (fc-match); the output names are the
ones src/platform/FontFolder.cpp maps the families to.

The web build drops the hinting (the browser's pages are small); the desktop build keeps it
(--keep-hinting), so that its texts look as they do with the system's own faces.

usage: subset_fonts.py --assets ASSETS_DIR --out FONTS_DIR [--keep-hinting]
"""
import argparse
import json
import os
import subprocess
import sys
import unicodedata
import xml.etree.ElementTree as ET

KANA = [chr(c) for c in list(range(0x3041, 0x3097)) + list(range(0x30A1, 0x30FB))]
# Output file (without weight and suffix), fontconfig family, suffix, characters beyond the texts'.
FACES = [
    ("NotoSans", "Noto Sans", ".ttf", []),
    ("NotoSansCJKjp", "Noto Sans CJK JP", ".otf", KANA),
    ("NotoSansCJKkr", "Noto Sans CJK KR", ".otf", []),
    ("NotoSansCJKsc", "Noto Sans CJK SC", ".otf", []),
    ("NotoSansThai", "Noto Sans Thai", ".ttf", []),
    ("NotoSansDevanagari", "Noto Sans Devanagari", ".ttf", []),
]
MAX_FILE_BYTES = 16 << 20


def texts_of_json(value, out):
    if isinstance(value, str):
        out.append(value)
    elif isinstance(value, dict):
        for v in value.values():
            texts_of_json(v, out)
    elif isinstance(value, list):
        for v in value:
            texts_of_json(v, out)


SPLIT_BY_SHAPER = {"\u0e33": "\u0e4d\u0e32", "\u0eb3": "\u0ecd\u0eb2"}


def shaped_parts(c):
    parts = set(SPLIT_BY_SHAPER.get(c, ""))
    d = unicodedata.decomposition(c)
    if d and not d.startswith("<"):
        for code in d.split():
            parts.add(chr(int(code, 16)))
    for p in list(parts):
        parts |= shaped_parts(p)
    return parts


def used_characters(assets):
    texts = []
    for folder, _, files in os.walk(assets):
        for name in files:
            path = os.path.join(folder, name)
            if os.path.getsize(path) > MAX_FILE_BYTES:
                continue
            try:
                if name.endswith(".json"):
                    with open(path, encoding="utf-8") as f:
                        texts_of_json(json.load(f), texts)
                elif name.endswith(".xml") and not name.startswith("Page_"):
                    # The page's own texts (Page_*.xml) are drawn by the browser, not with these fonts.
                    texts.extend(t for t in ET.parse(path).getroot().itertext())
            except (OSError, ValueError, ET.ParseError) as e:
                # A damaged file is the checker's to report; the fonts are still made from the rest.
                print(f"subset_fonts: skipping {path}: {e}", file=sys.stderr)
    # What the code writes besides: printable ASCII and the parental gate's product sign.
    chars = {chr(c) for c in range(0x20, 0x7F)} | {"\u00d7"}
    for t in texts:
        chars.update(t)
    # The shaper draws some characters as others: canonical decompositions, and Thai and Lao AM as
    # NIKHAHIT and AA (src/drawing/TextPictures.cpp checks the same pairs), so those are kept too.
    for c in list(chars):
        chars.update(shaped_parts(c))
    # Controls are never drawn; a newline or tab in a string is layout.
    return sorted(c for c in chars if ord(c) >= 0x20 and not 0x7F <= ord(c) < 0xA0)


def find_face(family, bold):
    pattern = f"{family}:weight={'bold' if bold else 'regular'}"
    out = subprocess.run(["fc-match", "-f", "%{file}\n%{index}\n%{family}", pattern],
                         check=True, capture_output=True, text=True).stdout.split("\n")
    if family not in out[2].split(","):
        raise SystemExit(f"subset_fonts: no font of the family {family} is installed (fonts-noto-core, fonts-noto-cjk)")
    return out[0], int(out[1] or 0)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--keep-hinting", action="store_true")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    chars = used_characters(args.assets)
    for stem, family, suffix, extra in FACES:
        unicodes = ",".join(f"U+{ord(c):04X}" for c in sorted(set(chars) | set(extra)))
        for weight in ("Regular", "Bold"):
            path, index = find_face(family, weight == "Bold")
            out = os.path.join(args.out, f"{stem}-{weight}{suffix}")
            # Every layout feature stays: Devanagari and Thai need their shaping rules.
            subprocess.run(["pyftsubset", path, f"--font-number={index}", f"--unicodes={unicodes}",
                            "--layout-features=*", "--notdef-outline", "--name-IDs=*",
                            "--hinting" if args.keep_hinting else "--no-hinting", f"--output-file={out}"], check=True)
    print(f"subset_fonts: {len(chars)} characters, {len(FACES) * 2} faces in {args.out}")


if __name__ == "__main__":
    main()
