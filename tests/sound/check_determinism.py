#!/usr/bin/env python3
"""Renders a dozen sounds twice, into two empty folders, and compares the bytes.

The sample covers each way a sound is made (noise with jittered repeats, tones,
speech, a tune, an ambiance loop), and the two runs use different worker counts,
so that neither the noise seeds nor the scheduling can leak into the files. A
third run over the first folder must find everything up to date.
"""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = os.path.join(HERE, "..", "..", "tools", "soundgen", "generate.py")

SAMPLE = [
    "Sound/Ding_12.mp3", "Sound/Xylophone_5.mp3", "Sound/Splash_1.mp3", "Sound/Thunder_2.mp3",
    "Sound/Gravel_1.mp3", "Sound/Metal_Chain_1.mp3", "Sound/Bongos_4.mp3", "Sound/Menu_Button_Start.mp3",
    "Sound/Voix/Zibou/Salut.mp3", "Sound/Voix/Cochon/Grognement.mp3",
    "Music/Jingle_Zibou_Found.mp3", "Ambiance/Amb_16.mp3",
]


def generate(out, jobs):
    cmd = [sys.executable, GENERATOR, "--out", out, "--jobs", str(jobs), "--quiet"]
    for path in SAMPLE:
        cmd += ["--only", path]
    proc = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    text = proc.stdout.decode("utf-8", "replace")
    if proc.returncode != 0:
        print(text)
        raise SystemExit(f"the generator failed (exit {proc.returncode})")
    return text


def main():
    problems = []
    with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
        generate(a, 1)
        generate(b, 3)
        for path in SAMPLE:
            pa, pb = os.path.join(a, path), os.path.join(b, path)
            if not (os.path.isfile(pa) and os.path.isfile(pb)):
                problems.append(f"{path}: not generated")
                continue
            with open(pa, "rb") as fa, open(pb, "rb") as fb:
                if fa.read() != fb.read():
                    problems.append(f"{path}: differs between two runs")
        again = generate(a, 2)
        if f" 0 rendered, {len(SAMPLE)} up to date" not in again:
            problems.append(f"a rerun with no change rendered again: {again.strip()}")
    for p in problems:
        print(p)
    print(f"{len(SAMPLE)} sounds rendered twice, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
