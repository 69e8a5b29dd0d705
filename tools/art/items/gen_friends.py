"""Writes Zibou's four friends: their drawing parts, the heads-up faces, two reusable clips per friend
and the eight hidden targets of the bonus level.

    python3 tools/art/items/gen_friends.py

Output: assets/art/friends/*.svg and assets/art/friends/friends.json.

A friend is a round, big-eyed creature built of parts, each an SVG whose origin is its joint: tail,
two ears, body, muzzle, eyes, mouth, nose and two arms. An animation is a list of poses (body
position, tilt, squash, and the turn of each part); every part becomes a layer whose keyframes are
computed from the poses, so a jump moves the whole friend while an arm waves on top of it. Eyes that
blink and a mouth that talks are small clips of their own that run by themselves.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (GREY_FILL, GREY_RIM, OUTLINE, circle, ellipse, group, key, line, outlined, path,  # noqa: E402
                    rect, rot, silhouette, write_json, write_svg)

W = 3.5  # outline width of a friend at its full size (about 80 px tall)

PALETTES = {
    "cochon": {"main": "#f6b39c", "shade": "#e08b73", "belly": "#fcd6c8", "inner": "#e8907a",
               "cheek": "#ee7f6c", "feet": "#e59a82"},
    "ecureuil": {"main": "#d9822b", "shade": "#a9611b", "belly": "#f8deb0", "inner": "#f4c48c",
                 "cheek": "#f08a62", "feet": "#b86a20", "light": "#f0a85a"},
    "lapin": {"main": "#e6e4ee", "shade": "#b9b4c9", "belly": "#ffffff", "inner": "#f6c4b6",
              "cheek": "#f4a294", "feet": "#d3d0de"},
    "renard": {"main": "#d5582b", "shade": "#a7401b", "belly": "#fff5ea", "inner": "#5d2b1d",
               "cheek": "#f0855f", "feet": "#5d2b1d"},
}

# Where the parts join the body, in the friend's own coordinates (origin at the middle of the body,
# feet at y = 37).
FEET_Y = 37
EYES_AT = {"cochon": (0, -10), "ecureuil": (0, -7), "lapin": (0, -7), "renard": (0, -7)}
MOUTH_AT = {"cochon": (0, 17), "ecureuil": (0, 11), "lapin": (0, 11), "renard": (0, 11)}
EAR_AT = {"cochon": (15, -17, 12), "ecureuil": (14, -18, 8), "lapin": (9, -20, 8), "renard": (15, -15, 14)}
TAIL_AT = {"cochon": (26, 16, 0), "ecureuil": (17, 22, 0), "renard": (20, 24, -28)}
ARM_AT = (24, 8)


# --- drawings --------------------------------------------------------------------------------------

def body(f):
    p = PALETTES[f]
    out = [ellipse(0, 4, 29, 27, fill=p["shade"]),
           ellipse(-2.5, 2, 26.5, 24.8, fill=p["main"])]
    if f == "renard":
        out.append(path("M -17 9 C -10 4 10 4 17 9 C 19 20 11 28 0 28 C -11 28 -19 20 -17 9 Z", fill=p["belly"]))
    else:
        out.append(ellipse(0, 17, 16, 11, fill=p["belly"]))
    out.append(ellipse(0, 4, 29, 27, fill="none", stroke=OUTLINE, stroke_width=W))
    for sx in (-1, 1):  # feet
        out.append(ellipse(12 * sx, 32, 9.5, 6, fill=p["feet"], stroke=OUTLINE, stroke_width=W - 0.5))
        if f == "cochon":
            out.append(line("M %d 29 L %d 35" % (12 * sx, 12 * sx), width=2))
    return out


def muzzle(f):
    """The parts of the face under the mouth: cheeks, snout or white mask."""
    p = PALETTES[f]
    cheeks = [ellipse(19 * s, 7 if f != "cochon" else 5, 5.5, 3.5, fill=p["cheek"], opacity=0.6) for s in (-1, 1)]
    if f == "cochon":
        return cheeks
    if f == "renard":
        return [path("M -27 0 C -18 -4 -8 -1 0 4 C 8 -1 18 -4 27 0 C 24 14 13 20 0 20 C -13 20 -24 14 -27 0 Z",
                     fill=p["belly"])] + cheeks
    return [ellipse(0, 9, 12, 7.5, fill=p["belly"])] + cheeks


def nose(f):
    """The parts of the face drawn over the mouth: snout, nose, teeth."""
    p = PALETTES[f]
    if f == "cochon":
        return [ellipse(0, 6, 11.5, 8, fill="#f9c6b3", stroke=OUTLINE, stroke_width=W - 0.5),
                ellipse(-4, 6, 2, 3, fill="#a8574a"), ellipse(4, 6, 2, 3, fill="#a8574a"),
                ellipse(-4, 2.5, 4, 1.5, fill="#ffe2d6", opacity=0.8)]
    teeth = [path("M -3.5 12 L -3.5 16 Q -3.5 17.5 -2 17.5 L 2 17.5 Q 3.5 17.5 3.5 16 L 3.5 12 Z", fill="#ffffff",
                  stroke=OUTLINE, stroke_width=2), line("M 0 12.5 L 0 17", width=1.5)]
    if f == "lapin":
        return teeth + [path("M -4 4 Q 0 2.5 4 4 Q 3 7.5 0 8.5 Q -3 7.5 -4 4 Z", fill="#f08f84", stroke=OUTLINE,
                             stroke_width=2, stroke_linejoin="round"), line("M 0 8.5 L 0 11", width=2)]
    if f == "ecureuil":
        return teeth + [ellipse(0, 5, 4.5, 3.2, fill="#5a3320", stroke=OUTLINE, stroke_width=1.5),
                        ellipse(-1.2, 4, 1.4, 0.8, fill="#ffffff", opacity=0.7), line("M 0 8 L 0 11", width=2)]
    return [ellipse(0, 5, 5, 3.6, fill=OUTLINE), ellipse(-1.5, 4, 1.6, 0.9, fill="#ffffff", opacity=0.7),
            line("M 0 8.5 L 0 11", width=2)]


def ear(f):
    p = PALETTES[f]
    if f == "cochon":
        return [outlined("M -8 3 C -8 -8 -1 -17 9 -19 C 12 -10 11 -2 8 4 Z", p["main"], W),
                path("M -4 1 C -4 -7 0 -12 6 -14.5 C 8 -8 7.5 -3 5 1 Z", fill=p["inner"])]
    if f == "ecureuil":
        return [line("M 2 -19 L -1 -26 M 3 -19 L 4 -27 M 4 -18 L 8 -24", width=2.5),
                outlined("M -7 3 C -7 -8 -2 -17 3 -20 C 7 -14 8 -5 7 3 Z", p["main"], W),
                path("M -3 0 C -3 -7 0 -12 2.5 -14 C 4.5 -10 5 -5 4 0 Z", fill=p["inner"])]
    if f == "lapin":
        return [outlined("M -6.5 4 C -10 -12 -8.5 -31 0 -37 C 8.5 -31 10 -12 6.5 4 Z", p["main"], W),
                path("M -3 1 C -5 -12 -4 -26 0 -31 C 4 -26 5 -12 3 1 Z", fill=p["inner"])]
    return [outlined("M -10 4 L -2 -19 Q 0 -23 2.5 -19 L 10 4 Z", p["main"], W),
            path("M -5 2 L -0.5 -11 L 4.5 2 Z", fill=p["inner"]),
            path("M -4.2 -10 L -2 -19 Q 0 -23 2.5 -19 L 5.5 -10 Q 1 -12.5 -4.2 -10 Z", fill=p["inner"])]


def tail(f):
    p = PALETTES[f]
    if f == "cochon":
        d = "M -2 0 C 6 -4 12 0 10 6 C 8 11 2 9 4 4"
        return [line(d, width=8), line(d, color=p["main"], width=3.5)]
    if f == "ecureuil":
        outer = ("M -2 8 C 24 16 46 2 44 -26 C 42 -52 18 -64 3 -54 C -6 -48 -2 -36 8 -38 "
                 "C 19 -40 25 -30 21 -17 C 17 -5 7 -2 -4 -4 Z")
        return [path(outer, fill=p["main"]),
                path("M 30 -50 C 42 -42 46 -28 42 -16 C 38 -4 26 6 10 8 C 26 0 34 -10 35 -24 C 36 -36 34 -44 30 -50 Z",
                     fill=p["shade"]),
                line("M 5 -46 C 14 -52 30 -48 34 -32 C 37 -18 30 -8 18 -4", color=p["light"], width=3.5),
                path(outer, fill="none", stroke=OUTLINE, stroke_width=W, stroke_linejoin="round")]
    outer = "M -2 6 C 14 14 38 10 46 -6 C 52 -19 48 -33 41 -38 C 37 -25 29 -13 15 -8 C 8 -6 2 -5 -3 -3 Z"
    tip = "M 41 -38 C 39 -31 36 -25 32 -20 C 37 -18 45 -17 49 -19 C 50 -27 47 -34 41 -38 Z"
    return [path(outer, fill=p["main"]),
            path("M 4 5 C 18 10 36 6 44 -6 C 40 6 22 13 4 5 Z", fill=p["shade"]),
            path(tip, fill=p["belly"]),
            path(outer, fill="none", stroke=OUTLINE, stroke_width=W, stroke_linejoin="round")]


def arm(f):
    """A short round arm that reads as a mitten; its shoulder end is rounded too, since it is drawn
    over the body."""
    p = PALETTES[f]
    out = [ellipse(7.5, 0, 10.5, 6.2, fill=p["main"], stroke=OUTLINE, stroke_width=W - 0.5),
           path("M 0 3.5 Q 8 6.5 16 2.5", fill="none", stroke=p["shade"], stroke_width=2.2, stroke_linecap="round")]
    if f == "renard":
        out.insert(1, path("M 12 -5.3 C 15.5 -4.5 18 -2.5 18 0 C 18 2.5 15.5 4.5 12 5.3 Z", fill=p["inner"]))
    return out


def eyes_white():
    return [ellipse(s * 10.5, 0, 8, 9.5, fill="#ffffff", stroke=OUTLINE, stroke_width=2.6) for s in (-1, 1)]


def pupils():
    out = []
    for s in (-1, 1):
        out += [circle(s * 10.5 + 1, 1, 4.8, fill=OUTLINE), circle(s * 10.5 + 2.6, -1, 1.8, fill="#ffffff")]
    return out


def eyes_closed():
    return [line("M %s 1 Q %s 5 %s 1" % (s * 10.5 - 7, s * 10.5, s * 10.5 + 7), width=3) for s in (-1, 1)]


def eyes_happy():
    return [line("M %s 3 Q %s -6 %s 3" % (s * 10.5 - 7, s * 10.5, s * 10.5 + 7), width=3.2) for s in (-1, 1)]


MOUTH_RED, TONGUE = "#7d2433", "#f47a68"


def mouths():
    return {
        "mouth_smile": [line("M -7 -1 Q 0 6 7 -1", width=3)],
        "mouth_grin": [path("M -9 -2 Q 0 0 9 -2 Q 8 9 0 10 Q -8 9 -9 -2 Z", fill=MOUTH_RED, stroke=OUTLINE,
                            stroke_width=2.6, stroke_linejoin="round"),
                       path("M -5 6.5 Q 0 3.5 5 6.5 Q 3 9.6 0 9.8 Q -3 9.6 -5 6.5 Z", fill=TONGUE)],
        "mouth_open": [ellipse(0, 4, 6, 7, fill=MOUTH_RED, stroke=OUTLINE, stroke_width=2.6),
                       ellipse(0, 8, 3.8, 2.6, fill=TONGUE)],
        "mouth_half": [ellipse(0, 2.5, 6.5, 4, fill=MOUTH_RED, stroke=OUTLINE, stroke_width=2.6),
                       ellipse(0, 4.5, 3.5, 1.5, fill=TONGUE)],
    }


def bubble():
    return [circle(0, 0, 6, fill="#dff6ff", opacity=0.7, stroke="#ffffff", stroke_width=1.8),
            circle(-2.2, -2.2, 1.7, fill="#ffffff")]


def place(elems, x, y, r=0, flip=1, scale=1):
    t = "translate(%s %s)" % (round(x, 2), round(y, 2))
    if r:
        t += " rotate(%s)" % round(r, 2)
    if flip != 1 or scale != 1:
        t += " scale(%s %s)" % (round(flip * scale, 3), round(scale, 3))
    return group(elems, transform=t)


def assembled(f, grey=False, feet=True):
    """The whole friend at rest in one drawing (for icons and previews)."""
    ex, ey, er = EAR_AT[f]
    parts = []
    if f in TAIL_AT and (feet or f != "cochon"):  # the pig's curl is too small to tell in an icon
        tx, ty, tr = TAIL_AT[f]
        parts.append(place(tail(f), tx, ty, tr))
    parts.append(place(ear(f), -ex, ey, -er, flip=-1))
    parts.append(place(ear(f), ex, ey, er))
    b = body(f)
    if not feet:
        b = [e for e in b if "cy=\"32\"" not in e and "29 L" not in e]
    parts += b
    if grey:
        return silhouette(parts)
    parts += muzzle(f)
    parts.append(place(eyes_white() + pupils(), *EYES_AT[f]))
    parts.append(place(mouths()["mouth_smile"], *MOUTH_AT[f]))
    parts += nose(f)
    if feet:
        parts.append(place(arm(f), -ARM_AT[0], ARM_AT[1], -75, flip=-1))
        parts.append(place(arm(f), ARM_AT[0], ARM_AT[1], 75))
    return parts


def write_drawings():
    files = {}
    for f in PALETTES:
        files[f] = {
            "body": write_svg("friends/%s_body.svg" % f, (-34, -30, 68, 72), body(f)),
            "muzzle": write_svg("friends/%s_muzzle.svg" % f, (-30, -10, 60, 34), muzzle(f)),
            "nose": write_svg("friends/%s_nose.svg" % f, (-16, -4, 32, 24), nose(f)),
            "ear": write_svg("friends/%s_ear.svg" % f, (-14, -42, 28, 48), ear(f)),
            "arm": write_svg("friends/%s_arm.svg" % f, (-6, -10, 26, 20), arm(f)),
        }
        if f in TAIL_AT:
            files[f]["tail"] = write_svg("friends/%s_tail.svg" % f, (-8, -68, 62, 84), tail(f))
        # Heads-up faces: the friend without feet, shrunk to sit in a 54 px slot.
        s = 0.6
        dx = {"ecureuil": -9, "renard": -7}.get(f, 0)
        dy = {"lapin": 8, "ecureuil": 4}.get(f, 2)
        write_svg("friends/%s_icon.svg" % f, (-32, -32, 64, 64),
                  [group(assembled(f, feet=False), transform="translate(%s %s) scale(%s)" % (dx, dy, s))])
        write_svg("friends/%s_icon_grey.svg" % f, (-32, -32, 64, 64),
                  [group(assembled(f, grey=True, feet=False), transform="translate(%s %s) scale(%s)" % (dx, dy, s))])
        write_svg("friends/%s_whole.svg" % f, (-40, -60, 110, 104), assembled(f))
    write_svg("friends/eyes_white.svg", (-20, -12, 40, 24), eyes_white())
    write_svg("friends/eyes_pupils.svg", (-20, -12, 40, 24), pupils())
    write_svg("friends/eyes_open.svg", (-20, -12, 40, 24), eyes_white() + pupils())
    write_svg("friends/eyes_closed.svg", (-20, -12, 40, 24), eyes_closed())
    write_svg("friends/eyes_happy.svg", (-20, -12, 40, 24), eyes_happy())
    for name, el in mouths().items():
        write_svg("friends/%s.svg" % name, (-12, -6, 24, 18), el)
    write_svg("friends/bubble.svg", (-8, -8, 16, 16), bubble())
    return files


# Costumes: what each friend wears in the levels whose theme asks for one, drawn in the friend's own
# coordinates so it sits on the top of the head (the body's top is at y = -23) and moves with it.
def costume(c):
    if c == "sky":  # a leather flying cap with goggles
        return [outlined("M -21 -12 C -22 -33 22 -33 21 -12 Q 0 -17 -21 -12 Z", "#9b6a43", W),
                path("M -12 -28 C -4 -31 6 -31 12 -27", fill="none", stroke="#c48f61", stroke_width=2.5,
                     stroke_linecap="round"),
                line("M -21 -17 L 21 -17", width=3.2),
                circle(-8, -18, 6, fill="#bfe6ff", stroke=OUTLINE, stroke_width=2.6),
                circle(8, -18, 6, fill="#bfe6ff", stroke=OUTLINE, stroke_width=2.6),
                circle(-9.5, -19.5, 1.8, fill="#ffffff"), circle(6.5, -19.5, 1.8, fill="#ffffff")]
    if c == "car":  # a driver's cap with its peak to the front
        return [outlined("M -19 -14 C -19 -33 19 -33 19 -14 Z", "#e2463f", W),
                path("M -19 -16 L 19 -16 L 19 -13 L -19 -13 Z", fill="#ffffff"),
                outlined("M 2 -14 C 12 -16 26 -15 28 -11 C 20 -8 8 -9 2 -11 Z", "#b8302b", W - 0.5),
                circle(0, -30, 3, fill="#ffd23f", stroke=OUTLINE, stroke_width=2)]
    if c == "halloween":  # a witch's hat
        return [ellipse(0, -17, 24, 5.5, fill="#5b3a8c", stroke=OUTLINE, stroke_width=W),
                outlined("M -13 -18 C -10 -34 -2 -50 8 -58 C 10 -46 12 -32 13 -18 Z", "#6c47a6", W),
                path("M -12.5 -22 L 12.8 -22 L 13 -18 L -13 -18 Z", fill="#ff9a2a"),
                circle(8, -58, 3.2, fill="#ffd23f", stroke=OUTLINE, stroke_width=1.8)]
    if c == "carnaval":  # a striped party hat with a pompom
        return [outlined("M -11 -17 L 0 -52 L 11 -17 Z", "#ffd23f", W),
                path("M -7.6 -28 L 7.6 -28 L 9 -23.5 L -9 -23.5 Z", fill="#ff5c9a"),
                path("M -3.8 -40 L 3.8 -40 L 5 -36 L -5 -36 Z", fill="#3fb6ff"),
                circle(0, -53, 5, fill="#ff5c9a", stroke=OUTLINE, stroke_width=2.2)]
    if c == "carnaval_dots":  # a spotted party hat
        return [outlined("M -11 -17 L 0 -52 L 11 -17 Z", "#2bc4c0", W)] + [
                circle(x, y, 2, fill="#ffffff") for x, y in ((-5, -22), (4, -25), (-1, -32), (3, -40), (6, -20))] + [
                circle(0, -53, 5, fill="#ff8a2b", stroke=OUTLINE, stroke_width=2.2)]
    if c == "carnaval_crown":  # a golden paper crown
        return [outlined("M -16 -17 L -18 -37 L -9 -28 L 0 -41 L 9 -28 L 18 -37 L 16 -17 Q 0 -14 -16 -17 Z", "#ffd23f",
                         W),
                path("M -15.5 -23 Q 0 -20 15.5 -23", fill="none", stroke="#e6a81e", stroke_width=2.4),
                circle(0, -21, 3, fill="#ef4b3f", stroke=OUTLINE, stroke_width=1.6),
                circle(-9.5, -20.5, 2.3, fill="#3d8ff0", stroke=OUTLINE, stroke_width=1.4),
                circle(9.5, -20.5, 2.3, fill="#4cc25a", stroke=OUTLINE, stroke_width=1.4)] + [
                circle(x, y, 2.6, fill="#ffd23f", stroke=OUTLINE, stroke_width=1.8)
                for x, y in ((-18, -38), (0, -42), (18, -38))]
    if c == "rue":  # a knitted bobble hat
        return [outlined("M -20 -13 C -21 -36 21 -36 20 -13 Z", "#37a39b", W),
                outlined("M -21 -17 L 21 -17 L 21 -11 Q 0 -8 -21 -11 Z", "#f4f1e6", W - 0.5),
                line("M -8 -30 L -7 -18 M 0 -32 L 0 -18 M 8 -30 L 7 -18", color="#2b7c76", width=2),
                circle(0, -36, 6, fill="#f4f1e6", stroke=OUTLINE, stroke_width=2.6)]
    if c == "zoo":  # a safari helmet with a green band
        return [ellipse(0, -19, 27, 5.5, fill="#c9a96a", stroke=OUTLINE, stroke_width=W),
                outlined("M -18 -20 C -19 -45 19 -45 18 -20 Q 0 -17 -18 -20 Z", "#ead7a4", W),
                path("M -18.2 -25 Q 0 -28 18.2 -25 L 18 -20 Q 0 -17 -18 -20 Z", fill="#6e8b3d"),
                line("M -6 -40 C -9 -34 -10 -29 -10 -26.5 M 6 -40 C 9 -34 10 -29 10 -26.5", color="#c9a96a", width=2),
                path("M -11 -35 Q -6 -39.5 -1 -40", fill="none", stroke="#fbf0cf", stroke_width=2.5,
                     stroke_linecap="round"),
                circle(0, -41.5, 2.6, fill="#c9a96a", stroke=OUTLINE, stroke_width=1.8)]
    if c == "train":  # a conductor's cap: a navy crown, a gold badge and a black peak
        return [outlined("M -17 -18 L -21 -33 Q 0 -40 21 -33 L 17 -18 Z", "#2f4a8c", W),
                path("M -18.5 -23 L 18.5 -23 L 17.5 -18.5 L -17.5 -18.5 Z", fill="#1f3263"),
                line("M -18.5 -23 L 18.5 -23", color="#e8b53a", width=1.8),
                outlined("M -17 -18 Q 0 -21 17 -18 Q 12 -11 0 -11 Q -12 -11 -17 -18 Z", "#2b2b3a", W - 0.5),
                path("M -9 -15 Q 0 -16.5 9 -15", fill="none", stroke="#55556a", stroke_width=1.6,
                     stroke_linecap="round"),
                ellipse(0, -29, 4.5, 3.6, fill="#ffd23f", stroke=OUTLINE, stroke_width=1.8)]
    if c == "pirate":  # a red bandana with white spots, knotted at the side
        spots = [circle(x, y, 1.9, fill="#ffffff")
                 for x, y in ((-12, -21), (-3, -27), (7, -25), (14, -18), (-15, -15), (3, -18))]
        return [outlined("M 19 -16 C 26 -14 31 -6 30 -1 C 26 -3 23 -8 19 -11 Z", "#c7302b", W - 0.5),
                outlined("M 20 -14 C 29 -16 35 -12 36 -7 C 31 -8 26 -9 20 -10 Z", "#c7302b", W - 0.5),
                outlined("M -22 -11 C -24 -35 22 -36 22 -12 Q 0 -17 -22 -11 Z", "#e2463f", W)] + spots + [
                circle(21, -13, 4.2, fill="#e2463f", stroke=OUTLINE, stroke_width=W - 0.5)]
    if c == "neige":  # a woolly hat with ear flaps and a big white pompom
        return [outlined("M -24 -17 C -28 -8 -27 0 -23 3 C -19 -1 -18 -9 -18 -17 Z", "#d93f4c", W - 0.5),
                outlined("M 24 -17 C 28 -8 27 0 23 3 C 19 -1 18 -9 18 -17 Z", "#d93f4c", W - 0.5),
                line("M -23 3 L -24 10 M 23 3 L 24 10", color="#f4f1e6", width=2.2),
                outlined("M -21 -17 C -22 -42 22 -42 21 -17 Z", "#d93f4c", W),
                path("M -20.6 -28 L 20.6 -28 L 20.8 -23 L -20.8 -23 Z", fill="#f4f1e6"),
                line("M -17 -25.5 L -13 -25.5 M -7 -25.5 L -3 -25.5 M 3 -25.5 L 7 -25.5 M 13 -25.5 L 17 -25.5",
                     color="#d93f4c", width=2.2),
                outlined("M -22 -21 L 22 -21 L 22 -15.5 Q 0 -13 -22 -15.5 Z", "#f4f1e6", W - 0.5),
                circle(0, -41, 7, fill="#ffffff", stroke=OUTLINE, stroke_width=2.6),
                circle(-2.5, -43.5, 2, fill="#e9f4ff")]
    if c == "mine":  # a yellow hard hat whose lamp glows at the front
        return [ellipse(0, -17, 24, 4.5, fill="#e0a81c", stroke=OUTLINE, stroke_width=W),
                outlined("M -19 -18 C -20 -41 20 -41 19 -18 Q 0 -15 -19 -18 Z", "#ffcf33", W),
                line("M 0 -39 L 0 -33", color="#e0a81c", width=2.5),
                path("M -13 -31 Q -8 -36 -2 -37", fill="none", stroke="#fff1a8", stroke_width=2.5,
                     stroke_linecap="round"),
                rect(-6.5, -33, 13, 10, rx=3, fill="#8a8f9c", stroke=OUTLINE, stroke_width=2.4),
                circle(0, -28, 4, fill="#fff7c2", stroke=OUTLINE, stroke_width=1.8),
                circle(-1.3, -29.3, 1.3, fill="#ffffff"),
                line("M -9 -37 L -12 -40 M 0 -39 L 0 -44 M 9 -37 L 12 -40", color="#ffe45c", width=2.4)]
    raise ValueError(c)


def scarf(f):
    """An autumn scarf wound round under the chin, its two ends hanging in front on one side. It is
    worn under the face (the chin in front of it), and the pig's, whose mouth sits lower, lower down."""
    y = 22 if f == "cochon" else 17
    band = "M -26 %s Q 0 %s 26 %s Q 29 %s 26 %s Q 0 %s -26 %s Q -29 %s -26 %s Z" % (
        y - 4, y + 1, y - 4, y + 1, y + 6, y + 11, y + 6, y + 1, y - 4)
    ends = ["M 9 %s L 6 %s L 15 %s L 16 %s Z" % (y + 3, y + 20, y + 21, y + 4),
            "M 13 %s L 17 %s L 25 %s L 19 %s Z" % (y + 3, y + 19, y + 16, y + 2)]
    return [outlined(ends[1], "#7f2236", W - 0.5),
            line("M 16 %s L 15 %s M 19 %s L 19 %s M 22 %s L 23 %s" % (y + 19, y + 22, y + 18, y + 21, y + 17, y + 20),
                 color=OUTLINE, width=1.8),
            outlined(ends[0], "#a8324a", W - 0.5),
            line("M 7.5 %s L 15.5 %s" % (y + 13, y + 14), color="#e0707f", width=2.4),
            line("M 6.5 %s L 6 %s M 10 %s L 10 %s M 13.5 %s L 14 %s" % (y + 21, y + 24, y + 21, y + 24, y + 21, y + 24),
                 color=OUTLINE, width=1.8),
            outlined(band, "#a8324a", W - 0.5),
            line("M -17 %s Q -16 %s -17 %s M -5 %s Q -4 %s -5 %s M 21 %s Q 22 %s 21 %s" % (
                y - 1, y + 3, y + 8, y, y + 4, y + 9, y - 2, y + 2, y + 6), color="#e0707f", width=2.4),
            outlined("M 7 %s Q 12 %s 17 %s Q 18 %s 12 %s Q 7 %s 7 %s Z" % (y - 1, y - 3, y - 1, y + 5, y + 7, y + 5,
                                                                      y - 1), "#a8324a", W - 0.5)]


