#!/usr/bin/env python3
"""Reference pictures: runs the program headless over the screens and one frame of each level,
shrinks every screenshot and compares it with its picture in this folder (README.md here).

    compare.py --zibou BIN --tool REFPIC [--out DIR] [--update] [--only NAME ...]

--update writes the pictures instead of comparing them. A picture that differs leaves
NAME.actual.png and NAME.diff.png in DIR (and every full-size screenshot in DIR/shots)."""
import argparse
import concurrent.futures
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# Stored size: a quarter of the 1024 x 768 stage each way.
WIDTH, HEIGHT = 256, 192
# A pixel differs when one of its channels is off by more than TOLERANCE levels; a picture differs
# when more than FRACTION of its pixels do. Rasterisers disagree by a few levels along edges, and
# shrinking averages that away; a moved, turned, missing or restacked object changes whole areas.
TOLERANCE = 32
FRACTION = 0.0005

SEED = 7
LEVEL_TICKS = 90

# One program run each: (extra arguments, script). "screenshot NAME" saves the picture NAME.
# Each group of screens gets a fresh start so that one picture never depends on what another run
# did, and every wait is a fixed count of ticks, so that a picture shows the game's own timeline
# rather than the moment a script's wait-for happened to see a button.
# A step of this checker rather than of the program: the parental gate draws its question from
# the random source, so the run is first played up to this point to read the question and the
# keys, and then again with the answer typed and the green key held.
ANSWER_GATE = "answer-gate"
HOLD_TICKS = 40  # longer than the gate's 1000 ms at 30 ticks a second

RUNS = [
    # The options screen comes after the quit pop-up was drawn and closed, so that the texts of a
    # closed pop-up turning up on a later screen would show.
    ([], ["wait 54", "screenshot logo",
          "wait 96", "screenshot menu_main",
          "key back", "wait 30", "screenshot popup_quit",
          "tap 40 40", "wait 10", "tap-class Bt_Options", "wait 30", "screenshot parental_gate",
          ANSWER_GATE, "wait 30", "screenshot menu_options",
          "tap-class Bt_Options_Parents", "wait 10", "screenshot menu_parents"]),
    ([], ["wait 150", "tap-class Bt_Jouer", "wait 60", "screenshot menu_selection"]),
    (["--level", "1"], ["wait 30", "tap-class Bonus", "wait 30", "tap-class Meca_Zibou", "wait 60",
                        "screenshot level_completed"]),
] + [(["--level", str(n)], ["wait %d" % LEVEL_TICKS, "screenshot level%02d" % n]) for n in range(1, 17)]


def shots_of(script):
    return [line.split()[1] for line in script if line.startswith("screenshot ")]


def gate_answer(tree):
    """Script lines that type the answer to the gate's question on its keypad and hold its green key,
    or None."""
    layers = {c["name"]: c for c in tree.get("children", [])}
    gates = [c for c in layers.get("ContainerPopUp", {}).get("children", []) if c.get("class") == "ParentalControl"]
    if not gates:
        return None
    gate = gates[0]
    kids = {c["name"]: c for c in gate["children"]}
    m = re.match(r"\s*(\d+)\s*(\S+)\s*(\d+)\s*=", kids.get("QuestionTxt", {}).get("text", ""))
    if not m:
        return None
    x, op, y = int(m.group(1)), m.group(2), int(m.group(3))
    right = x + y if op == "+" else x - y if op == "-" else x * y

    def at(name):
        b = kids.get(name)
        return b and (gate["x"] + b["x"] * gate["scaleX"], gate["y"] + b["y"] * gate["scaleY"])
    keys = [at("Key" + d) for d in str(right)] + [at("KeyOK")]
    if not all(keys):
        return None
    lines = []
    for k in keys[:-1]:
        lines += ["tap %g %g" % k, "wait 2"]
    return lines + ["down 0 %g %g" % keys[-1], "wait %d" % HOLD_TICKS, "up 0 %g %g" % keys[-1]]


