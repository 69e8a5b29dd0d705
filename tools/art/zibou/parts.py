"""Zibou's drawings: the body and its features, and the pieces of every costume.

All parts are drawn in character coordinates: the centre of his body at (0, 0), y down, about 72 px
from the tips of his ears to the soles of his feet at scene size. Each part names its pivot, the
point it turns about; parts used twice (ears, arms, feet) are drawn once, for his left side (the
viewer's left), and mirrored by their layer. `sf` thins the strokes of the big drawings, whose
outline would otherwise grow with their size.
"""

import math

from draw import OUTLINE, WHITE, circle, ellipse, moved, path, polygon, rect

MAG, MAG_DARK, BELLY = "#e8308a", "#b81e68", "#ffd3ea"
CHEEK = "#ff7fc0"
TONGUE = "#ff6f8c"

BODY_CY, BODY_RX, BODY_RY = 3, 29, 27
EYE_Y, EYE_DX = -3, 10.5
MOUTH_Y = 12
EAR_PIVOT, EAR_TILT = (15, -18), 28
FOOT_AT, FOOT_TILT = (12, 33), 8
SHOULDER = (25, 10)
ARM_REST = 28
FEET_Y = 39      # the soles: squash and stretch keep them on the ground


def head_y(x):
    """The top edge of the body above x."""
    x = max(-BODY_RX, min(BODY_RX, x))
    return BODY_CY - BODY_RY * math.sqrt(1 - (x / BODY_RX) ** 2)


def side_x(y):
    """The right edge of the body at height y."""
    d = (y - BODY_CY) / BODY_RY
    return BODY_RX * math.sqrt(max(0.0, 1 - d * d))


# ---- the body and its features -----------------------------------------------------------------

def body(sf, belly=True):
    w = 3.5 * sf
    els = [
        ellipse(0, BODY_CY, BODY_RX, BODY_RY, MAG_DARK),
        ellipse(-3, BODY_CY - 2.5, BODY_RX - 2.5, BODY_RY - 2.5, MAG),
    ]
    if belly:
        els.append(ellipse(0, 22.5, 15, 7.5, BELLY))
    els += [
        ellipse(-17.5, 10.5, 4.2, 2.8, CHEEK),
        ellipse(17.5, 10.5, 4.2, 2.8, CHEEK),
        ellipse(0, BODY_CY, BODY_RX, BODY_RY, "none", OUTLINE, w),
    ]
    return els


def body_half(sf):
    """The part of him above a water line, at y = 21: the rest is under water."""
    w = 3.5 * sf
    wl = 21
    xo = side_x(wl)
    # the lit ellipse, centred 3 to the left and 2.5 up
    d = (wl - (BODY_CY - 2.5)) / (BODY_RY - 2.5)
    xl = (BODY_RX - 2.5) * math.sqrt(1 - d * d)
    box = (-BODY_RX, BODY_CY - BODY_RY, BODY_RX, wl)
    return [
        path("M %.2f %d A %d %d 0 1 1 %.2f %d Z" % (-xo, wl, BODY_RX, BODY_RY, xo, wl), MAG_DARK, box=box),
        path("M %.2f %d A %.1f %.1f 0 1 1 %.2f %d Z" % (-3 - xl, wl, BODY_RX - 2.5, BODY_RY - 2.5, -3 + xl, wl), MAG,
             box=box),
        ellipse(-17.5, 10.5, 4.2, 2.8, CHEEK),
        ellipse(17.5, 10.5, 4.2, 2.8, CHEEK),
        path("M %.2f %d A %d %d 0 1 1 %.2f %d" % (-xo, wl, BODY_RX, BODY_RY, xo, wl), "none", OUTLINE, w, box=box),
    ]


def ear(sf, color=MAG):
    return [
        circle(0, -6, 8, color, OUTLINE, 3 * sf),
        ellipse(0.5, -7, 4, 4.2, BELLY),
    ]


def foot(sf, color=MAG_DARK):
    return [ellipse(0, 0, 10, 6.5, color, OUTLINE, 3 * sf),
            ellipse(-2.5, -1.5, 4, 2, "#d9488f" if color == MAG_DARK else WHITE, opacity=0.6)]


def arm(sf, sleeve=MAG, hand=MAG):
    """Hanging straight down from the shoulder at the origin; the hand at (0, 13)."""
    w = 3 * sf
    return [
        rect(-4.5, -4, 9, 17, sleeve, OUTLINE, w, rx=4.5),
        circle(0, 13.5, 6.2, hand, OUTLINE, w),
    ]


