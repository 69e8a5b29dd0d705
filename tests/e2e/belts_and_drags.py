#!/usr/bin/env python3
"""Level 15 and 12 headless, through the command line: the factory's belts move what they carry, a
down/move/up drag with a second finger carries a crate to another belt and the floor is re-sorted, a
lamp goes off and on with its cues, a sheep is carried and the meadow re-sorted; in level 14 every
house answers a tap with a note, and in level 11 the manor with a scary chord.
A run is repeatable for a seed, so a first run finds where the crate and the sheep stand and a
second run drags them from there.
Usage: belts_and_drags.py ZIBOU_BINARY"""
import json
import os
import subprocess
import sys
import tempfile

FAILED = []


def check(ok, what):
    print(("ok      " if ok else "FAILED  ") + what)
    if not ok:
        FAILED.append(what)


def run(binary, level, lines, d, tag):
    script = os.path.join(d, tag + ".txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    trace = os.path.join(d, tag + ".trace")
    subprocess.run([binary, "--headless", "--level", str(level), "--seed", "5", "--script", script, "--trace", trace,
                    "--data-dir", os.path.join(d, tag)], check=True, timeout=300, stdout=subprocess.DEVNULL)
    with open(trace, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def find(node, name):
    if node.get("name") == name:
        return node
    for c in node.get("children", []):
        hit = find(c, name)
        if hit:
            return hit
    return None


def sounds(trace):
    return [os.path.basename(e["file"])[:-4] for e in trace if e["type"] == "sound"]


def sorted_by_height(node):
    ys = [c["y"] for c in node["children"]]
    return ys == sorted(ys)


def factory(binary, d):
    dump = lambda t: os.path.join(d, "f%s.json" % t)
    run(binary, 15, ["wait 5", "dump-tree " + dump("a"), "wait 150", "dump-tree " + dump("b")], d, "f1")
    a, b = find(load(dump("a")), "Robots"), find(load(dump("b")), "Robots")
    riders = [c["name"] for c in a["children"] if c["name"].startswith(("Caisse_", "Robot_"))]
    moved = [n for n in riders if find(b, n)["x"] != find(a, n)["x"]]
    check(len(riders) == 20 and moved == riders, "level 15: all %d belt riders changed place over five seconds" % len(moved))
    crate = find(b, "Caisse_2")
    # 150 ticks of riding after the second dump's wait: the crate is where the first run left it, and
    # the touch lands on its body, just above its foot.
    x, y = crate["x"], crate["y"] - 30
    lines = ["wait 5", "wait 150", "down 1 %g %g" % (x, y), "wait 2"]
    for i in range(1, 5):
        lines += ["move 1 %g %g" % (x, y + 32 * i), "wait 1"]
    lines += ["up 1 %g %g" % (x, y + 128), "wait 2", "dump-tree " + dump("c"), "tap-object ContainerMain/Level15/Robots/Lamp_2",
              "wait 30", "tap-object ContainerMain/Level15/Robots/Lamp_2", "wait 30"]
    trace = run(binary, 15, lines, d, "f2")
    c = find(load(dump("c")), "Robots")
    dropped = find(c, "Caisse_2")
    check(abs(dropped["y"] - 423) < 1, "level 15: the crate was carried down one belt (y %g)" % dropped["y"])
    check(sorted_by_height(c), "level 15: the robot floor is sorted by height after the drop")
    heard = sounds(trace)
    check(any(s.startswith("Metal_Hit_") for s in heard) and any(s.startswith("Metal_Impact_") for s in heard),
          "level 15: the crate clanks when picked up and when dropped")
    lamp = [s for s in heard if s.startswith("Bip_")]
    check(lamp == ["Bip_5", "Bip_6"], "level 15: the yellow lamp goes off with Bip_5 and on with Bip_6 (%s)" % lamp)


def meadow(binary, d):
    path = os.path.join(d, "m.json")
    run(binary, 12, ["wait 5", "dump-tree " + path], d, "m1")
    sheep = find(load(path), "Sheep_3")
    x, y = sheep["x"], sheep["y"] - 30
    lines = ["wait 5", "down 0 %g %g" % (x, y), "wait 2", "move 0 %g %g" % (x + 60, y - 120), "wait 2",
             "move 0 %g %g" % (x + 120, y - 240), "wait 2", "up 0 %g %g" % (x + 120, y - 240), "wait 2", "dump-tree " + path]
    trace = run(binary, 12, lines, d, "m2")
    scene = find(load(path), "Level12")
    moved = find(scene, "Sheep_3")
    check(abs(moved["y"] - (sheep["y"] - 240)) < 1, "level 12: the sheep was carried up the meadow")
    check(sorted_by_height(scene), "level 12: the meadow is sorted by height after the drop")
    check(any(s.startswith("Sheep_") for s in sounds(trace)), "level 12: the sheep bleats when picked up")


def street_and_manor(binary, d):
    lines = ["wait 5"]
    for h in range(1, 13):
        lines += ["tap-object ContainerMain/Level14/Home_%d" % h, "wait 20"]
    notes = [s for s in sounds(run(binary, 14, lines, d, "s")) if s.startswith("Xylophone_")]
    check(len(notes) == 12, "level 14: each of the twelve houses played a note (%s)" % notes)
    chords = [s for s in sounds(run(binary, 11, ["wait 5", "tap-object ContainerMain/Level11/Manor", "wait 5"], d, "h"))
              if s.startswith("Piano_Scary_")]
    check(len(chords) == 1, "level 11: the manor answered with a scary chord (%s)" % chords)


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory() as d:
        factory(binary, d)
        meadow(binary, d)
        street_and_manor(binary, d)
    return 1 if FAILED else 0


if __name__ == "__main__":
    sys.exit(main())
