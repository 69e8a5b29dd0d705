"""The level miniatures of the level buttons: one small picture per theme.

Each picture fills the box x -68..68, y -44..44 (136 x 88) around its own origin. The button's frame
ring is drawn over its edges, so shapes may run up to the box's square border. Every picture shows
the one or two things a child knows the level by (a giraffe, a steam engine, a palm tree...).
"""

import math

from svg import (OUTLINE, circle, ellipse, group, lingrad, line, moved, outlined, path, polygon, rect,
                 rounded_star_d, shade, stroke)

W = 2.5  # outline width at this size
X0, Y0, BW, BH = -68, -44, 136, 88


def sky(gid, top, bottom, y_end=44):
    return [rect(X0, Y0, BW, y_end - Y0, fill="url(#%s)" % gid)], [lingrad(gid, 0, Y0, 0, y_end, [(0, top), (1, bottom)])]


def ground(d, fill, **kw):
    return path(d, fill=fill, stroke=OUTLINE, stroke_width=W, stroke_linejoin="round", **kw)


def cloud(cx, cy, s=1.0, fill="#ffffff"):
    d = ("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z"
         % tuple(v for v in (
             cx - 14 * s, cy + 6 * s,
             cx - 22 * s, cy + 6 * s, cx - 20 * s, cy - 5 * s, cx - 11 * s, cy - 4 * s,
             cx - 9 * s, cy - 13 * s, cx + 6 * s, cy - 14 * s, cx + 8 * s, cy - 5 * s,
             cx + 19 * s, cy - 8 * s, cx + 22 * s, cy + 6 * s, cx + 13 * s, cy + 6 * s,
             cx + 4 * s, cy + 8 * s, cx - 6 * s, cy + 8 * s, cx - 14 * s, cy + 6 * s)))
    return path(d, fill=fill, stroke=OUTLINE, stroke_width=W * 0.8, stroke_linejoin="round")


def tree_round(x, y, r, crown, trunk="#9a6236"):
    return [
        outlined("M %g %g L %g %g L %g %g L %g %g Z" % (x - 3, y, x - 2.5, y - r * 1.2, x + 2.5, y - r * 1.2, x + 3, y), trunk, W),
        circle(x, y - r * 1.5, r, fill=crown, stroke=OUTLINE, stroke_width=W),
        path("M %g %g A %g %g 0 0 0 %g %g" % (x - r * 0.75, y - r * 1.1, r, r, x + r * 0.9, y - r * 1.2), fill="none",
             stroke=shade(crown, 0.78), stroke_width=3, stroke_linecap="round"),
        circle(x - r * 0.35, y - r * 1.85, r * 0.22, fill="#ffffff", opacity="0.45"),
    ]


def pine(x, y, h, fill="#3f9b57", snow=False):
    w = h * 0.42
    d = "M %g %g L %g %g L %g %g L %g %g L %g %g L %g %g L %g %g Z" % (
        x, y - h, x + w * 0.6, y - h * 0.55, x + w * 0.35, y - h * 0.55, x + w, y - h * 0.12,
        x - w, y - h * 0.12, x - w * 0.35, y - h * 0.55, x - w * 0.6, y - h * 0.55)
    out = [outlined("M %g %g H %g V %g H %g Z" % (x - 2.5, y - h * 0.12, x + 2.5, y, x - 2.5), "#8a5a34", W),
           path(d, fill=fill, stroke=OUTLINE, stroke_width=W, stroke_linejoin="round")]
    if snow:
        out.append(path("M %g %g L %g %g Q %g %g %g %g Z" % (x, y - h, x + w * 0.42, y - h * 0.68, x, y - h * 0.6, x - w * 0.42, y - h * 0.68),
                        fill="#ffffff", stroke=OUTLINE, stroke_width=W * 0.7, stroke_linejoin="round"))
    return out


def wheel(x, y, r, fill="#3d3a52", hub="#f5c518"):
    return [circle(x, y, r, fill=fill, stroke=OUTLINE, stroke_width=W), circle(x, y, r * 0.4, fill=hub)]


# ---- the fifteen levels and the sea ---------------------------------------------------------------

def zoo():
    els, defs = sky("zs", "#8fd6ff", "#d8f3ff")
    els += [
        cloud(-40, -28, 0.8),
        ground("M -68 6 C -40 0 -10 4 10 8 C 30 12 50 6 68 4 L 68 44 L -68 44 Z", "#f3cf76"),
        path("M -68 26 C -30 22 20 30 68 24 L 68 44 L -68 44 Z", fill="#e2b75a"),
        # a bush and a palm-like acacia on the left
        path("M -66 10 C -70 -6 -54 -12 -48 -4 C -44 -14 -28 -10 -30 2 C -22 2 -22 12 -30 12 L -64 12 Z", fill="#6cc04a",
             stroke=OUTLINE, stroke_width=W, stroke_linejoin="round"),
        path("M -58 4 C -54 -2 -46 -2 -42 2", fill="none", stroke="#4f9a35", stroke_width=2.5, stroke_linecap="round"),
    ]
    # the giraffe: neck, head, ossicones, spots
    g = "#f7b733"
    els += [
        outlined("M 6 30 C 8 14 10 0 14 -18 L 26 -16 C 24 0 24 16 26 30 Z", g, W),
        outlined("M 2 24 C 2 12 40 10 42 24 L 42 36 L 2 36 Z", g, W),
        outlined("M 6 34 L 6 44 L 12 44 L 12 34 Z", g, W),
        outlined("M 32 34 L 32 44 L 38 44 L 38 34 Z", g, W),
        stroke("M 18 -30 L 16 -38", OUTLINE, 4.5), stroke("M 24 -30 L 25 -38", OUTLINE, 4.5),
        circle(16, -38.5, 2.6, fill="#c9771f", stroke=OUTLINE, stroke_width=1.8),
        circle(25, -38.5, 2.6, fill="#c9771f", stroke=OUTLINE, stroke_width=1.8),
        outlined("M 8 -24 C 8 -34 30 -36 32 -26 C 40 -26 44 -20 40 -15 C 36 -12 24 -14 12 -15 C 8 -16 8 -20 8 -24 Z", g, W),
        ellipse(36, -19, 4.2, 3.2, fill="#f9d88a"),
        circle(20, -24, 2.2, fill=OUTLINE), circle(20.8, -24.8, 0.7, fill="#ffffff"),
        path("M 8 -26 L 2 -30 L 6 -22 Z", fill=g, stroke=OUTLINE, stroke_width=2, stroke_linejoin="round"),
    ]
    for cx, cy, rx in ((15, -4, 3), (20, 8, 3.4), (13, 18, 3), (12, 28, 3.3), (28, 27, 3.5), (36, 22, 3)):
        els.append(ellipse(cx, cy, rx, rx * 0.8, fill="#c9771f"))
    # a low wooden fence in front
    for x in range(-66, 70, 16):
        els.append(outlined("M %g 44 L %g 26 L %g 23 L %g 26 L %g 44 Z" % (x - 3, x - 3, x, x + 3, x + 3), "#b47a44", 2))
    els.append(outlined("M -68 30 H 68 V 35 H -68 Z", "#c98d52", 2))
    return els, defs