def eyes_white(sf):
    w = 2.6 * sf
    return [ellipse(-EYE_DX, 0, 9, 10.5, WHITE, OUTLINE, w), ellipse(EYE_DX, 0, 9, 10.5, WHITE, OUTLINE, w)]


def pupils(sf):
    els = []
    for x in (-EYE_DX, EYE_DX):
        els += [circle(x + 0.5, 1.5, 5.2, OUTLINE), circle(x + 2.2, -0.6, 1.9, WHITE)]
    return els


def eyes_closed(sf):
    w = 2.8 * sf
    return [path("M %g 0 Q %g 6 %g 0" % (x - 8, x, x + 8), "none", OUTLINE, w) for x in (-EYE_DX, EYE_DX)]


def eyes_happy(sf):
    w = 3 * sf
    return [path("M %g 3 Q %g -8 %g 3" % (x - 8, x, x + 8), "none", OUTLINE, w) for x in (-EYE_DX, EYE_DX)]


def mouth_grin(sf):
    """His everyday smile: wide, a little open."""
    return [
        path("M -11 -3 Q 0 0 11 -3 Q 9 6.5 0 6.5 Q -9 6.5 -11 -3 Z", OUTLINE, OUTLINE, 2.4 * sf),
        ellipse(0, 4.2, 5, 2.2, TONGUE),
    ]


def mouth_smile(sf):
    return [path("M -10 -2 Q 0 7 10 -2", "none", OUTLINE, 3 * sf)]


def mouth_open(sf):
    """The laugh of joy."""
    return [
        path("M -12.5 -4 Q 0 -1 12.5 -4 Q 11 12 0 12 Q -11 12 -12.5 -4 Z", OUTLINE, OUTLINE, 2.4 * sf),
        ellipse(0, 8, 6.5, 3.5, TONGUE),
    ]


def mouth_o(sf):
    return [ellipse(0, 1.5, 4.5, 5.5, OUTLINE, OUTLINE, 2 * sf), ellipse(0, 4, 2.6, 1.8, TONGUE)]


# ---- costume pieces ------------------------------------------------------------------------------
# Hats sit on the top of his head, whose edge is head_y(x); their rim runs just above his eyes.

def rim(x0, x1, lift=0.0):
    """A rim line hugging the head from x0 to x1, as a quadratic curve (start, control, end)."""
    ya, yb = head_y(x0) - lift, head_y(x1) - lift
    ym = head_y(0) - lift
    return (x0, ya), (0, 2 * ym - (ya + yb) / 2 + 8), (x1, yb)


def train_cap(sf):
    """The engine driver's striped cap."""
    w = 3 * sf
    blue, dark = "#2f6fd0", "#1d4a99"
    els = [path("M -23 -9 C -25 -27 -15 -36 0 -36 C 15 -36 25 -27 23 -9 Q 0 -21 -23 -9 Z", blue)]
    for x in (-14, -7, 0, 7, 14):
        els.append(path("M %g %g Q %g -28 %g -34" % (x, -16.5 + abs(x) * 0.2, x * 1.12, x * 0.55), "none", WHITE,
                         1.8 * sf))
    els += [
        path("M -23 -9 C -25 -27 -15 -36 0 -36 C 15 -36 25 -27 23 -9 Q 0 -21 -23 -9 Z", "none", OUTLINE, w),
        # the visor, seen from the front
        path("M -21 -10.5 Q 0 -21 21 -10.5 Q 12 -12 0 -12.5 Q -12 -12 -21 -10.5 Z", dark, OUTLINE, w),
        circle(0, -25, 3.6, "#ff9f1c", OUTLINE, 2 * sf),
    ]
    return els


def pirate_bandana(sf):
    w = 3 * sf
    red = "#e8333c"
    els = [
        path("M -27 -8 C -28 -24 -15 -29 0 -29 C 15 -29 28 -24 27 -8 Q 0 -19 -27 -8 Z", red, OUTLINE, w),
    ]
    for x, y in ((-15, -19), (-3, -24), (9, -21), (19, -15), (-22, -12)):
        els.append(circle(x, y, 2.2, WHITE))
    els.append(path("M -22 -11.5 Q 0 -19.5 24 -11", "none", "#b8232b", 2 * sf))
    return els


