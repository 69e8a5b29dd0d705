"""Buttons, icons, flags and frames of the menu screens.

Buttons are round and drawn around their centre: a soft shadow, a dark rim, the body colour with its
one darker tone along the bottom, a shine, and a white pictogram with a dark outline. A child reads
the pictogram, never a word: a triangle plays, a house goes home, a gear opens the options.
"""

import math

from svg import (OUTLINE, WHITE, circle, circle_d, ellipse, group, lingrad, line, moved, outlined, path,
                 polygon, rect, rrect_d, rounded_star_d, shade, star_pts, stroke)


# ---- button bodies ---------------------------------------------------------------------------------

def round_body(r, color, rim=5):
    dark = shade(color, 0.78)
    return [
        ellipse(0, r * 0.16, r * 1.02, r * 0.98, fill=OUTLINE, opacity="0.25"),
        circle(0, 0, r, fill=dark),
        path("M %g 0 A %g %g 0 0 1 %g 0 A %g %g 0 0 1 %g 0 Z" % (-r, r, r, r, r, r * 0.8, -r), fill=color),
        path("M %g %g A %g %g 0 0 1 %g %g" % (-r * 0.62, -r * 0.42, r * 0.72, r * 0.72, r * 0.1, -r * 0.72),
             fill="none", stroke=WHITE, stroke_width=max(3, r * 0.11), stroke_linecap="round", opacity="0.55"),
        circle(0, 0, r, fill="none", stroke=OUTLINE, stroke_width=rim),
    ]


def card_body(w, h, r, color, rim=4.5):
    """A rounded card (level pictures, language badges): shadow, rim, body."""
    x, y = -w / 2, -h / 2
    return [
        path(rrect_d(x + 2, y + 6, w, h, r), fill=OUTLINE, opacity="0.25"),
        path(rrect_d(x, y, w, h, r), fill=color, stroke=OUTLINE, stroke_width=rim, stroke_linejoin="round"),
    ]


def ring(x, y, w, h, r, inset, color, rim=4):
    """A frame with a hole: the outer rounded box minus the inner one (even-odd fill)."""
    d = rrect_d(x, y, w, h, r) + " " + rrect_d(x + inset, y + inset, w - 2 * inset, h - 2 * inset, max(2, r - inset))
    return [
        path(d, fill=color, fill_rule="evenodd"),
        path(rrect_d(x, y, w, h, r), fill="none", stroke=OUTLINE, stroke_width=rim, stroke_linejoin="round"),
        path(rrect_d(x + inset, y + inset, w - 2 * inset, h - 2 * inset, max(2, r - inset)), fill="none", stroke=OUTLINE,
             stroke_width=rim * 0.75, stroke_linejoin="round"),
    ]


# ---- pictograms (white, outlined, about 1.0 = button radius 40) ------------------------------------

def pic(d, s=1.0, fill=WHITE, rim=4.5):
    return path(d, fill=fill, stroke=OUTLINE, stroke_width=rim / s if s else rim, stroke_linejoin="round", stroke_linecap="round")


def icon_play(s):
    d = "M -12 -22 Q -14 -24 -10 -22 L 22 -3 Q 26 0 22 3 L -10 22 Q -14 24 -14 20 L -14 -20 Q -14 -23 -12 -22 Z"
    return [group([pic(d, s)], "translate(%g 0) scale(%g)" % (4 * s, s))]


def icon_gear(s, hole):
    teeth, ro, ri = 8, 24, 18
    d = []
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        for da, rr in ((-0.2, ri), (-0.13, ro), (0.13, ro), (0.2, ri)):
            d.append((math.cos(a + da) * rr, math.sin(a + da) * rr))
    g = "M " + " L ".join("%.2f %.2f" % p for p in d) + " Z " + circle_d(0, 0, 8)
    return [group([path(g, fill=WHITE, fill_rule="evenodd", stroke=OUTLINE, stroke_width=4.5 / s, stroke_linejoin="round")],
                  "scale(%g)" % s)]