def train():
    els, defs = sky("ts", "#8fd6ff", "#e3f6ff")
    els += [
        cloud(40, -30, 0.8),
        ground("M -68 0 C -40 -14 -14 -12 6 0 C 26 -16 52 -12 68 -4 L 68 44 L -68 44 Z", "#7fd16a"),
        path("M -68 16 C -20 8 30 14 68 10 L 68 44 L -68 44 Z", fill="#5fb64f"),
        rect(-68, 30, 136, 14, fill="#c79a67"),
        line(-68, 31, 68, 31, stroke=OUTLINE, stroke_width=W),
    ]
    for x in range(-64, 70, 12):
        els.append(rect(x, 33, 7, 9, fill="#8a5a34"))
    els.append(rect(-68, 36, 136, 3, fill="#6f7891", stroke=OUTLINE, stroke_width=1.5))
    # puffs of steam
    els += [circle(-30, -26, 6, fill="#ffffff", stroke=OUTLINE, stroke_width=1.8),
            circle(-20, -34, 8, fill="#ffffff", stroke=OUTLINE, stroke_width=1.8),
            circle(-6, -38, 5, fill="#ffffff", stroke=OUTLINE, stroke_width=1.8)]
    # locomotive: boiler, cab, roof, chimney, cow-catcher
    els += [
        outlined("M -40 -16 L -28 -16 L -26 -6 L -42 -6 Z", "#3d3a52", W),
        outlined("M -46 -10 L -4 -10 Q 0 -10 0 -6 L 0 20 L -50 20 L -50 -6 Q -50 -10 -46 -10 Z", "#e8333c", W),
        rect(-48, -4, 46, 5, fill="#b5212b"),
        outlined("M -2 -26 L 36 -26 L 36 20 L -2 20 Z", "#3a8fe0", W),
        outlined("M -6 -32 L 40 -32 L 40 -24 L -6 -24 Z", "#2b6fb3", W),
        outlined("M 6 -20 L 28 -20 L 28 -6 L 6 -6 Z", "#fff4c8", W),
        outlined("M -50 12 L -62 20 L -50 20 Z", "#f5c518", W),
        circle(-44, -13, 3, fill="#f5c518", stroke=OUTLINE, stroke_width=1.8),
    ]
    for x, r in ((-38, 8), (-16, 8), (20, 10)):
        els += wheel(x, 22, r)
    return els, defs


def pirate():
    els, defs = sky("ps", "#7fd3ff", "#d6f4ff")
    els += [
        circle(-4, -30, 8, fill="#ffd94a", stroke=OUTLINE, stroke_width=W),
        path("M -68 -2 L 68 -2 L 68 44 L -68 44 Z", fill="#33aee0", stroke=OUTLINE, stroke_width=W),
        path("M -68 6 C -54 2 -46 8 -34 5 C -22 2 -14 8 0 5 C 14 2 22 8 34 5 C 46 2 54 8 68 5", fill="none", stroke="#8fe0ff", stroke_width=2.2, stroke_linecap="round"),
        ground("M -68 18 C -30 10 20 12 68 22 L 68 44 L -68 44 Z", "#f6d88a"),
        path("M -68 32 C -30 28 20 30 68 34 L 68 44 L -68 44 Z", fill="#e8c36a"),
    ]
    # a small pirate ship on the sea, striped sail and a dark flag
    els += [
        outlined("M 10 4 L 56 4 L 50 14 L 16 14 Z", "#a8683a", W),
        rect(18, 7, 30, 2.5, fill="#7e4a26"),
        stroke("M 33 4 L 33 -32", OUTLINE, 3),
        outlined("M 22 -28 L 46 -28 C 48 -18 48 -12 46 -4 L 22 -4 C 20 -12 20 -18 22 -28 Z", "#ffffff", W),
        path("M 21 -20 H 47 M 21 -12 H 47", fill="none", stroke="#e8333c", stroke_width=4),
        outlined("M 22 -28 L 46 -28 C 48 -18 48 -12 46 -4 L 22 -4 C 20 -12 20 -18 22 -28 Z", "none", W),
        outlined("M 33 -32 L 45 -36 L 33 -40 Z", "#3d3a52", 1.8),
    ]
    # palm tree on the beach
    els += [
        path("M -40 30 C -42 14 -42 -2 -34 -18", fill="none", stroke=OUTLINE, stroke_width=9, stroke_linecap="round"),
        path("M -40 30 C -42 14 -42 -2 -34 -18", fill="none", stroke="#b07a45", stroke_width=5, stroke_linecap="round"),
    ]
    for ang in (-160, -120, -60, -20, 20):
        a = math.radians(ang)
        x2, y2 = -34 + 24 * math.cos(a), -18 + 14 * math.sin(a) + 6
        els.append(path("M -34 -18 Q %g %g %g %g Q %g %g -34 -18 Z" % (
            -34 + 16 * math.cos(a) - 4, -18 + 16 * math.sin(a) - 6, x2, y2, -34 + 10 * math.cos(a) + 3, -18 + 10 * math.sin(a) + 3),
            fill="#45b34a", stroke=OUTLINE, stroke_width=2.2, stroke_linejoin="round"))
    els += [circle(-36, -15, 3, fill="#8a5a34", stroke=OUTLINE, stroke_width=1.5), circle(-31, -14, 3, fill="#8a5a34", stroke=OUTLINE, stroke_width=1.5)]
    # treasure chest
    els += [
        outlined("M -18 26 L 4 26 L 4 40 L -18 40 Z", "#b0703c", W),
        outlined("M -18 26 C -18 17 4 17 4 26 Z", "#c98a4e", W),
        rect(-9, 24, 4, 8, fill="#f5c518", stroke=OUTLINE, stroke_width=1.5),
    ]
    return els, defs


