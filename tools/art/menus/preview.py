"""Draws one frame of an art symbol to PNG without the game, to judge a screen while drawing it.

    python3 tools/art/menus/preview.py SYMBOL FRAME OUT.png [--set Child=frame|label ...] [--width W]

The symbol's layers are composed into one SVG (drawings nested with their viewBox, children
sampled at their own playhead, which starts on frame 1 when the child is created and honours the
child's stops) and rasterised with rsvg-convert. Text layers are drawn with a system font, which is
close enough to place them. FRAME may be a label.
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
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import ART  # noqa: E402

EASES = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "inout": lambda t: 2 * t * t if t < 0.5 else 1 - 2 * (1 - t) * (1 - t),
    "hold": lambda t: 0.0,
}


def load_symbols():
    syms = {}
    for p in sorted(glob.glob(os.path.join(ART, "**", "*.json"), recursive=True)):
        with open(p, encoding="utf-8") as f:
            syms.update(json.load(f).get("symbols", {}))
    return syms


def sample(layer, frame):
    prev = {"f": layer.get("from", 1), "x": 0, "y": 0, "sx": 1, "sy": 1, "r": 0, "a": 1, "v": True, "ease": "linear"}
    keys = []
    for k in layer.get("keys", []):
        cur = dict(prev)
        cur["ease"] = "linear"
        cur.update(k)
        keys.append(cur)
        prev = cur
    if not keys:
        return prev
    if frame <= keys[0]["f"]:
        return keys[0]
    for k0, k1 in zip(keys, keys[1:]):
        if frame >= k1["f"]:
            continue
        t = EASES[k0["ease"]]((frame - k0["f"]) / float(k1["f"] - k0["f"]))
        out = dict(k1)
        for f in ("x", "y", "sx", "sy", "r", "a"):
            out[f] = k0[f] + (k1[f] - k0[f]) * t
        out["v"] = k0["v"]
        return out
    return keys[-1]


def resolve(sym, f):
    if isinstance(f, int):
        return f
    if str(f).isdigit():
        return int(f)
    return sym.get("labels", {}).get(f, 1)


def child_frame(sym, ticks):
    """Where a freshly created clip's playhead stands after `ticks` ticks."""
    n = sym.get("frames", 1)
    stops = set(sym.get("stops", []))
    f = 1
    for _ in range(ticks):
        if f in stops:
            break
        f = f + 1 if f < n else 1
    return f


class Composer:
    def __init__(self, syms, pins):
        self.syms, self.pins, self.uid = syms, pins, 0

    def drawing(self, rel):
        with open(os.path.join(ART, rel), encoding="utf-8") as f:
            text = f.read()
        vb = re.search(r'viewBox="([^"]+)"', text).group(1)
        inner = re.sub(r"^.*?<svg[^>]*>", "", text, flags=re.S)
        inner = re.sub(r"</svg>\s*$", "", inner)
        self.uid += 1
        p = "p%d_" % self.uid
        inner = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (p, m.group(1)), inner)
        inner = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (p, m.group(1)), inner)
        x, y, w, h = [float(v) for v in vb.replace(",", " ").split()]
        return '<svg x="%g" y="%g" width="%g" height="%g" viewBox="%s">%s</svg>' % (x, y, w, h, vb, inner)

    def text(self, t):
        size = t.get("size", 24)
        s = t.get("literal") or t.get("dynamic") or t.get("id", "")
        if isinstance(s, bool):
            s = ""
        anchor = {"left": "start", "center": "middle", "right": "end"}[t.get("align", "left")]
        width = t.get("width", 0)
        lines = [s]
        if width:
            per = max(1, int(width / (size * 0.55)))
            lines, cur = [], ""
            for word in s.split(" "):
                if cur and len(cur) + 1 + len(word) > per:
                    lines.append(cur)
                    cur = word
                else:
                    cur = (cur + " " + word).strip()
            lines.append(cur)
        out = []
        ol = t.get("outline", 0)
        for i, ln in enumerate(lines):
            y = size * 0.95 + i * size * 1.2
            style = 'font-family="Noto Sans, Noto Sans CJK JP, Noto Sans Devanagari, Noto Sans Thai" font-size="%g" font-weight="%s" text-anchor="%s" fill="%s"' % (
                size, "bold" if t.get("bold") else "normal", anchor, t.get("color", "#ffffff"))
            if ol:
                out.append('<text x="0" y="%g" %s stroke="#2b2140" stroke-width="%g" stroke-linejoin="round">%s</text>' % (y, style, 2 * ol, escape(ln)))
            out.append('<text x="0" y="%g" %s>%s</text>' % (y, style, escape(ln)))
        return "".join(out)

    def symbol(self, name, frame, path=""):
        sym = self.syms[name]
        out = []
        for L in sym.get("layers", []):
            lo, hi = L.get("from", 1), L.get("to", sym.get("frames", 1))
            if not lo <= frame <= hi:
                continue
            k = sample(L, frame)
            if not k["v"] or k["a"] <= 0:
                continue
            if "svg" in L:
                body = self.drawing(L["svg"])
            elif "symbol" in L:
                cname = L["symbol"]
                if cname not in self.syms:
                    continue
                key = (path + "/" + L.get("name", "")) if L.get("name") else None
                pin = None
                for p, v in self.pins.items():
                    if key and (key.endswith("/" + p) or key == p):
                        pin = v
                if pin is not None:
                    cf = resolve(self.syms[cname], pin)
                else:
                    cf = child_frame(self.syms[cname], frame - lo)
                body = self.symbol(cname, cf, key or path)
            else:
                body = self.text(L["text"])
            tr = "translate(%g %g) rotate(%g) scale(%g %g)" % (k["x"], k["y"], k["r"], k["sx"], k["sy"])
            out.append('<g transform="%s" opacity="%g">%s</g>' % (tr, k["a"], body))
        return "".join(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("symbol")
    ap.add_argument("frame")
    ap.add_argument("out")
    ap.add_argument("--set", action="append", default=[])
    ap.add_argument("--box", default="0,0,1024,768", help="x,y,w,h of the area to draw")
    ap.add_argument("--width", type=int, default=0)
    ap.add_argument("--bg", default="")
    a = ap.parse_args()
    syms = load_symbols()
    pins = dict(s.split("=", 1) for s in a.set)
    c = Composer(syms, pins)
    body = c.symbol(a.symbol, resolve(syms[a.symbol], a.frame))
    x, y, w, h = [float(v) for v in a.box.split(",")]
    bg = '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x, y, w, h, a.bg) if a.bg else ""
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%g %g %g %g" width="%g" height="%g">%s%s</svg>'
           % (x, y, w, h, w, h, bg, body))
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(svg)
    cmd = ["rsvg-convert", f.name, "-o", a.out]
    if a.width:
        cmd[1:1] = ["-w", str(a.width)]
    subprocess.run(cmd, check=True)
    os.unlink(f.name)


if __name__ == "__main__":
    main()
