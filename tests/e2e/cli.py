#!/usr/bin/env python3
"""Bad command lines and bad script lines are refused with a message naming them and a non-zero exit;
good scripts run and write what they are asked to. Usage: cli.py ZIBOU_BINARY"""
import json
import os
import subprocess
import sys
import tempfile

binary = sys.argv[1]
failures = []
checks = 0


def run(args, script=None):
    with tempfile.TemporaryDirectory() as d:
        extra = []
        if script is not None:
            path = os.path.join(d, "s.txt")
            with open(path, "w") as f:
                f.write(script)
            extra = ["--script", path]
        p = subprocess.run([binary, "--headless", "--data-dir", d] + args + extra, capture_output=True, text=True,
                           timeout=120)
        return p.returncode, p.stderr


def refused(args, expect, script=None):
    global checks
    checks += 1
    code, err = run(args, script)
    if code == 0 or expect not in err:
        failures.append("%s %r: exit %d, stderr %r" % (args, script, code, err))


refused(["--bogus"], "--bogus")
refused(["--seed", "abc"], "abc")
refused(["--level", "17"], "17")
refused(["--quality", "ultra"], "ultra")
refused(["--frames"], "--frames")
refused([], "line 2", script="wait 1\ntap 10\n")
refused([], "line 1", script="jump 3\n")
refused([], "line 3", script="# fine\n\nkey home\n")

checks += 1
with tempfile.TemporaryDirectory() as d:
    tree = os.path.join(d, "tree.json")
    trace = os.path.join(d, "t.jsonl")
    code, err = run(["--trace", trace], script="wait 3\ntap-object ContainerMain/Nothing\ndump-tree %s\n" % tree)
    if code != 0:
        failures.append("a good script exited %d: %s" % (code, err))
    else:
        names = [c["name"] for c in json.load(open(tree))["children"]]
        if names[:5] != ["ContainerMain", "ContainerInterface", "ContainerTransition", "ContainerPopUp", "ContainerMask"]:
            failures.append("tree children %s" % names)
        missed = [json.loads(l) for l in open(trace) if '"tap-missed"' in l]
        if not missed:
            failures.append("no tap-missed line for a missing object")

for f in failures:
    print("FAILED:", f)
print("%d passed, %d failed" % (checks - len(failures), len(failures)))
sys.exit(1 if failures else 0)