def chambre():
    els = [rect(X0, Y0, BW, BH, fill="#ffd9a8")]
    defs = []
    # wallpaper dots, window with a starry night, floor
    for y in (-36, -20):
        for x in range(-60, 70, 20):
            els.append(circle(x + (10 if y == -20 else 0), y, 2.2, fill="#f7c187"))
    els += [
        outlined("M -58 -38 L -22 -38 L -22 -6 L -58 -6 Z", "#2d4aa0", W),
        circle(-30, -29, 4.5, fill="#ffe680"), circle(-28, -31, 4, fill="#2d4aa0"),
        path(rounded_star_d(-48, -26, 4, 1.8), fill="#ffe680"),
        path(rounded_star_d(-40, -14, 3, 1.4), fill="#ffe680"),
        line(-40, -38, -40, -6, stroke=OUTLINE, stroke_width=2), line(-58, -22, -22, -22, stroke=OUTLINE, stroke_width=2),
        rect(-68, 22, 136, 22, fill="#c98a55"),
        line(-68, 22, 68, 22, stroke=OUTLINE, stroke_width=W),
        line(-30, 22, -34, 44, stroke="#a86d3d", stroke_width=2), line(20, 22, 24, 44, stroke="#a86d3d", stroke_width=2),
    ]
    # the bed seen from the side: headboard, legs, mattress, pillow lying flat, blanket folded back
    els += [
        outlined("M -12 34 L -12 -14 Q -12 -22 -4 -22 Q 4 -22 4 -14 L 4 34 Z", "#e8a04a", W),
        outlined("M 56 34 L 56 12 Q 56 6 61 6 Q 66 6 66 12 L 66 34 Z", "#e8a04a", W),
        outlined("M 4 10 L 56 10 L 56 26 L 4 26 Z", "#ffffff", W),
        outlined("M 5 10 C 5 1 9 -1 13 -1 L 20 -1 C 24 -1 26 3 26 10 Z", "#fff4f0", W),
        outlined("M 28 6 L 56 6 L 56 30 L 26 30 Q 24 18 28 6 Z", "#3a8fe0", W),
        outlined("M 28 6 L 35 6 Q 32 18 33 30 L 26 30 Q 24 18 28 6 Z", "#6fb6ff", 2),
        path("M 38 14 H 52 M 38 22 H 52", fill="none", stroke="#2f76c0", stroke_width=2.5, stroke_linecap="round"),
        path(rounded_star_d(45, 18, 3, 1.4), fill="#ffe680"),
    ]
    # teddy bear sitting on the floor
    b = "#c07a3e"
    els += [
        circle(-44, 14, 4, fill=b, stroke=OUTLINE, stroke_width=2), circle(-30, 14, 4, fill=b, stroke=OUTLINE, stroke_width=2),
        ellipse(-37, 30, 10, 10, fill=b, stroke=OUTLINE, stroke_width=W),
        circle(-37, 18, 8, fill=b, stroke=OUTLINE, stroke_width=W),
        ellipse(-37, 21, 3.8, 3, fill="#f2c99a"), circle(-37, 20, 1.3, fill=OUTLINE),
        circle(-40, 16, 1.3, fill=OUTLINE), circle(-34, 16, 1.3, fill=OUTLINE),
        ellipse(-37, 31, 5, 5.5, fill="#f2c99a"),
    ]
    return els, defs


def autumn():
    els, defs = sky("as", "#ffd98a", "#fff1cf")
    els += [
        ground("M -68 14 C -30 6 20 10 68 12 L 68 44 L -68 44 Z", "#d98a3a"),
        path("M -68 30 C -20 24 30 30 68 28 L 68 44 L -68 44 Z", fill="#c0702b"),
    ]
    els += tree_round(-38, 20, 18, "#f07a2a")
    els += tree_round(28, 18, 15, "#e8413c")
    els += tree_round(58, 22, 11, "#f5b21c")
    # falling leaves
    for x, y, r, c in ((-8, -30, 30, "#f07a2a"), (6, -12, -40, "#f5b21c"), (-14, 2, 60, "#e8413c"), (44, -36, 10, "#f5b21c")):
        els.append(group([path("M 0 -5 C 5 -3 5 3 0 5 C -5 3 -5 -3 0 -5 Z", fill=c, stroke=OUTLINE, stroke_width=1.5),
                          line(0, -4, 0, 4, stroke=shade(c, 0.7), stroke_width=1)], "translate(%g %g) rotate(%g)" % (x, y, r)))
    # mushroom
    els += [
        outlined("M -2 40 C -3 34 -3 30 -1 26 L 9 26 C 11 30 11 34 10 40 Z", "#fff4e0", W),
        outlined("M -10 28 C -10 14 20 14 20 28 Z", "#e8333c", W),
        circle(-2, 22, 2.5, fill="#ffffff"), circle(6, 19, 2, fill="#ffffff"), circle(13, 23, 2.4, fill="#ffffff"),
    ]
    return els, defs


