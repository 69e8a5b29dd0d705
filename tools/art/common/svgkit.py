"""SVG writing helpers shared by the item, friend, menu and shell art: elements as strings, numbers
printed short (two decimals at most) so that the generated files diff cleanly, and the one way a
drawing is written below assets/art/.

Every drawing is a list of element strings in user coordinates whose (0, 0) is the pivot; the
viewBox is given with it. The folders' own kits add their palettes and their stroke defaults on top.
"""

import math
import os

OUTLINE = "#2b2140"

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
ART = os.path.join(REPO, "assets", "art")


def fmt(v):
    """Numbers as short as they can be without changing the look (two decimals at most)."""
    if isinstance(v, float):
        v = round(v, 2)
        if v == int(v):
            v = int(v)
    return str(v)


def attrs(kw):
    """Keyword arguments as SVG attributes (stroke_width= becomes stroke-width=, class_= class=),
    each with a leading space; None leaves an attribute out."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v)))
    return (" " + " ".join(out)) if out else ""


def circle(cx, cy, r, **kw):
    return "<circle cx=\"%s\" cy=\"%s\" r=\"%s\"%s/>" % (fmt(cx), fmt(cy), fmt(r), attrs(kw))


def ellipse(cx, cy, rx, ry, **kw):
    return "<ellipse cx=\"%s\" cy=\"%s\" rx=\"%s\" ry=\"%s\"%s/>" % (
        fmt(cx), fmt(cy), fmt(rx), fmt(ry), attrs(kw))


def rect(x, y, w, h, **kw):
    return "<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\"%s/>" % (
        fmt(x), fmt(y), fmt(w), fmt(h), attrs(kw))


def path(d, **kw):
    return '<path d="%s"%s/>' % (" ".join(str(d).split()), attrs(kw))


def polygon(points, **kw):
    pts = " ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in points)
    return '<polygon points="%s"%s/>' % (pts, attrs(kw))


def group(elems, transform=None, **kw):
    head = "<g" + (' transform="%s"' % transform if transform else "") + attrs(kw)
    return head + ">" + "".join(elems) + "</g>"


def glint(r, inner=0.2):
    """A four-pointed sparkle centred on the origin, as a path."""
    k = r * inner
    return ("M 0 %s Q %s %s %s 0 Q %s %s 0 %s Q %s %s %s 0 Q %s %s 0 %s Z"
            % (fmt(-r), fmt(k), fmt(-k), fmt(r), fmt(k), fmt(k), fmt(r), fmt(-k), fmt(k),
               fmt(-r), fmt(-k), fmt(-k), fmt(-r)))


def svg_doc(viewbox, elems, defs=()):
    x, y, w, h = viewbox
    d = ("<defs>%s</defs>" % "".join(defs)) if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s %s %s %s" width="%s" height="%s">\n'
            '  %s%s\n</svg>\n' % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(w), fmt(h), d, "\n  ".join(elems)))


def write_text(rel, text):
    """Writes a file below assets/art/ with Unix line ends whatever the machine, so that the art
    is the same byte for byte everywhere."""
    full = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return rel


def write_svg(rel, viewbox, elems):
    return write_text(rel, svg_doc(viewbox, elems))


def key(f, **kw):
    """A keyframe; floats are rounded like the drawings' numbers."""
    k = {"f": f}
    for name, v in kw.items():
        if isinstance(v, float):
            v = round(v, 2)
            if v == int(v):
                v = int(v)
        k[name] = v
    return k


def rot(x, y, deg):
    """The point turned by deg degrees about the origin."""
    a = math.radians(deg)
    return x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)
