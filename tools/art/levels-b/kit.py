"""Drawing and timeline helpers for the level scenes 9 to 16 (sky, road, manor, meadow, carnival,
street, factory, sea).

A drawing is a list of SVG element strings; its user coordinate (0, 0) is the pivot of the layer that
shows it, so every object is drawn around a sensible origin (a car around the middle of its wheels'
ground line, a tree at the foot of its trunk). A symbol is built with `Sym`, which writes the JSON
shape of assets/art/README.md. Motions (squash, wobble, hop, sway) are functions returning keyframes
for one stretch of frames, so a gesture lands exactly between the stops of its kind.

Everything is deterministic: hand-made looking outlines take their wobble from a random source
seeded with a fixed number.
"""

import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from common.scenekit import (ART, OUTLINE, REPO, Pen, attrs, fmt, group, moved, pts_d, rrect_d,  # noqa: E402,F401
                             smooth_d)

OW = 4  # outline width of a scenery object at full size
_pen = Pen(OW)
style, circle, ellipse, path, poly, line = _pen.style, _pen.circle, _pen.ellipse, _pen.path, _pen.poly, _pen.line
body, shaded = _pen.body, _pen.shaded
tr = moved

WHITE = "#ffffff"


# --- numbers and elements ------------------------------------------------------------------------

# The rest of the element writers come from common/scenekit.py; a rectangle's corner radius
# stands in a different place in each set's calls, so each keeps its own.
def rect(x, y, w, h, fill="none", stroke=None, sw=None, rx=0, **kw):
    return "<rect %s/>" % attrs(dict(x=x, y=y, width=w, height=h, rx=rx or None, **style(fill, stroke, sw, **kw)))


def blob_d(cx, cy, rx, ry, n=9, wobble=0.1, seed=1):
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rnd.uniform(-wobble, wobble)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth_d(pts)


def scallop_d(cx, cy, rx, ry, n=9, bump=0.3, seed=1, flat=None):
    """A cloud or bush outline: n round bumps around an ellipse; `flat` cuts the bottom flat at
    that y (relative to the centre) with no bumps there."""
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = -math.pi / 2 + 2 * math.pi * (i + 0.5) / n
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        if flat is not None:
            y = min(y, cy + flat)
        pts.append((x, y))
    d = "M %s %s" % (fmt(pts[0][0]), fmt(pts[0][1]))
    for i in range(n):
        x0, y0 = pts[i]
        x1, y1 = pts[(i + 1) % n]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        if flat is not None and y0 >= cy + flat - 0.5 and y1 >= cy + flat - 0.5:
            d += " L %s %s" % (fmt(x1), fmt(y1))
            continue
        nx, ny = mx - cx, my - cy
        ln = math.hypot(nx, ny) or 1
        b = bump * (0.75 + 0.5 * rnd.random()) * math.hypot(x1 - x0, y1 - y0)
        d += " Q %s %s %s %s" % (fmt(mx + nx / ln * b * 2), fmt(my + ny / ln * b * 2), fmt(x1), fmt(y1))
    return d + " Z"


def star_d(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + 180.0 * i / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts_d(pts)


def round_star_d(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + 180.0 * i / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return smooth_d(pts, tension=0.55)


def shine(x, y, rx, ry, r=-30, opacity=0.55):
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="%s" transform="rotate(%s %s %s)"/>'
            % (fmt(x), fmt(y), fmt(rx), fmt(ry), fmt(opacity), fmt(r), fmt(x), fmt(y)))


def eye(x, y, r=5, look=(0.25, 0.1), sw=2.2):
    return [circle(x, y, r, WHITE, OUTLINE, sw),
            circle(x + r * look[0], y + r * look[1], r * 0.55, OUTLINE),
            circle(x + r * look[0] - r * 0.2, y + r * look[1] - r * 0.25, r * 0.18, WHITE)]


def dot_eye(x, y, r=3.5):
    return [circle(x, y, r, OUTLINE), circle(x - r * 0.3, y - r * 0.35, r * 0.32, WHITE)]


def smile(x, y, w=10, h=5, sw=2.5):
    return line("M %s %s Q %s %s %s %s" % (fmt(x - w / 2), fmt(y), fmt(x), fmt(y + h), fmt(x + w / 2), fmt(y)), sw=sw)


def cheek(x, y, r=4, color="#ff9a8a", opacity=0.7):
    return circle(x, y, r, color, opacity=opacity)


def lingrad(gid, stops, x1=0, y1=0, x2=0, y2=1, user=False):
    """A linear gradient; with `user` its end points are in the drawing's own coordinates."""
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (fmt(o), c) for o, c in stops)
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    return ('<defs><linearGradient id="%s"%s x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient></defs>'
            % (gid, units, fmt(x1), fmt(y1), fmt(x2), fmt(y2), s))