def space():
    els, defs = sky("ss", "#1b2466", "#3a2a82")
    for x, y, r in ((-58, -34, 1.6), (-30, -20, 1.2), (-8, -36, 1.8), (18, -28, 1.2), (56, -10, 1.6), (-50, 10, 1.2),
                    (-20, 30, 1.6), (30, 36, 1.2), (60, 30, 1.8), (6, 12, 1.1), (44, -38, 1.1)):
        els.append(circle(x, y, r, fill="#ffffff"))
    els += [path(rounded_star_d(-40, -4, 5, 2.2), fill="#ffe680"), path(rounded_star_d(48, 14, 4, 1.8), fill="#ffe680")]
    # ringed planet
    els += [
        path("M -66 20 C -72 30 -26 36 -10 22", fill="none", stroke=OUTLINE, stroke_width=6, stroke_linecap="round"),
        circle(-40, 22, 17, fill="#ff9a3c", stroke=OUTLINE, stroke_width=W),
        path("M -52 14 C -44 18 -34 18 -26 12 M -55 24 C -44 29 -32 28 -24 24", fill="none", stroke="#e2741f", stroke_width=3, stroke_linecap="round"),
        path("M -64 18 C -74 30 -20 34 -12 20", fill="none", stroke=OUTLINE, stroke_width=6, stroke_linecap="round"),
        path("M -64 18 C -74 30 -20 34 -12 20", fill="none", stroke="#ffd25a", stroke_width=2.6, stroke_linecap="round"),
        circle(58, -30, 8, fill="#cfd6f0", stroke=OUTLINE, stroke_width=W), circle(55, -32, 2, fill="#a9b2d6"), circle(61, -27, 1.5, fill="#a9b2d6"),
    ]
    # rocket, tilted up to the right
    r = [
        path("M -6 18 C -14 26 -12 36 -10 40 C -4 36 2 32 4 26 Z", fill="#ffb629", stroke=OUTLINE, stroke_width=2, stroke_linejoin="round"),
        path("M -4 20 C -8 26 -8 31 -7 34 C -3 31 0 28 1 24 Z", fill="#fff08a"),
        outlined("M -10 8 L -20 14 L -16 22 L -6 18 Z", "#e8333c", W),
        outlined("M 8 16 L 6 28 L 14 26 L 16 14 Z", "#e8333c", W),
        outlined("M -8 20 C -6 2 8 -18 26 -26 C 24 -8 12 12 4 24 Z", "#f4f6ff", W),
        circle(10, 2, 5, fill="#6fd0ff", stroke=OUTLINE, stroke_width=W),
        path("M 26 -26 C 20 -22 17 -19 15 -16 C 18 -14 20 -12 21 -10 C 24 -14 25 -20 26 -26 Z", fill="#e8333c", stroke=OUTLINE, stroke_width=2, stroke_linejoin="round"),
    ]
    els.append(moved(r, 16, 4))
    return els, defs


def neige():
    els, defs = sky("ns", "#a8dcff", "#e8f6ff")
    els += [
        path("M -68 10 L -40 -26 L -24 -8 L -4 -34 L 24 4 L 40 -18 L 68 12 L 68 44 L -68 44 Z", fill="#dceeff", stroke=OUTLINE, stroke_width=W, stroke_linejoin="round"),
        path("M -40 -26 L -32 -16 L -36 -12 L -44 -18 Z M -4 -34 L 6 -20 L 0 -16 L -8 -22 Z M 40 -18 L 48 -9 L 42 -6 L 36 -12 Z", fill="#ffffff"),
        path("M -4 -34 L 24 4 L 10 4 L 0 -12 Z", fill="#b8d8f5"),
        ground("M -68 16 C -30 8 20 12 68 14 L 68 44 L -68 44 Z", "#ffffff"),
        path("M -68 32 C -30 28 20 34 68 30", fill="none", stroke="#cfe6fb", stroke_width=4, stroke_linecap="round"),
    ]
    els += pine(-52, 30, 30, snow=True) + pine(-38, 26, 22, snow=True) + pine(56, 30, 28, snow=True)
    # snowman
    els += [
        circle(10, 28, 13, fill="#ffffff", stroke=OUTLINE, stroke_width=W),
        circle(10, 8, 9.5, fill="#ffffff", stroke=OUTLINE, stroke_width=W),
        path("M 16 26 A 13 13 0 0 1 4 39", fill="none", stroke="#cfe6fb", stroke_width=3, stroke_linecap="round"),
        outlined("M 0 14 C 6 18 14 18 20 14 L 21 17 C 14 21 6 21 -1 17 Z", "#e8333c", 2),
        outlined("M 16 16 L 20 26 L 14 24 Z", "#e8333c", 2),
        outlined("M 2 -1 L 18 -1 L 18 2 L 2 2 Z", "#3d3a52", 2),
        outlined("M 5 -1 L 5 -11 L 15 -11 L 15 -1 Z", "#3d3a52", 2),
        circle(7, 6, 1.4, fill=OUTLINE), circle(13, 6, 1.4, fill=OUTLINE),
        path("M 10 9 L 19 11 L 10 11.5 Z", fill="#ff8a1e", stroke=OUTLINE, stroke_width=1.2, stroke_linejoin="round"),
        circle(10, 25, 1.6, fill=OUTLINE), circle(10, 31, 1.6, fill=OUTLINE),
    ]
    for x, y in ((-20, -30), (30, -36), (-60, -36), (60, -4), (-22, 4)):
        els.append(circle(x, y, 2, fill="#ffffff", stroke="#9cc8ec", stroke_width=1))
    return els, defs


def mine():
    els = [rect(X0, Y0, BW, BH, fill="#5a3d2b")]
    defs = [lingrad("mg", 0, -44, 0, 44, [(0, "#7a5236"), (1, "#4a3123")])]
    els = [rect(X0, Y0, BW, BH, fill="url(#mg)")]
    for x, y, rx in ((-50, -30, 8), (30, -34, 10), (50, 0, 7), (-56, 6, 6), (0, -20, 6)):
        els.append(ellipse(x, y, rx, rx * 0.6, fill="#6b4732"))
    # wooden props of the gallery
    els += [
        outlined("M -62 -44 L -54 -44 L -54 44 L -62 44 Z", "#b47a44", W),
        outlined("M 54 -44 L 62 -44 L 62 44 L 54 44 Z", "#b47a44", W),
        outlined("M -68 -40 L 68 -40 L 68 -30 L -68 -30 Z", "#c98d52", W),
        rect(-68, 30, 136, 14, fill="#3d2a1e"),
        rect(-68, 34, 136, 3, fill="#9aa3b8", stroke=OUTLINE, stroke_width=1.5),
    ]
    # lantern hanging from the beam, glowing
    els += [
        circle(-30, -12, 12, fill="#ffd84a", opacity="0.3"),
        line(-30, -30, -30, -20, stroke=OUTLINE, stroke_width=2),
        outlined("M -36 -20 L -24 -20 L -26 -4 L -34 -4 Z", "#ffd84a", 2.2),
        rect(-37, -22, 14, 3, fill="#3d3a52"), rect(-35, -5, 10, 3, fill="#3d3a52"),
        ellipse(-30, -12, 2.5, 4, fill="#fff6c0"),
    ]
    # mine cart full of gems
    gems = ((-4, 4, "#3dbbd9"), (6, 0, "#f5c518"), (16, 4, "#e8333c"), (26, 1, "#3dbb4a"), (10, 7, "#6a8cff"))
    for x, y, c in gems:
        els.append(polygon([(x - 6, y + 4), (x - 3, y - 4), (x + 3, y - 4), (x + 6, y + 4), (x, y + 9)], fill=c, stroke=OUTLINE, stroke_width=1.8, stroke_linejoin="round"))
    els += [
        outlined("M -14 8 L 38 8 L 32 28 L -8 28 Z", "#7c8aa8", W),
        path("M -12 14 L 36 14", fill="none", stroke="#5e6a86", stroke_width=2.5),
        rect(-12, 6, 48, 4, fill="#a5b2cc", stroke=OUTLINE, stroke_width=1.8),
    ]
    els += wheel(0, 30, 5) + wheel(24, 30, 5)
    return els, defs


