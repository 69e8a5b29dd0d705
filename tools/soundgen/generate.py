#!/usr/bin/env python3
"""Generates the game's sounds, musics and ambiances from the recipes in assets/sound.

    python3 tools/soundgen/generate.py --out BUILD/data [--jobs N] [--only GLOB ...]

Writes OUT/Sound/..., OUT/Music/... and OUT/Ambiance/... as MP3 files. A manifest in
OUT keeps the hash of each file's resolved recipe (with the rendering code and the
tool versions); a file whose hash is unchanged is not rendered again, so a rerun
after an edit, or after an interrupted run, only does what is left.
"""

import argparse
import concurrent.futures
import fnmatch
import hashlib
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from recipes import RecipeError, job_hash, load_all  # noqa: E402
from render import RenderError, render_job  # noqa: E402
from music import ScoreError  # noqa: E402

MANIFEST = ".soundgen-manifest.json"
TOOLS = {"sox": "sox (and libsox-fmt-mp3)", "lame": "lame", "espeak-ng": "espeak-ng"}


# The modules whose code decides what a file sounds like; this one only schedules.
RENDERING_MODULES = ("recipes.py", "render.py", "music.py", "loudness.py")


def generator_salt():
    """Changes whenever the rendering code or the tools that it drives change."""
    digest = hashlib.sha256()
    for fname in RENDERING_MODULES:
        with open(os.path.join(HERE, fname), "rb") as fh:
            digest.update(fname.encode() + b"\0" + fh.read())
    for tool in ("sox", "lame", "espeak-ng"):
        proc = subprocess.run([tool, "--version"], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        first = proc.stdout.decode("utf-8", "replace").strip().splitlines()[:1]
        digest.update(tool.encode() + b"\0" + "".join(first).encode())
    return digest.hexdigest()[:16]


def sox_reads_mp3():
    # Each file is decoded again after encoding, to check the peak a player will see.
    proc = subprocess.run(["sox", "-h"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          stdin=subprocess.DEVNULL)
    text = proc.stdout.decode("utf-8", "replace")
    formats = next((line for line in text.splitlines() if line.startswith("AUDIO FILE FORMATS")), "")
    return " mp3" in formats


def read_manifest(out):
    try:
        with open(os.path.join(out, MANIFEST), encoding="utf-8") as fh:
            data = json.load(fh)
        files = data.get("files", {})
        return files if isinstance(files, dict) else {}
    except (OSError, ValueError):
        return {}


def write_manifest(out, files):
    path = os.path.join(out, MANIFEST)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as fh:
        json.dump({"files": dict(sorted(files.items()))}, fh, indent=0, sort_keys=True)
        fh.write("\n")
    os.replace(tmp, path)


def cost(job):
    # Long pieces first, so that no worker is left alone with a tune at the end.
    if job["kind"] == "music":
        return 0
    if job["kind"] == "ambiance":
        return 1
    return 2


def _ignore_interrupts():
    # Ctrl-C is for the main process, which stops handing out work and keeps the
    # manifest; a worker finishes the file it is on.
    signal.signal(signal.SIGINT, signal.SIG_IGN)


def render_one(job, out):
    target = os.path.join(out, job["path"])
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="soundgen-") as tmp:
        return render_job(job, target, tmp)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="output folder (gets Sound/, Music/, Ambiance/)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="parallel renders")
    parser.add_argument("--recipes", default=os.path.join(HERE, "..", "..", "assets", "sound"),
                        help="recipe folder (default: assets/sound of this checkout)")
    parser.add_argument("--only", action="append", default=[], metavar="GLOB",
                        help="render only files whose path matches (e.g. 'Sound/Ding_*'); repeatable")
    parser.add_argument("--force", action="store_true", help="render even what is up to date")
    parser.add_argument("--list", action="store_true", help="print the output paths and exit")
    parser.add_argument("--quiet", action="store_true", help="print only problems and the summary")
    args = parser.parse_args(argv)

    missing = [pkg for tool, pkg in TOOLS.items() if shutil.which(tool) is None]
    if not missing and not sox_reads_mp3():
        missing.append("libsox-fmt-mp3")
    if missing:
        print("soundgen: missing tools; install the Debian packages: " + ", ".join(missing),
              file=sys.stderr)
        return 2

    try:
        jobs = load_all(os.path.normpath(args.recipes))
    except (RecipeError, OSError) as exc:
        print(f"soundgen: {exc}", file=sys.stderr)
        return 1
    if args.list:
        for path in jobs:
            print(path)
        return 0

    selected = {p: j for p, j in jobs.items()
                if not args.only or any(fnmatch.fnmatchcase(p, g) for g in args.only)}
    if args.only and not selected:
        print("soundgen: --only matches nothing", file=sys.stderr)
        return 1

    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    salt = generator_salt()
    manifest = read_manifest(out)

    if not args.only:
        # A sound that no recipe makes any more must not linger in the data folder.
        for path in sorted(set(manifest) - set(jobs)):
            try:
                os.remove(os.path.join(out, path))
            except OSError:
                pass
            del manifest[path]

    todo = []
    for path, job in selected.items():
        h = job_hash(job, salt)
        if not args.force and manifest.get(path) == h and os.path.isfile(os.path.join(out, path)):
            continue
        todo.append((path, job, h))
    todo.sort(key=lambda item: (cost(item[1]), item[0]))

    started = time.monotonic()
    failures = 0
    # Processes rather than threads: the loudness measure is a Python loop, and with
    # threads it would hold every other worker back.
    pool = concurrent.futures.ProcessPoolExecutor(max_workers=max(1, args.jobs),
                                                  initializer=_ignore_interrupts)
    futures = {pool.submit(render_one, job, out): (path, job, h) for path, job, h in todo}
    try:
        for fut in concurrent.futures.as_completed(futures):
            path, job, h = futures[fut]
            try:
                warnings = fut.result()
            except (RenderError, ScoreError, RecipeError, OSError) as exc:
                failures += 1
                manifest.pop(path, None)
                print(f"soundgen: {path} ({job['source']}): {exc}", file=sys.stderr)
                continue
            except (KeyError, TypeError, ValueError, IndexError) as exc:
                # A value of the wrong shape in a recipe: name the file, not a traceback.
                failures += 1
                manifest.pop(path, None)
                print(f"soundgen: {path} ({job['source']}): malformed recipe: "
                      f"{type(exc).__name__}: {exc}", file=sys.stderr)
                continue
            # Recorded at once, so that an interrupted run keeps what it finished.
            manifest[path] = h
            write_manifest(out, manifest)
            for w in sorted(set(warnings)):
                times = warnings.count(w)
                more = f" ({times} times)" if times > 1 else ""
                print(f"soundgen: warning: {path}: {w}{more}", file=sys.stderr)
            if not args.quiet:
                print(f"  {path}")
    except KeyboardInterrupt:
        pool.shutdown(wait=True, cancel_futures=True)
        print(f"soundgen: interrupted; {len(manifest)} files are done, run again to finish",
              file=sys.stderr)
        return 130
    pool.shutdown()
    write_manifest(out, manifest)
    elapsed = time.monotonic() - started
    print(f"soundgen: {len(todo) - failures} rendered, {len(selected) - len(todo)} up to date, "
          f"{failures} failed, {elapsed:.1f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