def icon_house(s, door):
    body = "M -20 -2 L 0 -22 L 20 -2 L 16 -2 L 16 20 L -16 20 L -16 -2 Z"
    return [group([pic(body, s), path("M -5 20 L -5 8 Q -5 4 0 4 Q 5 4 5 8 L 5 20 Z", fill=door, stroke=OUTLINE,
                                      stroke_width=3 / s, stroke_linejoin="round"),
                   rect(9, -20, 6, 10, fill=WHITE, stroke=OUTLINE, stroke_width=3.5 / s)], "translate(0 %g) scale(%g)" % (-1 * s, s))]


def icon_grid(s, col):
    out = []
    for i in range(3):
        for j in range(3):
            out.append(rect(-19 + i * 13, -19 + j * 13, 11, 11, rx=3, fill=WHITE if (i + j) % 2 == 0 else shade(col, 1.55),
                            stroke=OUTLINE, stroke_width=3 / s))
    return [group(out, "scale(%g)" % s)]


def icon_arrow_right(s):
    d = "M -20 -7 L 2 -7 L 2 -19 L 22 0 L 2 19 L 2 7 L -20 7 Z"
    return [group([pic(d, s)], "scale(%g)" % s)]


def icon_replay(s):
    arc = "M 14 -12 A 18 18 0 1 0 17 8"
    return [group([stroke(arc, OUTLINE, 15), stroke(arc, WHITE, 7),
                   path("M 4 -20 L 22 -22 L 18 -4 Z", fill=WHITE, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")],
                  "scale(%g)" % s)]


def icon_trash(s):
    return [group([
        outlined("M -15 -10 L 15 -10 L 12 22 Q 12 24 10 24 L -10 24 Q -12 24 -12 22 Z", WHITE, 4.5),
        path("M -6 -3 L -5 17 M 0 -3 L 0 17 M 6 -3 L 5 17", fill="none", stroke=OUTLINE, stroke_width=3.2, stroke_linecap="round"),
        outlined("M -20 -18 L 20 -18 Q 22 -18 22 -15 L 22 -11 L -22 -11 L -22 -15 Q -22 -18 -20 -18 Z", WHITE, 4.5),
        outlined("M -6 -18 L -6 -23 L 6 -23 L 6 -18", "none", 4),
    ], "scale(%g)" % s)]


def icon_envelope(s, col):
    """A letter with its flap closed by a little heart: the way to the maker's news."""
    return [group([
        path(rrect_d(-22, -15, 44, 31, 5), fill=WHITE, stroke=OUTLINE, stroke_width=4.5 / s, stroke_linejoin="round"),
        path("M -20 14 L -4 1 M 20 14 L 4 1", fill="none", stroke=shade(col, 0.78), stroke_width=3 / s, stroke_linecap="round"),
        path("M -21 -13 L 0 4 L 21 -13", fill="none", stroke=OUTLINE, stroke_width=4 / s, stroke_linejoin="round",
             stroke_linecap="round"),
        path("M 0 -1 C -3 -5 -9 -3 -7 2 C -6 4 -3 6 0 9 C 3 6 6 4 7 2 C 9 -3 3 -5 0 -1 Z", fill="#e8333c",
             stroke=OUTLINE, stroke_width=2.5 / s, stroke_linejoin="round"),
    ], "translate(0 1) scale(%g)" % s)]


def icon_bars(n, s, col):
    out = []
    for i in range(3):
        h = 12 + i * 9
        x = -17 + i * 13
        on = i < n
        if on:
            out.append(rect(x, 14 - h, 10, h, rx=3, fill=WHITE, stroke=OUTLINE, stroke_width=3.5 / s))
        else:
            out.append(rect(x + 1, 15 - h, 8, h - 2, rx=3, fill="none", stroke=WHITE, stroke_width=2 / s, opacity="0.6"))
    return [group(out, "translate(0 4) scale(%g)" % s)]


def padlock(s=1.0):
    return [group([
        stroke("M -14 -4 L -14 -14 C -14 -32 14 -32 14 -14 L 14 -4", OUTLINE, 14),
        stroke("M -14 -4 L -14 -14 C -14 -32 14 -32 14 -14 L 14 -4", "#c9ced9", 6),
        path(rrect_d(-22, -6, 44, 34, 7), fill="#f5c518", stroke=OUTLINE, stroke_width=4.5, stroke_linejoin="round"),
        rect(-18, 18, 36, 6, rx=3, fill="#c49300"),
        circle(0, 6, 5, fill=OUTLINE), path("M -3 8 L -4 18 L 4 18 L 3 8 Z", fill=OUTLINE),
        path("M -16 0 L -16 10", stroke="#fff0a0", stroke_width=3, stroke_linecap="round"),
    ], "scale(%g)" % s)]


def sparkle(x, y, r, color="#ffffff"):
    d = "M %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Z" % (
        x, y - r, x + r * 0.15, y - r * 0.15, x + r, y, x + r * 0.15, y + r * 0.15, x, y + r,
        x - r * 0.15, y + r * 0.15, x - r, y, x - r * 0.15, y - r * 0.15, x, y - r)
    return path(d, fill=color)


# ---- Zibou's face, for the markers and the counter -------------------------------------------------

ZIBOU, ZIBOU_DARK, ZIBOU_BELLY = "#e8308a", "#b81e68", "#ffd3ea"


def zibou_face(grey=False):
    """Zibou's round head with his two little ears, big eyes and a smile, in a 64 x 64 box."""
    if grey:
        body, rim = "#d3cedd", "#9b94ae"
        return [
            circle(-14, -20, 7, fill=body, stroke=rim, stroke_width=3.5), circle(14, -20, 7, fill=body, stroke=rim, stroke_width=3.5),
            circle(0, 2, 22, fill=body, stroke=rim, stroke_width=3.5),
        ]
    return [
        circle(-14, -20, 7, fill=ZIBOU, stroke=OUTLINE, stroke_width=3.5),
        circle(-14, -20, 3, fill=ZIBOU_BELLY),
        circle(14, -20, 7, fill=ZIBOU, stroke=OUTLINE, stroke_width=3.5),
        circle(14, -20, 3, fill=ZIBOU_BELLY),
        circle(0, 2, 22, fill=ZIBOU),
        path("M -22 2 A 22 22 0 0 0 22 2 A 22 19 0 0 1 -22 2 Z", fill=ZIBOU_DARK),
        ellipse(0, 12, 12, 8, fill=ZIBOU_BELLY),
        circle(0, 2, 22, fill="none", stroke=OUTLINE, stroke_width=3.5),
        ellipse(-8, -3, 6.5, 7.5, fill=WHITE, stroke=OUTLINE, stroke_width=2.5),
        ellipse(8, -3, 6.5, 7.5, fill=WHITE, stroke=OUTLINE, stroke_width=2.5),
        circle(-6.5, -1.5, 3.4, fill=OUTLINE), circle(9.5, -1.5, 3.4, fill=OUTLINE),
        circle(-5.4, -2.8, 1.2, fill=WHITE), circle(10.6, -2.8, 1.2, fill=WHITE),
        path("M -7 10 Q 0 17 7 10", fill="#7a1242", stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round", stroke_linecap="round"),
        ellipse(-14, 8, 3.5, 2.2, fill="#ff8cc4"), ellipse(14, 8, 3.5, 2.2, fill="#ff8cc4"),
    ]


# ---- flags of the language buttons -----------------------------------------------------------------

FW, FH, FR = 84, 56, 8  # flag badge size and corner radius


def _stripes_h(colors, weights=None):
    weights = weights or [1] * len(colors)
    tot = float(sum(weights))
    out, y = [], -FH / 2
    for c, w in zip(colors, weights):
        h = FH * w / tot
        out.append(rect(-FW / 2, y, FW, h + 0.4, fill=c))
        y += h
    return out


def _stripes_v(colors):
    out = []
    w = FW / len(colors)
    for i, c in enumerate(colors):
        out.append(rect(-FW / 2 + i * w, -FH / 2, w + 0.4, FH, fill=c))
    return out


def flag(code):
    """A simplified flag, recognisable at 84 x 56, without the small details a child cannot see."""
    x0, y0 = -FW / 2, -FH / 2
    if code == "de":
        f = _stripes_h(["#2b2b2b", "#dd2a2a", "#f5c518"])
    elif code == "en":
        b, r = "#2a4aa6", "#dd2a2a"
        f = [rect(x0, y0, FW, FH, fill=b),
             line(x0, y0, -x0, -y0, stroke=WHITE, stroke_width=12), line(x0, -y0, -x0, y0, stroke=WHITE, stroke_width=12),
             line(x0, y0, -x0, -y0, stroke=r, stroke_width=4), line(x0, -y0, -x0, y0, stroke=r, stroke_width=4),
             rect(-9, y0, 18, FH, fill=WHITE), rect(x0, -9, FW, 18, fill=WHITE),
             rect(-5, y0, 10, FH, fill=r), rect(x0, -5, FW, 10, fill=r)]
    elif code == "es":
        f = _stripes_h(["#c8202a", "#f5c518", "#c8202a"], [1, 2, 1]) + [
            rect(-26, -8, 10, 16, rx=3, fill="#c8202a", stroke="#a8181f", stroke_width=1.5)]
    elif code == "fr":
        f = _stripes_v(["#2a4aa6", WHITE, "#dd2a2a"])
    elif code == "it":
        f = _stripes_v(["#2a9a48", WHITE, "#dd2a2a"])
    elif code == "hi":
        f = _stripes_h(["#ff9a2a", WHITE, "#2a9a48"]) + [circle(0, 0, 7, fill="none", stroke="#2a3a8c", stroke_width=2.2),
                                                         circle(0, 0, 1.8, fill="#2a3a8c")]
    elif code == "ja":
        f = [rect(x0, y0, FW, FH, fill=WHITE), circle(0, 0, 15, fill="#d8203a")]
    elif code == "ko":
        f = [rect(x0, y0, FW, FH, fill=WHITE),
             path("M -13 0 A 13 13 0 0 1 13 0 A 6.5 6.5 0 0 1 0 0 A 6.5 6.5 0 0 0 -13 0 Z", fill="#d8203a", transform="rotate(30)"),
             path("M -13 0 A 13 13 0 0 0 13 0 A 6.5 6.5 0 0 0 0 0 A 6.5 6.5 0 0 1 -13 0 Z", fill="#2a4aa6", transform="rotate(30)")]
        for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            ang = math.degrees(math.atan2(sy * 17, sx * 27)) + 90
            bars = [rect(-6, -4.6 + k * 3.4, 12, 2.3, fill="#2b2b2b") for k in range(3)]
            f.append(group(bars, "translate(%g %g) rotate(%g)" % (27 * sx, 17 * sy, ang)))
    elif code == "zh-CN":
        f = [rect(x0, y0, FW, FH, fill="#dd2a2a"), polygon(star_pts(-26, -12, 9, 3.6), fill="#ffd21f")]
        for sx, sy in ((-12, -20), (-7, -13), (-7, -4), (-12, 3)):
            f.append(polygon(star_pts(sx, sy, 3.2, 1.3, rot=-60), fill="#ffd21f"))
    elif code == "ms":
        f = []
        for i in range(8):
            f.append(rect(x0, y0 + i * FH / 8, FW, FH / 8 + 0.3, fill="#d8203a" if i % 2 == 0 else WHITE))
        f += [rect(x0, y0, FW * 0.5, FH * 0.57, fill="#1f3a8c"),
              path("M -24 -16 A 10 10 0 1 0 -24 0 A 8 8 0 1 1 -24 -16 Z", fill="#ffd21f", transform="translate(3 0)"),
              polygon(star_pts(-13, -8, 6, 2.6, n=7), fill="#ffd21f")]
    elif code == "nl":
        f = _stripes_h(["#c8202a", WHITE, "#2a4aa6"])
    elif code == "pt":
        f = [rect(x0, y0, FW * 0.4, FH, fill="#1f8a3a"), rect(x0 + FW * 0.4, y0, FW * 0.6, FH, fill="#dd2a2a"),
             circle(x0 + FW * 0.4, 0, 11, fill="#ffd21f", stroke="#c49300", stroke_width=1.5),
             path(rrect_d(x0 + FW * 0.4 - 5.5, -7, 11, 13, 4), fill=WHITE, stroke="#dd2a2a", stroke_width=2)]
    elif code == "ru":
        f = _stripes_h([WHITE, "#2a5ac0", "#d8203a"])
    elif code == "thai":
        f = _stripes_h(["#d8203a", WHITE, "#2a3a8c", WHITE, "#d8203a"], [1, 1, 2, 1, 1])
    else:
        raise ValueError(code)
    # The flag is cut to the badge by a ring in the page colour under the rim: no clipping needed.
    return f


def flag_badge(code, page="#fff6e0"):
    x0, y0 = -FW / 2, -FH / 2
    edge = rrect_d(x0 - 6, y0 - 6, FW + 12, FH + 12, FR + 6) + " " + rrect_d(x0, y0, FW, FH, FR)
    return ([path(rrect_d(x0 + 2, y0 + 5, FW, FH, FR), fill=OUTLINE, opacity="0.25")] + flag(code) +
            [path(edge, fill=page, fill_rule="evenodd"),
             path(rrect_d(x0, y0, FW, FH, FR), fill="none", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"),
             path("M %g %g Q %g %g %g %g" % (x0 + 8, y0 + 10, x0 + 8, y0 + 5, x0 + 16, y0 + 5), fill="none", stroke=WHITE,
                  stroke_width=3, stroke_linecap="round", opacity="0.6")])


# ---- the grown-ups' page ---------------------------------------------------------------------------

def icon_grown_up(s, col):
    """A grown-up holding a child's hand: the way to the settings meant for parents."""
    return [group([
        circle(-9, -15, 8, fill=WHITE, stroke=OUTLINE, stroke_width=4 / s),
        path("M -21 22 L -21 2 Q -21 -5 -9 -5 Q 3 -5 3 2 L 3 22 Z", fill=WHITE, stroke=OUTLINE, stroke_width=4 / s,
             stroke_linejoin="round"),
        circle(14, -1, 6, fill=shade(col, 1.5), stroke=OUTLINE, stroke_width=3.5 / s),
        path("M 6 22 L 6 12 Q 6 7 14 7 Q 22 7 22 12 L 22 22 Z", fill=shade(col, 1.5), stroke=OUTLINE,
             stroke_width=3.5 / s, stroke_linejoin="round"),
    ], "translate(0 1) scale(%g)" % s)]


def icon_arrow_left(s):
    return [group(icon_arrow_right(1.0), "scale(%g %g)" % (-s, s))]


def icon_speaker_sides(s):
    """A loudspeaker with a wave to each side: sound that comes from where a thing is."""
    return [group([
        path("M -8 -8 L -2 -8 L 8 -17 L 8 17 L -2 8 L -8 8 Z", fill=WHITE, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"),
        stroke("M 15 -10 Q 22 0 15 10", OUTLINE, 8), stroke("M 15 -10 Q 22 0 15 10", WHITE, 3.5),
        stroke("M -15 -10 Q -22 0 -15 10", OUTLINE, 8), stroke("M -15 -10 Q -22 0 -15 10", WHITE, 3.5),
    ], "translate(0 1) scale(%g)" % s)]


def icon_giggle(s):
    """Zibou's face with two little sound waves: he giggles from his hiding spot."""
    waves = [stroke("M 26 -14 Q 33 -4 26 6", OUTLINE, 7), stroke("M 26 -14 Q 33 -4 26 6", WHITE, 3),
             stroke("M 34 -20 Q 44 -4 34 12", OUTLINE, 7), stroke("M 34 -20 Q 44 -4 34 12", WHITE, 3)]
    return [group(zibou_face() + waves, "translate(-5 0) scale(%g)" % s)]


def icon_moon(s):
    """A sleepy moon with two little z: play time that ends in sleep."""
    return [group([
        path("M 6 -20 A 20 20 0 1 0 20 8 A 16 16 0 0 1 6 -20 Z", fill="#ffe680", stroke=OUTLINE, stroke_width=4,
             stroke_linejoin="round"),
        path("M -8 0 Q -5 3 -2 0", fill="none", stroke=OUTLINE, stroke_width=2.5, stroke_linecap="round"),
        path("M 12 -22 L 20 -22 L 12 -14 L 20 -14", fill="none", stroke=WHITE, stroke_width=3, stroke_linejoin="round",
             stroke_linecap="round"),
        path("M 20 -32 L 25 -32 L 20 -27 L 25 -27", fill="none", stroke=WHITE, stroke_width=2.5, stroke_linejoin="round",
             stroke_linecap="round"),
    ], "translate(-2 4) scale(%g)" % s)]


def icon_infinity(s):
    """No end: the play-time choice that never sends Zibou to sleep."""
    d = "M 0 0 C -6 -10 -20 -10 -20 0 C -20 10 -6 10 0 0 C 6 -10 20 -10 20 0 C 20 10 6 10 0 0 Z"
    return [group([stroke(d, OUTLINE, 11), stroke(d, WHITE, 5)], "scale(%g)" % s)]


def switch_track(on):
    """The pill of an on/off switch: grey with the knob at the left, green with it at the right and a tick."""
    fill = "#3dbb4a" if on else "#cfd3de"
    knob = 24 if on else -24
    e = [
        path(rrect_d(-56, -26, 116, 60, 30), fill=OUTLINE, opacity="0.22"),
        path(rrect_d(-58, -30, 116, 60, 30), fill=fill, stroke=OUTLINE, stroke_width=4.5),
        circle(knob, 0, 22, fill=WHITE, stroke=OUTLINE, stroke_width=4),
    ]
    if on:
        e.append(path("M 14 0 L 21 8 L 34 -7", fill="none", stroke="#3dbb4a", stroke_width=5, stroke_linecap="round",
                      stroke_linejoin="round"))
    else:
        e.append(circle(-24, 0, 8, fill="none", stroke="#9b94ae", stroke_width=4))
    return e


def zibou_sleepy(mood):
    """Zibou's face as play time ends: "yawn" with his eyes squeezed and his mouth wide, "asleep" with
    his eyes closed and a little smile; in the 64 x 64 box of zibou_face."""
    head = [
        circle(-14, -20, 7, fill=ZIBOU, stroke=OUTLINE, stroke_width=3.5), circle(-14, -20, 3, fill=ZIBOU_BELLY),
        circle(14, -20, 7, fill=ZIBOU, stroke=OUTLINE, stroke_width=3.5), circle(14, -20, 3, fill=ZIBOU_BELLY),
        circle(0, 2, 22, fill=ZIBOU),
        path("M -22 2 A 22 22 0 0 0 22 2 A 22 19 0 0 1 -22 2 Z", fill=ZIBOU_DARK),
        ellipse(0, 12, 12, 8, fill=ZIBOU_BELLY),
        circle(0, 2, 22, fill="none", stroke=OUTLINE, stroke_width=3.5),
        ellipse(-14, 8, 3.5, 2.2, fill="#ff8cc4"), ellipse(14, 8, 3.5, 2.2, fill="#ff8cc4"),
    ]
    if mood == "yawn":
        eyes = [path("M -13 -4 L -5 -1 L -13 2", fill="none", stroke=OUTLINE, stroke_width=2.8, stroke_linecap="round",
                     stroke_linejoin="round"),
                path("M 13 -4 L 5 -1 L 13 2", fill="none", stroke=OUTLINE, stroke_width=2.8, stroke_linecap="round",
                     stroke_linejoin="round"),
                ellipse(0, 11, 6, 7, fill="#7a1242", stroke=OUTLINE, stroke_width=2.5)]
    else:
        eyes = [path("M -13 -2 Q -8.5 2 -4 -2", fill="none", stroke=OUTLINE, stroke_width=2.8, stroke_linecap="round"),
                path("M 4 -2 Q 8.5 2 13 -2", fill="none", stroke=OUTLINE, stroke_width=2.8, stroke_linecap="round"),
                path("M -4 10 Q 0 13 4 10", fill="none", stroke=OUTLINE, stroke_width=2.5, stroke_linecap="round")]
    return head + eyes


def zzz(s):
    """Three z rising, white with a dark rim, for a sleeper."""
    out = []
    for i, (x, y, k) in enumerate(((0, 0, 1.0), (16, -20, 1.3), (36, -44, 1.6))):
        d = "M %g %g L %g %g L %g %g L %g %g" % (x - 5 * k, y - 5 * k, x + 5 * k, y - 5 * k, x - 5 * k, y + 5 * k, x + 5 * k, y + 5 * k)
        out += [stroke(d, OUTLINE, 7 * k), stroke(d, WHITE, 3 * k)]
    return [group(out, "scale(%g)" % s)]
