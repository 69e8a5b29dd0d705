"""Draws frames of a symbol of this folder's art into one PNG strip, to look at an animation
without the game.

    python3 tools/art/zibou/preview.py SYMBOL FRAME[,FRAME...] OUT.png [--scale S] [--bg #rrggbb]
        [--cell W,H] [--at X,Y]

Each frame is a cell with the symbol's origin in its middle, or at X, Y of the cell. Layers are posed as the engine poses
them (the keys' easings, visibility held from key to key); only drawing layers are shown. Needs
rsvg-convert.
"""

import argparse
import glob
import json
import os
import re
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "art"))

EASE = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: -t * (t - 2),
    "inout": lambda t: 0.5 * (2 * t) ** 2 if t < 0.5 else -0.5 * ((2 * t - 1) * (2 * t - 3) - 1),
    "hold": lambda t: 1.0 if t >= 1 else 0.0,
}


def load():
    syms = {}
    for p in sorted(glob.glob(os.path.join(ART, "**", "*.json"), recursive=True)):
        with open(p, encoding="utf-8") as f:
            syms.update(json.load(f).get("symbols", {}))
    return syms


def parse_keys(layer):
    prev = {"f": layer.get("from", 1), "x": 0, "y": 0, "sx": 1, "sy": 1, "r": 0, "a": 1, "v": True}
    out = []
    for k in layer.get("keys", []):
        cur = dict(prev)
        cur.update({n: k[n] for n in ("f", "x", "y", "sx", "sy", "r", "a", "v") if n in k})
        cur["ease"] = k.get("ease", "linear")
        out.append(cur)
        prev = cur
    return out or [dict(prev, ease="linear")]


def sample(keys, f):
    if f <= keys[0]["f"]:
        return keys[0]
    for k0, k1 in zip(keys, keys[1:]):
        if f < k1["f"]:
            t = EASE[k0["ease"]]((f - k0["f"]) / (k1["f"] - k0["f"]))
            out = dict(k0)
            for n in ("x", "y", "sx", "sy", "r", "a"):
                out[n] = k0[n] + (k1[n] - k0[n]) * t
            return out
    return keys[-1]


_cache = {}


def inner(svg_ref):
    if svg_ref not in _cache:
        with open(os.path.join(ART, svg_ref), encoding="utf-8") as f:
            text = f.read()
        _cache[svg_ref] = re.sub(r"^.*?<svg[^>]*>|</svg>\s*$", "", text, flags=re.S)
    return _cache[svg_ref]


def render_frame(sym, f):
    parts = []
    for layer in sym["layers"]:
        if "svg" not in layer:
            continue
        if not layer.get("from", 1) <= f <= layer.get("to", sym.get("frames", 1)):
            continue
        k = sample(parse_keys(layer), f)
        if not k["v"]:
            continue
        parts.append('<g transform="translate(%g %g) rotate(%g) scale(%g %g)" opacity="%g">%s</g>'
                     % (k["x"], k["y"], k["r"], k["sx"], k["sy"], max(0, min(1, k["a"])), inner(layer["svg"])))
    return "".join(parts)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("symbol")
    ap.add_argument("frames")
    ap.add_argument("out")
    ap.add_argument("--scale", type=float, default=2.0)
    ap.add_argument("--bg", default="#cfe9c8")
    ap.add_argument("--cell", default="160,180")
    ap.add_argument("--at", default=None)
    a = ap.parse_args()
    sym = load()[a.symbol]
    frames = [int(x) for x in a.frames.split(",")]
    cw, ch = (int(v) for v in a.cell.split(","))
    ox, oy = (float(v) for v in a.at.split(",")) if a.at else (cw / 2, ch / 2)
    cells = []
    for i, f in enumerate(frames):
        cells.append('<g transform="translate(%g %g)">%s</g>' % (i * cw + ox, oy, render_frame(sym, f)))
    w, h = cw * len(frames), ch
    doc = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">'
           '<rect width="%d" height="%d" fill="%s"/>%s</svg>' % (w, h, w * a.scale, h * a.scale, w, h, a.bg,
                                                                "".join(cells)))
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as t:
        t.write(doc)
    subprocess.run(["rsvg-convert", t.name, "-o", a.out], check=True)
    os.unlink(t.name)


if __name__ == "__main__":
    main()
