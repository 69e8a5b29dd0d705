#!/usr/bin/env python3
"""The install: `cmake --install` into a folder, the folder moved elsewhere, and the moved program
still finds all its art, sounds and string tables (the checker reports no problem), with no path of
the build machine inside it, and so does the same tree laid out as the Debian package lays it out
(the program in games/, its data in share/games/zibou); the desktop entry and the AppStream metadata
pass their validators, and the metadata's screenshots are the README's pictures at their sizes.
Usage: install_tree.py BUILD_DIR"""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

build = sys.argv[1]
failures = []
env = {k: v for k, v in os.environ.items() if k not in ("ZIBOU_ASSETS", "ZIBOU_SOUNDS")}
with tempfile.TemporaryDirectory() as d:
    first, moved = os.path.join(d, "first"), os.path.join(d, "moved", "elsewhere")
    subprocess.run(["cmake", "--install", build, "--prefix", first, "--strip"], check=True, stdout=subprocess.DEVNULL)
    os.makedirs(os.path.dirname(moved))
    shutil.move(first, moved)

    def check_assets(program, what):
        p = subprocess.run([program, "--check-assets"], capture_output=True, text=True, env=env)
        last = p.stdout.strip().splitlines()[-1] if p.stdout.strip() else ""
        if p.returncode != 0 or not last.endswith(" 0 problems"):
            failures.append("%s's checker: %s %s" % (what, last, p.stderr[-300:]))

    check_assets(os.path.join(moved, "bin", "zibou"), "the moved install")
    if not os.path.isfile(os.path.join(moved, "share", "man", "man6", "zibou.6.gz")):
        failures.append("no manual page")
    with open(os.path.join(moved, "bin", "zibou"), "rb") as f:
        program = f.read()
    source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    if os.path.abspath(build).encode() in program or source.encode() in program:
        failures.append("the installed program holds a path of the build machine")
    share = os.path.join(moved, "share")
    for tool, path in (("desktop-file-validate", "applications/org.peekwood.Zibou.desktop"),
                       ("appstreamcli", "metainfo/org.peekwood.Zibou.metainfo.xml")):
        if not shutil.which(tool):
            failures.append("%s is not installed" % tool)
            continue
        args = [tool, os.path.join(share, path)] if tool != "appstreamcli" else [tool, "validate", "--no-net",
                                                                               os.path.join(share, path)]
        r = subprocess.run(args, capture_output=True, text=True)
        if r.returncode != 0:
            failures.append("%s: %s" % (path, (r.stdout + r.stderr)[-400:]))
    for size in (32, 48, 64, 128, 256):
        if not os.path.exists(os.path.join(share, "icons/hicolor/%dx%d/apps/org.peekwood.Zibou.png" % (size, size))):
            failures.append("no %d px icon" % size)

    # The README's pictures stand for the game in software centres: the same files, at their sizes.
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    with open(os.path.join(share, "metainfo/org.peekwood.Zibou.metainfo.xml"), encoding="utf-8") as f:
        images = re.findall(r'<image type="source" width="(\d+)" height="(\d+)">[^<]*/(docs/[^<]+)</image>', f.read())
    if len(images) < 2:
        failures.append("the metadata names %d of the README's pictures as screenshots" % len(images))
    for width, height, picture in images:
        if "(%s)" % picture not in readme:
            failures.append("the screenshot %s is not a picture of the README" % picture)
            continue
        with open(os.path.join(source, picture), "rb") as f:
            size = struct.unpack(">II", f.read(24)[16:24])
        if size != (int(width), int(height)):
            failures.append("the screenshot %s is %dx%d, the metadata says %sx%s" % ((picture,) + size + (width, height)))

    # The Debian package's layout, made from the same tree.
    debian = os.path.join(d, "debian", "usr")
    os.makedirs(os.path.join(debian, "share", "games"))
    shutil.copytree(os.path.join(moved, "bin"), os.path.join(debian, "games"))
    shutil.copytree(os.path.join(moved, "share", "zibou"), os.path.join(debian, "share", "games", "zibou"))
    check_assets(os.path.join(debian, "games", "zibou"), "the Debian layout")
for f in failures:
    print("FAILED:", f)
print("%d failed" % len(failures))
sys.exit(1 if failures else 0)