def radgrad(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), c, fmt(op)) for o, c, op in stops)
    return ('<defs><radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient></defs>'
            % (gid, fmt(cx), fmt(cy), fmt(r), s))


# --- common pieces -------------------------------------------------------------------------------

def cloud(cx, cy, rx, ry, seed=1, fill="#ffffff", shade="#d6e8f7", sw=OW, n=8):
    d = scallop_d(cx, cy, rx, ry, n=n, bump=0.26, seed=seed, flat=ry * 0.55)
    return shaded(d, fill, shade, cx, cy, k=0.92, dx=-2, dy=-5, sw=sw)


def puff_d(cx, cy, rx, ry, n=9, seed=1):
    """A cloud outline with no side of its own: n round puffs all the way round a near-round body,
    each about half a circle, meeting in little dips. The puffs' feet wander in angle and reach, so
    that their sizes differ and no turn of it shows a top or a bottom. Returns the path, the box that
    holds every puff (x, y, w, h) and each puff as (centre x, centre y, radius, the foot it ends on)."""
    rnd = random.Random(seed)
    step = 2 * math.pi / n
    start = rnd.uniform(0, step)
    feet = []
    for i in range(n):
        a = start + step * (i + rnd.uniform(-0.25, 0.25))
        k = 1 + rnd.uniform(-0.09, 0.09)
        feet.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    d = "M %s %s" % (fmt(feet[0][0]), fmt(feet[0][1]))
    puffs = []
    for i in range(n):
        (ax, ay), (bx, by) = feet[i], feet[(i + 1) % n]
        half = math.hypot(bx - ax, by - ay) / 2
        # the share of a full circle each puff shows, about a half: rounder puffs would cross
        # their neighbours at the dips
        turn = math.radians(172 + 34 * rnd.random())
        r = half / math.sin(turn / 2)
        d += " A %s %s 0 1 1 %s %s" % (fmt(r), fmt(r), fmt(bx), fmt(by))
        # the puff's centre stands outward of its chord's middle
        mx, my = (ax + bx) / 2, (ay + by) / 2
        nx, ny = by - ay, -(bx - ax)
        ln = math.hypot(nx, ny) or 1
        off = math.sqrt(max(0.0, r * r - half * half))
        puffs.append((mx + nx / ln * off, my + ny / ln * off, r, (bx, by)))
    x0 = min(p[0] - p[2] for p in puffs)
    y0 = min(p[1] - p[2] for p in puffs)
    x1 = max(p[0] + p[2] for p in puffs)
    y1 = max(p[1] + p[2] for p in puffs)
    return d + " Z", (x0, y0, x1 - x0, y1 - y0), puffs


def puff_cloud(rx, ry, seed=1, n=9, fill="#ffffff", shade="#d6e8f7", sw=OW):
    """A drifting, turning cloud around (0, 0): the puffy outline shaded evenly from its rim inwards,
    and at a few dips all the way round, a puff's rim going on a little inside the one beside it, so
    that it reads as a cloud at any angle. Returns the elements and a viewBox that holds them with
    their outline."""
    d, (bx, by, bw, bh), puffs = puff_d(0, 0, rx, ry, n=n, seed=seed)
    e = [path(d, shade), '<path d="%s" fill="%s" transform="scale(0.88)"/>' % (d, fill)]
    for i in range(0, n - n % 3, n // 3):
        pcx, pcy, r, (fx, fy) = puffs[i]
        # on along the puff's own circle, past its foot, a fifth of a turn into the cloud
        a = math.atan2(fy - pcy, fx - pcx) + math.radians(14)
        b = a + math.radians(58)
        e.append(line("M %s %s A %s %s 0 0 1 %s %s" % (fmt(pcx + r * math.cos(a)), fmt(pcy + r * math.sin(a)), fmt(r), fmt(r),
                                                    fmt(pcx + r * math.cos(b)), fmt(pcy + r * math.sin(b))), shade, sw * 0.9))
    e.append(path(d, "none", OUTLINE, sw))
    m = sw
    return e, (bx - m, by - m, bw + 2 * m, bh + 2 * m)


def bush(cx, base, rx, ry, fill, shade, seed=1, sw=OW, n=9):
    cy = base - ry * 0.8
    d = scallop_d(cx, cy, rx, ry, n=n, bump=0.28, seed=seed, flat=ry * 0.8)
    return shaded(d, fill, shade, cx, cy, k=0.9, dx=-3, dy=-5, sw=sw)


def tree(x, base, h, r, leaf, leaf_shade, trunk="#8a5a3b", trunk_shade="#6b4129", seed=1, sw=OW):
    tw = max(10, r * 0.28)
    trunk_d = ("M %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z"
               % tuple(fmt(v) for v in (x - tw / 2 - 4, base, x - tw / 2, base - h * 0.4, x - tw / 2 + 1, base - h + r * 0.5,
                                        x + tw / 2 - 1, base - h + r * 0.5, x + tw / 2, base - h * 0.4, x + tw / 2 + 4, base)))
    out = [path(trunk_d, trunk, OUTLINE, sw), path("M %s %s L %s %s L %s %s Z" % (
        fmt(x + tw / 2 - 4), fmt(base - 2), fmt(x + tw / 2 - 2), fmt(base - h + r * 0.5), fmt(x + tw / 2 - 1), fmt(base - h + r * 0.5)),
        trunk_shade)]
    out += shaded(scallop_d(x, base - h, r, r * 0.85, n=9, bump=0.25, seed=seed), leaf, leaf_shade, x, base - h,
                  k=0.88, dx=-4, dy=-6, sw=sw)
    return out


def wheel(r, tyre="#3a3550", hub="#d8dce6", sw=OW, spokes=True):
    out = [circle(0, 0, r, tyre, OUTLINE, sw), circle(0, 0, r * 0.55, hub, OUTLINE, sw * 0.7)]
    if spokes:
        out.append(rect(-r * 0.12, -r * 0.5, r * 0.24, r * 0.5, "#8b90a6"))
        out.append(circle(0, 0, r * 0.16, "#8b90a6", OUTLINE, 1.8))
    return out


# --- files ---------------------------------------------------------------------------------------

def svg_text(view, elems):
    x, y, w, h = view
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s %s %s %s" width="%s" height="%s">\n  %s\n</svg>\n'
            % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(w), fmt(h), "\n  ".join(elems)))