def ciel():
    els, defs = sky("cs", "#4fb8ff", "#bfe8ff")
    els += [cloud(-44, 26, 1.1), cloud(44, 30, 1.3), cloud(40, -30, 0.7), cloud(-54, -34, 0.6)]
    # hot-air balloon with red and yellow gores
    els += [
        path("M -20 -36 C -46 -36 -46 -4 -26 6 L -14 6 C 6 -4 6 -36 -20 -36 Z", fill="#ffd23a", stroke=OUTLINE, stroke_width=W, stroke_linejoin="round"),
        path("M -20 -36 C -32 -34 -34 -6 -24 6 L -16 6 C -6 -6 -8 -34 -20 -36 Z", fill="#e8333c"),
        path("M -20 -36 C -46 -36 -46 -4 -26 6 L -14 6 C 6 -4 6 -36 -20 -36 Z", fill="none", stroke=OUTLINE, stroke_width=W, stroke_linejoin="round"),
        path("M -20 -36 C -26 -30 -26 -4 -20 6 M -20 -36 C -14 -30 -14 -4 -20 6", fill="none", stroke=OUTLINE, stroke_width=1.5),
        line(-25, 6, -24, 14, stroke=OUTLINE, stroke_width=1.5), line(-15, 6, -16, 14, stroke=OUTLINE, stroke_width=1.5),
        outlined("M -26 14 L -14 14 L -15 22 L -25 22 Z", "#b47a44", 2),
    ]
    # little plane
    p = [
        outlined("M -18 0 C -18 -6 10 -8 18 -2 C 20 0 18 4 12 4 L -16 4 Z", "#f5c518", W),
        outlined("M -16 -2 L -22 -12 L -16 -12 L -8 -2 Z", "#3a8fe0", 2),
        outlined("M -4 0 L 6 12 L 12 12 L 6 0 Z", "#3a8fe0", 2),
        outlined("M 4 -5 C 8 -7 13 -6 15 -3 L 6 -2 Z", "#bfe8ff", 1.6),
        stroke("M 20 -6 L 20 4", OUTLINE, 2.4),
    ]
    els.append(moved(p, 30, -4, 1.1, -8))
    return els, defs


def car():
    els, defs = sky("rs", "#8fd6ff", "#e3f6ff")
    els += [
        cloud(-20, -30, 0.8),
        ground("M -68 -6 C -30 -12 20 -8 68 -10 L 68 44 L -68 44 Z", "#7fd16a"),
        path("M -68 8 L 68 8 L 68 36 L -68 36 Z", fill="#6f6d82", stroke=OUTLINE, stroke_width=W),
        path("M -66 22 H -50 M -36 22 H -20 M -6 22 H 10 M 24 22 H 40 M 54 22 H 68", fill="none", stroke="#ffffff", stroke_width=3, stroke_linecap="round"),
        rect(-68, 38, 136, 6, fill="#6cc04a"),
    ]
    els += tree_round(-54, 4, 10, "#4fae46")
    # traffic light
    els += [
        rect(46, -26, 4, 34, fill="#3d3a52", stroke=OUTLINE, stroke_width=1.5),
        outlined("M 40 -40 L 56 -40 L 56 -12 L 40 -12 Z", "#3d3a52", W),
        circle(48, -35, 3.4, fill="#e8333c"), circle(48, -26, 3.4, fill="#f5c518", opacity="0.45"), circle(48, -17, 3.4, fill="#3dbb4a", opacity="0.45"),
    ]
    # red car
    els += [
        outlined("M -26 4 C -24 -8 -18 -12 -6 -12 L 8 -12 C 16 -12 20 -6 24 2 L 34 4 C 40 5 42 10 42 16 L 42 22 L -34 22 L -34 12 C -34 6 -30 4 -26 4 Z", "#e8333c", W),
        outlined("M -18 2 C -16 -6 -12 -8 -6 -8 L -2 -8 L -2 2 Z", "#bfe8ff", 2),
        outlined("M 2 -8 L 8 -8 C 14 -8 16 -4 19 2 L 2 2 Z", "#bfe8ff", 2),
        path("M -34 14 L 42 14", fill="none", stroke="#b5212b", stroke_width=3),
        circle(39, 10, 2.4, fill="#fff6a0", stroke=OUTLINE, stroke_width=1.2),
    ]
    els += wheel(-20, 22, 7) + wheel(26, 22, 7)
    return els, defs


