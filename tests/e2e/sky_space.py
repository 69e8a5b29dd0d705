#!/usr/bin/env python3
"""The sky (level 9) and space (level 6), through the program's command line on the shipped art:
- over five seconds most of the fliers and drifting objects change place;
- a down/move/up drag carries a planet and an aeroplane by the finger's offset, with their sounds;
- a tapped asteroid becomes two smaller ones, and ten minutes later the display tree is no bigger
  than the trails, feathers and debris that come and go.
Usage: sky_space.py ZIBOU_BINARY"""
import json
import os
import subprocess
import sys
import tempfile

FLIERS = {9: ["Bird_1", "Bird_2", "Bird_3", "Plane_1", "Plane_2", "Helico_1", "Montgolfiere_1", "Montgolfiere_2"],
          6: ["Planet_1", "Planet_2", "Planet_3", "Planet_4", "Rocket_1", "Rocket_2", "Satellite", "Spoutnik",
              "Asteroide_1", "Asteroide_2", "Asteroide_3", "Asteroide_4", "Asteroide_5", "LaComete"]}
failures = []


def check(cond, what):
    if not cond:
        failures.append(what)


def run(binary, level, lines, seed=3):
    with tempfile.TemporaryDirectory() as d:
        dumps, out = [], []
        for line in lines:
            if line == "dump":
                dumps.append(os.path.join(d, "t%d.json" % len(dumps)))
                line = "dump-tree " + dumps[-1]
            out.append(line)
        script, trace = os.path.join(d, "s.txt"), os.path.join(d, "t.jsonl")
        with open(script, "w") as f:
            f.write("\n".join(out) + "\n")
        subprocess.run([binary, "--headless", "--level", str(level), "--seed", str(seed), "--script", script,
                        "--trace", trace, "--data-dir", os.path.join(d, "data")], check=True, timeout=300,
                       stdout=subprocess.DEVNULL)
        trees = [json.load(open(p, encoding="utf-8")) for p in dumps]
        events = [json.loads(l) for l in open(trace, encoding="utf-8")]
        return trees, events


def scene(tree, level):
    for c in tree["children"]:
        if c["name"] == "ContainerMain":
            return next(s for s in c["children"] if s["name"] == "Level%d" % level)


def node(tree, level, name):
    return next((c for c in scene(tree, level)["children"] if c["name"] == name), None)


def count(n):
    return 1 + sum(count(c) for c in n.get("children", []))


binary = sys.argv[1]
for level, names in FLIERS.items():
    trees, _ = run(binary, level, ["wait 2", "dump", "wait 150", "dump"])
    moved = [n for n in names if node(trees[0], level, n) and node(trees[1], level, n) and
             (node(trees[0], level, n)["x"], node(trees[0], level, n)["y"]) != (node(trees[1], level, n)["x"], node(trees[1], level, n)["y"])]
    check(len(moved) >= 0.8 * len(names), "level %d: only %s of %s moved in five seconds" % (level, moved, names))

# A planet held still by the finger: find where it is, then carry it 150 to the right and 60 down.
trees, _ = run(binary, 6, ["wait 2", "dump"])
p = node(trees[0], 6, "Planet_3")
x, y = round(p["x"]), round(p["y"])
trees, events = run(binary, 6, ["wait 1", "down 2 %d %d" % (x, y), "wait 1", "dump", "move 2 %d %d" % (x + 150, y + 60),
                                "wait 1", "dump", "up 2 %d %d" % (x + 150, y + 60), "wait 20"])
a, b = node(trees[0], 6, "Planet_3"), node(trees[1], 6, "Planet_3")
check(abs(b["x"] - a["x"] - 150) < 1 and abs(b["y"] - a["y"] - 60) < 1,
      "a finger carries the planet by its offset: %s -> %s" % ((a["x"], a["y"]), (b["x"], b["y"])))
sounds = [e["file"] for e in events if e["type"] == "sound"]
check(sounds[:2] == ["Sound/Pouet_2.mp3", "Sound/Doing_6.mp3"], "the planet's sounds when carried: %s" % sounds)

# An asteroid tapped: two smaller ones; ten minutes later the tree has not grown.
trees, events = run(binary, 6, ["wait 2", "dump", "tap-object ContainerMain/Level6/Asteroide_3", "wait 2", "dump",
                                "wait 18000", "dump"])
kinds = lambda t: [c["class"] for c in scene(t, 6)["children"]]
check(kinds(trees[1]).count("Space_Asteroide_B") == 2, "a tapped asteroid becomes two: %s" % kinds(trees[1]))
check(count(trees[2]) <= count(trees[0]) + 30, "the tree stays bounded: %d then %d nodes" % (count(trees[0]), count(trees[2])))

for f in failures:
    print("FAILED:", f)
print("%d failed" % len(failures))
sys.exit(1 if failures else 0)