WRITTEN = []


def write_svg(rel, view, elems):
    p = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w", encoding="utf-8") as f:
        f.write(svg_text(view, elems))
    WRITTEN.append(rel)
    return rel


def bbox_view(x0, y0, x1, y1, pad=6):
    return (x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad)


# --- symbols -------------------------------------------------------------------------------------

KEYS = ("x", "y", "sx", "sy", "r", "a")
DEFAULT = {"x": 0, "y": 0, "sx": 1, "sy": 1, "r": 0, "a": 1}


def key(f, ease=None, v=None, **vals):
    k = {"f": f}
    for n in KEYS:
        if n in vals:
            k[n] = round(float(vals[n]), 2)
            if k[n] == int(k[n]):
                k[n] = int(k[n])
    if v is not None:
        k["v"] = v
    if ease:
        k["ease"] = ease
    return k


class Motion:
    """Keyframes of one layer, written as offsets from a rest pose."""

    def __init__(self, x=0, y=0, sx=1, sy=1, r=0, a=1):
        self.base = {"x": x, "y": y, "sx": sx, "sy": sy, "r": r, "a": a}
        self.keys = []

    def at(self, f, ease=None, v=None, **d):
        """A key at frame f: dx, dy, dr add to the rest pose, ksx, ksy multiply its scale, a sets alpha."""
        vals = dict(self.base)
        vals["x"] += d.get("dx", 0)
        vals["y"] += d.get("dy", 0)
        vals["r"] += d.get("dr", 0)
        vals["sx"] *= d.get("ks", 1) * d.get("ksx", 1)
        vals["sy"] *= d.get("ks", 1) * d.get("ksy", 1)
        if "a" in d:
            vals["a"] = d["a"]
        if self.keys and self.keys[-1]["f"] == f:
            self.keys.pop()
        self.keys.append(key(f, ease, v, **vals))
        return self

    def rest(self, f, ease=None):
        return self.at(f, ease)

    # gestures: each starts and ends on the rest pose
    def squash(self, f0, f1, amount=0.15):
        n = f1 - f0
        self.at(f0, "out")
        self.at(f0 + max(1, n // 5), "inout", ksx=1 + amount, ksy=1 - amount)
        self.at(f0 + max(2, 2 * n // 5), "inout", ksx=1 - amount * 0.6, ksy=1 + amount * 0.6)
        self.at(f0 + max(3, 3 * n // 5), "inout", ksx=1 + amount * 0.25, ksy=1 - amount * 0.25)
        return self.at(f1)

    def wobble(self, f0, f1, deg=8, times=2):
        n = f1 - f0
        steps = times * 2
        self.at(f0, "inout")
        for i in range(1, steps + 1):
            fade = 1 - (i - 1) / float(steps)
            self.at(f0 + round(n * i / (steps + 1)), "inout", dr=deg * fade * (1 if i % 2 else -1))
        return self.at(f1)

    def hop(self, f0, f1, height=20, squash=0.12):
        n = f1 - f0
        self.at(f0, "out", ksx=1 + squash, ksy=1 - squash)
        self.at(f0 + max(1, n // 6), "out")
        self.at(f0 + n // 2, "in", dy=-height, ksx=1 - squash / 2, ksy=1 + squash / 2)
        self.at(f0 + max(n // 2 + 1, 5 * n // 6), "out", ksx=1 + squash, ksy=1 - squash)
        return self.at(f1)

    def bob(self, f0, f1, dy=-6, dr=0, times=1):
        n = f1 - f0
        self.at(f0, "inout")
        for i in range(times):
            self.at(f0 + round(n * (2 * i + 1) / (2 * times)), "inout", dy=dy, dr=dr)
            self.at(f0 + round(n * (2 * i + 2) / (2 * times)), "inout")
        return self

    def spin(self, f0, f1, turns=1):
        self.at(f0)
        return self.at(f1, dr=360 * turns)

    def pop(self, f0, f1, grow=1.5):
        self.at(f0, "out")
        self.at(f0 + max(1, (f1 - f0) // 3), "in", ks=grow * 0.8)
        return self.at(f1, ks=grow, a=0)

    def done(self):
        return self.keys or [key(1, **self.base)]


def place(x=0, y=0, sx=1, sy=1, r=0, a=1):
    return [key(1, **{k: v for k, v in dict(x=x, y=y, sx=sx, sy=sy, r=r, a=a).items() if v != DEFAULT[k]})]


class Sym:
    def __init__(self, name, frames=1, labels=None, stops=None, hit=None, cls=None):
        self.name = name
        self.frames = frames
        self.labels = labels or {}
        self.stops = stops or []
        self.hit = hit
        self.cls = cls
        self.layers = []

    def _layer(self, kind, ref, name, keys, frm, to, x, y, sx, sy, r, a):
        L = {kind: ref}
        if name:
            L["name"] = name
        if frm is not None:
            L["from"] = frm
        if to is not None:
            L["to"] = to
        if keys is None:
            keys = place(x, y, sx, sy, r, a)
            if frm is not None:
                keys[0]["f"] = frm
            if len(keys[0]) == 1:
                keys = None
        if isinstance(keys, Motion):
            keys = keys.done()
        if keys:
            L["keys"] = keys
        self.layers.append(L)
        return L

    def svg(self, ref, name=None, keys=None, frm=None, to=None, x=0, y=0, sx=1, sy=1, r=0, a=1):
        return self._layer("svg", ref, name, keys, frm, to, x, y, sx, sy, r, a)

    def sym(self, ref, name=None, keys=None, frm=None, to=None, x=0, y=0, sx=1, sy=1, r=0, a=1):
        return self._layer("symbol", ref, name, keys, frm, to, x, y, sx, sy, r, a)

    def json(self):
        out = {}
        if self.cls:
            out["class"] = self.cls
        if self.frames != 1:
            out["frames"] = self.frames
        if self.labels:
            out["labels"] = self.labels
        if self.stops:
            out["stops"] = sorted(set(self.stops))
        if self.hit:
            out["hit"] = self.hit
        out["layers"] = self.layers
        return out


def write_symbols(rel, syms):
    """One JSON file of symbols, one layer a line so that a diff shows what moved."""
    p = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    names = set()
    parts = []
    for s in syms:
        assert s.name not in names, s.name
        names.add(s.name)
        j = s.json()
        head = ", ".join('"%s": %s' % (k, json.dumps(v, ensure_ascii=False)) for k, v in j.items() if k != "layers")
        layers = ",\n      ".join(json.dumps(L, ensure_ascii=False) for L in j["layers"])
        body_ = '    "%s": {%s%s"layers": [\n      %s\n    ]}' % (s.name, head, ", " if head else "", layers)
        parts.append(body_)
    with open(p, "w", encoding="utf-8") as f:
        f.write('{"symbols": {\n' + ",\n".join(parts) + "\n}}\n")
    json.loads(open(p, encoding="utf-8").read())
    return rel


def follow(keys, ox, oy, sx=1, sy=1, r=0):
    """Keys for a part placed at (ox, oy) inside a body that moves by `keys`, so that the part moves
    with the body as if drawn on it (the body turns and scales about its own origin)."""
    out = []
    for k in keys:
        v = dict(DEFAULT)
        v.update({n: k[n] for n in KEYS if n in k})
        a = math.radians(v["r"])
        px, py = ox * v["sx"], oy * v["sy"]
        vals = {"x": v["x"] + px * math.cos(a) - py * math.sin(a), "y": v["y"] + px * math.sin(a) + py * math.cos(a),
                "r": v["r"] + r, "sx": v["sx"] * sx, "sy": v["sy"] * sy, "a": v["a"]}
        out.append(key(k["f"], k.get("ease"), k.get("v"), **vals))
    return out