def halloween():
    els, defs = sky("hs", "#2a2e66", "#4b4a8c")
    els += [
        circle(40, -26, 13, fill="#fff2a8", stroke=OUTLINE, stroke_width=W),
        circle(36, -30, 3, fill="#f2e08a"), circle(44, -22, 2.2, fill="#f2e08a"),
        ground("M -68 24 C -30 18 20 22 68 20 L 68 44 L -68 44 Z", "#3b6b4a"),
    ]
    # the manor: two towers and a hall
    m, ms = "#6d6397", "#574e80"
    els += [
        outlined("M -50 26 L -50 -10 L -30 -10 L -30 26 Z", m, W),
        outlined("M -54 -10 L -40 -34 L -26 -10 Z", "#3d3a52", W),
        outlined("M -30 26 L -30 -2 L 16 -2 L 16 26 Z", m, W),
        outlined("M -34 -2 L -7 -22 L 20 -2 Z", "#3d3a52", W),
        outlined("M 16 26 L 16 -14 L 30 -14 L 30 26 Z", ms, W),
        outlined("M 13 -14 L 23 -30 L 33 -14 Z", "#3d3a52", W),
    ]
    for x, y in ((-44, -2), (-44, 10), (-22, 6), (-2, 6), (20, -6), (20, 8)):
        els.append(rect(x, y, 8, 8, rx=1.5, fill="#ffd84a", stroke=OUTLINE, stroke_width=1.6))
    els.append(outlined("M -16 26 L -16 14 C -16 9 -6 9 -6 14 L -6 26 Z", "#3d3a52", 2))
    # friendly ghost and two bats
    els += [
        path("M 40 30 C 40 8 62 8 62 30 L 62 40 L 58 36 L 54 40 L 50 36 L 46 40 L 42 36 L 40 40 Z", fill="#ffffff", stroke=OUTLINE, stroke_width=W, stroke_linejoin="round"),
        ellipse(47, 22, 2, 3, fill=OUTLINE), ellipse(55, 22, 2, 3, fill=OUTLINE), ellipse(51, 29, 2.4, 2, fill=OUTLINE),
    ]
    for x, y in ((-8, -34), (8, -38)):
        els.append(path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
            x, y, x - 3, y - 4, x - 8, y - 4, x - 10, y - 1, x - 7, y - 1, x - 5, y + 2, x, y + 3,
            x + 5, y + 2, x + 7, y - 1, x + 10, y - 1, x + 8, y - 4, x + 3, y - 4, x, y), fill="#3d3a52"))
    return els, defs


def sheep_one(x, y, s=1.0, face="#3d3a52"):
    d = ("M %g %g " % (x - 12 * s, y + 2 * s))
    pts = [(-12, 2), (-12, -6), (-4, -10), (4, -10), (12, -6), (14, 2), (8, 8), (-6, 8)]
    d = "M %g %g" % (x - 12 * s, y + 2 * s)
    for i in range(1, len(pts) + 1):
        px, py = pts[i % len(pts)]
        qx, qy = pts[i - 1]
        mx, my = (px + qx) / 2, (py + qy) / 2
        d += " Q %g %g %g %g" % (x + (mx + (mx - 0) * 0.35) * s, y + (my + (my + 1) * 0.45) * s, x + px * s, y + py * s)
    return [
        rect(x - 7 * s, y + 4 * s, 3 * s, 8 * s, fill=face), rect(x + 5 * s, y + 4 * s, 3 * s, 8 * s, fill=face),
        path(d + " Z", fill="#ffffff", stroke=OUTLINE, stroke_width=W, stroke_linejoin="round"),
        ellipse(x + 13 * s, y - 3 * s, 5.5 * s, 6.5 * s, fill=face, stroke=OUTLINE, stroke_width=1.8),
        ellipse(x + 9 * s, y - 7 * s, 3 * s, 1.8 * s, fill=face, transform="rotate(-30 %g %g)" % (x + 9 * s, y - 7 * s)),
        circle(x + 14.5 * s, y - 4 * s, 1.6 * s, fill="#ffffff"), circle(x + 14.8 * s, y - 4 * s, 0.8 * s, fill=OUTLINE),
    ]


def sheep():
    els, defs = sky("hms", "#8fd6ff", "#e3f6ff")
    els += [
        circle(50, -32, 8, fill="#ffd94a", stroke=OUTLINE, stroke_width=W),
        ground("M -68 -8 C -40 -20 -10 -16 10 -6 C 30 -18 52 -16 68 -10 L 68 44 L -68 44 Z", "#8ad86a"),
        ground("M -68 10 C -30 2 20 6 68 4 L 68 44 L -68 44 Z", "#6cc04a"),
    ]
    for x in range(-62, 70, 22):
        els.append(outlined("M %g -2 L %g -18 L %g -20 L %g -18 L %g -2 Z" % (x - 2.5, x - 2.5, x, x + 2.5, x + 2.5), "#c98d52", 1.8))
    els.append(outlined("M -68 -14 H 68 V -10 H -68 Z", "#d9a064", 1.8))
    els += sheep_one(-28, 18, 1.35) + sheep_one(30, 26, 1.1) + sheep_one(18, -2, 0.75)
    for x, y, c in ((-56, 32, "#ffffff"), (-4, 36, "#f5c518"), (52, 10, "#ffffff"), (58, 38, "#f5c518")):
        els += [circle(x, y, 3, fill=c, stroke=OUTLINE, stroke_width=1.2), circle(x, y, 1.2, fill="#f59a1e")]
    return els, defs