COSTUMES = {"sky": "Sky", "car": "Car", "halloween": "Halloween", "carnaval": "Carnaval", "rue": "Rue", "zoo": "Zoo",
            "train": "Train", "pirate": "Pirate", "neige": "Neige", "mine": "Mine",
            "carnaval_dots": "CarnavalDots", "carnaval_crown": "CarnavalCrown"}
# Costumes that are not hats: drawn apiece, since they sit at each friend's own chin.
OWN_COSTUMES = {"autumn": ("Autumn", scarf)}
UNDER_FACE = {"Autumn"}
# The drawing's box where a costume reaches beyond a hat's: the knot's tails, the ear flaps.
HAT_BOX = {"pirate": (-30, -64, 70, 66), "neige": (-32, -64, 64, 78)}


# --- animation -------------------------------------------------------------------------------------

BODY_FIELDS = ("x", "y", "r", "sx", "sy")
PART_FIELDS = ("arm_l", "arm_r", "ear_l", "ear_r", "tail")
REST = {"x": 0, "y": 0, "r": 0, "sx": 1, "sy": 1, "arm_l": 0, "arm_r": 0, "ear_l": 0, "ear_r": 0, "tail": 0}

EASE = {"linear": lambda t: t, "in": lambda t: t * t, "out": lambda t: -t * (t - 2),
        "inout": lambda t: 2 * t * t if t < 0.5 else 1 - 2 * (1 - t) ** 2, "hold": lambda t: 0.0}