def pirate_knot(sf):
    """The knot and the two tails of the bandana, on his right side; they flap about the knot."""
    w = 2.6 * sf
    red = "#e8333c"
    return [
        path("M 27 -12 Q 36 -12 40 -3 Q 34 -4 30 -8 Z", red, OUTLINE, w),
        path("M 27 -12 Q 38 -17 43 -11 Q 36 -9 30 -9 Z", red, OUTLINE, w),
        circle(27, -11, 4, red, OUTLINE, w),
        circle(36, -9, 1.4, WHITE),
    ]


def night_cap(sf):
    """A floppy striped night cap; its tip is a part of its own."""
    w = 3 * sf
    blue, pale = "#7ccaf2", "#d9f2ff"
    return [
        path("M -24 -12 C -26 -30 -10 -40 4 -40 C 14 -40 22 -36 25 -28 L 26 -12 Z", blue, OUTLINE, w),
        path("M -19 -30 Q 0 -40 20 -33", "none", pale, 4 * sf),
        path("M -25 -12 Q 0 -24 26 -12 Q 27 -6 24 -5 Q 0 -16 -24 -5 Q -27 -7 -25 -12 Z", WHITE, OUTLINE, w),
    ]


def night_cap_tip(sf):
    """Pivot at the top of the cap; hangs down to the right with the pom-pom."""
    w = 3 * sf
    blue, pale = "#7ccaf2", "#d9f2ff"
    return [
        path("M 4 -40 C 20 -44 34 -38 38 -22 L 31 -22 C 28 -31 20 -33 14 -30 Z", blue, OUTLINE, w),
        path("M 24 -38 Q 30 -35 33 -29", "none", pale, 3.5 * sf),
        circle(35, -19, 5.5, "#ffd23f", OUTLINE, w),
    ]


def scarf_band(sf, color, stripe, y0=16, h=10):
    """A scarf wrapped round him just under his mouth, with blocks of a second colour."""
    w = 3 * sf
    xa, xb = side_x(y0) + 1.5, side_x(y0 + h) + 1.5
    d = "M %.1f %d Q 0 %d %.1f %d L %.1f %d Q 0 %d %.1f %d Z" % (-xa, y0, y0 + 10, xa, y0, xb, y0 + h, y0 + h + 10,
                                                               -xb, y0 + h)
    els = [path(d, color)]
    if stripe:
        for x in (-18, -6, 6, 18):
            t = 5 * (1 - (x / 28.0) ** 2)
            els.append(path("M %g %.1f L %g %.1f L %g %.1f L %g %.1f Z" % (x - 2.5, y0 + t - 0.5, x + 2.5, y0 + t - 0.5,
                                                                        x + 2.5, y0 + h + t + 0.5, x - 2.5,
                                                                        y0 + h + t + 0.5), stripe))
    els.append(path(d, "none", OUTLINE, w))
    return els


def autumn_scarf(sf):
    return scarf_band(sf, "#f39c2b", "#ffd23f")


def autumn_scarf_tail(sf):
    """Hangs from the knot on his right, pivot at the knot."""
    w = 3 * sf
    orange, yellow = "#f39c2b", "#ffd23f"
    return [
        path("M 12 27 L 20 46 L 30 42 L 21 24 Z", orange, OUTLINE, w),
        path("M 15.5 35 L 25 31", "none", yellow, 4 * sf),
        path("M 21 46 L 22 50 M 25.5 44.5 L 27 48.5 M 29.5 42.5 L 31.5 46", "none", OUTLINE, 2.4 * sf),
        circle(18, 26, 5, "#e0801e", OUTLINE, w),
    ]


def autumn_leaf(sf):
    """A little maple leaf caught on his head, pivot at its stem."""
    w = 2.2 * sf
    pts = [(0, -4), (-4, -8), (-9, -7), (-7, -12), (-12, -16), (-6, -17), (-5, -23), (0, -19), (5, -23), (6, -17),
           (12, -16), (7, -12), (9, -7), (4, -8)]
    leaf = [polygon(pts, "#e8601c", OUTLINE, w), path("M 0 -4 L 0 -17 M 0 -4 L 0 1", "none", OUTLINE, 2 * sf)]
    return [moved(leaf, 12, -19, 25, 0.8, 0.8)]


def space_suit(sf):
    """The white lower half of the suit, over his body below the collar."""
    w = 3.5 * sf
    y0 = 14
    xo = side_x(y0)
    box = (-BODY_RX, y0, BODY_RX, BODY_CY + BODY_RY)
    return [
        path("M %.2f %d A %d %d 0 0 0 %.2f %d Z" % (-xo, y0, BODY_RX, BODY_RY, xo, y0), "#eef2fa", OUTLINE, w, box=box),
        rect(-7, 19, 14, 8, "#ff9f1c", OUTLINE, 2.2 * sf, rx=2),
        circle(-3, 23, 1.6, "#e8333c"),
        circle(3, 23, 1.6, "#3dbb4a"),
    ]