def carnaval():
    els, defs = sky("ks", "#7fd3ff", "#dff5ff")
    # ferris wheel behind
    cx, cy, R = 36, -8, 26
    els += [line(cx, cy, cx - 14, 30, stroke=OUTLINE, stroke_width=3), line(cx, cy, cx + 14, 30, stroke=OUTLINE, stroke_width=3),
            circle(cx, cy, R, fill="none", stroke=OUTLINE, stroke_width=5), circle(cx, cy, R, fill="none", stroke="#3a8fe0", stroke_width=2.5)]
    for i in range(8):
        a = math.radians(i * 45)
        els.append(line(cx, cy, cx + R * math.cos(a), cy + R * math.sin(a), stroke="#3a8fe0", stroke_width=1.6))
    for i, c in enumerate(("#f5c518", "#3dbb4a", "#e8333c", "#ff8a1e", "#f5c518", "#3dbb4a", "#e8333c", "#ff8a1e")):
        a = math.radians(i * 45 + 22)
        els.append(rect(cx + R * math.cos(a) - 4, cy + R * math.sin(a) - 2, 8, 7, rx=2, fill=c, stroke=OUTLINE, stroke_width=1.4))
    els.append(circle(cx, cy, 4, fill="#f5c518", stroke=OUTLINE, stroke_width=1.6))
    els.append(ground("M -68 26 C -30 22 20 24 68 22 L 68 44 L -68 44 Z", "#7fd16a"))
    # striped big top
    els += [path("M -58 32 L -58 2 L 6 2 L 6 32 Z", fill="#ffffff", stroke=OUTLINE, stroke_width=W)]
    for i in range(4):
        x = -58 + i * 16
        els.append(rect(x, 2, 8, 30, fill="#e8333c"))
    els += [
        path("M -58 32 L -58 2 L 6 2 L 6 32 Z", fill="none", stroke=OUTLINE, stroke_width=W),
        outlined("M -32 32 L -32 16 C -32 10 -20 10 -20 16 L -20 32 Z", "#3d3a52", 2),
        outlined("M -62 4 L -26 -26 L 10 4 Z", "#e8333c", W),
        path("M -26 -26 L -44 4 L -36 4 Z M -26 -26 L -16 4 L -8 4 Z", fill="#ffffff"),
        outlined("M -62 4 L -26 -26 L 10 4 Z", "none", W),
        line(-26, -26, -26, -36, stroke=OUTLINE, stroke_width=2),
        outlined("M -26 -36 L -16 -33 L -26 -30 Z", "#f5c518", 1.6),
    ]
    # bunting
    els.append(path("M -68 -38 Q -40 -26 -10 -38", fill="none", stroke=OUTLINE, stroke_width=1.5))
    for i, c in enumerate(("#f5c518", "#3dbb4a", "#3a8fe0", "#e8333c", "#f5c518")):
        x = -64 + i * 12
        y = -37 + 5 * math.sin(math.pi * (i + 0.5) / 5)
        els.append(polygon([(x - 4, y - 1), (x + 4, y - 1), (x, y + 7)], fill=c, stroke=OUTLINE, stroke_width=1.2, stroke_linejoin="round"))
    # balloons
    for x, y, c in ((52, 30, "#f5c518"), (62, 22, "#e8333c")):
        els += [line(x, y + 7, x - 4, 40, stroke=OUTLINE, stroke_width=1.2), ellipse(x, y, 5, 6.5, fill=c, stroke=OUTLINE, stroke_width=1.6),
                ellipse(x - 1.5, y - 2.5, 1.4, 2, fill="#ffffff", opacity="0.6")]
    return els, defs


def rue():
    els, defs = sky("us", "#8fd6ff", "#e3f6ff")
    houses = ((-68, 34, -18, "#ffcf4a", "#e8413c"), (-34, 30, -30, "#6fb6ff", "#3d3a52"), (-4, 30, -12, "#ff9a4a", "#a8683a"), (26, 42, -24, "#8fd46a", "#e8413c"))
    for x, w, top, c, roof in houses:
        els.append(outlined("M %g 30 L %g %g L %g %g L %g 30 Z" % (x, x, top, x + w, top, x + w), c, W))
        els.append(outlined("M %g %g L %g %g L %g %g Z" % (x - 3, top + 1, x + w / 2, top - 14, x + w + 3, top + 1), roof, W))
        for wx in (x + w * 0.22, x + w * 0.58):
            els.append(rect(wx, top + 6, w * 0.22, 8, rx=1.5, fill="#fff6c8", stroke=OUTLINE, stroke_width=1.6))
    els += [
        outlined("M -58 30 L -58 16 L -50 16 L -50 30 Z", "#a8683a", 1.8),
        outlined("M 40 30 L 40 14 L 50 14 L 50 30 Z", "#3a8fe0", 1.8),
        outlined("M -20 30 L -20 18 L -12 18 L -12 30 Z", "#e8413c", 1.8),
        rect(-68, 30, 136, 6, fill="#d8d2c8", stroke=OUTLINE, stroke_width=W),
        rect(-68, 36, 136, 8, fill="#6f6d82"),
        path("M -60 40 H -48 M -30 40 H -18 M 0 40 H 12 M 30 40 H 42", fill="none", stroke="#ffffff", stroke_width=2, stroke_linecap="round"),
    ]
    # street lamp
    els += [
        rect(62, -14, 3, 44, fill="#3d3a52"),
        path("M 63.5 -14 C 63.5 -22 54 -22 54 -16", fill="none", stroke="#3d3a52", stroke_width=3),
        outlined("M 49 -16 L 59 -16 L 56 -10 L 52 -10 Z", "#ffd84a", 1.6),
    ]
    return els, defs


def robot():
    els = [rect(X0, Y0, BW, BH, fill="#b8c8da")]
    defs = []
    for x in range(-68, 70, 34):
        els.append(line(x, -44, x, 20, stroke="#a3b5ca", stroke_width=2))
    els += [line(-68, -10, 68, -10, stroke="#a3b5ca", stroke_width=2)]
    # gears on the wall
    def gear(cx, cy, r, teeth, c):
        d = []
        for i in range(teeth * 2):
            a = math.pi * i / teeth
            rr = r if i % 2 == 0 else r * 0.78
            a0, a1 = a - math.pi / teeth / 2, a + math.pi / teeth / 2
            d.append("%s %g %g L %g %g" % ("M" if i == 0 else "L", cx + rr * math.cos(a0), cy + rr * math.sin(a0), cx + rr * math.cos(a1), cy + rr * math.sin(a1)))
        return [path(" ".join(d) + " Z", fill=c, stroke=OUTLINE, stroke_width=W, stroke_linejoin="round"),
                circle(cx, cy, r * 0.32, fill="#b8c8da", stroke=OUTLINE, stroke_width=2)]
    els += gear(-46, -22, 16, 8, "#f5c518") + gear(-24, -34, 10, 6, "#ff8a1e") + gear(48, -30, 12, 7, "#3dbbd9")
    # conveyor belt with boxes
    els += [
        rect(-68, 24, 136, 20, fill="#6f7891"),
        outlined("M -68 22 L 68 22 L 68 32 L -68 32 Z", "#3d3a52", W),
    ]
    for x in range(-60, 70, 14):
        els.append(circle(x, 27, 3, fill="#9aa3b8", stroke=OUTLINE, stroke_width=1.2))
    els += [outlined("M -60 6 L -40 6 L -40 22 L -60 22 Z", "#d9a064", 2), path("M -50 6 V 12", stroke="#a8683a", stroke_width=2),
            outlined("M 42 8 L 60 8 L 60 22 L 42 22 Z", "#d9a064", 2)]
    # the robot: antenna, head with screen face, body, arms
    t = "#3dbbd9"
    els += [
        line(6, -30, 6, -38, stroke=OUTLINE, stroke_width=2.5), circle(6, -39, 3.2, fill="#e8333c", stroke=OUTLINE, stroke_width=1.6),
        outlined("M -14 -30 L 26 -30 Q 30 -30 30 -26 L 30 -6 Q 30 -2 26 -2 L -14 -2 Q -18 -2 -18 -6 L -18 -26 Q -18 -30 -14 -30 Z", t, W),
        outlined("M -12 -25 L 24 -25 L 24 -8 L -12 -8 Z", "#2b3a52", 2),
        circle(-2, -18, 3, fill="#7ef0ff"), circle(14, -18, 3, fill="#7ef0ff"),
        path("M -1 -13 Q 6 -9 13 -13", fill="none", stroke="#7ef0ff", stroke_width=2, stroke_linecap="round"),
        outlined("M -10 -2 L 22 -2 L 22 22 L -10 22 Z", shade(t, 0.8), W),
        circle(6, 8, 4, fill="#f5c518", stroke=OUTLINE, stroke_width=1.6),
        stroke("M -10 4 L -20 12", OUTLINE, 7), stroke("M -10 4 L -20 12", "#9aa3b8", 3.5),
        stroke("M 22 4 L 32 -4", OUTLINE, 7), stroke("M 22 4 L 32 -4", "#9aa3b8", 3.5),
    ]
    return els, defs