class Track:
    """Poses at frames; a value left out of a pose keeps the one before, as keyframes do."""

    def __init__(self):
        self.poses = []  # (frame, values, ease)

    def add(self, f, ease="inout", **values):
        prev = dict(self.poses[-1][1]) if self.poses else dict(REST)
        prev.update(values)
        if self.poses and f <= self.poses[-1][0]:
            raise ValueError("poses out of order at frame %d" % f)
        self.poses.append((f, prev, ease))
        return self

    def frames(self):
        return [p[0] for p in self.poses]

    def at(self, f):
        ps = self.poses
        if f <= ps[0][0]:
            return ps[0][1]
        for (f0, v0, e), (f1, v1, _) in zip(ps, ps[1:]):
            if f0 <= f < f1:
                t = EASE[e]((f - f0) / (f1 - f0))
                return {k: v0[k] + (v1[k] - v0[k]) * t for k in v0}
        return ps[-1][1]

    def ease_at(self, f):
        for f0, _, e in self.poses:
            if f0 == f:
                return e
        return "linear"


def part_key(v, anchor, base_r=0, part=None, flip=1):
    """The layer transform of a part whose joint sits at `anchor` on a body posed as `v`."""
    ax, ay = anchor
    y_body = v["y"] + FEET_Y * (1 - v["sy"])  # squash and stretch about the feet
    px, py = rot(ax * v["sx"], ay * v["sy"], v["r"])
    turn = base_r + (v[part] if part else 0)
    return {"x": v["x"] + px, "y": y_body + py, "r": v["r"] + flip * turn,
            "sx": flip * v["sx"], "sy": v["sy"]}