def space_collar(sf):
    return [ellipse(0, 14, 31, 5.5, "#b9c6dc", OUTLINE, 3 * sf)]


def space_bubble(sf):
    w = 3.5 * sf
    return [
        circle(0, -7, 36.5, "#bfe9ff", OUTLINE, w, fill_opacity=0.14),
        path("M -24 -27 Q -14 -38 0 -39", "none", WHITE, 4 * sf, opacity=0.9),
        circle(-28, -17, 2.2, WHITE, opacity=0.9),
        circle(0, -44.5, 3.2, "#ffd23f", OUTLINE, 2 * sf),
    ]


def beanie(sf):
    """The snow hat, between his ears."""
    w = 3 * sf
    teal, white = "#27b5c9", WHITE
    return [
        path("M -17 -19 C -18 -33 -8 -37 0 -37 C 8 -37 18 -33 17 -19 Z", teal, OUTLINE, w),
        path("M -9 -35 L -9 -21 M 0 -37 L 0 -21 M 9 -35 L 9 -21", "none", "#1b8fa0", 2.2 * sf),
        path("M -19 -21 Q 0 -27 19 -21 L 19 -15 Q 0 -21 -19 -15 Z", white, OUTLINE, w),
        circle(0, -40, 5.5, white, OUTLINE, w),
    ]


def miner_helmet(sf):
    w = 3 * sf
    yel, dark = "#ffb627", "#e08e00"
    return [
        path("M -23 -13 C -24 -31 -12 -38 0 -38 C 12 -38 24 -31 23 -13 Z", yel, OUTLINE, w),
        path("M -6 -37 C -4 -30 -4 -20 -4 -14 L 4 -14 C 4 -20 4 -30 6 -37 Z", dark, OUTLINE, 2.2 * sf),
        path("M -29 -12 Q 0 -22 29 -12 Q 30 -7 27 -7 Q 0 -16 -27 -7 Q -30 -7 -29 -12 Z", dark, OUTLINE, w),
        rect(-6.5, -31, 13, 9, "#6b6f80", OUTLINE, 2.2 * sf, rx=2.5),
        circle(0, -26.5, 5, "#fff6b0", OUTLINE, 2.2 * sf),
    ]


def miner_glow(sf):
    return [circle(0, -26.5, 10, "#fff3a0", opacity=0.5)]


def aviator_cap(sf):
    w = 3 * sf
    brown, dark = "#9a6233", "#7a4a22"
    return [
        path("M -27 -4 C -30 -26 -16 -33 0 -33 C 16 -33 30 -26 27 -4 L 22 -4 C 22 -12 12 -18 0 -18 C -12 -18 -22 -12 "
             "-22 -4 Z", brown, OUTLINE, w),
        ellipse(-25, -1, 5, 7, dark, OUTLINE, 2.4 * sf),
        ellipse(25, -1, 5, 7, dark, OUTLINE, 2.4 * sf),
        # goggles pushed up on the forehead
        path("M -20 -25 Q 0 -31 20 -25", "none", OUTLINE, 5.5 * sf),
        path("M -20 -25 Q 0 -31 20 -25", "none", "#5b4a3a", 3 * sf),
        circle(-8.5, -25.5, 6, "#9fe0ff", OUTLINE, 2.6 * sf),
        circle(8.5, -25.5, 6, "#9fe0ff", OUTLINE, 2.6 * sf),
        path("M -11 -28 Q -9 -30 -6.5 -29.5 M 6 -28 Q 8 -30 10.5 -29.5", "none", WHITE, 1.8 * sf),
    ]


def harness(sf):
    w = 2.4 * sf
    strap = "#3a7bd5"
    return [
        path("M -26 8 Q -18 21 -6 27", "none", OUTLINE, 6 * sf),
        path("M -26 8 Q -18 21 -6 27", "none", strap, 3.5 * sf),
        path("M 26 8 Q 18 21 6 27", "none", OUTLINE, 6 * sf),
        path("M 26 8 Q 18 21 6 27", "none", strap, 3.5 * sf),
        rect(-6, 22.5, 12, 8, "#ffd23f", OUTLINE, w, rx=2),
        rect(-2.5, 25, 5, 3, "#c99a10"),
    ]