def fish(x, y, s, c, flip=False):
    f = -1 if flip else 1
    body = [
        path("M -12 0 L -20 -7 L -20 7 Z", fill=shade(c, 0.8), stroke=OUTLINE, stroke_width=2, stroke_linejoin="round"),
        ellipse(0, 0, 13, 8.5, fill=c, stroke=OUTLINE, stroke_width=W),
        path("M -2 -8 C 2 -12 8 -10 8 -7", fill=shade(c, 0.8), stroke=OUTLINE, stroke_width=1.6),
        path("M -3 -7 C -6 -2 -6 2 -3 7", fill="none", stroke=shade(c, 0.75), stroke_width=2),
        circle(6, -2, 2.6, fill="#ffffff", stroke=OUTLINE, stroke_width=1.2), circle(6.6, -2, 1.3, fill=OUTLINE),
        path("M 9 3 Q 11 4 12 2", fill="none", stroke=OUTLINE, stroke_width=1.2, stroke_linecap="round"),
    ]
    return group(body, "translate(%g %g) scale(%g %g)" % (x, y, s * f, s))


def mer(w=136, h=88):
    """The sea of the bonus level; drawn for any box size around the origin."""
    x0, y0 = -w / 2, -h / 2
    defs = [lingrad("ms", 0, y0, 0, -y0, [(0, "#4fc3f0"), (0.55, "#1e88c9"), (1, "#1565a8")])]
    els = [rect(x0, y0, w, h, fill="url(#ms)")]
    for i, (a, b) in enumerate(((-0.42, -0.30), (-0.12, -0.02), (0.2, 0.3))):
        els.append(polygon([(w * a, y0), (w * b, y0), (w * (b + 0.12), h * 0.3), (w * (a + 0.05), h * 0.3)], fill="#ffffff", opacity="0.12"))
    els.append(path("M %g %g C %g %g %g %g %g %g L %g %g L %g %g Z" % (
        x0, h * 0.3, x0 + w * 0.3, h * 0.22, x0 + w * 0.7, h * 0.36, -x0, h * 0.28, -x0, -y0, x0, -y0),
        fill="#f2d48a", stroke=OUTLINE, stroke_width=W, stroke_linejoin="round"))
    # seaweed
    for sx, hh, c in ((x0 + w * 0.08, h * 0.55, "#3dbb4a"), (x0 + w * 0.16, h * 0.4, "#2e9a3c"), (-x0 - w * 0.1, h * 0.6, "#3dbb4a")):
        top = h * 0.34 - hh
        els.append(path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g" % (
            sx, h * 0.36, sx - 8, h * 0.36 - hh * 0.3, sx + 8, h * 0.36 - hh * 0.6, sx, top,
            sx + 12, h * 0.36 - hh * 0.6, sx + 4, h * 0.36 - hh * 0.3, sx + 8, h * 0.36), fill=c, stroke=OUTLINE, stroke_width=2.2, stroke_linejoin="round"))
    # starfish and shell on the sand
    els.append(path(rounded_star_d(x0 + w * 0.36, h * 0.4, 8, 3.6, rot=-80), fill="#ff8a3c", stroke=OUTLINE, stroke_width=2, stroke_linejoin="round"))
    els.append(path("M %g %g C %g %g %g %g %g %g Z" % (-x0 - w * 0.3 - 7, h * 0.42, -x0 - w * 0.3 - 7, h * 0.3, -x0 - w * 0.3 + 7, h * 0.3, -x0 - w * 0.3 + 7, h * 0.42),
                    fill="#ffe0c0", stroke=OUTLINE, stroke_width=2))
    els += [fish(x0 + w * 0.34, -h * 0.16, 1.1 * h / 88, "#ff9a2a"), fish(x0 + w * 0.68, h * 0.06, 0.9 * h / 88, "#f5c518", flip=True),
            fish(x0 + w * 0.76, -h * 0.3, 0.6 * h / 88, "#3dd6c8")]
    for bx, by, r in ((0.52, -0.36, 2.6), (0.55, -0.24, 1.8), (0.18, 0.02, 2.2), (0.2, -0.1, 1.5)):
        els.append(circle(x0 + w * bx, h * by, r, fill="#ffffff", fill_opacity="0.35", stroke="#ffffff", stroke_width=1))
    return els, defs


LEVELS = [zoo, train, pirate, chambre, autumn, space, neige, mine, ciel, car, halloween, sheep, carnaval, rue, robot]
NAMES = ["zoo", "train", "pirate", "chambre", "autumn", "space", "neige", "mine", "ciel", "car", "halloween", "sheep",
         "carnaval", "rue", "robot"]
