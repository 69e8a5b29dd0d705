"""SVG element writers shared by the level-scene kits (levels-a/kit.py and levels-b/kit.py).

Scenery is drawn bigger than icons, so numbers are printed with one decimal at most, and a shape
takes its fill, outline colour and outline width as plain arguments. The outline width a scene set
uses by default is its own; `Pen` carries it, and each kit publishes its pen's methods as its
circle(), path() and so on.
"""

import os

OUTLINE = "#2b2140"

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
ART = os.path.join(REPO, "assets", "art")


def fmt(v):
    """A number with one decimal at most; a whole number without its point."""
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, (int, float)):
        v = round(float(v), 1)
        if v == int(v):
            return str(int(v))
        return str(v)
    return str(v)


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v)))
    return " ".join(out)


def group(elems, transform=None, **kw):
    head = "<g"
    if transform:
        head += ' transform="%s"' % transform
    a = attrs(kw)
    if a:
        head += " " + a
    return head + ">" + "".join(elems) + "</g>"


def moved(elems, dx=0, dy=0, r=0, s=1, sy=None):
    """The elements moved by (dx, dy), then turned by r degrees and scaled about that point."""
    t = []
    if dx or dy:
        t.append("translate(%s %s)" % (fmt(dx), fmt(dy)))
    if r:
        t.append("rotate(%s)" % fmt(r))
    if s != 1 or (sy is not None and sy != s):
        t.append("scale(%s %s)" % (fmt(s), fmt(s if sy is None else sy)))
    return [group(elems, " ".join(t))] if t else list(elems)


def pts_d(points, closed=True):
    d = "M %s %s" % (fmt(points[0][0]), fmt(points[0][1]))
    for x, y in points[1:]:
        d += " L %s %s" % (fmt(x), fmt(y))
    return d + (" Z" if closed else "")


def smooth_d(points, closed=True, tension=1.0):
    """A smooth curve through the points (Catmull-Rom as cubic Beziers)."""
    n = len(points)
    P = [(float(x), float(y)) for x, y in points]
    d = "M %s %s" % (fmt(P[0][0]), fmt(P[0][1]))
    last = n if closed else n - 1
    for i in range(last):
        p0 = P[(i - 1) % n] if (closed or i > 0) else P[0]
        p1 = P[i]
        p2 = P[(i + 1) % n]
        p3 = P[(i + 2) % n] if (closed or i + 2 < n) else P[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d += " C %s %s %s %s %s %s" % (fmt(c1[0]), fmt(c1[1]), fmt(c2[0]), fmt(c2[1]), fmt(p2[0]), fmt(p2[1]))
    return d + (" Z" if closed else "")


def rrect_d(x, y, w, h, r):
    """A rounded rectangle as a path with quadratic corners."""
    r = min(r, w / 2, h / 2)
    return ("M %s %s H %s Q %s %s %s %s V %s Q %s %s %s %s H %s Q %s %s %s %s V %s Q %s %s %s %s Z"
            % tuple(fmt(v) for v in (x + r, y, x + w - r, x + w, y, x + w, y + r, y + h - r, x + w, y + h,
                                     x + w - r, y + h, x + r, x, y + h, x, y + h - r, y + r, x, y, x + r, y)))


class Pen:
    """The shapes of one scene set, outlined `ow` wide unless a call says otherwise."""

    def __init__(self, ow):
        self.ow = ow

    def style(self, fill="none", stroke=None, sw=None, **kw):
        d = {"fill": fill}
        if stroke:
            d["stroke"] = stroke
            d["stroke_width"] = self.ow if sw is None else sw
            d["stroke_linejoin"] = "round"
            d["stroke_linecap"] = "round"
        d.update(kw)
        return d

    def circle(self, cx, cy, r, fill="none", stroke=None, sw=None, **kw):
        return "<circle %s/>" % attrs(dict(cx=cx, cy=cy, r=r, **self.style(fill, stroke, sw, **kw)))

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=None, sw=None, **kw):
        return "<ellipse %s/>" % attrs(dict(cx=cx, cy=cy, rx=rx, ry=ry, **self.style(fill, stroke, sw, **kw)))

    def path(self, d, fill="none", stroke=None, sw=None, **kw):
        return '<path d="%s" %s/>' % (" ".join(d.split()), attrs(self.style(fill, stroke, sw, **kw)))

    def poly(self, points, fill="none", stroke=None, sw=None, closed=True, **kw):
        return self.path(pts_d(points, closed), fill, stroke, sw, **kw)

    def line(self, d, color=OUTLINE, sw=3, **kw):
        return self.path(d, "none", color, sw, **kw)

    def body(self, d, fill, sw=None):
        """A flat shape with the dark outline."""
        return self.path(d, fill, OUTLINE, self.ow if sw is None else sw)

    def shaded(self, d, fill, shade, cx, cy, k=0.9, dx=-3, dy=-4, sw=None, outline=True):
        """A flat body with one darker tone: the shade fills the shape, the light fill sits a little
        smaller and up-left inside it, and the outline goes over both."""
        t = "translate(%s %s) scale(%s) translate(%s %s)" % (fmt(cx + dx), fmt(cy + dy), fmt(k), fmt(-cx), fmt(-cy))
        out = [self.path(d, shade), '<path d="%s" fill="%s" transform="%s"/>' % (" ".join(d.split()), fill, t)]
        if outline:
            out.append(self.path(d, "none", OUTLINE, self.ow if sw is None else sw))
        return out
