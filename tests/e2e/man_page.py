#!/usr/bin/env python3
"""The manual page and the program say the same: its OPTIONS section describes exactly the options
of `zibou --help`, its synopsis names exactly those of the short usage a bad option prints, it
carries the program's version, and man formats it without a warning (as lintian checks it).
Usage: man_page.py ZIBOU BUILT_MAN_PAGE"""
import os
import re
import shutil
import subprocess
import sys

zibou, page = sys.argv[1], sys.argv[2]
failures = []


def options(text):
    return set(re.findall(r"--[a-z][a-z-]*", text))


help_text = subprocess.run([zibou, "--help"], capture_output=True, text=True, check=True).stdout
usage = subprocess.run([zibou, "--no-such-option"], capture_output=True, text=True).stderr
version = subprocess.run([zibou, "--version"], capture_output=True, text=True, check=True).stdout.split()[-1]
# The help's option column: lines that start with two spaces and an option.
help_options = set(re.findall(r"^  (--[a-z][a-z-]*)", help_text, re.M))
usage_options = options(usage.split("usage:", 1)[-1])

with open(page, encoding="utf-8") as f:
    roff = f.read()
# In roff a dash of an option is written \-.
sections = dict(re.findall(r"^\.SH (\S+)\n(.*?)(?=^\.SH |\Z)", roff.replace("\\-", "-"), re.M | re.S))
# Each option is the first line after a .TP in OPTIONS.
described = set(re.findall(r"^\.TP\n\.[A-Z]+ (--[a-z][a-z-]*)", sections.get("OPTIONS", ""), re.M))
in_synopsis = options(sections.get("SYNOPSIS", ""))

for what, mine, theirs in (("OPTIONS", described, help_options), ("SYNOPSIS", in_synopsis, usage_options)):
    if not theirs:
        failures.append("the program printed no options to compare %s with" % what)
    for o in sorted(theirs - mine):
        failures.append("%s lacks %s" % (what, o))
    for o in sorted(mine - theirs):
        failures.append("%s has %s, which the program does not list" % (what, o))

th = re.search(r'^\.TH ZIBOU 6 "[^"]*" "zibou ([^"]+)"', roff, re.M)
if not th or th.group(1) != version:
    failures.append("the page's version is %s, the program's %s" % (th.group(1) if th else "missing", version))

if shutil.which("man"):
    env = dict(os.environ, MANWIDTH="80", MANROFFSEQ="", LC_ALL="C.UTF-8")
    r = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page],
                       capture_output=True, text=True, env=env)
    if r.returncode != 0 or r.stderr.strip():
        failures.append("man warns: %s" % r.stderr.strip()[-600:])
else:
    failures.append("man is not installed")

for f in failures:
    print("FAILED:", f)
print("%d failed" % len(failures))
sys.exit(1 if failures else 0)
