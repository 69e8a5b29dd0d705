"""Renders one frame of a symbol of the art set to PNG without the game, to judge a drawing.

    python3 tools/art/levels-a/preview.py SYMBOL OUT.png [--frame F] [--scale S] [--bg #rrggbb]
        [--child-frame Name=F ...] [--mark]

Child clips show their own frame 1 unless --child-frame pins one by instance name. A symbol the set
lacks (a character still being drawn elsewhere) shows as a flat stand-in of its size, magenta for
Zibou, so that placements can be judged. --mark rings every named child whose name says it is a
hiding spot. Needs rsvg-convert.
"""

import argparse
import glob
import json
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import ART  # noqa: E402

EASE = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) * (1 - t),
    "inout": lambda t: 2 * t * t if t < 0.5 else 1 - 2 * (1 - t) * (1 - t),
    "hold": lambda t: 0.0,
}
SPOT = re.compile(r"^(Zibou|Coeur|Trefle|Clef|[A-Za-z]+_Zibou)")


def load():
    syms = {}
    for p in sorted(glob.glob(os.path.join(ART, "**", "*.json"), recursive=True)):
        with open(p, encoding="utf-8") as f:
            syms.update(json.load(f).get("symbols", {}))
    return syms


def sample(L, frame):
    prev = {"f": L.get("from", 1), "x": 0, "y": 0, "sx": 1, "sy": 1, "r": 0, "a": 1, "v": True, "ease": "linear"}
    keys = []
    for q in L.get("keys", []):
        cur = dict(prev)
        cur["ease"] = "linear"
        cur.update(q)
        keys.append(cur)
        prev = cur
    if not keys:
        return prev
    if frame <= keys[0]["f"]:
        return keys[0]
    for a, b in zip(keys, keys[1:]):
        if a["f"] <= frame < b["f"]:
            t = EASE[a["ease"]]((frame - a["f"]) / (b["f"] - a["f"]))
            out = dict(a)
            for fld in ("x", "y", "sx", "sy", "r", "a"):
                out[fld] = a[fld] + (b[fld] - a[fld]) * t
            return out
    return keys[-1]


_svg_cache = {}


def inner_svg(rel, uid):
    if rel not in _svg_cache:
        with open(os.path.join(ART, rel), encoding="utf-8") as f:
            text = f.read()
        body = re.sub(r"^.*?<svg[^>]*>", "", text, flags=re.S)
        body = re.sub(r"</svg>\s*$", "", body)
        _svg_cache[rel] = body
    body = _svg_cache[rel]
    # gradients of different files may share ids once pasted into one document
    return re.sub(r'(id="|url\(#)([^")]+)', lambda m: m.group(1) + "u%d_" % uid + m.group(2), body)


class Composer:
    def __init__(self, syms, pins, mark):
        self.syms, self.pins, self.mark, self.uid, self.marks = syms, pins, mark, 0, []

    def standin(self, name):
        if name.startswith("Zibou"):
            return ('<circle r="30" fill="#e8308a" stroke="#2b2140" stroke-width="3"/>'
                    '<circle cx="-10" cy="-6" r="7" fill="#fff"/><circle cx="10" cy="-6" r="7" fill="#fff"/>'
                    '<circle cx="-9" cy="-5" r="3.5" fill="#2b2140"/><circle cx="11" cy="-5" r="3.5" fill="#2b2140"/>')
        return '<rect x="-30" y="-30" width="60" height="60" fill="#888" opacity="0.6"/>'

    def symbol(self, name, frame, depth=0, path=""):
        s = self.syms.get(name)
        if s is None:
            return self.standin(name)
        out = []
        for L in s.get("layers", []):
            if not (L.get("from", 1) <= frame <= L.get("to", s.get("frames", 1))):
                continue
            q = sample(L, frame)
            if not q.get("v", True):
                continue
            t = 'translate(%.2f %.2f) rotate(%.2f) scale(%.3f %.3f)' % (q["x"], q["y"], q["r"], q["sx"], q["sy"])
            self.uid += 1
            if "svg" in L:
                inner = inner_svg(L["svg"], self.uid)
            elif "symbol" in L:
                nm = L.get("name", "")
                child = self.syms.get(L["symbol"], {})
                f = self.pins.get(nm, (child.get("stops") or [1])[0])
                inner = self.symbol(L["symbol"], f, depth + 1, path + "/" + nm)
                if self.mark and nm and SPOT.match(nm):
                    inner += '<circle r="34" fill="none" stroke="#00ffff" stroke-width="4"/>'
            else:
                tx = L["text"]
                inner = '<rect width="%d" height="%d" fill="none" stroke="#999"/>' % (tx.get("width", 100),
                                                                                      tx.get("size", 24))
            a = q.get("a", 1)
            out.append('<g transform="%s"%s>%s</g>' % (t, ' opacity="%.2f"' % a if a < 1 else "", inner))
        return "".join(out)


def render(name, out, frame=1, scale=1.0, bg=None, pins=None, mark=False, box=None):
    syms = load()
    c = Composer(syms, pins or {}, mark)
    body = c.symbol(name, frame)
    x, y, w, h = box or (0, 0, 1024, 768)
    doc = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%g %g %g %g" width="%d" height="%d">%s%s</svg>'
           % (x, y, w, h, w * scale, h * scale,
              '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x, y, w, h, bg) if bg else "", body))
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(doc)
        tmp = f.name
    subprocess.run(["rsvg-convert", "-o", out, tmp], check=True)
    os.unlink(tmp)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("symbol")
    ap.add_argument("out")
    ap.add_argument("--frame", type=int, default=1)
    ap.add_argument("--scale", type=float, default=1.0)
    ap.add_argument("--bg")
    ap.add_argument("--box", help="x,y,w,h of the area to draw (default the stage)")
    ap.add_argument("--child-frame", action="append", default=[])
    ap.add_argument("--mark", action="store_true")
    a = ap.parse_args()
    pins = {}
    for p in a.child_frame:
        n, f = p.split("=")
        pins[n] = int(f)
    box = tuple(float(v) for v in a.box.split(",")) if a.box else None
    render(a.symbol, a.out, a.frame, a.scale, a.bg, pins, a.mark, box)


if __name__ == "__main__":
    main()
