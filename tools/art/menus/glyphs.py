"""Chunky rounded letters and digits drawn as thick strokes, for the title and the level numbers.

A glyph is a list of path strings on a 100-unit-high grid (baseline at y = 90) plus its advance.
Drawn as a fat dark stroke under a thinner coloured one, strokes of one glyph merge into one soft
shape, which gives the rounded "bubble" lettering of a children's game without any font.
"""

from svg import OUTLINE, num, path, stroke, circle_d

# Centre lines of the strokes. Round caps and joins do the rounding.
GLYPHS = {
    "0": (["M 30 10 C 2 10 2 90 30 90 C 58 90 58 10 30 10 Z"], 60),
    "1": (["M 12 26 L 32 10 L 32 90"], 50),
    "2": (["M 8 28 C 8 4 54 4 54 30 C 54 52 22 64 8 90 L 56 90"], 64),
    "3": (["M 8 20 C 18 4 54 4 54 28 C 54 44 40 49 28 49 C 44 49 56 56 56 70 C 56 96 16 96 6 80"], 64),
    "4": (["M 42 90 L 42 10 L 6 62 L 58 62"], 64),
    "5": (["M 52 10 L 16 10 L 12 46 C 24 38 56 40 56 66 C 56 96 16 96 6 80"], 64),
    "6": (["M 50 14 C 24 2 8 28 8 60 C 8 96 54 96 54 64 C 54 36 14 38 9 58"], 62),
    "7": (["M 6 10 L 54 10 L 24 90"], 60),
    "8": (["M 30 48 C 6 48 6 10 30 10 C 54 10 54 48 30 48 C 2 48 2 90 30 90 C 58 90 58 48 30 48 Z"], 60),
    "9": (["M 12 86 C 38 98 54 72 54 40 C 54 4 8 4 8 36 C 8 62 48 62 53 42"], 62),
    "Z": (["M 8 14 L 62 14 L 8 90 L 64 90"], 72),
    "i": (["M 12 46 L 12 90", "M 12 17 L 12 17.5"], 26),
    "b": (["M 10 6 L 10 90", "M 10 68 C 10 40 56 40 56 68 C 56 96 10 96 10 68"], 66),
    "o": (["M 30 46 C 2 46 2 90 30 90 C 58 90 58 46 30 46 Z"], 60),
    "u": (["M 8 46 L 8 66 C 8 96 50 96 50 66 L 50 46", "M 50 60 L 50 90"], 60),
}


def advance(text, gap=8):
    return sum(GLYPHS[ch][1] + gap for ch in text) - gap


def word(text, x0, y0, height, colors, weight=22, rim=8, gap=8, shade_colors=None, shine=True, shadow=True):
    """Draws `text` with its top-left at (x0, y0), `height` tall. One colour per glyph (cycled).

    Layers per glyph, bottom first: a soft drop shadow, the dark rim, the darker tone (a band along
    the lower side), the body colour, and a short white shine on the upper left.
    """
    s = height / 100.0
    out = []
    x = x0
    placed = []
    for i, ch in enumerate(text):
        strokes, adv = GLYPHS[ch]
        placed.append((strokes, x, colors[i % len(colors)], (shade_colors or colors)[i % len(colors)]))
        x += (adv + gap) * s
    for strokes, gx, col, dark in placed:
        tr = "translate(%s %s) scale(%s)" % (num(float(gx)), num(float(y0)), num(s))
        g = []
        if shadow:
            g += [stroke(d, OUTLINE, weight + rim * 2, opacity="0.25", transform="translate(3 7)") for d in strokes]
        g += [stroke(d, OUTLINE, weight + rim * 2) for d in strokes]
        g += [stroke(d, dark, weight, transform="translate(0 2.5)") for d in strokes]
        g += [stroke(d, col, weight * 0.78, transform="translate(0 -1.5)") for d in strokes]
        if shine:
            g += [stroke(d, "#ffffff", weight * 0.16, opacity="0.7", transform="translate(-%s -%s)" % (num(weight * 0.2), num(weight * 0.22)),
                         stroke_dasharray="%s 400" % num(weight * 0.9)) for d in strokes]
        out.append('<g transform="%s">%s</g>' % (tr, "".join(g)))
    return out


def number(text, cx, cy, height, color="#ffffff", weight=20, rim=9):
    """A number centred on (cx, cy): white body, dark rim, as on the level badges."""
    s = height / 80.0  # glyph ink spans y 10..90
    w = advance(text, gap=6) * s
    x = cx - w / 2
    y = cy - 50 * s
    out = []
    for ch in text:
        strokes, adv = GLYPHS[ch]
        tr = "translate(%s %s) scale(%s)" % (num(float(x)), num(float(y)), num(s))
        g = [stroke(d, OUTLINE, weight + rim * 2) for d in strokes] + [stroke(d, color, weight) for d in strokes]
        out.append('<g transform="%s">%s</g>' % (tr, "".join(g)))
        x += (adv + 6) * s
    return out
