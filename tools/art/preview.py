"""Draws frames of any art symbol to one PNG without the game, to judge a drawing or an animation
while making it. Every art folder uses this one previewer.

    python3 tools/art/preview.py SYMBOL FRAME[,FRAME...] OUT.png [--at X,Y] [--box X,Y,W,H | --box R]
        [--cell W,H] [--scale S] [--bg #rrggbb] [--set Child=frame|label ...] [--under SYMBOL]
        [--text-boxes] [--mark] [--art DIR]

All the symbol files below the art folder (assets/art/ unless --art says otherwise) are read, so a
scene sees the characters, items and friends the other folders draw. FRAME may be a number or a
label; several frames are laid side by side in one strip.

The view is the 1024 x 768 stage unless --box gives an area (X,Y,W,H, or R for a square of
half-size R around the origin) or --cell gives a W x H cell centred on the symbol's origin; --at
moves the symbol's origin within it. --under draws another symbol at the origin beneath.

Layers are posed as the engine poses them: keys carry forward the fields they leave out, the
easing and the visibility of a key hold until the next one. A child clip plays from its frame 1
when the parent creates it and rests on its stops; --set pins a named child (its instance name, or
the end of its path of names) to a frame or label. Text layers are drawn with the system's fonts
and wrapped with the same estimate the pop-ups are laid out with, so breaks may differ a little
from the game's; --text-boxes draws them as dashed boxes instead. A symbol the set lacks yet (a
character still being drawn elsewhere) shows as a stand-in, magenta for Zibou, so that placements
can be judged; --mark rings every named child whose name says it is a hiding spot.

Needs rsvg-convert.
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

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from common.textfit import LINE_SKIP, wrap  # noqa: E402

ART = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art"))
STAGE = (0.0, 0.0, 1024.0, 768.0)
FIELDS = ("x", "y", "sx", "sy", "r", "a")
FONTS = "Noto Sans, Noto Sans CJK SC, Noto Sans CJK JP, Noto Sans Devanagari, Noto Sans Thai, sans-serif"
SPOT = re.compile(r"^(Zibou|Coeur|Trefle|Clef|[A-Za-z]+_Zibou)")

EASES = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "inout": lambda t: 2 * t * t if t < 0.5 else 1 - 2 * (1 - t) * (1 - t),
    "hold": lambda t: 0.0,
}


def load_symbols(art):
    syms = {}
    for p in sorted(glob.glob(os.path.join(art, "**", "*.json"), recursive=True)):
        with open(p, encoding="utf-8") as f:
            syms.update(json.load(f).get("symbols", {}))
    return syms


def sample(layer, frame):
    """The layer's pose on a frame."""
    prev = {"f": layer.get("from", 1), "x": 0, "y": 0, "sx": 1, "sy": 1, "r": 0, "a": 1, "v": True,
            "ease": "linear"}
    keys = []
    for k in layer.get("keys", []):
        cur = dict(prev, ease="linear")
        cur.update(k)
        keys.append(cur)
        prev = cur
    if not keys:
        return prev
    if frame <= keys[0]["f"]:
        return keys[0]
    for k0, k1 in zip(keys, keys[1:]):
        if frame < k1["f"]:
            t = EASES[k0["ease"]]((frame - k0["f"]) / float(k1["f"] - k0["f"]))
            out = dict(k0)
            for n in FIELDS:
                out[n] = k0[n] + (k1[n] - k0[n]) * t
            return out
    return keys[-1]


def resolve(sym, f):
    """A frame given as a number or as one of the symbol's labels."""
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


def standin(name):
    if name.startswith("Zibou"):
        return ('<circle r="30" fill="#e8308a" stroke="#2b2140" stroke-width="3"/>'
                '<circle cx="-10" cy="-6" r="7" fill="#fff"/><circle cx="10" cy="-6" r="7" fill="#fff"/>'
                '<circle cx="-9" cy="-5" r="3.5" fill="#2b2140"/><circle cx="11" cy="-5" r="3.5" fill="#2b2140"/>')
    return '<rect x="-30" y="-30" width="60" height="60" fill="#888" opacity="0.6"/>'


