#!/usr/bin/env python3
"""Writes the site's service worker (sw.js) from its template in web/: the name and content hash of
every file of the site, and the build's version, the hash of them all. Run once the module, the data
packages and the page are in the site.

usage: make_worker.py --template WEB_SW_JS --site SITE_DIR
"""
import argparse
import hashlib
import json
import os
import sys

WORKER = "sw.js"


def file_hash(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for chunk in iter(lambda: f.read(1 << 20), b""):
            h.update(chunk)
    return h.hexdigest()[:16]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--template", required=True)
    ap.add_argument("--site", required=True)
    args = ap.parse_args()
    files = {name: file_hash(os.path.join(args.site, name)) for name in sorted(os.listdir(args.site))
             if name != WORKER and os.path.isfile(os.path.join(args.site, name))}
    listed = json.dumps(files, sort_keys=True, separators=(",", ":"))
    version = hashlib.sha256(listed.encode()).hexdigest()[:16]
    with open(args.template, encoding="utf-8") as f:
        text = f.read()
    for mark in ("{{files}}", "{{version}}"):
        if mark not in text:
            sys.exit(f"make_worker: {args.template} lacks {mark}")
    text = text.replace("{{files}}", listed).replace("{{version}}", version)
    with open(os.path.join(args.site, WORKER), "w", encoding="utf-8") as f:
        f.write(text)
    print(f"make_worker: {len(files)} files, version {version}")


if __name__ == "__main__":
    main()
