#!/usr/bin/env python3
"""--check-assets decodes every sound: each kind of damage done to a copy of the sound set is reported,
by file, and nothing else is. Usage: check_sounds.py ZIBOU_BINARY ASSETS_DIR SOUNDS_DIR"""
import os
import random
import subprocess
import sys
import tempfile

binary, assets, sounds = (os.path.abspath(a) for a in sys.argv[1:4])
rng = random.Random(25)


def cut_in_frame(b):
    return b[: len(b) - 37]


def inserted(b):
    return b[: len(b) // 2] + bytes(rng.randrange(256) for _ in range(300)) + b[len(b) // 2 :]


def tag_cut(b):
    return b"ID3\x03\x00\x00\x00\x00\x10\x00" + b[:100]


DAMAGE = {  # kind: (what it does to the bytes, a piece of the report)
    "cut inside a frame": (cut_in_frame, "cut off inside its last frame"),
    "cut to its first bytes": (lambda b: b[:3], "not an MP3"),
    "random bytes": (lambda b: bytes(rng.randrange(256) for _ in range(len(b))), "not an MP3"),
    "empty": (lambda b: b"", "empty"),
    "bytes inserted": (inserted, "something other than MP3 frames"),
    "a tag longer than the file": (tag_cut, "inside its ID3 tag"),
    "zeros": (lambda b: bytes(len(b)), "not an MP3"),
    "text": (lambda b: b"<html>404 Not Found</html>\n", "not an MP3"),
}

with tempfile.TemporaryDirectory() as d:
    files = []
    for top in ("Sound", "Music", "Ambiance"):
        for root, _, names in os.walk(os.path.join(sounds, top)):
            for n in names:
                files.append(os.path.relpath(os.path.join(root, n), sounds))
    files.sort()
    damaged = dict(zip(rng.sample(files, len(DAMAGE)), DAMAGE.items()))
    for f in files:
        os.makedirs(os.path.dirname(os.path.join(d, f)), exist_ok=True)
        src = os.path.join(sounds, f)
        if f in damaged:
            with open(src, "rb") as i, open(os.path.join(d, f), "wb") as o:
                o.write(damaged[f][1][0](i.read()))
        else:
            os.symlink(src, os.path.join(d, f))
    env = dict(os.environ, ZIBOU_ASSETS=assets, ZIBOU_SOUNDS=d)
    p = subprocess.run([binary, "--check-assets"], capture_output=True, text=True, env=env, timeout=300)
    lines = p.stdout.splitlines()
    failures = []
    for f, (kind, (_, report)) in damaged.items():
        said = [l for l in lines if l.startswith(f + ":")]
        if not said or report not in said[0]:
            failures.append("%s (%s): %s" % (f, kind, said[0] if said else "not reported"))
    others = [l for l in lines[:-1] if l.split(":")[0] not in damaged]
    if others:
        failures.append("reported beside the damaged files: %s" % others[:3])
    if p.returncode != 1:
        failures.append("exit %d, not 1" % p.returncode)
    for f in failures:
        print("FAIL", f)
    print("%d kinds of damage, %d passed, %d failed" % (len(DAMAGE), len(DAMAGE) - len(failures), len(failures)))
    sys.exit(1 if failures else 0)
