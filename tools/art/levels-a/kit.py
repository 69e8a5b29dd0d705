"""Drawing and timeline helpers shared by the generators of the level scenes 1 to 8.

A drawing is a list of SVG element strings whose user coordinate (0, 0) is the pivot of the layer
that shows it. A symbol is built with `Sym`, which knows the README's JSON shape; motions such as a
squash, a wobble or a hop are functions that return keyframes for one stretch of frames, so that a
kind's gestures are one line each and land exactly between the stops of its frame actions.

Everything is deterministic: shapes that look hand-made (bushes, rocks, clouds) take their wobble
from a random source seeded with a fixed number, never from the clock.
"""

import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from common.scenekit import (ART, OUTLINE, Pen, attrs, fmt, group, moved, pts_d, rrect_d,  # noqa: E402,F401
                             smooth_d)

OW = 3.5  # outline width of a scenery object at full size
_pen = Pen(OW)
style, circle, ellipse, path, poly, line = _pen.style, _pen.circle, _pen.ellipse, _pen.path, _pen.poly, _pen.line
body, shaded = _pen.body, _pen.shaded


# --- numbers and elements -------------------------------------------------------------------------

# The rest of the element writers come from common/scenekit.py; a rectangle's corner radius
# stands in a different place in each set's calls, so each keeps its own.
def rect(x, y, w, h, rx=0, fill="none", stroke=None, sw=None, **kw):
    return "<rect %s/>" % attrs(dict(x=x, y=y, width=w, height=h, rx=rx or None, **style(fill, stroke, sw, **kw)))


def blob_pts(cx, cy, rx, ry, n=9, wobble=0.12, seed=1, start=0.0):
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = start + 2 * math.pi * i / n
        k = 1 + rnd.uniform(-wobble, wobble)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return pts


def blob_d(cx, cy, rx, ry, n=9, wobble=0.12, seed=1):
    return smooth_d(blob_pts(cx, cy, rx, ry, n, wobble, seed))


def scallop_d(cx, cy, rx, ry, n=10, bump=0.28, seed=1, flat_bottom=False):
    """A cloud or bush outline: n round bumps around an ellipse."""
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = -math.pi / 2 + 2 * math.pi * (i + 0.5) / n
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    if flat_bottom:
        pts = [(x, min(y, cy + ry * 0.55)) for x, y in pts]
    d = "M %s %s" % (fmt(pts[0][0]), fmt(pts[0][1]))
    for i in range(n):
        x0, y0 = pts[i]
        x1, y1 = pts[(i + 1) % n]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        nx, ny = mx - cx, my - cy
        ln = math.hypot(nx, ny) or 1
        b = (bump * (0.8 + 0.4 * rnd.random())) * math.hypot(x1 - x0, y1 - y0)
        if flat_bottom and my > cy + ry * 0.5:
            b = 0
        qx, qy = mx + nx / ln * b * 2, my + ny / ln * b * 2
        d += " Q %s %s %s %s" % (fmt(qx), fmt(qy), fmt(x1), fmt(y1))
    return d + " Z"


def eye(x, y, r=5, look=(0.25, 0.1)):
    return [circle(x, y, r, "#ffffff", OUTLINE, 2.2),
            circle(x + r * look[0], y + r * look[1], r * 0.55, OUTLINE),
            circle(x + r * look[0] - r * 0.2, y + r * look[1] - r * 0.25, r * 0.18, "#ffffff")]


def shine(x, y, rx, ry, r=-30, opacity=0.5):
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="%s" transform="rotate(%s %s %s)"/>'
            % (fmt(float(x)), fmt(float(y)), fmt(float(rx)), fmt(float(ry)), fmt(opacity), fmt(float(r)),
               fmt(float(x)), fmt(float(y))))


def lingrad(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (fmt(float(o)), c) for o, c in stops)
    return ('<defs><linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient></defs>'
            % (gid, fmt(float(x1)), fmt(float(y1)), fmt(float(x2)), fmt(float(y2)), s))


