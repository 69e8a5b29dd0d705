#!/usr/bin/env python3
"""Packs the game's data for the page: one package that the page loads before the game starts (the
symbols and their compiled form, every drawing outside the levels, the string tables, the Latin and
Thai fonts and the menus' sounds); one of the logo's music, which the start waits for only a moment
(it comes at once from the service worker's cache, and the logo plays on without it over a slow
connection); one a font of a script that only some languages
write (CJK, Devanagari), which the page loads before the start only for a player of such a language;
one of the main menu's music, the first fetched once the logo shows; one of what several levels
share (the other sounds and drawings) and one a level (its own drawings and ambiance), which the
page fetches while the menus play.

A package is one file of the files' bytes back to back (NAME.data, and NAME.data.gz where gzip
makes it smaller) and its table in packages.json (and packed, packages.json.gz): {"packages": {NAME: {"data", "gz", "bytes",
"fonts", "files": [[path, offset, size], ...]}}, "first": NAME, "languages": {CODE: [NAME, ...]},
"soon": [NAME, ...], "order": [NAME, ...], "levels": {"N": [NAME, ...]}}: "languages" names the
packages a language's texts need before they show, "soon" those the start waits a moment for,
"order" the order of the fetches after the start; paths are those of
the game's file system in the browser (/assets/art, /assets/strings, /data, /fonts).

A drawing goes to a level's package only when nothing but that level's symbols reaches it: the
symbols that no level reaches (screens, pop-ups, effects and scenery that code creates by name)
decide what the first package holds.

usage: pack_data.py --assets ASSETS --sounds SOUND_DATA --fonts FONTS --art-bin ART_BIN --out SITE_DIR
"""
import argparse
import gzip
import json
import os
import re
import sys

LEVELS = range(1, 17)
# What the menus play before any level: the cues the menus' code names.
FIRST_SOUND = re.compile(r"^Menu_")
# The musics follow: the logo's in a package of its own that the start waits a moment for, the main
# menu's the first fetched after the logo shows, the level selection's with the shared package. The
# game plays on without a music not there yet and takes it the next time it asks for it.
LOGO_MUSIC = {"Logo"}
MENU_MUSIC = {"Theme_Main"}
# The faces that only some languages' texts need, by the start of their file names, with those
# languages (string tables' codes): each a package of its own.
LATE_FONTS = {
    "NotoSansCJKjp": ("fonts-ja", ["ja"]),
    "NotoSansCJKkr": ("fonts-ko", ["ko"]),
    "NotoSansCJKsc": ("fonts-zh", ["zh-CN"]),
    "NotoSansDevanagari": ("fonts-hi", ["hi"]),
}
MAX_FILE_BYTES = 16 << 20


def walk(folder):
    for base, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            yield os.path.join(base, name)


def read_symbols(art):
    """name -> (child symbol names, drawing paths), from every JSON file of the art."""
    symbols = {}
    for path in walk(art):
        if not path.endswith(".json") or os.path.getsize(path) > MAX_FILE_BYTES:
            continue
        try:
            with open(path, encoding="utf-8") as f:
                doc = json.load(f)
        except (OSError, ValueError) as e:
            print(f"pack_data: {path}: {e}", file=sys.stderr)
            continue
        for name, sym in (doc.get("symbols") or {}).items():
            children, svgs = set(), set()
            for layer in sym.get("layers") or []:
                if isinstance(layer.get("symbol"), str):
                    children.add(layer["symbol"])
                if isinstance(layer.get("svg"), str):
                    svgs.add(layer["svg"])
            symbols[name] = (children, svgs)
    return symbols


def closure(symbols, roots):
    seen, svgs, todo = set(), set(), list(roots)
    while todo:
        name = todo.pop()
        if name in seen or name not in symbols:
            continue
        seen.add(name)
        children, drawings = symbols[name]
        svgs |= drawings
        todo.extend(children)
    return seen, svgs


