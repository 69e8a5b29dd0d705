"""The small answers to a tap on nothing: one per scene's theme, a few pieces thrown from the finger
or drifting away from it, gone in 18 frames (0.6 s). They are drawn around their origin, small (they
stay within about 45 units of it), in their scene's palette, with the game's dark outline."""

import math

from svg import OUTLINE, WHITE, circle, key, line, outlined, star, write_svg

FRAMES = 18


def _petal(rel, fill):
    return write_svg(rel, (-10, -10, 20, 20), [outlined("M 0 -8 Q 7 -2 0 8 Q -7 -2 0 -8 Z", fill, 2.5)])


def _leaf(rel, fill):
    return write_svg(rel, (-11, -11, 22, 22), [outlined("M -8 6 Q -6 -8 8 -7 Q 6 7 -8 6 Z", fill, 2.5),
                                               line("M -6 4 L 5 -5", OUTLINE, 1.8)])


def _dot(rel, fill, r=6):
    e = r + 3
    return write_svg(rel, (-e, -e, 2 * e, 2 * e), [circle(0, 0, r, fill=fill, stroke=OUTLINE, stroke_width=2.5),
                                                   circle(-r * 0.35, -r * 0.35, r * 0.3, fill=WHITE, opacity=0.8)])


def _bubble(rel):
    return write_svg(rel, (-10, -10, 20, 20), [circle(0, 0, 7, fill="#bfeaff", stroke=OUTLINE, stroke_width=2.2,
                                                      fill_opacity=0.55),
                                               circle(-2.5, -2.5, 2, fill=WHITE)])


def _star(rel, fill, r=9):
    e = r + 3
    return write_svg(rel, (-e, -e, 2 * e, 2 * e), [star(r, r * 0.45, fill, 2.2)])


def _spark(rel, fill):
    d = "M 0 -10 L 2.5 -2.5 L 10 0 L 2.5 2.5 L 0 10 L -2.5 2.5 L -10 0 L -2.5 -2.5 Z"
    return write_svg(rel, (-13, -13, 26, 26), [outlined(d, fill, 2.2)])


def _puff(rel, fill):
    return write_svg(rel, (-13, -11, 26, 22), [
        outlined("M -9 5 A 5 5 0 0 1 -6 -3 A 6 6 0 0 1 5 -5 A 5 5 0 0 1 9 4 Z", fill, 2.2)])


def _confetti(rel, fill):
    return write_svg(rel, (-8, -8, 16, 16), [outlined("M -5 -3 L 5 -3 L 5 3 L -5 3 Z", fill, 2)])


# Scene themes in level order: (name, pieces as (maker, colours), motion).
THEMES = [
    ("Zoo", ("petal", ["#ffd23f", "#ff9a3c", "#ffffff"]), "fall"),
    ("Train", ("puff", ["#ffffff", "#e8eef4"]), "rise"),
    ("Pirate", ("dot", ["#f3e2b8", "#ffd9a0"]), "burst"),
    ("Chambre", ("star", ["#fff0a8", "#b8e8fa"]), "burst"),
    ("Automn", ("leaf", ["#e0741c", "#c23b30", "#ffd23f"]), "fall"),
    ("Space", ("star", ["#fff0a8", "#c8a8ff", "#ffffff"]), "twinkle"),
    ("Neige", ("puff", ["#ffffff", "#dff3ff"]), "burst"),
    ("Mine", ("spark", ["#ffd23f", "#ff9a3c"]), "burst"),
    ("Sky", ("puff", ["#ffffff", "#f0f8ff"]), "twinkle"),
    ("Car", ("puff", ["#e8dcc8", "#d8ccb4"]), "rise"),
    ("Halloween", ("star", ["#c8a8ff", "#9be870"]), "twinkle"),
    ("Sheep", ("petal", ["#ffffff", "#ff9ad0", "#ffd23f"]), "fall"),
    ("Carnaval", ("confetti", ["#f25c4a", "#5ec8f0", "#ffd23f", "#6cc04a"]), "burst"),
    ("Rue", ("dot", ["#ffd23f", "#5ec8f0"]), "burst"),
    ("Robot", ("spark", ["#5ec8f0", "#ffffff"]), "burst"),
    ("Mer", ("bubble", ["-"]), "rise"),
]

_MAKERS = {"petal": _petal, "leaf": _leaf, "dot": _dot, "star": _star, "spark": _spark, "puff": _puff,
           "confetti": _confetti}


def _pieces(theme, kind, colours):
    if kind == "bubble":
        return [_bubble("shell/answers/%s_bubble.svg" % theme.lower())]
    return [_MAKERS[kind]("shell/answers/%s_%s_%d.svg" % (theme.lower(), kind, i), c) for i, c in enumerate(colours)]


def _layer(svg, motion, i, n):
    """Piece i of n: where it goes over the effect's frames."""
    a = math.radians(360.0 * i / n + 17 * i)
    if motion == "burst":
        d = 28 + 8 * (i % 3)
        return {"svg": svg, "keys": [key(1, sx=0.3, sy=0.3, ease="out"),
                                     key(8, x=d * 0.8 * math.cos(a), y=d * 0.8 * math.sin(a), sx=1, sy=1, r=40),
                                     key(FRAMES - 4, x=d * math.cos(a), y=d * math.sin(a), r=80, a=1, ease="in"),
                                     key(FRAMES, x=d * 1.05 * math.cos(a), y=d * 1.05 * math.sin(a), sx=0.5, sy=0.5,
                                         r=100, a=0)]}
    if motion == "fall":
        dx = 26 * math.cos(a)
        return {"svg": svg, "keys": [key(1, sx=0.4, sy=0.4, ease="out"),
                                     key(6, x=dx * 0.8, y=-14 + 6 * (i % 2), sx=1, sy=1, r=60),
                                     key(FRAMES - 4, x=dx, y=12, r=160, a=1, ease="in"),
                                     key(FRAMES, x=dx * 1.1, y=24, r=200, a=0)]}
    if motion == "rise":
        dx = 22 * math.cos(a)
        return {"svg": svg, "keys": [key(1, x=dx * 0.3, sx=0.3, sy=0.3, ease="out"),
                                     key(7, x=dx, y=-10 - 4 * (i % 3), sx=1, sy=1),
                                     key(FRAMES - 4, x=dx * 1.1, y=-30 - 4 * (i % 3), a=1, ease="in"),
                                     key(FRAMES, x=dx * 1.15, y=-40, sx=1.2, sy=1.2, a=0)]}
    # twinkle: pieces blink in and out at their places round the finger, one after the other
    d = 14 + 12 * (i % 3)
    x, y = d * math.cos(a), d * math.sin(a)
    f0 = 1 + 2 * (i % 4)
    return {"svg": svg, "from": f0, "keys": [key(f0, x=x, y=y, sx=0.2, sy=0.2, a=1, ease="out"),
                                             key(f0 + 5, sx=1.1, sy=1.1, r=45),
                                             key(min(FRAMES, f0 + 12), sx=0.2, sy=0.2, r=90, a=0)]}


def build():
    out = {}
    for theme, (kind, colours), motion in THEMES:
        pieces = _pieces(theme, kind, colours)
        n = 7
        layers = [_layer(pieces[i % len(pieces)], motion, i, n) for i in range(n)]
        out["FX_Answer_" + theme] = {"frames": FRAMES, "layers": layers}
    return out