def radgrad(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (fmt(float(o)), c) for o, c in stops)
    return ('<defs><radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient></defs>'
            % (gid, fmt(float(cx)), fmt(float(cy)), fmt(float(r)), s))


# --- files ----------------------------------------------------------------------------------------

def svg_doc(viewbox, elems):
    x, y, w, h = (float(v) for v in viewbox)
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s %s %s %s" width="%s" height="%s">\n  %s\n</svg>\n'
            % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(w), fmt(h), "\n  ".join(elems)))


class Theme:
    """The drawings and symbols of one theme folder, written together at the end."""

    def __init__(self, folder):
        self.folder = folder
        self.svgs = {}
        self.files = {}  # json file name -> {symbol name: symbol}

    def svg(self, name, viewbox, elems):
        rel = "%s/%s.svg" % (self.folder, name)
        if rel in self.svgs:
            raise ValueError("drawing written twice: " + rel)
        self.svgs[rel] = svg_doc(viewbox, elems)
        return rel

    def add(self, sym, file=None):
        f = file or "%s/%s.json" % (self.folder, self.folder)
        self.files.setdefault(f, {})
        if sym.name in self.files[f]:
            raise ValueError("symbol defined twice: " + sym.name)
        self.files[f][sym.name] = sym.data()
        return sym.name

    def write(self):
        folder = os.path.join(ART, self.folder)
        os.makedirs(folder, exist_ok=True)
        for old in os.listdir(folder):  # the folder is ours: drop drawings no longer made
            if old.endswith(".svg") and "%s/%s" % (self.folder, old) not in self.svgs:
                os.remove(os.path.join(folder, old))
        for rel, text in self.svgs.items():
            with open(os.path.join(ART, rel), "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
        for rel, syms in self.files.items():
            write_json(rel, syms)


def write_json(rel, symbols):
    """Keys stay one to a line so that a diff reads frame by frame."""
    full = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    out = ["{", '  "symbols": {']
    names = list(symbols)
    for i, name in enumerate(names):
        sym = symbols[name]
        out.append("    %s: {" % json.dumps(name, ensure_ascii=False))
        parts = ["      %s: %s" % (json.dumps(k), json.dumps(v, ensure_ascii=False)) for k, v in sym.items()
                 if k != "layers"]
        layers = []
        for L in sym.get("layers", []):
            head = json.dumps({k: v for k, v in L.items() if k != "keys"}, ensure_ascii=False)[:-1]
            if len(L.get("keys", [])) > 1:
                head += ', "keys": [\n          %s\n        ]}' % ",\n          ".join(json.dumps(k) for k in L["keys"])
            elif L.get("keys"):
                head += ', "keys": [%s]}' % json.dumps(L["keys"][0])
            else:
                head += "}"
            layers.append("        " + head)
        if layers:
            parts.append('      "layers": [\n%s\n      ]' % ",\n".join(layers))
        out.append(",\n".join(parts))
        out.append("    }" + ("," if i + 1 < len(names) else ""))
    out += ["  }", "}"]
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")
    with open(full, encoding="utf-8") as f:
        json.load(f)


# --- symbols and keyframes ------------------------------------------------------------------------

def _num(v):
    if isinstance(v, float):
        v = round(v, 2)
        if v == int(v):
            v = int(v)
    return v


class Sym:
    def __init__(self, name, frames=1, labels=None, stops=None, hit=None, cls=None):
        self.name = name
        self.frames = frames
        self.labels = labels or {}
        self.stops = stops or []
        self.hit = hit
        self.cls = cls
        self.layers = []

    def _layer(self, L, name, x, y, keys, **pose):
        if name:
            L["name"] = name
        if keys is None:
            k = {"f": 1}
            if x or y:
                k["x"], k["y"] = _num(float(x)), _num(float(y))
            for fld, v in pose.items():
                if v is not None:
                    k[fld] = _num(float(v)) if not isinstance(v, bool) else v
            keys = [k] if len(k) > 1 else []
        else:
            keys = [dict(k) for k in keys]
            for k in keys:  # keys given relative to the layer's place
                if "x" in k:
                    k["x"] = _num(float(k["x"]) + x)
                if "y" in k:
                    k["y"] = _num(float(k["y"]) + y)
            if keys and keys[0]["f"] == 1 or keys:
                keys[0].setdefault("x", _num(float(x)))
                keys[0].setdefault("y", _num(float(y)))
                for fld, v in pose.items():
                    if v is not None:
                        keys[0].setdefault(fld, _num(float(v)))
        if keys and "from" in L and keys[0]["f"] < L["from"]:
            keys[0]["f"] = L["from"]
        if keys:
            L["keys"] = keys
        self.layers.append(L)
        return self

    def svg(self, rel, name=None, x=0, y=0, keys=None, frm=None, to=None, **pose):
        return self._layer(_span({"svg": rel}, frm, to), name, x, y, keys, **pose)

    def sym(self, symbol, name=None, x=0, y=0, keys=None, frm=None, to=None, **pose):
        return self._layer(_span({"symbol": symbol}, frm, to), name, x, y, keys, **pose)

    def data(self):
        d = {}
        if self.cls:
            d["class"] = self.cls
        d["frames"] = self.frames
        if self.labels:
            d["labels"] = dict(sorted(self.labels.items(), key=lambda kv: kv[1]))
        if self.stops:
            d["stops"] = sorted(set(self.stops))
        if self.hit:
            d["hit"] = self.hit
        d["layers"] = self.layers
        for L in self.layers:
            fr = [k["f"] for k in L.get("keys", [])]
            if fr != sorted(set(fr)):
                raise ValueError("%s: keys out of order in layer %s: %s" % (self.name, L, fr))
            if fr and fr[-1] > self.frames:
                raise ValueError("%s: key beyond the last frame in %s" % (self.name, L))
        return d


def _span(L, frm, to):
    if frm is not None:
        L["from"] = frm
    if to is not None:
        L["to"] = to
    return L


REST = {"x": 0, "y": 0, "r": 0, "sx": 1, "sy": 1}


def k(f, **kw):
    d = {"f": int(f)}
    for n, v in kw.items():
        d[n] = _num(float(v)) if not isinstance(v, (bool, str)) else v
    return d


def motion(kind, f0, f1, amp=1.0, base=None):
    """Keys for one gesture from frame f0 to f1, starting and ending at rest.

    kinds: squash (sy down, sx out, then a springy overshoot), bounce (a hop with a squash on the
    landing), wobble (a decaying turn back and forth), shake (a decaying side to side), nod (one turn
    and back), spin (a full turn), pulse (grow and settle), sway (one slow lean and back).
    """
    b = dict(REST)
    if base:
        b.update(base)
    n = max(2, f1 - f0)

    def at(t, **kw):
        d = {"f": f0 + max(0, min(n, int(round(t * n))))}
        for fld in ("x", "y", "r", "sx", "sy"):
            d[fld] = b[fld] + kw.get(fld, 0) if fld in ("x", "y", "r") else b[fld] * kw.get(fld, 1)
        return d

    if kind == "squash":
        ks = [at(0), at(0.18, sx=1 + 0.14 * amp, sy=1 - 0.18 * amp), at(0.45, sx=1 - 0.06 * amp, sy=1 + 0.1 * amp),
              at(0.7, sx=1 + 0.03 * amp, sy=1 - 0.03 * amp), at(1)]
    elif kind == "bounce":
        h = 30 * amp
        ks = [at(0), at(0.12, sx=1.12, sy=0.86), at(0.42, y=-h, sx=0.94, sy=1.08), at(0.72, sx=1.14, sy=0.84),
              at(0.86, sx=0.97, sy=1.04), at(1)]
    elif kind == "wobble":
        a = 12 * amp
        ks = [at(0), at(0.15, r=a), at(0.35, r=-a * 0.7), at(0.55, r=a * 0.4), at(0.75, r=-a * 0.2), at(1)]
    elif kind == "shake":
        a = 8 * amp
        ks = [at(0), at(0.12, x=a), at(0.3, x=-a), at(0.48, x=a * 0.6), at(0.66, x=-a * 0.4), at(0.84, x=a * 0.2),
              at(1)]
    elif kind == "nod":
        ks = [at(0), at(0.35, r=15 * amp), at(0.75, r=-3 * amp), at(1)]
    elif kind == "spin":
        # ends a turn round on the frame before the rest key, held, so the next stretch does not
        # unwind it backwards
        ks = [at(0), at(0.5, r=180 * amp, sx=1.08, sy=1.08), dict(at(1, r=360 * amp), f=f1 - 1, ease="hold"), at(1)]
    elif kind == "pulse":
        ks = [at(0), at(0.3, sx=1 + 0.2 * amp, sy=1 + 0.2 * amp), at(0.6, sx=1 - 0.05 * amp, sy=1 - 0.05 * amp),
              at(1)]
    elif kind == "sway":
        ks = [at(0), at(0.5, r=8 * amp), at(1)]
    elif kind == "rise":  # up and back down, no squash (lids, heads, arms)
        ks = [at(0), at(0.35, y=-20 * amp), at(0.7, y=-20 * amp), at(1)]
    else:
        raise ValueError(kind)
    out = []
    for q in ks:
        if out and q["f"] <= out[-1]["f"]:
            continue
        out.append(q)
    return out


def track(*segments, base=None, rest_frame=1):
    """The keys of one layer from several gestures [(kind, f0, f1, amp), ...] in frame order, with a
    rest key on frame 1 and hold-free joins. A segment may also be a raw key list."""
    b = dict(REST)
    if base:
        b.update(base)
    keys = [dict({"f": rest_frame}, **b)]
    for seg in segments:
        ks = seg if isinstance(seg, list) else motion(seg[0], seg[1], seg[2], seg[3] if len(seg) > 3 else 1.0, b)
        for q in ks:
            if q["f"] < keys[-1]["f"]:
                raise ValueError("segments overlap at frame %d" % q["f"])
            if q["f"] == keys[-1]["f"]:
                keys[-1] = q
            else:
                keys.append(q)
    return [_clean(q) for q in keys]


def loop_keys(f0, f1, period, fld, amp, base=0.0, phase=0.0, mult=False):
    """A gentle back-and-forth of one field over frames f0..f1 (idle breathing, swaying)."""
    keys = []
    steps = max(1, int(round((f1 - f0) / (period / 2))))
    step = (f1 - f0) / steps
    for i in range(steps + 1):
        f = int(round(f0 + i * step))
        s = (1 if (i % 2) else -1) if i not in (0, steps) else 0
        v = (base * (1 + s * amp)) if mult else (base + s * amp)
        if i == 0 or i == steps:
            v = base
        q = {"f": f, fld: v, "ease": "inout"}
        if keys and keys[-1]["f"] == f:
            continue
        keys.append(q)
    return keys


def cat(*lists):
    """Joins key lists that follow each other in time (an idle loop, then a touch stretch) into one;
    on a shared frame the later list's key wins."""
    out = []
    for L in lists:
        for q in L:
            if out and q["f"] < out[-1]["f"]:
                raise ValueError("key lists overlap at frame %d" % q["f"])
            if out and q["f"] == out[-1]["f"]:
                out[-1] = dict(out[-1], **q)
            else:
                out.append(dict(q))
    return [_clean(q) for q in out]


def _clean(q):
    d = {"f": q["f"]}
    for fld in ("x", "y", "r", "sx", "sy", "a", "v", "ease"):
        if fld in q:
            d[fld] = _num(q[fld]) if not isinstance(q[fld], (bool, str)) else q[fld]
    return d


def merge_keys(*lists):
    """Joins key lists of different fields of one layer: each field's values are carried from its own
    keys, so a loop of y and a gesture of r can run side by side."""
    frames = sorted({q["f"] for L in lists for q in L})
    out = []
    for f in frames:
        d = {"f": f}
        for L in lists:
            d.update(_sample(L, f))
        out.append(_clean(d))
    return out


def _sample(L, f):
    fields = {n for q in L for n in q if n not in ("f", "ease")}
    res = {}
    for fld in fields:
        ks = [q for q in L if fld in q]
        if f <= ks[0]["f"]:
            res[fld] = ks[0][fld]
            continue
        val = ks[-1][fld]
        for a, b in zip(ks, ks[1:]):
            if a["f"] <= f < b["f"]:
                t = (f - a["f"]) / (b["f"] - a["f"])
                e = a.get("ease", "linear")
                if e == "inout":
                    t = 2 * t * t if t < 0.5 else 1 - 2 * (1 - t) * (1 - t)
                elif e == "in":
                    t = t * t
                elif e == "out":
                    t = 1 - (1 - t) * (1 - t)
                elif e == "hold":
                    t = 0
                val = a[fld] + (b[fld] - a[fld]) * t if not isinstance(a[fld], bool) else a[fld]
                break
        res[fld] = val
    return res


def route_keys(points, f0, f1, rotate=False, ease=None):
    """Keys that carry a layer along a polyline at even speed from frame f0 to f1."""
    segs = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(points, points[1:])]
    total = sum(segs) or 1
    keys, acc = [], 0.0
    for i, p in enumerate(points):
        f = f0 + (f1 - f0) * acc / total
        q = {"f": int(round(f)), "x": p[0], "y": p[1]}
        if rotate:
            a, b = (points[i], points[i + 1]) if i + 1 < len(points) else (points[i - 1], points[i])
            q["r"] = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
        if ease:
            q["ease"] = ease
        if keys and q["f"] <= keys[-1]["f"]:
            q["f"] = keys[-1]["f"] + 1
        keys.append(q)
        if i < len(segs):
            acc += segs[i]
    return [_clean(q) for q in keys]


