#!/usr/bin/env python3
"""The home button in the corner of a level's display: a quick tap, or a finger lifted before a second,
leaves the child in the level; held for a second it brings the level selection back. In an ordinary
level and in the bonus level. Usage: home_button.py ZIBOU_BINARY"""
import json
import os
import subprocess
import sys
import tempfile

binary = sys.argv[1]
HOME = "64 68"
SCRIPT = ["wait 30", "tap %s" % HOME, "wait 60",                       # a child's tap
          "down 0 %s" % HOME, "wait 20", "up 0 %s" % HOME, "wait 60",  # let go after two thirds of a second
          "down 0 %s" % HOME, "wait 40", "up 0 %s" % HOME, "wait 60"]  # held for more than a second
failures = []
for level in (3, 16):
    with tempfile.TemporaryDirectory() as d:
        path, trace = os.path.join(d, "s.txt"), os.path.join(d, "t.jsonl")
        with open(path, "w") as f:
            f.write("\n".join(SCRIPT) + "\n")
        subprocess.run([binary, "--headless", "--level", str(level), "--seed", "5", "--script", path, "--trace", trace,
                        "--data-dir", os.path.join(d, "data")], check=True, timeout=120, stdout=subprocess.DEVNULL)
        loads = [(e["frame"], e["screen"]) for e in map(json.loads, open(trace, encoding="utf-8"))
                 if e["type"] == "load" and "screen" in e]
        held_from = 30 + 2 + 60 + 20 + 60  # ticks before the long hold starts
        early = [s for f, s in loads if 0 < f < held_from + 30]
        late = [s for f, s in loads if f >= held_from + 30]
        if early:
            failures.append("level %d: a tap or a short hold loaded %s" % (level, early))
        if late[:1] != ["MenuSelection"]:
            failures.append("level %d: the long hold loaded %s, not the level selection" % (level, late))
for f in failures:
    print("FAILED:", f)
print("%d failed" % len(failures))
sys.exit(1 if failures else 0)
