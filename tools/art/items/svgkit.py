"""Small helpers shared by the item and friend art generators: their outline widths, the grey
"not found yet" look and their symbol-file layout, on top of the SVG writer in common/svgkit.py.

Drawings are kept as lists of SVG element strings so that a part can be written on its own (with its
pivot at the origin) and also pasted, moved, into a composite such as a heads-up icon.
"""

import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from common.svgkit import (ART, OUTLINE, circle, ellipse, fmt, glint, group, key,  # noqa: E402,F401
                           path, polygon, rect, rot, write_svg)

GREY_FILL, GREY_RIM = "#d3cedd", "#9b94ae"  # icons of things not found yet


def outlined(d, fill, width=3.5, **kw):
    """A filled path with the game's dark outline and round joins."""
    return path(d, fill=fill, stroke=OUTLINE, stroke_width=width, stroke_linejoin="round",
                stroke_linecap="round", **kw)


def line(d, color=OUTLINE, width=3.0, **kw):
    return path(d, fill="none", stroke=color, stroke_width=width, stroke_linejoin="round",
                stroke_linecap="round", **kw)


def star4(r, inner=0.18):
    """A four-pointed glint centred on the origin, a little slimmer than the shell's."""
    return glint(r, inner)


def silhouette(elems, fill=GREY_FILL, stroke=GREY_RIM):
    """The 'not found yet' look of an icon: the outer shape in flat grey with a grey rim. Only the
    outlined shapes count: fills without an outline (shading, patches) and coloured detail lines go,
    and an outline drawn without fill is filled."""
    out = []
    for e in elems:
        if e.startswith("<g"):
            inner = re.findall(r"<(?:path|circle|ellipse|rect|polygon)[^>]*/>", e)
            head = re.match(r"<g[^>]*>", e).group(0)
            kept = silhouette(inner, fill, stroke)
            if kept:
                out.append(head + "".join(kept) + "</g>")
            continue
        m = re.search(r'stroke="([^"]*)"', e)
        if not m or m.group(1) != OUTLINE:
            continue
        closed = not e.startswith("<path") or re.search(r'd="[^"]*Z"', e)
        if closed:
            e = re.sub(r'fill="[^"]*"', 'fill="%s"' % fill, e)
        e = e.replace('stroke="%s"' % OUTLINE, 'stroke="%s"' % stroke)
        e = re.sub(r'\sopacity="[^"]*"', "", e)
        out.append(e)
    return out


def write_json(rel, symbols):
    """One symbol file; keys and short lists stay on one line so a diff reads frame by frame."""
    full = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    lines = ["{", '  "symbols": {']
    names = list(symbols)
    for i, name in enumerate(names):
        sym = symbols[name]
        lines.append('    %s: {' % json.dumps(name))
        fields = [k for k in sym if k != "layers"]
        parts = []
        for k in fields:
            parts.append('      %s: %s' % (json.dumps(k), json.dumps(sym[k])))
        if "layers" in sym:
            layer_lines = []
            for L in sym["layers"]:
                head = {k: v for k, v in L.items() if k != "keys"}
                text = json.dumps(head)[:-1]
                if "keys" in L:
                    keys = ",\n          ".join(json.dumps(k) for k in L["keys"])
                    text += ', "keys": [\n          %s\n        ]}' % keys
                else:
                    text += "}"
                layer_lines.append("        " + text)
            parts.append('      "layers": [\n%s\n      ]' % ",\n".join(layer_lines))
        lines.append(",\n".join(parts))
        lines.append("    }" + ("," if i + 1 < len(names) else ""))
    lines.append("  }")
    lines.append("}")
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    # The file must stay plain JSON whatever the layout above does.
    with open(full, encoding="utf-8") as f:
        json.load(f)
    return rel