def witch_hat(sf):
    w = 3 * sf
    vio, dark = "#6b46c1", "#4f2f99"
    return [
        path("M -17 -21 C -12 -32 -4 -45 4 -56 C 9 -62 16 -60 20 -55 C 13 -55 10 -50 11 -44 C 13 -36 16 -29 18 -21 Z", vio,
             OUTLINE, w),
        path("M -16.5 -24 Q 0 -30 17 -24 L 18 -20 Q 0 -26 -17 -20 Z", "#ff8c1a", OUTLINE, 2.2 * sf),
        path("M -32 -16 Q 0 -30 32 -16 Q 33 -12 28 -12 Q 0 -22 -28 -12 Q -33 -12 -32 -16 Z", dark, OUTLINE, w),
        polygon(star(2, -38, 5, 2.2), "#ffd23f", OUTLINE, 1.6 * sf),
    ]


def star(cx, cy, r0, r1, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r0 if i % 2 == 0 else r1
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def clown_nose(sf):
    return [circle(0, 0, 5.8, "#e8333c", OUTLINE, 2.6 * sf), circle(-1.8, -1.8, 1.7, WHITE, opacity=0.9)]


def clown_ruff(sf):
    """A frilly collar of yellow and blue scallops below his mouth."""
    w = 2.6 * sf
    els = []
    cols = ["#ffd23f", "#3ab0e2"]
    n = 8
    for i in range(n):
        x = -24.5 + 49 * i / (n - 1)
        y = 20 + 4 * (1 - (x / 25) ** 2) ** 0.5
        els.append(circle(x, y, 5.6, cols[i % 2], OUTLINE, w))
    return els


def party_hat(sf):
    w = 3 * sf
    pts = [(-14, -17), (3, -54), (15, -19)]
    els = [polygon(pts, "#3ab0e2", OUTLINE, w)]
    els.append(path("M -10.5 -24.5 Q 1 -29 13 -27 L 11.7 -33.5 Q 2 -36 -7.3 -31.4 Z", "#ffd23f"))
    els.append(path("M -4.5 -38 Q 3 -41 9 -40 L 7.3 -46 Q 3 -47 -1.8 -44 Z", "#3dbb4a"))
    els.append(polygon(pts, "none", OUTLINE, w))
    els.append(circle(3, -55, 5, "#ff9f1c", OUTLINE, w))
    return els


def carnival_mask(sf):
    """An eye mask drawn under his eyes, so the eyes look out through it."""
    w = 3 * sf
    blue, trim = "#25b0d6", "#ffd23f"
    return [
        path("M -29 -8 C -26 -17 -14 -17 0 -10 C 14 -17 26 -17 29 -8 C 30 2 24 9 16 8 C 8 7 4 3 0 3 C -4 3 -8 7 -16 8 "
             "C -24 9 -30 2 -29 -8 Z", blue, OUTLINE, w),
        path("M -26 -9 C -22 -14 -12 -14 0 -7.5 C 12 -14 22 -14 26 -9", "none", trim, 2.2 * sf),
        circle(-28, -8, 2.6, trim, OUTLINE, 1.6 * sf),
        circle(28, -8, 2.6, trim, OUTLINE, 1.6 * sf),
    ]


def mask_feather(sf):
    """Pivot at its quill, on the right of the mask."""
    w = 2.6 * sf
    return [
        path("M 26 -12 C 30 -24 38 -34 46 -38 C 46 -28 40 -16 28 -10 Z", "#3dbb4a", OUTLINE, w),
        path("M 27 -11 C 33 -20 38 -28 44 -35", "none", "#2b8f3a", 1.8 * sf),
    ]


def street_cap(sf):
    w = 3 * sf
    blue, dark = "#2f80ed", "#1f5fbf"
    return [
        path("M 14 -15 Q 34 -18 40 -11 Q 30 -7 16 -9 Z", dark, OUTLINE, w),
        path("M -24 -11 C -25 -28 -13 -36 0 -36 C 13 -36 25 -28 24 -11 Q 0 -22 -24 -11 Z", blue, OUTLINE, w),
        path("M 0 -36 L 0 -18 M -13 -33 Q -17 -24 -18 -15", "none", dark, 2 * sf),
        circle(0, -36.5, 2.8, "#ffd23f", OUTLINE, 2 * sf),
    ]


def robot_helmet(sf):
    w = 3 * sf
    steel, dark = "#a9bed6", "#7f97b5"
    return [
        path("M -26 -10 C -27 -28 -22 -33 -10 -34 L 10 -34 C 22 -33 27 -28 26 -10 Q 0 -20 -26 -10 Z", steel, OUTLINE, w),
        path("M -20 -27 L 20 -27", "none", dark, 2.4 * sf),
        circle(-19, -18, 2.2, "#ff9f1c", OUTLINE, 1.4 * sf),
        circle(19, -18, 2.2, "#ff9f1c", OUTLINE, 1.4 * sf),
        rect(-2, -44, 4, 11, dark, OUTLINE, 2.2 * sf),
    ]


def robot_bulb(sf):
    """The light on top of the antenna, pivot at its centre so it can blink and pulse."""
    return [circle(0, -47, 4.5, "#b6f05a", OUTLINE, 2.4 * sf), circle(-1.3, -48.3, 1.3, WHITE)]


def robot_shell(sf):
    """The tin chest plate, over his lower body."""
    w = 3.5 * sf
    steel, dark = "#a9bed6", "#7f97b5"
    return [
        path("M -28 17 Q 0 14 28 17 L 26 34 Q 0 40 -26 34 Z", steel, OUTLINE, w),
        path("M -25 31 Q 0 36 25 31", "none", dark, 2.4 * sf),
        circle(-9, 24.5, 3, "#e8333c", OUTLINE, 1.8 * sf),
        circle(0, 25, 3, "#ffd23f", OUTLINE, 1.8 * sf),
        circle(9, 24.5, 3, "#3dbb4a", OUTLINE, 1.8 * sf),
    ]


def sailor_hat(sf):
    w = 3 * sf
    return [
        path("M -20 -16 C -20 -30 -10 -34 0 -34 C 10 -34 20 -30 20 -16 Z", WHITE, OUTLINE, w),
        path("M -25 -19 Q 0 -29 25 -19 Q 27 -14 24 -13 Q 0 -22 -24 -13 Q -27 -14 -25 -19 Z", "#dfe9f5", OUTLINE, w),
        path("M -19 -22 Q 0 -29 19 -22", "none", "#2f6fd0", 3.5 * sf),
    ]


def snorkel_mask(sf):
    """Drawn over his eyes: a tinted window and its strap."""
    w = 3 * sf
    return [
        path("M -27 -6 Q -28 -16 -20 -16 L 20 -16 Q 28 -16 27 -6", "none", OUTLINE, 5.5 * sf),
        path("M -27 -6 Q -28 -16 -20 -16 L 20 -16 Q 28 -16 27 -6", "none", "#3dbb4a", 3 * sf),
        path("M -22 -14 Q -22 -15 -20 -15 L 20 -15 Q 22 -15 22 -13 L 21 6 Q 21 9 17 9 L 4 9 Q 0 5 -4 9 L -17 9 "
             "Q -21 9 -21 6 Z", "#bfefff", OUTLINE, w, fill_opacity=0.35),
        path("M -16 -11 L -10 -11", "none", WHITE, 2.4 * sf, opacity=0.9),
    ]


def snorkel(sf):
    w = 3 * sf
    return [
        path("M 8 15 Q 30 18 31 4 L 32 -40", "none", OUTLINE, 8 * sf),
        path("M 8 15 Q 30 18 31 4 L 32 -40", "none", "#ffb627", 4.5 * sf),
        rect(27, -46, 10, 8, "#ff6b3c", OUTLINE, w, rx=2),
        ellipse(8, 14, 4, 3.5, "#ff6b3c", OUTLINE, 2.2 * sf),
    ]


def cowboy_hat(sf):
    w = 3 * sf
    tan, dark, band = "#c98a4b", "#a86c33", "#7a4a22"
    return [
        path("M -38 -18 Q -36 -10 -26 -13 Q 0 -24 26 -13 Q 36 -10 38 -18 Q 30 -14 24 -18 Q 0 -26 -24 -18 Q -30 -14 -38 "
             "-18 Z", dark, OUTLINE, w),
        path("M -19 -18 C -21 -34 -14 -40 -6 -38 Q 0 -34 6 -38 C 14 -40 21 -34 19 -18 Q 0 -23 -19 -18 Z", tan, OUTLINE, w),
        path("M -19.5 -22 Q 0 -27 19.5 -22 L 19.2 -18.5 Q 0 -23.5 -19.2 -18.5 Z", band),
        path("M -38 -18 Q -36 -10 -26 -13 Q 0 -24 26 -13 Q 36 -10 38 -18", "none", OUTLINE, w),
    ]


def neckerchief(sf):
    w = 2.6 * sf
    red = "#e8333c"
    return [
        path("M -19 18 Q 0 25 19 18 L 3 35 Q 0 37 -3 35 Z", red, OUTLINE, w),
        circle(-8, 23, 1.6, WHITE), circle(6, 24, 1.6, WHITE), circle(0, 30, 1.6, WHITE),
    ]


def santa_hat(sf):
    w = 3 * sf
    red = "#e8333c"
    return [
        path("M -23 -16 C -20 -36 0 -46 14 -44 C 24 -42 32 -34 36 -22 L 29 -20 C 26 -27 22 -31 18 -31 "
             "C 20 -26 22 -20 22 -16 Z", red, OUTLINE, w),
        path("M -26 -18 Q 0 -30 26 -18 Q 28 -11 24 -10 Q 0 -21 -24 -10 Q -28 -11 -26 -18 Z", WHITE, OUTLINE, w),
        circle(33, -19, 6, WHITE, OUTLINE, w),
    ]


def green_scarf(sf):
    w = 3 * sf
    return scarf_band(sf, "#3dbb4a", WHITE) + [
        path("M 12 27 L 17 45 L 27 43 L 21 24 Z", "#2b8f3a", OUTLINE, w),
        circle(18, 26, 5, "#2b8f3a", OUTLINE, w),
    ]


def tricorne(sf):
    w = 3 * sf
    navy, gold = "#3a2f5b", "#f5c518"
    return [
        path("M -40 -22 Q -30 -14 -20 -14 Q 0 -22 20 -14 Q 30 -14 40 -22 Q 30 -44 0 -44 Q -30 -44 -40 -22 Z", navy,
             OUTLINE, w),
        path("M -36 -22 Q -28 -16 -20 -16.5 Q 0 -24 20 -16.5 Q 28 -16 36 -22", "none", gold, 2.6 * sf),
        # a friendly skull and crossed bones
        path("M -7 -25 L 7 -33 M 7 -25 L -7 -33", "none", WHITE, 3 * sf),
        circle(0, -33, 5.5, WHITE),
        circle(-2, -33.5, 1.4, navy), circle(2, -33.5, 1.4, navy),
    ]


# ---- hiding covers and props ---------------------------------------------------------------------

def water_ripple(sf):
    """The water around him at y = 21; rings spread from it (ripple_ring)."""
    w = 3 * sf
    return [
        ellipse(0, 22, 40, 5.5, "#57c1ea", OUTLINE, w),
        path("M -31 21.5 Q -20 18.5 -9 21 M 8 21 Q 20 18.5 31 21.5", "none", "#c8f1ff", 2.4 * sf),
    ]


def ripple_ring(sf):
    return [ellipse(0, 0, 44, 9, "none", "#c8f1ff", 2.6 * sf)]


def water_drop(sf):
    return [path("M 0 -5 Q 4 0 3.5 2.5 Q 3 5.5 0 5.5 Q -3 5.5 -3.5 2.5 Q -4 0 0 -5 Z", "#8fdcf6", OUTLINE, 2 * sf)]


def snow_mound(sf):
    """A drift of snow that he hides behind; he is drawn beneath it."""
    w = 3.5 * sf
    return [
        path("M -50 52 C -52 36 -42 20 -30 16 C -24 2 -8 -2 2 2 C 14 -4 30 4 34 16 C 46 20 54 36 50 52 Z", WHITE,
             OUTLINE, w),
        path("M -44 48 C -30 42 -14 46 0 42 C 14 46 30 40 46 46 L 46 50 L -44 50 Z", "#d3e8f7"),
        path("M -30 24 Q -26 18 -20 16 M 18 12 Q 24 12 28 16", "none", "#d3e8f7", 3 * sf),
        path("M -50 52 C -52 36 -42 20 -30 16 C -24 2 -8 -2 2 2 C 14 -4 30 4 34 16 C 46 20 54 36 50 52 Z", "none",
             OUTLINE, w),
    ]


def snow_puff(sf):
    return [circle(0, 0, 5, WHITE, OUTLINE, 2.2 * sf)]


def bush(sf):
    """A round meadow bush with a few flowers; he is drawn beneath it."""
    w = 3.5 * sf
    green, dark = "#56b947", "#3f9a3a"
    outline = ("M -48 54 C -56 42 -52 26 -40 22 C -40 8 -26 0 -14 6 C -8 -4 8 -4 14 6 C 26 0 40 8 40 22 "
               "C 52 26 56 42 48 54 Z")
    els = [
        path(outline, green),
        path("M -46 50 C -30 44 -16 50 0 44 C 16 50 30 44 46 50 L 46 54 L -46 54 Z", dark),
        path("M -34 30 Q -30 22 -22 20 M 6 12 Q 12 10 18 14 M 26 30 Q 32 28 36 32", "none", dark, 3 * sf),
        path(outline, "none", OUTLINE, w),
    ]
    for x, y, c in ((-28, 38, WHITE), (-6, 24, "#ffd23f"), (22, 40, WHITE), (34, 22, "#ffd23f")):
        els += [circle(x, y, 4, c, OUTLINE, 1.6 * sf), circle(x, y, 1.5, "#ff9f1c")]
    return els


def bubble(sf):
    return [circle(0, 0, 4, "#dff7ff", OUTLINE, 2 * sf, fill_opacity=0.6), circle(-1.3, -1.3, 1.1, WHITE)]


def sparkle(sf):
    return [polygon(star(0, 0, 7, 2.6, 4, -90), "#ffd23f", OUTLINE, 1.8 * sf)]


PARTS = {
    # name: (drawing, pivot)
    "body": (body, (0, 0)),
    "body_nobelly": (lambda sf: body(sf, belly=False), (0, 0)),
    "body_half": (body_half, (0, 0)),
    "ear": (ear, (0, 0)),
    "foot": (foot, (0, 0)),
    "arm": (arm, (0, 0)),
    "eyes_white": (eyes_white, (0, 0)),
    "pupils": (pupils, (0, 0)),
    "eyes_closed": (eyes_closed, (0, 0)),
    "eyes_happy": (eyes_happy, (0, 0)),
    "mouth_grin": (mouth_grin, (0, 0)),
    "mouth_smile": (mouth_smile, (0, 0)),
    "mouth_open": (mouth_open, (0, 0)),
    "mouth_o": (mouth_o, (0, 0)),
    "train_cap": (train_cap, (0, -20)),
    "pirate_bandana": (pirate_bandana, (0, -20)),
    "pirate_knot": (pirate_knot, (27, -11)),
    "night_cap": (night_cap, (0, -20)),
    "night_cap_tip": (night_cap_tip, (8, -38)),
    "autumn_scarf": (autumn_scarf, (0, 20)),
    "autumn_scarf_tail": (autumn_scarf_tail, (18, 26)),
    "autumn_leaf": (autumn_leaf, (12, -16)),
    "space_suit": (space_suit, (0, 20)),
    "space_collar": (space_collar, (0, 14)),
    "space_bubble": (space_bubble, (0, -7)),
    "space_arm": (lambda sf: arm(sf, sleeve="#eef2fa", hand="#eef2fa"), (0, 0)),
    "space_boot": (lambda sf: foot(sf, color="#eef2fa"), (0, 0)),
    "beanie": (beanie, (0, -20)),
    "miner_helmet": (miner_helmet, (0, -20)),
    "miner_glow": (miner_glow, (0, -26.5)),
    "aviator_cap": (aviator_cap, (0, -20)),
    "harness": (harness, (0, 20)),
    "witch_hat": (witch_hat, (0, -20)),
    "clown_nose": (clown_nose, (0, 0)),
    "clown_ruff": (clown_ruff, (0, 22)),
    "party_hat": (party_hat, (0, -18)),
    "carnival_mask": (carnival_mask, (0, -3)),
    "mask_feather": (mask_feather, (27, -11)),
    "street_cap": (street_cap, (0, -20)),
    "robot_helmet": (robot_helmet, (0, -20)),
    "robot_bulb": (robot_bulb, (0, -47)),
    "robot_shell": (robot_shell, (0, 26)),
    "sailor_hat": (sailor_hat, (0, -20)),
    "snorkel_mask": (snorkel_mask, (0, -3)),
    "snorkel": (snorkel, (8, 15)),
    "cowboy_hat": (cowboy_hat, (0, -20)),
    "neckerchief": (neckerchief, (0, 20)),
    "santa_hat": (santa_hat, (0, -20)),
    "green_scarf": (green_scarf, (0, 20)),
    "tricorne": (tricorne, (0, -20)),
    "water_ripple": (water_ripple, (0, 22)),
    "ripple_ring": (ripple_ring, (0, 0)),
    "water_drop": (water_drop, (0, 0)),
    "snow_mound": (snow_mound, (0, 0)),
    "snow_puff": (snow_puff, (0, 0)),
    "bush": (bush, (0, 0)),
    "bubble": (bubble, (0, 0)),
    "sparkle": (sparkle, (0, 0)),
}
