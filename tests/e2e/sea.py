#!/usr/bin/env python3
"""The bonus level under the sea, through the program's command line on the shipped art:
- over five seconds most of the creatures, boats and swimming friends change place, and within a
  minute the boats come round at the edges and the cruisers turn back;
- the friends aboard the liner, on the island and in the submarine are found by tapping them while
  they move, and land in the record;
- over ten minutes of scrolling and tapping the jellyfish and the octopus, bubbles, smoke and ink
  appear and go, and the display tree stays bounded.
Usage: sea.py ZIBOU_BINARY"""
import json
import os
import subprocess
import sys
import tempfile

SCENE = "ContainerMain/Level16/"
MOVERS = ["Barque", "Boat", "Poissons_Jaunes", "PoissonLune_1", "Meduse_1", "Baleine", "Tortue", "Poissons_Rouges",
          "Submarine", "Requin", "Meduse_2", "PoissonLune_2", "Poissons_Verts", "Poulpe"]
SWIMMERS = ["Zibou_2", "Cochon_2", "Lapin_2", "Renard_2", "Ecureuil_2", "Zibou_3", "Cochon_3", "Lapin_3", "Renard_3",
            "Ecureuil_3", "Zibou_4"]
CRUISERS = ["Baleine", "Poissons_Jaunes", "Poissons_Rouges", "Poissons_Verts", "Requin", "Submarine"]
# The spots that ride on the movers of the front plane, and their slot of the record's bonus entry.
ABOARD = {"Plan1/Boat/Cochon_1": 1, "Plan1/Island/Ecureuil_1": 2, "Plan1/Boat/Lapin_1": 3,
          "Plan1/Submarine/Renard_1": 4}
# Zibou's spots aboard, tapped last: finding him ends the level.
ZIBOU_ABOARD = {"Plan1/Submarine/Zibou_5": 0, "Plan1/Barque/Zibou_1": 0}


def children(tree, path):
    node = tree
    for step in path.split("/"):
        node = next((c for c in node.get("children", []) if c.get("name") == step), None)
        if node is None:
            return None
    return node


def count(node):
    return 1 + sum(count(c) for c in node.get("children", []))


def classes(node, out):
    out[node.get("class", "")] = out.get(node.get("class", ""), 0) + 1
    for c in node.get("children", []):
        classes(c, out)
    return out


def run(binary, lines, seed):
    """Runs the script; returns the dumps it asked for, in order, and the record's bonus entry.
    The seeds the checks use draw every friend's spot aboard at least once, and both of Zibou's."""
    with tempfile.TemporaryDirectory() as d:
        dumps = []
        out = []
        for line in lines:
            if line == "dump":
                dumps.append(os.path.join(d, "t%d.json" % len(dumps)))
                line = "dump-tree " + dumps[-1]
            out.append(line)
        script = os.path.join(d, "s.txt")
        with open(script, "w") as f:
            f.write("\n".join(out) + "\n")
        data = os.path.join(d, "data")
        subprocess.run([binary, "--headless", "--level", "16", "--seed", str(seed), "--script", script,
                        "--data-dir", data], check=True, timeout=900, stdout=subprocess.DEVNULL)
        trees = [json.load(open(p, encoding="utf-8")) for p in dumps]
        record = None
        store = os.path.join(data, "PeekwoodMemory.json")
        if os.path.exists(store):
            with open(store, encoding="utf-8") as f:
                record = json.load(f)["SavedData"][16]
        return trees, record


def scroll(dy):
    """A one-finger drag of dy screen pixels (negative: the view goes down into the sea)."""
    lines = ["down 0 512 384"]
    steps = 6
    for i in range(1, steps + 1):
        lines += ["move 0 512 %d" % (384 + dy * i / steps), "wait 1"]
    return lines + ["up 0 512 %d" % (384 + dy), "wait 30"]


