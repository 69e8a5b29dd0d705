#!/usr/bin/env python3
"""Fails when a folder of src/ includes a folder above it, or when code outside src/platform/ includes
SDL or fontconfig (the browser's headers: outside src/platform/ and src/app/). The folders from the bottom up (a subfolder such as
src/platform/web/ counts as its folder):

  engine  drawing  platform  shell  mechanics  scenery  level  menus  app

A folder may include itself and any folder below it. docs/ARCHITECTURE.md says what each one holds.
Usage: check_layers.py [REPO]"""
import pathlib
import re
import sys

LAYERS = ["engine", "drawing", "platform", "shell", "mechanics", "scenery", "level", "menus", "app"]
# Folders outside the order: the sanitizer build's keep-alive links against nothing of ours.
OUTSIDE = {"sanitize"}
# Headers that only the platform may see: SDL and its companions, and fontconfig. The browser's own
# (emscripten) are the platform's too, and the program's, whose browser build is called back by the page.
HOST = re.compile(r"^(SDL[^/]*\.h|SDL2/.*|fontconfig/.*)$")
BROWSER = re.compile(r"^emscripten(\.h|/.*)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def problems(repo):
    src = repo / "src"
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(src).parts[0]
        if folder in OUTSIDE:
            continue
        if folder not in LAYERS:
            yield f"{path.relative_to(repo)}: the folder src/{folder}/ has no place in the layers"
            continue
        rank = LAYERS.index(folder)
        for n, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            name = m.group(2)
            where = f"{path.relative_to(repo)}:{n}"
            if HOST.match(name) and folder != "platform":
                yield f"{where}: includes <{name}>, which only src/platform/ may see"
            if BROWSER.match(name) and folder not in ("platform", "app"):
                yield f"{where}: includes <{name}>, which only src/platform/ and src/app/ may see"
            top = name.split("/")[0]
            if m.group(1) == '"' and "/" in name and top in LAYERS and LAYERS.index(top) > rank:
                yield f"{where}: src/{folder}/ includes {name}, from src/{top}/ above it"


def main():
    repo = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[1])
    found = list(problems(repo))
    for p in found:
        print(p)
    if found:
        print(f"{len(found)} includes across the layers (tools/check_layers.py)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