class Composer:
    def __init__(self, art, syms, pins, text_boxes=False, mark=False):
        self.art, self.syms, self.pins = art, syms, pins
        self.text_boxes, self.mark = text_boxes, mark
        self.uid = 0
        self._inner = {}

    def drawing(self, rel):
        if rel not in self._inner:
            with open(os.path.join(self.art, rel), encoding="utf-8") as f:
                text = f.read()
            m = re.search(r"<svg[^>]*>(.*)</svg>", text, re.S)
            self._inner[rel] = m.group(1) if m else ""
        # Gradients of different files may share ids once pasted into one document.
        self.uid += 1
        p = "u%d_" % self.uid
        return re.sub(r'(id="|url\(#)([^")]+)', lambda m: m.group(1) + p + m.group(2), self._inner[rel])

    def text(self, t):
        size = t.get("size", 24)
        width = t.get("width", 0)
        if self.text_boxes:
            return ('<rect width="%g" height="%g" fill="none" stroke="#888" stroke-dasharray="4 3"/>'
                    % (width or 120, size))
        bold = t.get("bold", False)
        s = t.get("literal") or t.get("dynamic") or t.get("id") or ""
        if s is True:
            s = ""
        anchor = {"left": "start", "center": "middle", "right": "end"}[t.get("align", "left")]
        stroke = ""
        if t.get("outline"):
            stroke = (' stroke="#2b2140" stroke-width="%g" paint-order="stroke" stroke-linejoin="round"'
                      % (t["outline"] * 2))
        out = []
        for i, ln in enumerate(wrap(s, size, width, bold)):
            out.append('<text x="0" y="%g" font-family="%s" font-size="%g" font-weight="%s" fill="%s" '
                       'text-anchor="%s"%s>%s</text>'
                       % (size * (1.07 + LINE_SKIP * i), FONTS, size, "bold" if bold else "normal",
                          t.get("color", "#ffffff"), anchor, stroke, escape(ln)))
        return "".join(out)

    def pin(self, key):
        found = None
        for p, v in self.pins.items():
            if key and (key == p or key.endswith("/" + p)):
                found = v
        return found

    def symbol(self, name, frame, path="", depth=0):
        sym = self.syms.get(name)
        if sym is None:
            return standin(name)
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
                child, nm = L["symbol"], L.get("name", "")
                key = path + "/" + nm if nm else None
                if child not in self.syms or depth > 16:
                    body = standin(child)
                else:
                    pin = self.pin(key)
                    cf = resolve(self.syms[child], pin) if pin is not None else child_frame(self.syms[child],
                                                                                             frame - lo)
                    body = self.symbol(child, cf, key or path, depth + 1)
                if self.mark and nm and SPOT.match(nm):
                    body += '<circle r="34" fill="none" stroke="#00ffff" stroke-width="4"/>'
            else:
                body = self.text(L["text"])
            tr = "translate(%.2f %.2f) rotate(%.2f) scale(%.3f %.3f)" % (k["x"], k["y"], k["r"], k["sx"], k["sy"])
            a = max(0.0, min(1.0, k["a"]))
            out.append('<g transform="%s"%s>%s</g>' % (tr, ' opacity="%.3f"' % a if a < 1 else "", body))
        return "".join(out)


def view(box, cell):
    """The area one frame shows, as x, y, w, h."""
    if cell:
        w, h = (float(v) for v in cell.split(","))
        return -w / 2, -h / 2, w, h
    if box:
        v = [float(s) for s in box.split(",")]
        if len(v) == 1:
            return -v[0], -v[0], 2 * v[0], 2 * v[0]
        return tuple(v)
    return STAGE


def render(composer, name, frames, out, at=(0, 0), area=STAGE, scale=1.0, bg=None, under=None):
    x, y, w, h = area
    cells = []
    for i, fr in enumerate(frames):
        body = '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x, y, w, h, bg) if bg else ""
        if under:
            body += composer.symbol(under, 1)
        body += '<g transform="translate(%g %g)">%s</g>' % (at[0], at[1], composer.symbol(name, fr))
        # Each cell clips to its own area so a wide drawing does not spill into its neighbour.
        cells.append('<svg x="%g" y="%g" width="%g" height="%g" viewBox="%g %g %g %g">%s</svg>'
                     % (i * w, 0, w, h, x, y, w, h, body))
    total = w * len(frames)
    doc = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %g %g" width="%d" height="%d">%s</svg>'
           % (total, h, round(total * scale), round(h * scale), "".join(cells)))
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(doc)
    try:
        subprocess.run(["rsvg-convert", "-o", out, f.name], check=True)
    finally:
        os.unlink(f.name)


def main():
    ap = argparse.ArgumentParser(description="Draws frames of an art symbol to PNG.")
    ap.add_argument("symbol")
    ap.add_argument("frames", help="FRAME[,FRAME...]: numbers or labels")
    ap.add_argument("out")
    ap.add_argument("--at", default="0,0", help="X,Y of the symbol's origin in the view")
    ap.add_argument("--box", default=None, help="X,Y,W,H of the area to draw, or R for a square around the origin")
    ap.add_argument("--cell", default=None, help="W,H of a cell centred on the origin")
    ap.add_argument("--scale", type=float, default=1.0)
    ap.add_argument("--bg", default=None, help="#rrggbb behind the drawing (none: transparent)")
    ap.add_argument("--set", action="append", default=[], help="Child=frame|label, may repeat")
    ap.add_argument("--under", default=None, help="a symbol drawn at the stage origin beneath")
    ap.add_argument("--text-boxes", action="store_true", help="draw text layers as boxes")
    ap.add_argument("--mark", action="store_true", help="ring the named hiding spots")
    ap.add_argument("--art", default=ART, help="the art folder (default assets/art/)")
    a = ap.parse_args()
    syms = load_symbols(a.art)
    if a.symbol not in syms:
        sys.exit("no symbol %s below %s" % (a.symbol, a.art))
    pins = dict(s.split("=", 1) for s in a.set)
    c = Composer(a.art, syms, pins, a.text_boxes, a.mark)
    frames = [resolve(syms[a.symbol], f) for f in a.frames.split(",")]
    at = tuple(float(v) for v in a.at.split(","))
    render(c, a.symbol, frames, a.out, at, view(a.box, a.cell), a.scale, a.bg, a.under)


if __name__ == "__main__":
    main()
