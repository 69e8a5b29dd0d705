"""Small writing helpers for the shell art: its palette, its shapes and symbol files as readable
JSON, on top of the SVG writer in common/svgkit.py.

Every drawing is a list of element strings in user coordinates whose (0, 0) is the pivot; the
viewBox is given with it. Only plain shapes, solid fills and strokes are used, so that any SVG
rasteriser of the engine draws them the same.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from common.svgkit import (ART, OUTLINE, circle, ellipse, fmt, glint, group, key, path,  # noqa: E402,F401
                           rect, svg_doc, write_svg)

# The shell palette: sky, sun and leaf, each with the one darker tone used for shading.
SKY, SKY_DARK, SKY_LIGHT = "#5ec8f0", "#3a9fd0", "#b8e8fa"
SUN, SUN_DARK, SUN_LIGHT = "#ffd23f", "#f0a81c", "#fff0a8"
LEAF, LEAF_DARK, LEAF_LIGHT = "#6cc04a", "#4a9a32", "#bfe8a0"
ORANGE, ORANGE_DARK = "#ff9a3c", "#e0741c"
CORAL, CORAL_DARK = "#f25c4a", "#c23b30"
BARK, BARK_DARK = "#b9793f", "#8a5428"
CREAM, CREAM_DARK = "#fff8e4", "#f3e2b8"
WHITE = "#ffffff"


def outlined(d, fill, width=4, **kw):
    """A filled path with the game's dark outline and round joins."""
    return path(d, fill=fill, stroke=OUTLINE, stroke_width=width, stroke_linejoin="round",
                stroke_linecap="round", **kw)


def line(d, color=OUTLINE, width=4, **kw):
    return path(d, fill="none", stroke=color, stroke_width=width, stroke_linejoin="round",
                stroke_linecap="round", **kw)


def rounded_poly(points, radius):
    """A closed path through the points with every corner rounded by a quadratic curve."""
    n = len(points)
    segs = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        a = _toward(p1, p0, radius)
        b = _toward(p1, p2, radius)
        segs.append((a, p1, b))
    d = "M %s %s" % (fmt(float(segs[0][2][0])), fmt(float(segs[0][2][1])))
    for a, p, b in segs[1:] + segs[:1]:
        d += " L %s %s Q %s %s %s %s" % (fmt(float(a[0])), fmt(float(a[1])), fmt(float(p[0])),
                                         fmt(float(p[1])), fmt(float(b[0])), fmt(float(b[1])))
    return d + " Z"


def _toward(p, q, dist):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy)
    t = min(dist, length / 2) / length
    return (p[0] + dx * t, p[1] + dy * t)


def star_points(outer, inner, n=5, start=-90.0):
    out = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(start + i * 180.0 / n)
        out.append((r * math.cos(a), r * math.sin(a)))
    return out


def star(outer, inner, fill, width=3, roundness=None, **kw):
    """A rounded five-pointed star centred on the origin, with the dark outline."""
    d = rounded_poly(star_points(outer, inner), roundness if roundness else outer * 0.12)
    return outlined(d, fill, width, **kw)


def round_rect_path(x, y, w, h, r):
    return ("M %s %s H %s A %s %s 0 0 1 %s %s V %s A %s %s 0 0 1 %s %s H %s A %s %s 0 0 1 %s %s "
            "V %s A %s %s 0 0 1 %s %s Z"
            % (fmt(x + r), fmt(y), fmt(x + w - r), fmt(r), fmt(r), fmt(x + w), fmt(y + r),
               fmt(y + h - r), fmt(r), fmt(r), fmt(x + w - r), fmt(y + h), fmt(x + r), fmt(r),
               fmt(r), fmt(x), fmt(y + h - r), fmt(y + r), fmt(r), fmt(r), fmt(x + r), fmt(y)))


def _compact(v, indent, width=110):
    """JSON with short objects and lists kept on one line, so a diff reads layer by layer."""
    flat = json.dumps(v, ensure_ascii=False, separators=(", ", ": "))
    if len(flat) + indent <= width or not isinstance(v, (dict, list)) or not v:
        return flat
    pad = " " * (indent + 2)
    if isinstance(v, dict):
        items = ["%s%s: %s" % (pad, json.dumps(k, ensure_ascii=False), _compact(x, indent + 2, width))
                 for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + _compact(x, indent + 2, width) for x in v]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write_json(rel, symbols):
    full = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write(_compact({"symbols": symbols}, 0) + "\n")
    with open(full, encoding="utf-8") as f:
        json.load(f)  # the layout above must leave plain JSON
    return rel
