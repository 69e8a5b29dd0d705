"""Renders frames of an art symbol to PNG without the game, to look at an animation while drawing it.

    python3 tools/art/items/preview.py SYMBOL FRAME[,FRAME...] OUT.png [--scale S] [--bg #rrggbb]
        [--set Child=frame ...]

Several frames are laid side by side in one strip. Child clips are played from their frame 1 as the
parent advances (honouring their own stops); --set pins a named child to a frame. Text layers are
drawn as a thin box. Needs rsvg-convert.
"""

import argparse
import glob
import json
import math
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import ART  # noqa: E402

EASES = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: -t * (t - 2),
    "inout": lambda t: 0.5 * (2 * t) ** 2 if t < 0.5 else -0.5 * ((2 * t - 1) * (2 * t - 3) - 1),
    "hold": lambda t: 1.0 if t >= 1 else 0.0,
}


def load_symbols():
    syms = {}
    for p in sorted(glob.glob(os.path.join(ART, "**", "*.json"), recursive=True)):
        with open(p, encoding="utf-8") as f:
            syms.update(json.load(f).get("symbols", {}))
    return syms


def sample(layer, frame, nframes):
    prev = {"f": layer.get("from", 1), "x": 0, "y": 0, "sx": 1, "sy": 1, "r": 0, "a": 1, "v": True,
            "ease": "linear"}
    keys = []
    for k in layer.get("keys", []):
        cur = dict(prev)
        cur.update(k)
        cur.setdefault("ease", "linear")
        if "ease" not in k:
            cur["ease"] = "linear"
        keys.append(cur)
        prev = cur
    if not keys:
        keys = [prev]
    if frame <= keys[0]["f"]:
        return keys[0]
    for k0, k1 in zip(keys, keys[1:]):
        if frame >= k1["f"]:
            continue
        t = EASES[k0["ease"]]((frame - k0["f"]) / (k1["f"] - k0["f"]))
        out = dict(k0)
        for n in ("x", "y", "sx", "sy", "r", "a"):
            out[n] = k0[n] + (k1[n] - k0[n]) * t
        return out
    return keys[-1]


def svg_inner(rel, cache={}):
    if rel not in cache:
        with open(os.path.join(ART, rel), encoding="utf-8") as f:
            text = f.read()
        m = re.search(r"<svg[^>]*>(.*)</svg>", text, re.S)
        cache[rel] = m.group(1) if m else ""
    return cache[rel]


def child_frame(sym, ticks):
    """Where a child clip stands after playing `ticks` frames from its frame 1."""
    n = sym.get("frames", 1)
    stops = set(sym.get("stops", []))
    f = 1
    for _ in range(ticks):
        if f in stops:
            break
        f = f + 1 if f < n else 1
    return f


def render(syms, name, frame, pins, depth=0):
    sym = syms[name]
    n = sym.get("frames", 1)
    out = []
    for L in sym.get("layers", []):
        lo, hi = L.get("from", 1), L.get("to", n)
        if not lo <= frame <= hi:
            continue
        k = sample(L, frame, n)
        if not k["v"] or k["a"] <= 0:
            continue
        tr = 'translate(%.2f %.2f) rotate(%.2f) scale(%.3f %.3f)' % (k["x"], k["y"], k["r"], k["sx"], k["sy"])
        if "svg" in L:
            body = svg_inner(L["svg"])
        elif "symbol" in L:
            if L["symbol"] not in syms or depth > 8:
                body = '<circle r="20" fill="none" stroke="red" stroke-width="3"/>'
            else:
                cf = pins.get(L.get("name", ""), child_frame(syms[L["symbol"]], frame - lo))
                body = render(syms, L["symbol"], cf, pins, depth + 1)
        else:
            t = L["text"]
            w = t.get("width", 120) or 120
            body = '<rect width="%d" height="%d" fill="none" stroke="#888" stroke-dasharray="4 3"/>' % (w, t.get("size", 24))
        out.append('<g transform="%s" opacity="%.3f">%s</g>' % (tr, k["a"], body))
    return "".join(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("symbol")
    ap.add_argument("frames")
    ap.add_argument("out")
    ap.add_argument("--scale", type=float, default=2.0)
    ap.add_argument("--bg", default="#8fc7e8")
    ap.add_argument("--box", type=float, default=0, help="half-size of the view around the origin (0: stage)")
    ap.add_argument("--set", action="append", default=[])
    a = ap.parse_args()
    syms = load_symbols()
    pins = {}
    for s in a.set:
        k, v = s.split("=")
        pins[k] = int(v)
    frames = [int(f) for f in a.frames.split(",")]
    if a.box:
        vx, vy, vw, vh = -a.box, -a.box, 2 * a.box, 2 * a.box
    else:
        vx, vy, vw, vh = 0, 0, 1024, 768
    cells = []
    for i, f in enumerate(frames):
        cells.append('<g transform="translate(%.1f 0)"><rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>'
                     '<g>%s</g></g>' % (i * vw, vx, vy, vw, vh, a.bg, render(syms, a.symbol, f, pins)))
    doc = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%.1f %.1f %.1f %.1f" width="%d" height="%d">%s</svg>'
           % (vx, vy, vw * len(frames), vh, int(vw * len(frames) * a.scale), int(vh * a.scale), "".join(cells)))
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as tf:
        tf.write(doc)
    subprocess.run(["rsvg-convert", "-o", a.out, tf.name], check=True)
    os.unlink(tf.name)


if __name__ == "__main__":
    main()
