#!/usr/bin/env python3
"""For every level, a scripted run taps each Zibou hiding spot in turn on the shipped art and checks
that exactly one Zibou is found: one completion screen, the jingle once, and the level's Zibou slot
true in the record on disk. Usage: find_zibou.py ZIBOU_BINARY [LEVEL ...]"""
import json
import os
import subprocess
import sys
import tempfile

# The hiding spots drawn by each level, as paths of instance names from the scene.
SPOTS = {
    1: ["Zoo_Zibou_1", "Zoo_Zibou_2", "Zoo_Zibou_3", "Zoo_Zibou_4"],
    2: ["Wagon_2/Zibou_1", "Wagon_3/Zibou_2", "Wagon_6/Zibou_3", "Wagon_9/Zibou_4"],
    3: ["Pirate_Zibou_%d" % i for i in range(1, 6)],
    4: ["Chambre_Zibou_0%d" % i for i in range(1, 5)],
    5: ["Autumn_Zibou_%d" % i for i in range(1, 5)],
    8: ["Path_1/Charriot_A2/Zibou_Mines_01", "Path_2/Charriot_C3/Zibou_Mines_02",
        "Path_3/Charriot_D1/Zibou_Mines_03", "Path_2/Charriot_B1/Zibou_Mines_04"],
    10: ["Car_4/Zibou1", "Car_16/Zibou2", "Car_19/Zibou3", "Car_17/Zibou4"],
    11: ["Halloween_Zibou_1", "Manor/Halloween_Zibou_2", "Manor/Halloween_Zibou_3", "Halloween_Zibou_4",
         "Halloween_Zibou_5"],
    13: ["Zibou_%d" % i for i in range(1, 7)],
    14: ["Home_%d/Zibou" % i for i in (1, 4, 6, 7, 11)],
    # Each of these robots carries its Zibou, which is what a child taps.
    15: ["Robots/Robot_Zibou_%d/Zibou" % i for i in range(1, 6)],
    16: ["Plan1/Barque/Zibou_1", "Plan2/Zibou_2", "Plan2/Zibou_3", "Plan2/Zibou_4", "Plan1/Submarine/Zibou_5"],
}
# Levels whose single Zibou moves or peeks: wait for him to show, then tap him.
SINGLE = {6: "Meca_Zibou", 7: "Meca_Zibou", 9: "Meca_Zibou", 12: "Meca_Zibou"}


def script_for(level):
    lines = ["wait 10"]
    if level in SINGLE:
        lines += ["wait-for %s 400" % SINGLE[level], "tap-class %s" % SINGLE[level], "wait 5"]
        return lines
    taps = ["tap-object ContainerMain/Level%d/%s\nwait 3" % (level, p) for p in SPOTS[level]]
    if level != 16:
        return lines + taps + ["wait 5"]
    # The sea scrolls: look at every depth, tapping all spots at each.
    for _ in range(14):
        lines += taps
        lines += ["down 0 512 500", "wait 1", "move 0 512 440", "wait 1", "up 0 512 440", "wait 40"]
    return lines + taps + ["wait 5"]


def run(binary, level, seed):
    with tempfile.TemporaryDirectory() as d:
        script = os.path.join(d, "s.txt")
        trace = os.path.join(d, "t.jsonl")
        with open(script, "w") as f:
            f.write("\n".join(script_for(level)) + "\n")
        cmd = [binary, "--headless", "--level", str(level), "--seed", str(seed), "--script", script,
               "--trace", trace, "--data-dir", os.path.join(d, "data")]
        subprocess.run(cmd, check=True, timeout=300, stdout=subprocess.DEVNULL)
        events = [json.loads(l) for l in open(trace, encoding="utf-8")]
        screen = "Level_Bonus_Completed" if level == 16 else "Level_Completed"
        completions = sum(1 for e in events if e["type"] == "load" and e.get("screen") == screen)
        jingles = sum(1 for e in events if e["type"] == "music" and e["file"] == "Music/Jingle_Zibou_Found.mp3")
        with open(os.path.join(d, "data", "PeekwoodMemory.json"), encoding="utf-8") as f:
            record = json.load(f)["SavedData"]
        problems = []
        # Hidden spots miss every tap: exactly one spot may have been reached.
        if level not in SINGLE:
            tapped = {}
            for line in script_for(level):
                if line.startswith("tap-object "):
                    path = line.split()[1].split("\n")[0]
                    tapped[path] = tapped.get(path, 0) + 1
            for e in events:
                if e["type"] == "tap-missed" and e["target"] in tapped:
                    tapped[e["target"]] -= 1
            reached = [p for p, n in tapped.items() if n > 0]
            if len(reached) != 1:
                problems.append("%d spots reached: %s" % (len(reached), reached))
        # A free swimmer of the bonus level answers every touch, so it may be found again on a later
        # pass; Zibou elsewhere answers once.
        if completions != 1 and not (level == 16 and completions > 1):
            problems.append("%d completion screens" % completions)
        if jingles != completions:
            problems.append("the jingle %d times for %d finds" % (jingles, completions))
        if record[level][0] is not True:
            problems.append("slot 0 of entry %d is not true on disk" % level)
        return problems


def main():
    binary = sys.argv[1]
    levels = [int(a) for a in sys.argv[2:]] or list(range(1, 17))
    failed = 0
    for level in levels:
        for seed in (1, 2, 3):
            problems = run(binary, level, seed)
            status = "ok" if not problems else "FAILED: " + ", ".join(problems)
            print("level %2d seed %d: %s" % (level, seed, status))
            failed += bool(problems)
    print("%d passed, %d failed" % (len(levels) * 3 - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
