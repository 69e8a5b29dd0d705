"""Small writing helpers for the shell art: SVG elements as strings, symbol files as readable JSON.

Every drawing is a list of element strings in user coordinates whose (0, 0) is the pivot; the
viewBox is given with it. Only plain shapes, solid fills and strokes are used, so that any SVG
rasteriser of the engine draws them the same.
"""

import json
import math
import os

OUTLINE = "#2b2140"

# The shell palette: sky, sun and leaf, each with the one darker tone used for shading.
SKY, SKY_DARK, SKY_LIGHT = "#5ec8f0", "#3a9fd0", "#b8e8fa"
SUN, SUN_DARK, SUN_LIGHT = "#ffd23f", "#f0a81c", "#fff0a8"
LEAF, LEAF_DARK, LEAF_LIGHT = "#6cc04a", "#4a9a32", "#bfe8a0"
ORANGE, ORANGE_DARK = "#ff9a3c", "#e0741c"
CORAL, CORAL_DARK = "#f25c4a", "#c23b30"
BARK, BARK_DARK = "#b9793f", "#8a5428"
CREAM, CREAM_DARK = "#fff8e4", "#f3e2b8"
WHITE = "#ffffff"

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
ART = os.path.join(REPO, "assets", "art")


def fmt(v):
    """Numbers as short as they can be without changing the look (two decimals at most)."""
    if isinstance(v, float):
        v = round(v, 2)
        if v == int(v):
            v = int(v)
    return str(v)


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v)))
    return (" " + " ".join(out)) if out else ""


def circle(cx, cy, r, **kw):
    return "<circle cx=\"%s\" cy=\"%s\" r=\"%s\"%s/>" % (fmt(cx), fmt(cy), fmt(r), _attrs(kw))


def ellipse(cx, cy, rx, ry, **kw):
    return "<ellipse cx=\"%s\" cy=\"%s\" rx=\"%s\" ry=\"%s\"%s/>" % (
        fmt(cx), fmt(cy), fmt(rx), fmt(ry), _attrs(kw))


def rect(x, y, w, h, **kw):
    return "<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\"%s/>" % (
        fmt(x), fmt(y), fmt(w), fmt(h), _attrs(kw))


def path(d, **kw):
    return '<path d="%s"%s/>' % (" ".join(d.split()), _attrs(kw))


def group(elems, transform=None, **kw):
    head = "<g" + (' transform="%s"' % transform if transform else "") + _attrs(kw)
    return head + ">" + "".join(elems) + "</g>"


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


def glint(r, inner=0.2):
    """A four-pointed sparkle centred on the origin, as a path."""
    k = r * inner
    return ("M 0 %s Q %s %s %s 0 Q %s %s 0 %s Q %s %s %s 0 Q %s %s 0 %s Z"
            % (fmt(-r), fmt(k), fmt(-k), fmt(r), fmt(k), fmt(k), fmt(r), fmt(-k), fmt(k),
               fmt(-r), fmt(-k), fmt(-k), fmt(-r)))


def round_rect_path(x, y, w, h, r):
    return ("M %s %s H %s A %s %s 0 0 1 %s %s V %s A %s %s 0 0 1 %s %s H %s A %s %s 0 0 1 %s %s "
            "V %s A %s %s 0 0 1 %s %s Z"
            % (fmt(x + r), fmt(y), fmt(x + w - r), fmt(r), fmt(r), fmt(x + w), fmt(y + r),
               fmt(y + h - r), fmt(r), fmt(r), fmt(x + w - r), fmt(y + h), fmt(x + r), fmt(r),
               fmt(r), fmt(x), fmt(y + h - r), fmt(y + r), fmt(r), fmt(r), fmt(x + r), fmt(y)))


def svg_doc(viewbox, elems):
    x, y, w, h = viewbox
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s %s %s %s" width="%s" height="%s">\n'
            '  %s\n</svg>\n' % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(w), fmt(h), "\n  ".join(elems)))


def write_svg(rel, viewbox, elems):
    full = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write(svg_doc(viewbox, elems))
    return rel


def key(f, **kw):
    k = {"f": f}
    for name, v in kw.items():
        if isinstance(v, float):
            v = round(v, 2)
            if v == int(v):
                v = int(v)
        k[name] = v
    return k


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