def layer_keys(track, span, anchor, base_r=0, part=None, flip=1):
    lo, hi = span
    frames = [f for f in track.frames() if lo <= f <= hi]
    if not frames or frames[0] != lo:
        frames.insert(0, lo)
    if frames[-1] != hi and any(f > hi for f in track.frames()):
        frames.append(hi)
    keys, last = [], {}
    for f in frames:
        k = part_key(track.at(f), anchor, base_r, part, flip)
        entry = {"f": f}
        for n in ("x", "y", "r", "sx", "sy"):
            val = round(k[n], 2)
            if val == int(val):
                val = int(val)
            if last.get(n) != val:
                entry[n] = val
                last[n] = val
        e = track.ease_at(f)
        if e != "linear":
            entry["ease"] = e
        keys.append(entry)
    return keys


def friend_layers(f, files, track, spans, nframes, hat=None, collar=None):
    """Every part of a friend as layers over the whole clip, with expression layers (eyes, mouth)
    laid end to end: `spans` is a list of (slot, drawing or symbol, from, to); `hat` is a costume's
    drawing, worn on the head, and `collar` one worn under the face."""
    ex, ey, er = EAR_AT[f]
    L = []

    def add(src, span, anchor, base_r=0, part=None, flip=1, name=None):
        lo, hi = span
        layer = {}
        if src.endswith(".svg"):
            layer["svg"] = src
        else:
            layer["symbol"] = src
        if name:
            layer["name"] = name
        if lo != 1 or hi != nframes:
            layer["from"], layer["to"] = lo, hi
        layer["keys"] = layer_keys(track, span, anchor, base_r, part, flip)
        L.append(layer)

    full = (1, nframes)
    if f in TAIL_AT:
        tx, ty, tr = TAIL_AT[f]
        add(files["tail"], full, (tx, ty), tr, "tail")
    add(files["ear"], full, (-ex, ey), er, "ear_l", flip=-1)
    add(files["ear"], full, (ex, ey), er, "ear_r")
    add(files["body"], full, (0, 0))
    add(files["muzzle"], full, (0, 0))
    if collar:
        add(collar, full, (0, 0))
    for slot in ("eyes", "mouth"):
        anchor = EYES_AT[f] if slot == "eyes" else MOUTH_AT[f]
        for s, src, lo, hi in spans:
            if s == slot:
                add(src, (lo, hi), anchor)
    add(files["nose"], full, (0, 0))
    if hat:
        add(hat, full, (0, 0))
    add(files["arm"], full, (-ARM_AT[0], ARM_AT[1]), 55, "arm_l", flip=-1)
    add(files["arm"], full, ARM_AT, 55, "arm_r")
    return L


