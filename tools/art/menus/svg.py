"""Tiny SVG writer for the menu art: the menus' own shapes on top of common/svgkit.py.

Every drawing is a list of element strings; helpers return strings so that parts can be composed,
moved and reused. Numbers are printed short and stable so that the generated files diff cleanly.
Only what the game's rasteriser understands is produced: shapes, paths, solid fills and strokes,
linear gradients, transforms and opacity.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from common.svgkit import (ART, OUTLINE, attrs, circle, ellipse, group, path,  # noqa: E402,F401
                           polygon, svg_doc, write_text)
from common.svgkit import fmt as num  # noqa: E402

WHITE = "#ffffff"
GREY_FILL, GREY_RIM = "#d3cedd", "#9b94ae"  # the "not found yet" look shared with the item icons

OUT = os.path.join(ART, "menus")

doc = svg_doc  # a drawing with its gradients in <defs>


def rect(x, y, w, h, rx=None, **kw):
    r = (' rx="%s"' % num(rx)) if rx else ""
    return "<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\"%s%s/>" % (num(x), num(y), num(w), num(h), r, attrs(kw))


def line(x1, y1, x2, y2, **kw):
    return path("M %s %s L %s %s" % (num(x1), num(y1), num(x2), num(y2)), **kw)


def moved(elems, x, y, s=1.0, r=0.0):
    parts = []
    if x or y:
        parts.append("translate(%s %s)" % (num(float(x)), num(float(y))))
    if r:
        parts.append("rotate(%s)" % num(float(r)))
    if s != 1:
        parts.append("scale(%s)" % num(float(s)))
    return group(elems, " ".join(parts)) if parts else "".join(elems)


def lingrad(gid, x1, y1, x2, y2, stops):
    """A vertical or slanted gradient in user units; stops are (offset 0..1, colour)."""
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (num(float(o)), c) for o, c in stops)
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, num(x1), num(y1), num(x2), num(y2), s))


# ---- shape helpers -------------------------------------------------------------------------------

def rrect_d(x, y, w, h, r):
    """A rounded rectangle as a path, so it can be combined into even-odd rings."""
    r = min(r, w / 2, h / 2)
    return ("M %s %s H %s A %s %s 0 0 1 %s %s V %s A %s %s 0 0 1 %s %s H %s A %s %s 0 0 1 %s %s V %s A %s %s 0 0 1 %s %s Z"
            % tuple(num(float(v)) for v in (
                x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
                x + r, r, r, x, y + h - r, y + r, r, r, x + r, y)))


def circle_d(cx, cy, r):
    return ("M %s %s A %s %s 0 1 0 %s %s A %s %s 0 1 0 %s %s Z"
            % tuple(num(float(v)) for v in (cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy)))


def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star_d(cx, cy, ro, ri, n=5, rot=-90, soft=0.22):
    """A star whose points are slightly rounded (quadratic corners), friendlier than sharp spikes."""
    pts = star_pts(cx, cy, ro, ri, n, rot)
    m = len(pts)
    d = []
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        a = (p1[0] + (p0[0] - p1[0]) * soft, p1[1] + (p0[1] - p1[1]) * soft)
        b = (p1[0] + (p2[0] - p1[0]) * soft, p1[1] + (p2[1] - p1[1]) * soft)
        d.append(("M" if i == 0 else "L") + " %s %s Q %s %s %s %s" % (num(a[0]), num(a[1]), num(p1[0]), num(p1[1]), num(b[0]), num(b[1])))
    return " ".join(d) + " Z"


def stroke(d, color, width, **kw):
    return path(d, fill="none", stroke=color, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **kw)


def outlined(d, fill, width=4, **kw):
    return path(d, fill=fill, stroke=OUTLINE, stroke_width=width, stroke_linejoin="round", **kw)


def shade(hexcol, k):
    """Darkens (k < 1) or lightens (k > 1) a colour: the one darker tone of the flat style."""
    c = hexcol.lstrip("#")
    rgb = [int(c[i:i + 2], 16) for i in (0, 2, 4)]
    if k <= 1:
        rgb = [int(round(v * k)) for v in rgb]
    else:
        t = k - 1
        rgb = [int(round(v + (255 - v) * t)) for v in rgb]
    return "#%02x%02x%02x" % tuple(max(0, min(255, v)) for v in rgb)


def write(relpath, text):
    return write_text("menus/" + relpath, text)
