#!/usr/bin/env python3
"""Random input across a level: taps, slides and keys at random points for a bounded number of ticks.
The run must end cleanly and the display tree must stay bounded (effects remove themselves).
Level 0 starts where a player does, at the logo, and goes wherever the taps lead (menus, pop-ups, levels).
Usage: soak.py ZIBOU_BINARY LEVEL [TICKS [SEED]]"""
import json
import os
import random
import subprocess
import sys
import tempfile

binary, level = sys.argv[1], int(sys.argv[2])
ticks = int(sys.argv[3]) if len(sys.argv) > 3 else 900
seed = int(sys.argv[4]) if len(sys.argv) > 4 else level
rng = random.Random(level * 7919 + (seed - level) * 104729)
lines = []
spent = 0
while spent < ticks:
    roll = rng.random()
    x, y = rng.uniform(0, 1024), rng.uniform(0, 768)
    if roll < 0.6:
        lines.append("tap %.0f %.0f" % (x, y))
        spent += 1
    elif roll < 0.85:
        finger = rng.randint(1, 3)
        lines.append("down %d %.0f %.0f" % (finger, x, y))
        for _ in range(rng.randint(1, 6)):
            x, y = min(1023, max(0, x + rng.uniform(-80, 80))), min(767, max(0, y + rng.uniform(-80, 80)))
            lines.append("move %d %.0f %.0f" % (finger, x, y))
            lines.append("wait 1")
            spent += 1
        lines.append("up %d %.0f %.0f" % (finger, x, y))
    elif roll < 0.87:
        lines.append("key menu")
    else:
        n = rng.randint(1, 8)
        lines.append("wait %d" % n)
        spent += n


def count(node):
    return 1 + sum(count(c) for c in node.get("children", []))


with tempfile.TemporaryDirectory() as d:
    tree = os.path.join(d, "tree.json")
    script = os.path.join(d, "s.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines + ["wait 30", "dump-tree " + tree]) + "\n")
    trace = os.path.join(d, "trace.jsonl")
    start = ["--level", str(level)] if level else []
    p = subprocess.run([binary, "--headless", *start, "--seed", str(seed), "--script", script, "--trace", trace,
                        "--data-dir", os.path.join(d, "data")], capture_output=True, text=True, timeout=600)
    ok = p.returncode == 0
    nodes = count(json.load(open(tree))) if ok and os.path.exists(tree) else -1
    if not ok:
        print(p.stderr[-2000:])
    bounded = 0 < nodes < 20000
    screens = []
    for line in open(trace, errors="replace") if os.path.exists(trace) else []:
        try:
            event = json.loads(line)
        except ValueError:
            continue
        name = event.get("screen") or event.get("popup") if event.get("type") == "load" else None
        if name and name not in screens:
            screens.append(name)
    print("level %d seed %d: exit %d, %d ticks, %d clips in the tree, screens %s" %
          (level, seed, p.returncode, spent, nodes, " ".join(screens)))
    print("%d passed, %d failed" % (int(ok and bounded), int(not (ok and bounded))))
    sys.exit(0 if ok and bounded else 1)
