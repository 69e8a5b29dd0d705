"""Renders frames of an art symbol to one PNG strip without the game, to judge an animation while
drawing it.

    python3 tools/art/shell/preview.py SYMBOL FRAME[,FRAME...] OUT.png [--at X,Y] [--scale S]
        [--bg #rrggbb] [--under PNG]

Each frame is drawn on a 1024 x 768 stage; --at places the symbol's origin (pop-ups and effects
are drawn around their own origin, so give the stage centre or a button's position). Child clips
are shown on their own frame counted from their creation, resting on their stops. Text layers are
drawn with the system's fonts and wrapped by an estimate of the glyph widths, so line breaks may
differ a little from the game's. Needs rsvg-convert and ImageMagick's convert.
"""

import argparse
import glob
import json
import os
import re
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import ART  # noqa: E402
from textfit import LINE_SKIP, wrap  # noqa: E402

EASES = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "inout": lambda t: 2 * t * t if t < 0.5 else 1 - 2 * (1 - t) * (1 - t),
    "hold": lambda t: 0.0,
}
FIELDS = ("x", "y", "sx", "sy", "r", "a")
FONTS = "Noto Sans, Noto Sans CJK SC, Noto Sans Devanagari, Noto Sans Thai, sans-serif"


def load_symbols():
    syms = {}
    for p in sorted(glob.glob(os.path.join(ART, "**", "*.json"), recursive=True)):
        with open(p, encoding="utf-8") as f:
            syms.update(json.load(f).get("symbols", {}))
    return syms


def sample(layer, frame):
    """The layer's pose on a frame: keys carry forward the fields they leave out."""
    cur = {"x": 0, "y": 0, "sx": 1, "sy": 1, "r": 0, "a": 1, "v": True, "ease": "linear"}
    keys = []
    for k in layer.get("keys", [{"f": layer.get("from", 1)}]):
        cur = dict(cur, ease="linear")
        cur.update(k)
        keys.append(cur)
    if frame <= keys[0]["f"]:
        return keys[0]
    for a, b in zip(keys, keys[1:]):
        if a["f"] <= frame < b["f"]:
            t = EASES[a["ease"]]((frame - a["f"]) / float(b["f"] - a["f"]))
            out = dict(a)
            for fld in FIELDS:
                out[fld] = a[fld] + (b[fld] - a[fld]) * t
            return out
    return keys[-1]


def child_frame(sym, local):
    frames = sym.get("frames", 1)
    for s in sorted(sym.get("stops", [])):
        if s >= 1 and local >= s:
            return s
    return (local - 1) % frames + 1


_inner_cache = {}


def drawing(rel):
    if rel not in _inner_cache:
        with open(os.path.join(ART, rel), encoding="utf-8") as f:
            text = f.read()
        m = re.search(r"<svg[^>]*>(.*)</svg>", text, re.S)
        _inner_cache[rel] = m.group(1)
    return _inner_cache[rel]


def text_svg(t):
    size = t.get("size", 24)
    bold = t.get("bold", False)
    s = t.get("literal") or t.get("dynamic") or t.get("id") or ""
    if s is True:
        s = ""
    align = t.get("align", "left")
    width = t.get("width", 0)
    anchor = {"left": "start", "center": "middle", "right": "end"}[align]
    x = {"left": 0, "center": 0, "right": 0}[align]
    if align == "left" and width:
        x = 0
    out = []
    stroke = ""
    if t.get("outline"):
        stroke = ' stroke="#2b2140" stroke-width="%s" paint-order="stroke" stroke-linejoin="round"' % (
            t["outline"] * 2)
    for i, ln in enumerate(wrap(s, size, width, bold)):
        out.append('<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" '
                   'fill="%s" text-anchor="%s"%s>%s</text>'
                   % (x, size * (1.07 + LINE_SKIP * i), FONTS, size, "bold" if bold else "normal",
                      t.get("color", "#ffffff"), anchor, stroke, escape(ln)))
    return "".join(out)


def render(syms, name, frame, overrides=None, depth=0):
    sym = syms[name]
    out = []
    for L in sym.get("layers", []):
        lo, hi = L.get("from", 1), L.get("to", sym.get("frames", 1))
        if not (lo <= frame <= hi):
            continue
        p = sample(L, frame)
        if not p.get("v", True):
            continue
        tr = "translate(%.2f %.2f) rotate(%.2f) scale(%.3f %.3f)" % (p["x"], p["y"], p["r"], p["sx"], p["sy"])
        if "svg" in L:
            inner = drawing(L["svg"])
        elif "symbol" in L:
            child = L["symbol"]
            if child not in syms:
                inner = ""
            else:
                f = (overrides or {}).get(L.get("name"), child_frame(syms[child], frame - lo + 1))
                inner = render(syms, child, f, overrides, depth + 1)
        else:
            inner = text_svg(L["text"])
        out.append('<g transform="%s" opacity="%.3f">%s</g>' % (tr, max(0, min(1, p["a"])), inner))
    return "".join(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("symbol")
    ap.add_argument("frames")
    ap.add_argument("out")
    ap.add_argument("--at", default="0,0")
    ap.add_argument("--scale", type=float, default=0.5)
    ap.add_argument("--bg", default="#9aa5b8")
    ap.add_argument("--under", default=None, help="a symbol drawn at the stage origin beneath")
    ap.add_argument("--set", action="append", default=[], help="Child=frame")
    ap.add_argument("--crop", default=None, help="W,H: show only this much of the stage around --at")
    a = ap.parse_args()
    syms = load_symbols()
    ax, ay = (float(v) for v in a.at.split(","))
    overrides = {k: int(v) for k, v in (s.split("=") for s in a.set)}
    tiles = []
    with tempfile.TemporaryDirectory() as tmp:
        for fr in [int(v) for v in a.frames.split(",")]:
            body = '<rect x="0" y="0" width="1024" height="768" fill="%s"/>' % a.bg
            if a.under:
                body += render(syms, a.under, 1)
            body += '<g transform="translate(%s %s)">%s</g>' % (ax, ay, render(syms, a.symbol, fr, overrides))
            vx, vy, vw, vh = 0, 0, 1024, 768
            if a.crop:
                vw, vh = (float(v) for v in a.crop.split(","))
                vx, vy = ax - vw / 2, ay - vh / 2
            doc = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s %s %s %s">'
                   '%s</svg>' % (vw * a.scale, vh * a.scale, vx, vy, vw, vh, body))
            sp = os.path.join(tmp, "f%d.svg" % fr)
            pp = os.path.join(tmp, "f%d.png" % fr)
            with open(sp, "w", encoding="utf-8") as f:
                f.write(doc)
            subprocess.run(["rsvg-convert", "-o", pp, sp], check=True)
            tiles.append(pp)
        subprocess.run(["convert"] + tiles + ["-bordercolor", "black", "-border", "2", "+append", a.out],
                       check=True)


if __name__ == "__main__":
    main()
