#!/usr/bin/env python3
"""A child's first session, end to end on the shipped art: the logo hands over to the main menu, play
leads to level selection, a level button opens level 3, Zibou is found, the next-level button opens
level 4, Zibou is found there too, and level selection shows both levels solved after a restart.
Usage: walkthrough.py ZIBOU_BINARY"""
import json
import os
import subprocess
import sys
import tempfile

binary = sys.argv[1]
failures = []
checks = 0


def check(cond, what):
    global checks
    checks += 1
    if not cond:
        failures.append(what)


FIND = ["wait-for Meca_Zibou 200", "tap-class Meca_Zibou", "wait 60"]
script = ["wait-for Bt_Jouer 200", "tap-class Bt_Jouer", "wait-for Bt_Level 120", "wait 30",
          "tap-object ContainerMain/MenuSelection/Bt_Level3", "wait 50"] + FIND + \
         ["tap-class Bt_NextLevel", "wait 50"] + FIND

with tempfile.TemporaryDirectory() as d:
    data = os.path.join(d, "data")
    trace = os.path.join(d, "t.jsonl")
    path = os.path.join(d, "s.txt")
    with open(path, "w") as f:
        f.write("\n".join(script) + "\n")
    p = subprocess.run([binary, "--headless", "--seed", "11", "--script", path, "--trace", trace, "--data-dir", data],
                       capture_output=True, text=True, timeout=300)
    check(p.returncode == 0, "the run exited %d: %s" % (p.returncode, p.stderr[-500:]))
    events = [json.loads(l) for l in open(trace, encoding="utf-8")]
    loads = [e["screen"] for e in events if e["type"] == "load" and "screen" in e]
    check(loads[:4] == ["Logo", "MenuMain", "MenuSelection", "Level3"], "screens in order: %s" % loads)
    check(loads.count("Level_Completed") == 2 and "Level4" in loads, "two levels solved: %s" % loads)
    check(not [e for e in events if e["type"] == "tap-missed"], "missed taps: %s" %
          [e["target"] for e in events if e["type"] == "tap-missed"])
    musics = [e["file"] for e in events if e["type"] == "music"]
    check(musics[:4] == ["Music/Logo.mp3", "Music/Theme_Main.mp3", "Music/Theme_Select_Level.mp3",
                         "Music/Jingle_Level_Start.mp3"], "musics: %s" % musics[:4])
    record = json.load(open(os.path.join(data, "PeekwoodMemory.json"), encoding="utf-8"))["SavedData"]
    check(record[3][0] is True and record[4][0] is True, "levels 3 and 4 solved on disk")
    check(record[0][1] == 2, "the Zibou count is 2, not %s" % record[0][1])

    # A second start shows the progress on level selection.
    tree = os.path.join(d, "tree.json")
    with open(path, "w") as f:
        f.write("\n".join(["wait-for Bt_Jouer 200", "tap-class Bt_Jouer", "wait-for Bt_Level 120", "wait 30",
                           "dump-tree " + tree]) + "\n")
    subprocess.run([binary, "--headless", "--seed", "12", "--script", path, "--data-dir", data], check=True,
                   timeout=300, capture_output=True)
    screen = [c for c in json.load(open(tree))["children"][0]["children"] if c["name"] == "MenuSelection"]
    check(bool(screen), "level selection shown on the second start")
    if screen:
        def marker(level):
            button = [c for c in screen[0]["children"] if c["name"] == "Bt_Level%d" % level][0]
            return [c for c in button["children"] if c["name"] == "Zibou"][0]["frame"]
        check(marker(3) == 2 and marker(4) == 2 and marker(5) == 1, "Zibou markers of levels 3, 4, 5: %s" %
              [marker(3), marker(4), marker(5)])

for f in failures:
    print("FAILED:", f)
print("%d passed, %d failed" % (checks - len(failures), len(failures)))
sys.exit(1 if failures else 0)
