"""The drawings of the menu screens: backgrounds, frames, panels and decorations.

Each function returns (viewBox, elements, defs) for one SVG file; gen_menus.py writes them.
"""

import math

import glyphs
from svg import (OUTLINE, WHITE, circle, ellipse, group, lingrad, line, moved, outlined, path, polygon, rect,
                 rrect_d, rounded_star_d, shade, stroke)
import minis
import parts as P

STAGE = (0, 0, 1024, 768)
GOLD, GOLD_DARK, GOLD_LIGHT = "#f5c518", "#c49300", "#fff0a0"


def daisy(x, y, r=9, petal=WHITE, heart="#f5c518"):
    out = []
    for i in range(6):
        a = math.radians(i * 60)
        out.append(ellipse(x + math.cos(a) * r * 0.62, y + math.sin(a) * r * 0.62, r * 0.46, r * 0.3, fill=petal, stroke=OUTLINE,
                           stroke_width=2, transform="rotate(%g %g %g)" % (i * 60, x + math.cos(a) * r * 0.62, y + math.sin(a) * r * 0.62)))
    out.append(circle(x, y, r * 0.34, fill=heart, stroke=OUTLINE, stroke_width=2))
    return out


def tulip(x, y, c, h=26):
    return [
        stroke("M %g %g Q %g %g %g %g" % (x, y, x - 2, y - h * 0.5, x, y - h), OUTLINE, 6),
        stroke("M %g %g Q %g %g %g %g" % (x, y, x - 2, y - h * 0.5, x, y - h), "#3a9a3f", 2.6),
        path("M %g %g C %g %g %g %g %g %g L %g %g L %g %g L %g %g L %g %g C %g %g %g %g %g %g Z" % (
            x - 8, y - h - 10, x - 9, y - h + 2, x + 9, y - h + 2, x + 8, y - h - 10, x + 8, y - h - 16, x + 4, y - h - 11,
            x, y - h - 17, x - 4, y - h - 11, x - 8, y - h - 16, x - 8, y - h - 12, x - 8, y - h - 10),
            fill=c, stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round"),
    ]


def bush(x, y, w, c="#4fae46"):
    h = w * 0.55
    d = "M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
        x - w / 2, y, x - w / 2 - 6, y - h * 0.8, x - w * 0.15, y - h * 1.1, x, y - h * 0.7,
        x + w * 0.15, y - h * 1.2, x + w / 2 + 8, y - h * 0.9, x + w / 2, y, x + w * 0.2, y + 4, x - w * 0.2, y + 4, x - w / 2, y)
    return [path(d, fill=c, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"),
            path("M %g %g Q %g %g %g %g" % (x - w * 0.25, y - h * 0.35, x, y - h * 0.55, x + w * 0.2, y - h * 0.3), fill="none",
                 stroke=shade(c, 0.78), stroke_width=4, stroke_linecap="round")]


def main_bg():
    defs = [lingrad("sky", 0, 0, 0, 560, [(0, "#6cc8ff"), (0.7, "#bfe9ff"), (1, "#e6f7ff")])]
    e = [rect(0, 0, 1024, 768, fill="url(#sky)")]
    # far hills, mid hill, the big front hill with its flat top where Zibou stands
    e += [
        path("M 0 500 C 120 420 260 430 380 480 C 520 400 700 410 820 470 C 900 430 980 430 1024 450 L 1024 768 L 0 768 Z",
             fill="#a8e27e", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"),
        path("M 380 560 C 520 480 760 470 1024 530 L 1024 768 L 380 768 Z", fill="#86d26a", stroke=OUTLINE, stroke_width=4,
             stroke_linejoin="round"),
        path("M 0 600 C 80 600 140 570 250 572 C 380 574 460 640 560 650 C 700 664 860 600 1024 610 L 1024 768 L 0 768 Z",
             fill="#62c052", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"),
        path("M 0 700 C 200 680 420 720 620 712 C 800 706 900 690 1024 700 L 1024 768 L 0 768 Z", fill="#55b048"),
        # a sandy path winding up towards the play button
        path("M 430 768 C 470 720 520 700 540 672 C 556 652 540 640 512 632 C 540 636 580 648 588 668 C 600 700 590 730 610 768 Z",
             fill="#f3d590", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"),
    ]
    # grass tufts on the far hill
    for x, y in ((90, 470), (300, 458), (660, 430), (960, 446), (150, 596), (420, 612), (760, 626), (940, 618)):
        e.append(path("M %g %g l 4 -12 l 4 12 l 4 -9 l 4 9" % (x, y), fill="none", stroke="#3f9a3a", stroke_width=3, stroke_linecap="round",
                      stroke_linejoin="round"))
    # the big tree on the right, with red apples
    e += [
        path("M 846 620 C 850 560 846 520 834 470 L 878 470 C 872 520 872 560 882 620 Z", fill="#a8683a", stroke=OUTLINE, stroke_width=4,
             stroke_linejoin="round"),
        path("M 860 500 C 880 480 900 470 916 466", fill="none", stroke=OUTLINE, stroke_width=12, stroke_linecap="round"),
        path("M 860 500 C 880 480 900 470 916 466", fill="none", stroke="#a8683a", stroke_width=6, stroke_linecap="round"),
        path("M 760 440 C 720 380 770 300 840 310 C 870 250 970 260 984 330 C 1030 360 1010 450 960 460 C 930 500 850 500 820 474 "
             "C 790 486 760 470 760 440 Z", fill="#4fb449", stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"),
        path("M 790 450 C 830 470 900 476 960 440", fill="none", stroke="#3b9a3a", stroke_width=8, stroke_linecap="round"),
        ellipse(835, 340, 26, 14, fill=WHITE, opacity="0.25", transform="rotate(-25 835 340)"),
    ]
    for x, y in ((800, 400), (870, 350), (940, 390), (900, 440), (960, 330), (830, 450)):
        e += [circle(x, y, 11, fill="#e8333c", stroke=OUTLINE, stroke_width=3), circle(x - 3, y - 4, 3, fill=WHITE, opacity="0.7")]
    # bushes and flowers
    e += bush(40, 612, 90) + bush(690, 658, 110, "#4aa845") + bush(1000, 640, 80)
    for x, y in ((110, 690), (360, 700), (720, 736), (900, 712), (180, 740), (470, 600)):
        e += daisy(x, y, 11)
    for x, y, c in ((300, 730, "#e8333c"), (330, 742, "#f5c518"), (640, 700, "#ff8a1e"), (790, 740, "#f5c518"), (960, 740, "#e8333c")):
        e += tulip(x, y, c)
    # a little fence beside the path
    for x in range(640, 780, 34):
        e.append(outlined("M %g 690 L %g 640 L %g 628 L %g 640 L %g 690 Z" % (x - 8, x - 8, x, x + 8, x + 8), "#fff4de", 3.5))
    e += [outlined("M 626 650 L 790 650 L 790 664 L 626 664 Z", "#f2e2c0", 3.5)]
    return STAGE, e, defs


def sun():
    e = []
    for i in range(12):
        a = i * 30
        e.append(path("M -12 -64 L 0 -92 L 12 -64 Z", fill="#ffd23a", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round",
                      transform="rotate(%d)" % a))
    return (-100, -100, 200, 200), e, []


def sun_face():
    return (-60, -60, 120, 120), [
        circle(0, 0, 54, fill="#ffd23a", stroke=OUTLINE, stroke_width=5),
        path("M -38 22 A 44 44 0 0 0 38 22 A 54 54 0 0 1 -38 22 Z", fill="#f5b21c"),
        circle(0, 0, 54, fill="none", stroke=OUTLINE, stroke_width=5),
        ellipse(-18, -8, 6, 8, fill=OUTLINE), ellipse(18, -8, 6, 8, fill=OUTLINE),
        circle(-16, -11, 2.2, fill=WHITE), circle(20, -11, 2.2, fill=WHITE),
        path("M -18 14 Q 0 32 18 14", fill="none", stroke=OUTLINE, stroke_width=5, stroke_linecap="round"),
        ellipse(-32, 10, 8, 5, fill="#ff9a4a", opacity="0.7"), ellipse(32, 10, 8, 5, fill="#ff9a4a", opacity="0.7"),
    ], []


def big_cloud(w=1.0):
    s = w
    d = ("M -80 20 C -110 20 -110 -14 -80 -12 C -80 -40 -40 -50 -22 -30 C -10 -60 40 -60 48 -26 C 80 -40 110 -10 90 20 "
         "C 70 30 -60 30 -80 20 Z")
    return (-115 * s, -65 * s, 230 * s, 100 * s), [group([
        path(d, fill=WHITE, stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"),
        path("M -70 14 C -20 22 40 22 80 12", fill="none", stroke="#d6ecf8", stroke_width=8, stroke_linecap="round"),
    ], "scale(%g)" % s)], []


def butterfly_wing(c):
    return (-30, -30, 60, 60), [
        path("M 0 0 C -10 -26 -30 -26 -26 -8 C -24 0 -12 2 0 0 Z", fill=c, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"),
        path("M 0 0 C -18 4 -24 20 -12 22 C -4 22 0 12 0 0 Z", fill=shade(c, 0.82), stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"),
        circle(-16, -12, 4, fill=WHITE, opacity="0.7"),
        path("M 0 0 C 10 -26 30 -26 26 -8 C 24 0 12 2 0 0 Z", fill=c, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"),
        path("M 0 0 C 18 4 24 20 12 22 C 4 22 0 12 0 0 Z", fill=shade(c, 0.82), stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"),
        circle(16, -12, 4, fill=WHITE, opacity="0.7"),
        ellipse(0, 2, 3.5, 12, fill=OUTLINE),
        path("M -1 -9 Q -4 -18 -8 -20 M 1 -9 Q 4 -18 8 -20", fill="none", stroke=OUTLINE, stroke_width=2, stroke_linecap="round"),
    ], []


TITLE_COLORS = ["#ff7a2f", "#ffc93c", "#4cc45a", "#3aa7ff", "#7b6cff"]


def title():
    h = 150.0
    w = glyphs.advance("Zibou") * h / 100
    els = glyphs.word("Zibou", -w / 2, -h / 2 - 4, h, TITLE_COLORS, shade_colors=[shade(c, 0.74) for c in TITLE_COLORS])
    return (-w / 2 - 30, -h / 2 - 40, w + 60, h + 80), els, []


def sparkle_svg(color=WHITE, rim=True):
    d = "M 0 -20 Q 3 -3 20 0 Q 3 3 0 20 Q -3 3 -20 0 Q -3 -3 0 -20 Z"
    e = [path(d, fill=color, stroke=OUTLINE if rim else "none", stroke_width=2.5 if rim else 0, stroke_linejoin="round")]
    return (-22, -22, 44, 44), e, []


def gold_frame():
    x, y, w, h, r, t = 14, 14, 996, 740, 30, 26
    e = P.ring(x, y, w, h, r, t, GOLD, rim=5)
    e.insert(1, path(rrect_d(x + t - 8, y + t - 8, w - 2 * (t - 8), h - 2 * (t - 8), r - t + 8) + " " +
                     rrect_d(x + t, y + t, w - 2 * t, h - 2 * t, max(2, r - t)), fill=GOLD_DARK, fill_rule="evenodd"))
    e.insert(2, path(rrect_d(x + 7, y + 7, w - 14, h - 14, r - 7), fill="none", stroke=GOLD_LIGHT, stroke_width=3))
    # studs along the edges
    for i in range(1, 14):
        sx = x + w * i / 14.0
        for sy in (y + t / 2, y + h - t / 2):
            e.append(circle(sx, sy, 4.5, fill=GOLD_LIGHT, stroke=OUTLINE, stroke_width=2))
    for i in range(1, 10):
        sy = y + h * i / 10.0
        for sx in (x + t / 2, x + w - t / 2):
            e.append(circle(sx, sy, 4.5, fill=GOLD_LIGHT, stroke=OUTLINE, stroke_width=2))
    # corner medallions: the heart, the clover, the key and a star, all that was found
    medals = ((x + 28, y + 28), (x + w - 28, y + 28), (x + 28, y + h - 28), (x + w - 28, y + h - 28))
    for (cx, cy), kind in zip(medals, ("coeur", "trefle", "clef", "star")):
        e += [circle(cx, cy, 34, fill=GOLD, stroke=OUTLINE, stroke_width=5),
              circle(cx, cy, 26, fill="#fff6d0", stroke=GOLD_DARK, stroke_width=4)]
        if kind == "coeur":
            e.append(path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
                cx, cy + 14, cx - 22, cy, cx - 14, cy - 20, cx, cy - 9, cx + 14, cy - 20, cx + 22, cy, cx, cy + 14),
                fill="#e8333c", stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"))
        elif kind == "trefle":
            for a in (-90, 30, 150):
                ra = math.radians(a)
                e.append(circle(cx + 8 * math.cos(ra), cy - 2 + 8 * math.sin(ra), 8.5, fill="#3dbb4a", stroke=OUTLINE, stroke_width=3))
            e.append(stroke("M %g %g Q %g %g %g %g" % (cx, cy + 2, cx + 2, cy + 12, cx + 8, cy + 17), OUTLINE, 3.5))
        elif kind == "clef":
            e += [circle(cx - 8, cy - 8, 8, fill="none", stroke=OUTLINE, stroke_width=8), circle(cx - 8, cy - 8, 8, fill="none", stroke=GOLD, stroke_width=3.5),
                  stroke("M %g %g L %g %g M %g %g L %g %g M %g %g L %g %g" % (cx - 2, cy - 2, cx + 14, cy + 14, cx + 8, cy + 8, cx + 13, cy + 3,
                                                                          cx + 12, cy + 12, cx + 17, cy + 7), OUTLINE, 8),
                  stroke("M %g %g L %g %g M %g %g L %g %g M %g %g L %g %g" % (cx - 2, cy - 2, cx + 14, cy + 14, cx + 8, cy + 8, cx + 13, cy + 3,
                                                                          cx + 12, cy + 12, cx + 17, cy + 7), GOLD, 3.5)]
        else:
            e.append(path(rounded_star_d(cx, cy + 1, 20, 9), fill="#ffd23a", stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"))
    # gems at the middle of each side
    for cx, cy in ((512, y + t / 2), (512, y + h - t / 2), (x + t / 2, 384), (x + w - t / 2, 384)):
        e += [polygon([(cx - 16, cy), (cx, cy - 16), (cx + 16, cy), (cx, cy + 16)], fill="#3dbbd9", stroke=OUTLINE, stroke_width=3.5,
                      stroke_linejoin="round"),
              polygon([(cx - 8, cy - 2), (cx, cy - 10), (cx + 3, cy - 7), (cx - 4, cy)], fill=WHITE, opacity="0.7")]
    return STAGE, e, []


# ---- level selection -------------------------------------------------------------------------------

def selection_bg():
    defs = [lingrad("sky", 0, 0, 0, 768, [(0, "#7fd3ff"), (0.75, "#d2f1ff"), (1, "#e9f9ff")])]
    e = [rect(0, 0, 1024, 768, fill="url(#sky)")]
    for x, y, r in ((120, 130, 60), (900, 200, 80), (300, 420, 50), (760, 420, 70), (520, 260, 40)):
        e.append(circle(x, y, r, fill=WHITE, opacity="0.18"))
    e += [
        path("M 0 610 C 160 560 320 580 470 620 C 640 560 820 560 1024 600 L 1024 768 L 0 768 Z", fill="#9fe07a", stroke=OUTLINE,
             stroke_width=4, stroke_linejoin="round"),
        path("M 0 690 C 200 660 420 690 620 684 C 800 678 900 664 1024 676 L 1024 768 L 0 768 Z", fill="#7fcf62"),
    ]
    for x, y in ((60, 640), (380, 612), (690, 596), (980, 622), (200, 700), (860, 700)):
        e += daisy(x, y, 9)
    return STAGE, e, defs


def title_banner():
    w, h = 600, 74
    d = "M %g %g L %g %g L %g %g L %g %g Z" % (-w / 2, -h / 2, w / 2, -h / 2, w / 2, h / 2, -w / 2, h / 2)
    e = [
        # the ribbon's folded tails
        path("M -330 -16 L -270 -16 L -270 46 L -330 46 L -310 15 Z", fill="#c9421f", stroke=OUTLINE, stroke_width=4.5, stroke_linejoin="round"),
        path("M 330 -16 L 270 -16 L 270 46 L 330 46 L 310 15 Z", fill="#c9421f", stroke=OUTLINE, stroke_width=4.5, stroke_linejoin="round"),
        path("M -270 34 L -292 46 L -270 46 Z M 270 34 L 292 46 L 270 46 Z", fill="#8e2c14", stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"),
        path(rrect_d(-w / 2 + 10, -h / 2 + 6, w - 20, h, 18), fill=OUTLINE, opacity="0.25"),
        path(rrect_d(-w / 2 + 10, -h / 2, w - 20, h, 18), fill="#ff7a2f", stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"),
        path(rrect_d(-w / 2 + 22, h / 2 - 20, w - 44, 12, 6), fill="#e2601c"),
        path("M %g %g H %g" % (-w / 2 + 34, -h / 2 + 12, w / 2 - 60), fill="none", stroke="#ffb27a", stroke_width=5, stroke_linecap="round"),
    ]
    return (-340, -50, 680, 110), e, []


def card_back(w, h):
    return (-w / 2 - 8, -h / 2 - 8, w + 16, h + 22), P.card_body(w, h, 18, "#fffaf0"), []


def level_ring(w, h):
    # frame around the picture: covers the picture's square edges, leaves a rounded window
    ww, hh = w + 16, h + 16
    return (-ww / 2 - 4, -hh / 2 - 4, ww + 8, hh + 8), P.ring(-ww / 2, -hh / 2, ww, hh, 16, 8, "#fffaf0", rim=4), []


def ribbon(w):
    e = [
        path("M %g 0 L %g 0 L %g 26 L %g 26 L %g 13 Z" % (-w / 2 - 16, -w / 2 + 20, -w / 2 + 20, -w / 2 - 16, -w / 2 - 6), fill="#e8a93a",
             stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round"),
        path("M %g 0 L %g 0 L %g 26 L %g 26 L %g 13 Z" % (w / 2 + 16, w / 2 - 20, w / 2 - 20, w / 2 + 16, w / 2 + 6), fill="#e8a93a",
             stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round"),
        path(rrect_d(-w / 2, -6, w, 34, 10), fill="#fff1c9", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"),
        path("M %g 22 H %g" % (-w / 2 + 10, w / 2 - 10), fill="none", stroke="#f2d79a", stroke_width=4, stroke_linecap="round"),
    ]
    return (-w / 2 - 20, -10, w + 40, 42), e, []


BADGE_COLORS = ["#ff8a1e", "#e8333c", "#1e9ad6", "#3a7fe0", "#e8701c", "#5a4fcf", "#38a8d8", "#a8683a", "#2ea8e8", "#5aa83a",
                "#6a5ab8", "#3dbb4a", "#e8413c", "#f59a1e", "#2fa8a0"]


def number_fond(i):
    c = BADGE_COLORS[i]
    return (-28, -28, 56, 60), [
        circle(1, 4, 23, fill=OUTLINE, opacity="0.25"),
        circle(0, 0, 23, fill=shade(c, 0.8)),
        path("M -23 0 A 23 23 0 0 1 23 0 A 23 19 0 0 1 -23 0 Z", fill=c),
        circle(0, 0, 23, fill="none", stroke=OUTLINE, stroke_width=4.5),
        path("M -14 -10 A 15 15 0 0 1 -4 -17", fill="none", stroke=WHITE, stroke_width=3.5, stroke_linecap="round", opacity="0.6"),
    ], []


def number_digits(n):
    return (-28, -24, 56, 48), glyphs.number(str(n), 0, 1, 26 if n < 10 else 20, weight=20 if n < 10 else 19, rim=10 if n < 10 else 9), []


def star_badge():
    return (-34, -34, 68, 70), [
        path(rounded_star_d(2, 5, 30, 15), fill=OUTLINE, opacity="0.25"),
        path(rounded_star_d(0, 0, 30, 15), fill="#ffd23a", stroke=OUTLINE, stroke_width=4.5, stroke_linejoin="round"),
        path(rounded_star_d(0, 2, 16, 8), fill="#f5b21c"),
        circle(-8, -8, 3, fill=WHITE, opacity="0.7"),
    ], []


def mini(fn, w=136, h=88):
    els, defs = fn() if fn is not minis.mer else minis.mer(w, h)
    return (-w / 2, -h / 2, w, h), els, defs


def locked_overlay(w, h):
    return (-w / 2, -h / 2, w, h), [rect(-w / 2, -h / 2, w, h, fill="#3b4a6b", opacity="0.62")] + P.padlock(1.25), []


def counter_panel(w, h):
    return (-w / 2 - 6, -h / 2 - 6, w + 14, h + 18), P.card_body(w, h, 22, "#fff6e0", rim=4.5) + [
        path("M %g 0 H %g" % (-w / 2 + 20, w / 2 - 20), fill="none", stroke="#f0dcae", stroke_width=3, stroke_linecap="round",
             stroke_dasharray="2 10")], []


def bubble():
    return (-10, -10, 20, 20), [circle(0, 0, 7, fill=WHITE, fill_opacity="0.3", stroke=WHITE, stroke_width=2),
                                circle(-2.5, -2.5, 2, fill=WHITE)], []


# ---- options ---------------------------------------------------------------------------------------

def options_bg_base():
    """The sky of the options pages with its dots and the bunting across the top."""
    defs = [lingrad("bg", 0, 0, 0, 768, [(0, "#bfe6ff"), (1, "#e4f5ff")])]
    e = [rect(0, 0, 1024, 768, fill="url(#bg)")]
    for i in range(9):
        for j in range(7):
            if (i + j) % 2 == 0:
                e.append(circle(56 + i * 114, 40 + j * 118, 14, fill=WHITE, opacity="0.35"))
    # bunting across the top, a festive touch over the parents' corner
    cols = ["#e8333c", "#f5c518", "#3dbb4a", "#3aa7ff", "#ff8a1e"]
    for seg, (x0, x1) in enumerate(((130, 560), (560, 1000))):
        e.append(path("M %g 14 Q %g 58 %g 14" % (x0, (x0 + x1) / 2, x1), fill="none", stroke=OUTLINE, stroke_width=3))
        n = 9
        for k in range(n):
            t = (k + 0.5) / n
            x = x0 + (x1 - x0) * t
            y = 14 + 2 * (1 - t) * t * 44
            e.append(polygon([(x - 15, y - 2), (x + 15, y - 2), (x, y + 26)], fill=cols[(k + seg * 2) % 5], stroke=OUTLINE,
                             stroke_width=3, stroke_linejoin="round"))
    return STAGE, e, defs


def options_bg():
    _, e, defs = options_bg_base()

    def panel(x, y, w, h, tab):
        return [path(rrect_d(x + 3, y + 8, w, h, 30), fill=OUTLINE, opacity="0.2"),
                path(rrect_d(x, y, w, h, 30), fill="#fff6e0", stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"),
                path(rrect_d(x + 14, y + 14, w - 28, 40, 20), fill=tab)]
    # the languages' panel starts below the round buttons of the top corners
    e += panel(36, 116, 952, 316, "#ffe3a6") + panel(36, 448, 568, 296, "#cfeaff") + panel(620, 448, 368, 296, "#ffd6c8")
    return STAGE, e, defs


def lang_card():
    return (-66, -66, 132, 140), P.card_body(118, 120, 20, "#fff6e0", rim=4), []


def lang_cadre_on():
    return (-70, -70, 140, 140), [
        path(rrect_d(-63, -64, 126, 128, 24), fill="none", stroke=OUTLINE, stroke_width=12),
        path(rrect_d(-63, -64, 126, 128, 24), fill="none", stroke=GOLD, stroke_width=6),
        circle(50, -52, 15, fill="#3dbb4a", stroke=OUTLINE, stroke_width=4),
        path("M 43 -52 L 48 -46 L 57 -58", fill="none", stroke=WHITE, stroke_width=4.5, stroke_linecap="round", stroke_linejoin="round"),
    ], []


def lang_glow():
    return (-90, -90, 180, 180), [
        path(rrect_d(-82, -82, 164, 166, 40), fill="#fff1a8", opacity="0.7"),
        path(rrect_d(-73, -73, 146, 148, 30), fill="#ffd23a", stroke=OUTLINE, stroke_width=4),
        path(rrect_d(-66, -66, 132, 134, 26), fill="#ffe680"),
    ], []


def quality_track():
    return (-190, -60, 380, 124), [
        path(rrect_d(-176, -50, 352, 104, 52), fill=OUTLINE, opacity="0.2"),
        path(rrect_d(-178, -54, 356, 104, 52), fill="#ffffff", stroke=OUTLINE, stroke_width=4.5),
        path("M -110 0 H 110", fill="none", stroke="#cfe0ef", stroke_width=10, stroke_linecap="round"),
    ], []


def quality_handler():
    return (-56, -56, 112, 112), [circle(0, 0, 50, fill="#ffd23a", stroke=OUTLINE, stroke_width=4.5),
                                  circle(0, 0, 43, fill="#ffe680")], []


# ---- level complete --------------------------------------------------------------------------------

def veil():
    return STAGE, [rect(0, 0, 1024, 768, fill=OUTLINE, opacity="0.36")], []


def sunburst():
    e = []
    for i in range(12):
        e.append(path("M -60 -460 L 60 -460 L 0 0 Z", fill="#fff6c8", transform="rotate(%g)" % (i * 30)))
    return (-470, -470, 940, 940), e, []


def complete_panel(w, h):
    x, y = -w / 2, -h / 2
    e = [
        path(rrect_d(x + 4, y + 12, w, h, 44), fill=OUTLINE, opacity="0.3"),
        path(rrect_d(x, y, w, h, 44), fill="#6cc8ff", stroke=OUTLINE, stroke_width=6, stroke_linejoin="round"),
        path(rrect_d(x + 16, y + 16, w - 32, h - 32, 32), fill="#fff6e0", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"),
        path(rrect_d(x + 30, y + h - 120, w - 60, 84, 26), fill="#ffe9b8"),
    ]
    for sx, sy, r in ((x + 30, y + 30, 5), (-x - 30, y + 30, 5), (x + 30, -y - 30, 5), (-x - 30, -y - 30, 5)):
        e.append(circle(sx, sy, r, fill=WHITE, stroke=OUTLINE, stroke_width=2.5))
    return (x - 6, y - 6, w + 16, h + 24), e, []


def complete_ribbon(w):
    e = [
        path("M %g -10 L %g -10 L %g 62 L %g 62 L %g 26 Z" % (-w / 2 - 60, -w / 2 + 20, -w / 2 + 20, -w / 2 - 60, -w / 2 - 36), fill="#c9421f",
             stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"),
        path("M %g -10 L %g -10 L %g 62 L %g 62 L %g 26 Z" % (w / 2 + 60, w / 2 - 20, w / 2 - 20, w / 2 + 60, w / 2 + 36), fill="#c9421f",
             stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"),
        path("M %g 48 L %g 62 L %g 62 Z M %g 48 L %g 62 L %g 62 Z" % (-w / 2 + 20, -w / 2 - 4, -w / 2 + 20, w / 2 - 20, w / 2 + 4, w / 2 - 20),
             fill="#8e2c14", stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round"),
        path("M %g -44 Q 0 -64 %g -44 L %g 40 Q 0 20 %g 40 Z" % (-w / 2, w / 2, w / 2, -w / 2), fill="#ff7a2f", stroke=OUTLINE,
             stroke_width=6, stroke_linejoin="round"),
        path("M %g 24 Q 0 6 %g 24" % (-w / 2 + 20, w / 2 - 20), fill="none", stroke="#e2601c", stroke_width=10, stroke_linecap="round"),
        path("M %g -36 Q 0 -54 %g -36" % (-w / 2 + 26, w / 2 - 60), fill="none", stroke="#ffb27a", stroke_width=6, stroke_linecap="round"),
    ]
    return (-w / 2 - 66, -72, w + 132, 142), e, []


def plate(r):
    return (-r - 6, -r - 6, 2 * r + 14, 2 * r + 20), [
        circle(2, 7, r, fill=OUTLINE, opacity="0.22"),
        circle(0, 0, r, fill="#ffffff", stroke=OUTLINE, stroke_width=5),
        circle(0, 0, r - 12, fill="#fdeccc"),
        path("M %g %g A %g %g 0 0 1 %g %g" % (-(r - 20) * 0.7, -(r - 20) * 0.7, r - 20, r - 20, (r - 20) * 0.3, -(r - 20) * 0.95),
             fill="none", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity="0.8"),
    ], []


CONFETTI = ["#e8333c", "#f5c518", "#3dbb4a", "#3aa7ff", "#ff8a1e", "#3dd6c8"]


def confetti(i):
    c = CONFETTI[i % len(CONFETTI)]
    if i % 3 == 0:
        e = [rect(-6, -10, 12, 20, rx=3, fill=c, stroke=OUTLINE, stroke_width=2.5)]
    elif i % 3 == 1:
        e = [circle(0, 0, 8, fill=c, stroke=OUTLINE, stroke_width=2.5)]
    else:
        e = [path(rounded_star_d(0, 0, 11, 5), fill=c, stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round")]
    return (-14, -14, 28, 28), e, []


def parents_bg():
    """The options' sky and bunting, with one big panel under a title tab."""
    vb, e, defs = options_bg_base()
    e += [path(rrect_d(39, 124, 952, 620, 30), fill=OUTLINE, opacity="0.2"),
          path(rrect_d(36, 116, 952, 620, 30), fill="#fff6e0", stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"),
          path(rrect_d(50, 130, 924, 40, 20), fill="#e6d6ff")]
    return vb, e, defs