def execute(zibou, args, lines, d, cache):
    """Runs one script in folder d; returns an error text or None."""
    path = os.path.join(d, "script.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    trace = os.path.join(d, "trace.jsonl")
    data = os.path.join(d, "data")
    shutil.rmtree(data, ignore_errors=True)
    cmd = [zibou, "--headless", "--seed", str(SEED), "--data-dir", data, "--script", path, "--trace", trace] + args
    try:
        p = subprocess.run(cmd, capture_output=True, text=True, timeout=300, env=dict(os.environ, ZIBOU_CACHE=cache))
    except subprocess.TimeoutExpired:
        return "timed out: " + " ".join(args + lines)
    if p.returncode != 0:
        return "exit %d (%s): %s" % (p.returncode, " ".join(args + lines), p.stderr.strip()[-400:])
    with open(trace, encoding="utf-8") as f:
        missed = [l.strip() for l in f if '"tap-missed"' in l]
    if missed:
        return "missed taps, so the pictures would not show what they are meant to: %s" % missed
    return None


def run(zibou, args, script, shots, cache):
    """Runs one script; returns an error text or None."""
    with tempfile.TemporaryDirectory() as d:
        lines = []
        for line in script:
            if line == ANSWER_GATE:
                tree = os.path.join(d, "gate.json")
                err = execute(zibou, args, [l for l in lines if not l.startswith("screenshot ")] +
                              ["dump-tree " + tree], d, cache)
                if err:
                    return err
                with open(tree, encoding="utf-8") as f:
                    answer = gate_answer(json.load(f))
                if not answer:
                    return "no parental gate with a question it can answer after: %s" % " ".join(lines)
                lines += answer
                continue
            if line.startswith("screenshot "):
                line = "screenshot " + os.path.join(shots, line.split()[1] + ".png")
            lines.append(line)
        return execute(zibou, args, lines, d, cache)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--zibou", required=True, help="the program")
    ap.add_argument("--tool", required=True, help="the refpic picture tool")
    ap.add_argument("--out", default=None, help="where screenshots and differences go (default: a temporary folder)")
    ap.add_argument("--update", action="store_true", help="write the reference pictures instead of comparing")
    ap.add_argument("--only", nargs="*", default=None, help="pictures to take (default: all)")
    opt = ap.parse_args()

    out = opt.out or tempfile.mkdtemp(prefix="refpics-")
    shots = os.path.join(out, "shots")
    # Only what an earlier run left here goes, so that no stale difference is mistaken for a new one.
    shutil.rmtree(shots, ignore_errors=True)
    for f in glob.glob(os.path.join(out, "*.actual.png")) + glob.glob(os.path.join(out, "*.diff.png")):
        os.remove(f)
    os.makedirs(shots)
    # One raster cache for all the runs of this check, started empty so that the rasteriser is checked too.
    cache_dir = tempfile.TemporaryDirectory(prefix="refpics-cache-")
    cache = cache_dir.name

    wanted = set(opt.only) if opt.only else None
    known = {s for _, script in RUNS for s in shots_of(script)}
    if wanted and wanted - known:
        print("unknown pictures: %s (known: %s)" % (sorted(wanted - known), " ".join(sorted(known))))
        return 2

    todo = [(args, script) for args, script in RUNS
            if not wanted or wanted & set(shots_of(script))]
    # The runs are independent: a few at a time keep the check short without crowding the machine.
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        errors = list(pool.map(lambda r: run(opt.zibou, r[0], r[1], shots, cache), todo))

    failures = []
    checked = 0
    for (args, script), err in zip(todo, errors):
        if err:
            failures.append(err)
            continue
        for name in shots_of(script):
            if wanted and name not in wanted:
                continue
            shot = os.path.join(shots, name + ".png")
            ref = os.path.join(HERE, name + ".png")
            checked += 1
            if opt.update:
                p = subprocess.run([opt.tool, "shrink", shot, ref, str(WIDTH), str(HEIGHT)],
                                   capture_output=True, text=True)
                if p.returncode != 0:
                    failures.append("%s: %s" % (name, p.stderr.strip()))
                continue
            if not os.path.exists(ref):
                failures.append("%s: no reference picture; make one with tools/refpics/update.sh" % name)
                continue
            p = subprocess.run([opt.tool, "compare", ref, shot, os.path.join(out, name + ".actual.png"),
                                os.path.join(out, name + ".diff.png"), str(TOLERANCE), str(FRACTION)],
                               capture_output=True, text=True)
            print("%s: %s" % (name, (p.stdout + p.stderr).strip()))
            if p.returncode == 1:
                failures.append("%s differs from its reference: see %s.actual.png and %s.diff.png in %s" %
                                (name, name, name, out))
            elif p.returncode != 0:
                failures.append("%s: %s" % (name, p.stderr.strip()))

    for f in failures:
        print("FAILED:", f)
    verb = "written" if opt.update else "checked"
    print("%d pictures %s, %d failures" % (checked, verb, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