def assign(assets, sounds, fonts, art_bin):
    """package name -> list of (browser path, file on disk)."""
    art = os.path.join(assets, "art")
    symbols = read_symbols(art)
    level_syms, level_svgs = {}, {}
    for n in LEVELS:
        level_syms[n], level_svgs[n] = closure(symbols, [f"Level{n}"])
    in_levels = set().union(*level_syms.values())
    _, first_svgs = closure(symbols, [s for s in symbols if s not in in_levels])

    # In the order of the fetches after the start: the menu's music, the fonts, then the levels'.
    packages = {"first": [], "logo": [], "menu": []}
    packages.update({name: [] for name, _ in LATE_FONTS.values()})
    packages["shared"] = []
    packages.update({f"level{n}": [] for n in LEVELS})
    for path in walk(art):
        rel = os.path.relpath(path, art).replace(os.sep, "/")
        if rel.endswith(".json"):
            continue  # the game reads the compiled art (art.bin), which stands alone without them
        if rel.endswith(".md"):
            continue  # the art's documentation, for its authors
        where = "first"
        if rel.endswith(".svg") and rel not in first_svgs:
            users = [n for n in LEVELS if rel in level_svgs[n]]
            # A drawing nothing names still goes somewhere, in case code names it.
            where = f"level{users[0]}" if len(users) == 1 else "shared" if users else "first"
        packages[where].append((f"/assets/art/{rel}", path))
    for path in walk(os.path.join(assets, "strings")):
        if os.path.basename(path).startswith("Page_"):
            continue  # the page's own texts, which the page carries itself
        packages["first"].append(("/assets/strings/" + os.path.relpath(path, os.path.join(assets, "strings")).replace(os.sep, "/"), path))
    # The compiled art, read where the game looks for it: beside the sounds.
    packages["first"].append(("/data/art.bin", art_bin))
    for path in walk(fonts):
        if path.endswith((".ttf", ".otf")):
            name = os.path.basename(path)
            late = [pkg for stem, (pkg, _) in LATE_FONTS.items() if name.startswith(stem + "-")]
            packages[late[0] if late else "first"].append((f"/fonts/{name}", path))
    ambiance = re.compile(r"^Amb_(\d+)\.mp3$")
    for folder in ("Sound", "Music", "Ambiance"):
        for path in walk(os.path.join(sounds, folder)):
            name = os.path.basename(path)
            if not name.endswith(".mp3"):
                continue
            stem = name[:-4]
            where = "shared"
            if folder == "Sound" and FIRST_SOUND.match(stem):
                where = "first"
            elif folder == "Music" and stem in LOGO_MUSIC:
                where = "logo"
            elif folder == "Music" and stem in MENU_MUSIC:
                where = "menu"
            elif m := ambiance.match(name):
                # The bonus level's second ambiance (17) plays in its depths.
                n = int(m.group(1))
                where = f"level{16 if n == 17 else n}" if 1 <= n <= 17 else "shared"
            packages[where].append((f"/data/{folder}/{os.path.relpath(path, os.path.join(sounds, folder)).replace(os.sep, '/')}", path))
    return packages


def write(packages, out):
    os.makedirs(out, exist_ok=True)
    table = {"first": "first", "packages": {}, "levels": {str(n): ["shared", f"level{n}"] for n in LEVELS},
             "languages": {code: [pkg] for pkg, codes in LATE_FONTS.values() for code in codes},
             "soon": ["logo"], "order": [name for name in packages if name != "first"]}
    for name, files in packages.items():
        blob, entries = bytearray(), []
        for dest, src in files:
            with open(src, "rb") as f:
                data = f.read()
            entries.append([dest, len(blob), len(data)])
            blob += data
        data_name = f"{name}.data"
        with open(os.path.join(out, data_name), "wb") as f:
            f.write(blob)
        packed = gzip.compress(bytes(blob), 9, mtime=0)
        gz_name = None
        if len(packed) < 0.9 * len(blob):
            gz_name = data_name + ".gz"
            with open(os.path.join(out, gz_name), "wb") as f:
                f.write(packed)
        elif os.path.exists(os.path.join(out, data_name + ".gz")):
            os.remove(os.path.join(out, data_name + ".gz"))
        table["packages"][name] = {"data": data_name, "gz": gz_name, "bytes": len(blob),
                                   "download": len(packed) if gz_name else len(blob),
                                   "fonts": any(dest.startswith("/fonts/") for dest, _ in files), "files": entries}
    listed = json.dumps(table, separators=(",", ":")).encode("utf-8")
    with open(os.path.join(out, "packages.json"), "wb") as f:
        f.write(listed)
    # Packed too, as the page fetches it before the game starts.
    with open(os.path.join(out, "packages.json.gz"), "wb") as f:
        f.write(gzip.compress(listed, 9, mtime=0))
    for name, p in table["packages"].items():
        print(f"pack_data: {name}: {len(p['files'])} files, {p['bytes']} bytes, {p['download']} to download")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", required=True)
    ap.add_argument("--sounds", required=True)
    ap.add_argument("--fonts", required=True)
    ap.add_argument("--art-bin", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    write(assign(args.assets, args.sounds, args.fonts, args.art_bin), args.out)


if __name__ == "__main__":
    main()