def check_spans(spans, track, nframes):
    """Expression layers must tile the clip and change only on a pose, so that they move exactly with
    the body."""
    poses = set(track.frames())
    for slot in ("eyes", "mouth"):
        mine = sorted((lo, hi) for s, _, lo, hi in spans if s == slot)
        pos = 1
        for lo, hi in mine:
            assert lo == pos, (slot, lo, pos)
            assert lo in poses, (slot, "starts off a pose", lo)
            pos = hi + 1
        assert pos == nframes + 1, (slot, pos, nframes)


# Idle stretches -------------------------------------------------------------------------------------

def idle_peek(tr, start, end):
    """Sitting in a boat, a hatch or on the island: breathing, a sway and an ear flick, ready to loop."""
    n = end - start
    tr.add(start, arm_l=20, arm_r=20)
    cycles = 2 if n >= 60 else 1
    step = n / (4 * cycles)
    f = start
    for c in range(cycles):
        side = 1 if c % 2 == 0 else -1
        tr.add(int(round(start + step * (4 * c + 1))), y=-2.5, r=3 * side, sy=1.03, sx=0.98, ear_r=-8 * side)
        tr.add(int(round(start + step * (4 * c + 2))), y=0, r=0, sy=1, sx=1, ear_r=0, ear_l=6 * side, tail=6)
        tr.add(int(round(start + step * (4 * c + 3))), y=-1.5, r=-2 * side, sy=1.02, sx=0.99, ear_l=0, tail=-4,
               arm_r=10 if side > 0 else 20)
        f = int(round(start + step * (4 * c + 4)))
        if f < end:
            tr.add(f, y=0, r=0, sy=1, sx=1, tail=0, arm_r=20)
    tr.add(end, y=0, r=0, sx=1, sy=1, arm_l=20, arm_r=20, ear_l=0, ear_r=0, tail=0)


