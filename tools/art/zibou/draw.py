"""SVG elements that know their own bounds, and the writer of one drawing file.

Every part of Zibou is drawn in character coordinates (the centre of his body at 0, 0, y down) and
saved with its pivot at the file's user origin, so that a layer placed at the pivot shows the part
where it belongs and turns about the right point. The bounds let the writer fit the viewBox without
measuring a rendering: they are conservative (curves are bounded by their control points).
"""

import math
import os
import re

OUTLINE = "#2b2140"
WHITE = "#ffffff"


def fmt(v):
    """A number as short as it can be written without changing the picture."""
    v = round(float(v), 2)
    if v == int(v):
        return str(int(v))
    return ("%.2f" % v).rstrip("0")


class El:
    """One SVG element with a box (x0, y0, x1, y1) that holds all of its paint."""

    def __init__(self, svg, box):
        self.svg = svg
        self.box = box


def _attrs(fill, stroke, sw, extra):
    out = ['fill="%s"' % fill]
    if stroke and sw:
        out.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, fmt(sw)))
    for k, v in extra.items():
        if v is not None:
            out.append('%s="%s"' % (k.replace("_", "-"), v if isinstance(v, str) else fmt(v)))
    return " ".join(out)


def _grow(box, m):
    return (box[0] - m, box[1] - m, box[2] + m, box[3] + m)


def circle(cx, cy, r, fill, stroke=None, sw=0, **kw):
    return El('<circle cx="%s" cy="%s" r="%s" %s/>' % (fmt(cx), fmt(cy), fmt(r), _attrs(fill, stroke, sw, kw)),
              _grow((cx - r, cy - r, cx + r, cy + r), sw / 2))


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=0, rot=0, **kw):
    if rot:
        kw["transform"] = "rotate(%s %s %s)" % (fmt(rot), fmt(cx), fmt(cy))
        m = max(rx, ry)
        box = (cx - m, cy - m, cx + m, cy + m)
    else:
        box = (cx - rx, cy - ry, cx + rx, cy + ry)
    return El('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry),
                                                                    _attrs(fill, stroke, sw, kw)), _grow(box, sw / 2))


def rect(x, y, w, h, fill, stroke=None, sw=0, rx=0, **kw):
    r = ' rx="%s"' % fmt(rx) if rx else ""
    return El('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (fmt(x), fmt(y), fmt(w), fmt(h), r,
                                                                        _attrs(fill, stroke, sw, kw)),
              _grow((x, y, x + w, y + h), sw / 2))


_TOKEN = re.compile(r"[MLQCAZ]|-?\d*\.?\d+(?:e-?\d+)?")


def _path_box(d):
    """Bounds of a path written with absolute M, L, Q, C, A and Z commands."""
    xs, ys = [], []
    toks = _TOKEN.findall(d)
    i, cmd = 0, None
    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            cmd = t
            i += 1
            continue
        if cmd == "A":
            rx, ry = float(toks[i]), float(toks[i + 1])
            x, y = float(toks[i + 5]), float(toks[i + 6])
            # an arc may bulge up to its full diameter beyond its end points
            m = 2 * max(rx, ry)
            lx, ly = xs[-1], ys[-1]
            xs += [min(lx, x) - m, max(lx, x) + m, x]
            ys += [min(ly, y) - m, max(ly, y) + m, y]
            i += 7
        else:
            xs.append(float(toks[i]))
            ys.append(float(toks[i + 1]))
            i += 2
    return (min(xs), min(ys), max(xs), max(ys))


def path(d, fill, stroke=None, sw=0, box=None, **kw):
    d = " ".join(d.split())
    return El('<path d="%s" %s/>' % (d, _attrs(fill, stroke, sw, kw)), _grow(box or _path_box(d), sw / 2))


def polygon(points, fill, stroke=None, sw=0, **kw):
    pts = " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return El('<polygon points="%s" %s/>' % (pts, _attrs(fill, stroke, sw, kw)),
              _grow((min(xs), min(ys), max(xs), max(ys)), sw / 2))


def moved(els, dx=0, dy=0, rot=0, sx=1, sy=1):
    """The elements as one group, turned by rot degrees and scaled about 0, 0, then moved by dx, dy."""
    tr = []
    if dx or dy:
        tr.append("translate(%s %s)" % (fmt(dx), fmt(dy)))
    if rot:
        tr.append("rotate(%s)" % fmt(rot))
    if sx != 1 or sy != 1:
        tr.append("scale(%s %s)" % (fmt(sx), fmt(sy)))
    x0 = min(e.box[0] for e in els)
    y0 = min(e.box[1] for e in els)
    x1 = max(e.box[2] for e in els)
    y1 = max(e.box[3] for e in els)
    corners = [(x * sx, y * sy) for x in (x0, x1) for y in (y0, y1)]
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    pts = [(x * c - y * s + dx, x * s + y * c + dy) for x, y in corners]
    box = (min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts), max(p[1] for p in pts))
    inner = "".join(e.svg for e in els)
    return El('<g transform="%s">%s</g>' % (" ".join(tr), inner) if tr else "<g>%s</g>" % inner, box)


def write_svg(filename, els, pivot=(0, 0), k=1.0):
    """Writes the elements, scaled by k about the pivot, with the pivot at the file's origin."""
    px, py = pivot
    x0 = min(e.box[0] for e in els) - 0.5
    y0 = min(e.box[1] for e in els) - 0.5
    x1 = max(e.box[2] for e in els) + 0.5
    y1 = max(e.box[3] for e in els) + 0.5
    vx0 = math.floor((x0 - px) * k)
    vy0 = math.floor((y0 - py) * k)
    vx1 = math.ceil((x1 - px) * k)
    vy1 = math.ceil((y1 - py) * k)
    w, h = vx1 - vx0, vy1 - vy0
    tr = []
    if k != 1:
        tr.append("scale(%s)" % fmt(k))
    if px or py:
        tr.append("translate(%s %s)" % (fmt(-px), fmt(-py)))
    body = "\n  ".join(e.svg for e in els)
    if tr:
        body = '<g transform="%s">\n  %s\n  </g>' % (" ".join(tr), body)
    text = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%d %d %d %d" width="%d" height="%d">\n  %s\n</svg>\n'
            % (vx0, vy0, w, h, w, h, body))
    os.makedirs(os.path.dirname(filename), exist_ok=True)
    with open(filename, "w", encoding="utf-8") as f:
        f.write(text)