def check_movement(binary, seed):
    lines = ["wait 10", "dump", "wait 150", "dump"]
    for _ in range(30):
        lines += ["wait 60", "dump"]
    trees, _ = run(binary, lines, seed)
    plane1 = [children(t, SCENE + "Plan1") for t in trees]
    plane2 = [children(t, SCENE + "Plan2") for t in trees]

    def where(planes, name):
        return [(children(p, name)["x"], children(p, name)["y"]) for p in planes]

    problems = []
    moved = [n for n in MOVERS if where(plane1[:2], n)[0] != where(plane1[:2], n)[1]]
    swam = [n for n in SWIMMERS if where(plane2[:2], n)[0] != where(plane2[:2], n)[1]]
    if len(moved) < len(MOVERS) * 0.8:
        problems.append("in five seconds only %s moved" % ", ".join(moved))
    if len(swam) < len(SWIMMERS) * 0.8:
        problems.append("in five seconds only %s swam" % ", ".join(swam))
    # The boats come round: a jump across the scene against their heading.
    barque = [x for x, _ in where(plane1, "Barque")]
    liner = [x for x, _ in where(plane1, "Boat")]
    if not any(b - a > 1000 for a, b in zip(barque, barque[1:])):
        problems.append("the rowing boat never came round")
    if not any(a - b > 1000 for a, b in zip(liner, liner[1:])):
        problems.append("the liner never came round")
    for n in CRUISERS:
        xs = [x for x, _ in where(plane1, n)]
        steps = [b - a for a, b in zip(xs, xs[1:])]
        if not (any(s < 0 for s in steps) and any(s > 0 for s in steps)):
            problems.append("%s never turned back" % n)
    return problems


def check_aboard(binary, seed):
    lines = ["wait 10", "dump"]
    taps = ["tap-object %s%s\nwait 2" % (SCENE, p) for p in ABOARD]
    for _ in range(8):
        lines += taps + ["wait 20"]
    # The submarine swims anywhere from the shallows down, and turns to a new depth at each edge:
    # look for it at every depth, down and up twice, tapping for a while at each since it may be
    # off to one side of the stage. Zibou is looked for last, since finding him ends the level.
    zibou = ["tap-object %s%s\nwait 2" % (SCENE, p) for p in ZIBOU_ABOARD]
    for spots in (taps, taps, zibou):
        for dy in [-300] * 13 + [300] * 13:
            lines += scroll(dy) + (spots + ["wait 20"]) * 8
    trees, record = run(binary, lines, seed)
    spots = dict(ABOARD, **ZIBOU_ABOARD)
    drawn = [p for p in spots if children(trees[0], SCENE + p)["visible"]]
    if record is None:
        return ["no record written"] if drawn else []
    return ["%s not found" % p for p in drawn if record[spots[p]] is not True]


def check_ten_minutes(binary, seed):
    lines = ["wait 30", "dump"]
    minute = 0
    spent = 30
    while spent < 10 * 60 * 30:
        # Down through the sea and back up, tapping the jellyfish and the octopus wherever they show.
        for dy in [-400] * 13 + [400] * 13:
            lines += scroll(dy) + ["tap-class Meca_Mer_Meduse", "tap-class Meca_Mer_Poulpe", "wait 4"]
            spent += 6 + 30 + 4 + 2
            if dy < 0:
                lines.append("dump")
        minute += 1
    lines.append("dump")
    trees, _ = run(binary, lines, seed)
    sizes = [count(t) for t in trees]
    seen = {}
    for t in trees[1:]:
        for k, v in classes(t, {}).items():
            seen[k] = max(seen.get(k, 0), v)
    problems = []
    for fx in ("Mer_FX_Bubble", "Mer_FX_Fumee", "Mer_Poulpe_FX_Encre"):
        if not seen.get(fx):
            problems.append("no %s seen" % fx)
    if max(sizes) > sizes[0] + 400 or sizes[-1] > sizes[0] + 200:
        problems.append("the tree grew: %s" % sizes[:3] + " ... %s" % sizes[-3:])
    print("  ten minutes: %d nodes at the start, at most %d, %d at the end; at most %d bubbles, %d puffs, %d ink"
          % (sizes[0], max(sizes), sizes[-1], seen.get("Mer_FX_Bubble", 0), seen.get("Mer_FX_Fumee", 0),
             seen.get("Mer_Poulpe_FX_Encre", 0)))
    return problems


def main():
    binary = sys.argv[1]
    failed = 0
    checks = [("movement", check_movement, (1, 2)), ("aboard", check_aboard, (1, 3, 4, 8)),
              ("ten minutes", check_ten_minutes, (1,))]
    for name, check, seeds in checks:
        for seed in seeds:
            problems = check(binary, seed)
            print("%s seed %d: %s" % (name, seed, "ok" if not problems else "FAILED: " + "; ".join(problems)))
            failed += bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