def idle_swim(tr, start, end):
    """Swimming on the spot: arms paddle in turn, the body rocks and bobs; loops seamlessly."""
    n = end - start
    strokes = max(2, int(round(n / 12.0)))
    if strokes % 2:
        strokes += 1
    step = n / strokes
    tr.add(start, y=0, r=-6, arm_l=-30, arm_r=50, ear_l=0, ear_r=0, tail=0)
    for i in range(1, strokes):
        even = i % 2 == 0
        tr.add(int(round(start + step * i)), y=-4 if not even else 0, r=6 if not even else -6,
               arm_l=50 if not even else -30, arm_r=-30 if not even else 50,
               ear_l=10 if not even else -4, ear_r=-4 if not even else 10, tail=12 if not even else -8)
    tr.add(end, y=0, r=-6, arm_l=-30, arm_r=50, ear_l=0, ear_r=0, tail=0)


def idle_stand(tr, start, end):
    """Standing: a slow breath and a look about (the eyes clip does the looking)."""
    mid = (start + end) // 2
    tr.add(start, arm_l=0, arm_r=0)
    tr.add((start + mid) // 2, y=-1.5, sy=1.03, sx=0.98, ear_r=-6, tail=5)
    tr.add(mid, y=0, sy=1, sx=1, ear_r=0, tail=0)
    tr.add((mid + end) // 2, y=-1.5, sy=1.03, sx=0.98, ear_l=-6, tail=-4, r=-2)
    tr.add(end, y=0, sy=1, sx=1, ear_l=0, tail=0, r=0)


# Touch stretches: a greeting that ends on a happy pose -----------------------------------------------

def hello(tr, t, end, lift=16, spin=False):
    """Pops up with surprise, cheers and waves while talking, and settles on a happy grin at `end`.
    Returns the frames where the face changes: (happy eyes from, talking until, open eyes from)."""
    n = end - t + 1
    tr.add(t, y=0, r=0, sx=1.14, sy=0.8, arm_l=10, arm_r=10, ear_l=20, ear_r=20, tail=-10, ease="out")
    if spin:
        # A somersault: one pose a frame, so the parts swing round the body instead of cutting across.
        for i in range(1, 7):
            tr.add(t + i, y=-lift * min(1.0, i / 3.0) - (4 if i >= 5 else 0), r=60 * i,
                   sx=0.92 if i < 3 else 1.02, sy=1.12 if i < 3 else 0.98,
                   arm_l=-95 if i < 5 else -110, arm_r=-95 if i < 5 else -75,
                   ear_l=-12 if i < 5 else 4, ear_r=-12 if i < 5 else 4, tail=18, ease="linear")
    else:
        tr.add(t + 3, y=-lift, sx=0.92, sy=1.12, arm_l=-95, arm_r=-95, ear_l=-12, ear_r=-12, tail=18, ease="out")
        tr.add(t + 6, y=-lift - 4, sx=1.04, sy=0.98, arm_l=-110, arm_r=-75, ear_l=4, ear_r=4, ease="inout")
    land = end - 7
    f, k = t + 9, 0
    if spin:
        tr.add(t + 8, y=-lift - 2, sx=1, sy=1, r=372, arm_l=-100, arm_r=-60, ease="inout")
        tr.add(t + 10, r=360, ease="inout")
        f = t + 13
    while f < land - 2:
        up = k % 2 == 0
        tr.add(f, y=-lift - (2 if up else 0), arm_l=-108 if up else -68, arm_r=-50 if up else -60,
               ear_l=-6 if up else 8, ear_r=8 if up else -6, tail=-12 if up else 12, r=(360 if spin else 0) + (3 if up else -3))
        f += 3
        k += 1
    base = 360 if spin else 0
    tr.add(land, y=-lift * 0.5, r=base, sx=1, sy=1, arm_l=-70, arm_r=-40, ear_l=0, ear_r=0, tail=0, ease="in")
    tr.add(end - 4, y=0, sx=1.1, sy=0.88, arm_l=0, arm_r=0, ear_l=14, ear_r=14, ease="out")
    tr.add(end, y=0, sx=1, sy=1, arm_l=10, arm_r=10, ear_l=0, ear_r=0, tail=0)
    # The chatter lasts about half a second, up to a pose so that the grin starts in step.
    stops = [p for p in tr.frames() if t + 12 <= p <= land]
    talk_to = min(stops, key=lambda p: abs(p - (t + 18))) - 1
    return t + 3, talk_to, land


def face_spans(idle_to, t, end, happy_from, talk_to, open_from, idle_eyes="Friend_Eyes"):
    return [("eyes", idle_eyes, 1, idle_to),
            ("mouth", "friends/mouth_smile.svg", 1, idle_to),
            ("eyes", "friends/eyes_open.svg", t, happy_from - 1),
            ("eyes", "friends/eyes_happy.svg", happy_from, open_from - 1),
            ("eyes", "friends/eyes_open.svg", open_from, end),
            ("mouth", "friends/mouth_open.svg", t, happy_from - 1),
            ("mouth", "Friend_Mouth_Talk", happy_from, talk_to),
            ("mouth", "friends/mouth_grin.svg", talk_to + 1, end)]


def bubbles(start, end, seed):
    """Bubbles that rise from the swimmer now and then while it swims."""
    out = []
    f, i = start + 4 + seed % 5, 0
    while f + 16 <= end:
        x0 = (-4 if i % 2 else 6) + (seed % 3)
        out.append({"svg": "friends/bubble.svg", "from": f, "to": f + 16,
                    "keys": [key(f, x=x0, y=6, sx=0.3, sy=0.3, a=0.9, ease="out"),
                             key(f + 8, x=x0 + 4, y=-34, sx=0.8, sy=0.8),
                             key(f + 16, x=x0 - 2, y=-66, sx=1.1, sy=1.1, a=0)]})
        f += 14 + (seed * 7 + i * 5) % 9
        i += 1
    return out


# Targets of the bonus level: (friend, kind, last frame of the idle stretch, "Touch", last frame).
# Kind A sit in the boats, the submarine and the island; kind B swim freely. The idle stretch loops
# back to its start ("Loop" or "OFF"; the pig in the boat goes back to frame 1).
TARGETS = {
    "Mer_Cochon_A": ("cochon", "A", 72, 73, 113, None),
    "Mer_Ecureuil_A": ("ecureuil", "A", 105, 106, 137, "Loop"),
    "Mer_Lapin_A": ("lapin", "A", 46, 47, 80, "Loop"),
    "Mer_Renard_A": ("renard", "A", 120, 121, 150, "Loop"),
    "Mer_Cochon_B": ("cochon", "B", 65, 66, 95, "OFF"),
    "Mer_Ecureuil_B": ("ecureuil", "B", 55, 56, 86, "OFF"),
    "Mer_Lapin_B": ("lapin", "B", 34, 35, 67, "OFF"),
    "Mer_Renard_B": ("renard", "B", 40, 41, 71, "OFF"),
}

NAMES = {"cochon": "Cochon", "ecureuil": "Ecureuil", "lapin": "Lapin", "renard": "Renard"}


def target(name, files):
    f, kind, idle_end, t, end, loop_label = TARGETS[name]
    tr = Track()
    if kind == "A":
        idle_peek(tr, 1, idle_end)
        happy, talk, open_from = hello(tr, t, end, lift=16)
    else:
        idle_swim(tr, 1, idle_end)
        happy, talk, open_from = hello(tr, t, end, lift=10, spin=True)
    spans = face_spans(idle_end, t, end, happy, talk, open_from)
    check_spans(spans, tr, end)
    layers = friend_layers(f, files[f], tr, spans, end)
    if kind == "B":
        layers = bubbles(1, idle_end, len(name)) + layers
    labels = {"Touch": t}
    if loop_label:
        labels = {loop_label: 1, "Touch": t}
    sym = {"frames": end, "labels": labels, "stops": [end],
           "hit": {"circle": [0, 2, 36 if kind == "A" else 40]}, "layers": layers}
    return sym


def friend_idle(f, files, hat=None, collar=None):
    """A friend standing and breathing, to place in any scene; loops by itself."""
    n = 60
    tr = Track()
    idle_stand(tr, 1, n)
    spans = [("eyes", "Friend_Eyes", 1, n), ("mouth", "friends/mouth_smile.svg", 1, n)]
    check_spans(spans, tr, n)
    return {"frames": n, "layers": friend_layers(f, files[f], tr, spans, n, hat, collar)}


def friend_hello(f, files, hat=None, collar=None):
    """A friend's greeting: jump, cheer, wave while talking, then a happy grin; rests on its last frame."""
    n = 34
    tr = Track()
    happy, talk, open_from = hello(tr, 1, n, lift=16)
    spans = [s for s in face_spans(0, 1, n, happy, talk, open_from) if s[2] <= s[3]]
    check_spans(spans, tr, n)
    return {"frames": n, "stops": [n], "layers": friend_layers(f, files[f], tr, spans, n, hat, collar)}


def eyes_clip():
    """Eyes that look about and blink; a blink comes early so short loops that restart it still blink."""
    n = 60
    return {"frames": n, "layers": [
        {"svg": "friends/eyes_white.svg", "from": 1, "to": 23},
        {"svg": "friends/eyes_closed.svg", "from": 24, "to": 26},
        {"svg": "friends/eyes_white.svg", "from": 27, "to": 55},
        {"svg": "friends/eyes_closed.svg", "from": 56, "to": 57},
        {"svg": "friends/eyes_white.svg", "from": 58, "to": 60},
        {"svg": "friends/eyes_pupils.svg", "from": 1, "to": 23,
         "keys": [key(1), key(8, x=-2.5, y=0.5, ease="inout"), key(16, x=-2.5), key(20, x=0, ease="inout"),
                  key(23, x=0)]},
        {"svg": "friends/eyes_pupils.svg", "from": 27, "to": 55,
         "keys": [key(27), key(34, x=2.5, y=-1, ease="inout"), key(42, x=2.5, y=-1), key(48, x=0, y=0, ease="inout")]},
        {"svg": "friends/eyes_pupils.svg", "from": 58, "to": 60}]}


def mouth_clip():
    """A mouth that chatters while a voice plays."""
    return {"frames": 6, "layers": [
        {"svg": "friends/mouth_open.svg", "from": 1, "to": 2},
        {"svg": "friends/mouth_half.svg", "from": 3, "to": 4},
        {"svg": "friends/mouth_grin.svg", "from": 5, "to": 6}]}


def main():
    files = write_drawings()
    symbols = {"Friend_Eyes": eyes_clip(), "Friend_Mouth_Talk": mouth_clip()}
    hats = {c: write_svg("friends/hat_%s.svg" % c, HAT_BOX.get(c, (-30, -64, 60, 56)), costume(c)) for c in COSTUMES}
    for f, nm in NAMES.items():
        symbols["Friend_%s" % nm] = friend_idle(f, files)
        symbols["Friend_%s_Hello" % nm] = friend_hello(f, files)
        worn = dict((cn, hats[c]) for c, cn in COSTUMES.items())
        for c, (cn, draw) in OWN_COSTUMES.items():
            worn[cn] = write_svg("friends/%s_%s.svg" % (c, f), (-30, 8, 68, 44), draw(f))
        # The same two clips in each level's costume: Friend_Lapin_Sky, Friend_Lapin_Sky_Hello ...
        for cn, drawing in worn.items():
            wear = {"collar": drawing} if cn in UNDER_FACE else {"hat": drawing}
            symbols["Friend_%s_%s" % (nm, cn)] = friend_idle(f, files, **wear)
            symbols["Friend_%s_%s_Hello" % (nm, cn)] = friend_hello(f, files, **wear)
    for name in TARGETS:
        symbols[name] = target(name, files)
    write_json("friends/friends.json", symbols)


if __name__ == "__main__":
    main()