def cyclic_route(points, frames, offset, rotate=False):
    """Keys over frames 1..frames for a rider that runs the route once per cycle of `frames` frames,
    starting `offset` (0..1) of the way along it on frame 1. Past the route's end it jumps back to
    the start in one frame (a hold key), so both ends must lie off screen."""
    segs = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(points, points[1:])]
    total = sum(segs)
    cum = [0.0]
    for s in segs:
        cum.append(cum[-1] + s)

    def pos(d):
        d = max(0.0, min(total, d))
        for i in range(len(segs)):
            if d <= cum[i + 1] or i == len(segs) - 1:
                t = (d - cum[i]) / segs[i] if segs[i] else 0
                a, b = points[i], points[i + 1]
                return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t,
                        math.degrees(math.atan2(b[1] - a[1], b[0] - a[0])))
        return points[-1][0], points[-1][1], 0.0

    start = offset * total

    def dist(f):
        return start + (f - 1) * total / frames

    marks = {1: dist(1), frames: dist(frames)}
    for c in cum[1:-1]:
        t = (c - start) % total
        f = int(round(1 + t * frames / total))
        if 1 < f < frames:
            marks[f] = dist(f)
    fw = None
    for f in range(1, frames + 1):
        if dist(f) >= total:
            fw = f - 1
            break
    holds = set()
    if fw is not None and fw >= 1:
        marks[fw] = dist(fw)
        holds.add(fw)
        if fw + 1 <= frames:
            marks[fw + 1] = dist(fw + 1)
    keys = []
    prev_r = None
    for f in sorted(marks):
        d = marks[f]
        if d >= total:
            d -= total
        if f in holds:
            d = min(d, total)
        x, y, a = pos(d)
        q = {"f": f, "x": x, "y": y}
        if rotate:
            if prev_r is not None:
                while a - prev_r > 180:
                    a -= 360
                while a - prev_r < -180:
                    a += 360
            q["r"] = a
            prev_r = a
        if f in holds:
            q["ease"] = "hold"
        keys.append(_clean(q))
    return keys


# A rounded star of n points, the first pointing along a0 degrees (up by default).
def star_d(cx, cy, r1, r2, n=5, a0=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(a0 + 180 * i / n)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return smooth_d(pts, tension=0.35)
