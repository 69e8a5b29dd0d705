#!/usr/bin/env python3
"""Bad command lines and bad script lines are refused with a message naming them and a non-zero exit;
good scripts run and write what they are asked to. Usage: cli.py ZIBOU_BINARY"""
import json
import os
import signal
import subprocess
import sys
import tempfile
import time

binary = sys.argv[1]
failures = []
checks = 0


def run(args, script=None):
    with tempfile.TemporaryDirectory() as d:
        extra = []
        if script is not None:
            path = os.path.join(d, "s.txt")
            with open(path, "wb") as f:
                f.write(script if isinstance(script, bytes) else script.encode())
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
refused(["--data-dir", ""], "--data-dir wants a folder")
refused([], "line 2", script="wait 1\ntap 10\n")
refused([], "line 1", script="jump 3\n")
refused([], "line 3", script="# fine\n\nkey home\n")
refused([], "line 1", script="down 300 10 10\n")
refused([], "line 2", script="wait 1\nmove 256 10 10\n")
refused([], "line 1", script="tap nan 10\n")
refused([], "line 1", script="wait 3 # a comment only starts a line\n")
with tempfile.TemporaryDirectory() as folder:
    refused(["--script", folder], folder + " is a folder")

# A bad line is quoted, but never more than 80 characters of it.
checks += 1
code, err = run([], script="wait 1\njump " + "x" * 5000 + "\n")
quote = err.strip().rsplit(": ", 1)[-1] if err else ""
if code == 0 or "line 2" not in err or not quote.startswith("jump xx") or len(quote) > 80 or len(err) > 300:
    failures.append("a long bad line: exit %d, stderr %r" % (code, err[:400]))

# A bad argument is quoted cut and escaped: not its 100 KB, not its raw bytes.
checks += 1
for arg in [b"--" + b"y" * 100000, b"--bad\x1b[31m\xff" + b"z" * 100000, b"--seed"]:
    args = [binary, "--headless", arg] if arg != b"--seed" else [binary, "--headless", "--seed", b"\x01" * 100000]
    p = subprocess.run(args, capture_output=True, timeout=60)
    first = p.stderr.split(b"\n")[0]
    if p.returncode == 0 or len(first) > 200 or b"..." not in first or b"\x1b" in first or b"\xff" in first \
            or any(c < 0x20 for c in first):
        failures.append("a long bad argument: exit %d, stderr %r" % (p.returncode, p.stderr[:300]))

checks += 1
with tempfile.TemporaryDirectory() as d:
    tree = os.path.join(d, "tree.json")
    trace = os.path.join(d, "t.jsonl")
    # Starts with a byte-order mark; '#' only makes a comment as the first non-blank character.
    script = ("\ufeffwait 3\n   # a comment\ntap-object ContainerMain/Nothing\ntap-object ContainerMain/#x\n"
              "down 255 10 10\nup 255 10 10\ndump-tree %s\n" % tree)
    code, err = run(["--trace", trace], script=script)
    if code != 0:
        failures.append("a good script exited %d: %s" % (code, err))
    else:
        names = [c["name"] for c in json.load(open(tree))["children"]]
        if names[:5] != ["ContainerMain", "ContainerInterface", "ContainerTransition", "ContainerPopUp", "ContainerMask"]:
            failures.append("tree children %s" % names)
        missed = [json.loads(l)["target"] for l in open(trace) if '"tap-missed"' in l]
        if missed != ["ContainerMain/Nothing", "ContainerMain/#x"]:
            failures.append("tap-missed lines %s" % missed)

        def nodes(n):
            yield n
            for c in n["children"]:
                yield from nodes(c)
        unscaled = [n["name"] for n in nodes(json.load(open(tree))) if not {"scaleX", "scaleY", "alpha"} <= n.keys()]
        if unscaled:
            failures.append("nodes without scale or alpha: %s" % unscaled[:5])

# A text field gives the text it shows: the counters of the level selection screen.
checks += 1
with tempfile.TemporaryDirectory() as d:
    tree = os.path.join(d, "tree.json")
    code, err = run([], script="wait-for Bt_Jouer 200\ntap-class Bt_Jouer\nwait-for Bt_Level 120\nwait 30\n"
                               "dump-tree %s\n" % tree)
    screen = [c for c in json.load(open(tree))["children"][0]["children"] if c["name"] == "MenuSelection"] \
        if code == 0 else []
    texts = {c["name"]: c.get("text") for c in screen[0]["children"]} if screen else {}
    if texts.get("ZibouCount") != "0/15":
        failures.append("level selection counters: exit %d, %s" % (code, texts or err))

# --kiosk keeps a child at the keyboard in: Escape and the full-screen keys open the parental gate;
# without it Escape opens the quit pop-up. The record does not take the run's lock.
for args, expect in ((["--kiosk"], ["ParentalControl", "ParentalControl"]), ([], ["PopUpQuit"])):
    checks += 1
    with tempfile.TemporaryDirectory() as d:
        trace = os.path.join(d, "t.jsonl")
        script = os.path.join(d, "s.txt")
        with open(script, "w") as f:
            f.write("wait 10\nkey back\nwait 30\nkey fullscreen\nwait 30\n")
        p = subprocess.run([binary, "--headless", "--data-dir", d, "--script", script, "--trace", trace] + args,
                           capture_output=True, text=True, timeout=120)
        popups = [json.loads(l)["popup"] for l in open(trace) if '"popup"' in l] if p.returncode == 0 else None
        settings = json.load(open(os.path.join(d, "PeekwoodMemory.json")))["SavedData"][0] if p.returncode == 0 else []
        if popups != expect or settings[7:8] != [False]:
            failures.append("%s: exit %d, pop-ups %s, settings %s, stderr %r" % (args, p.returncode, popups, settings,
                                                                               p.stderr[-300:]))

# SIGINT and SIGTERM end a run cleanly: exit 0, with the record on disk.
for sig in (signal.SIGTERM, signal.SIGINT):
    checks += 1
    with tempfile.TemporaryDirectory() as d:
        trace = os.path.join(d, "t.jsonl")
        p = subprocess.Popen([binary, "--headless", "--data-dir", d, "--frames", "100000000", "--trace", trace],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        deadline = time.time() + 60
        while time.time() < deadline and p.poll() is None and \
                not (os.path.exists(trace) and '"load"' in open(trace).read()):
            time.sleep(0.05)
        p.send_signal(sig)
        try:
            code = p.wait(timeout=60)
        except subprocess.TimeoutExpired:
            p.kill()
            code = "none (killed after 60 s)"
        stored = os.path.join(d, "PeekwoodMemory.json")
        if code != 0 or not os.path.exists(stored) or len(json.load(open(stored))["SavedData"]) != 17:
            failures.append("%s: exit %s, record on disk %s, stderr %r" % (sig.name, code, os.path.exists(stored),
                                                                           p.stderr.read()[-500:]))

for f in failures:
    print("FAILED:", f)
print("%d passed, %d failed" % (checks - len(failures), len(failures)))
sys.exit(1 if failures else 0)
