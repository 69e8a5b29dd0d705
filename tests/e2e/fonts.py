#!/usr/bin/env python3
"""The game draws its texts with the fonts it comes with, on a system that has none: --check-assets
finds every text drawn then, names a text that no loaded font draws, and says so when no font loads at
all (every text would be blank). Usage: fonts.py ZIBOU_BINARY ASSETS_DIR SOUNDS_DIR"""
import os
import shutil
import subprocess
import sys
import tempfile

binary, assets, sounds = (os.path.abspath(a) for a in sys.argv[1:4])
failures = []

with tempfile.TemporaryDirectory() as d:
    # A font configuration that knows no font: a system without any.
    conf = os.path.join(d, "fonts.conf")
    with open(conf, "w") as f:
        f.write('<?xml version="1.0"?>\n<fontconfig></fontconfig>\n')
    broken = os.path.join(d, "assets")
    shutil.copytree(assets, broken)
    table = os.path.join(broken, "strings", "en", "Peekwood_en.xml")
    with open(table, encoding="utf-8") as f:
        text = f.read()
    with open(table, "w", encoding="utf-8") as f:
        f.write(text.replace("<source>See you soon!</source>", "<source>See you soon \U0001F99C</source>", 1))

    def check(assets_dir, fonts):
        env = dict(os.environ, FONTCONFIG_FILE=conf, ZIBOU_ASSETS=assets_dir, ZIBOU_SOUNDS=sounds, HOME=d,
                   XDG_CACHE_HOME=os.path.join(d, "cache"))
        env.pop("ZIBOU_FONTS", None)
        if fonts is not None:
            env["ZIBOU_FONTS"] = fonts
        p = subprocess.run([binary, "--check-assets"], capture_output=True, text=True, env=env, timeout=300)
        return p.returncode, p.stdout.splitlines()

    cases = [  # what, assets, font folder (None: the game's own), a piece every problem line holds, problems
        ("the shipped fonts alone draw every text", assets, None, "", 0),
        ("a character no font draws is named with its table", broken, None, "strings/en/Peekwood_en.xml", 1),
        ("no font at all", assets, d, "no font could be loaded", 1),
    ]
    for what, where, fonts, piece, count in cases:
        code, lines = check(where, fonts)
        problems = lines[:-1]
        ok = len(problems) == count and all(piece in l for l in problems) and code == (1 if count else 0)
        if count == 1 and "U+1F99C" not in problems[0] and "no font" not in problems[0]:
            ok = False
        if not ok:
            failures.append("%s: exit %d, %s" % (what, code, lines[:4]))

for f in failures:
    print("FAIL", f)
print("%d passed, %d failed" % (3 - len(failures), len(failures)))
sys.exit(1 if failures else 0)
