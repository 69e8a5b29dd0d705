"""The studio logo that opens the game: a friendly tree that pops up, looks around and winks, and the
word "Peekwood" whose letters hop in one by one; from "End_Logo" everything zooms away together.

All the pieces of the mark share one pivot convention (their own origin) and, for the exit, are
scaled about the mark's centre, so that the group shrinks as one picture."""

import math

from svg import (BARK, BARK_DARK, LEAF, LEAF_DARK, LEAF_LIGHT, ORANGE, ORANGE_DARK, OUTLINE,
                 SKY, SKY_DARK, SUN, SUN_DARK, WHITE, circle, ellipse, glint, group, key, line,
                 outlined, path, rect, write_svg)

W, H = 1024, 768
FRAMES = 120
END_LOGO = 85
TREE_AT = (512, 410)        # the trunk's foot
BASELINE = 575              # of the word
CENTRE = (512, 400)         # the point the mark shrinks to on the exit
BG, BG_RAY = "#fdf0cc", "#fff7df"

LETTER_FILL, LETTER_LINE = 19, 29


def background():
    cx, cy = 512, 300
    elems = [rect(0, 0, W, H, fill=BG)]
    # Soft rays behind the tree, barely lighter than the ground, for a sunny glow.
    for i in range(0, 20, 2):
        a0, a1 = math.radians(i * 18 - 90), math.radians(i * 18 - 81)
        far = 1400
        elems.append(path("M %d %d L %.1f %.1f L %.1f %.1f Z" % (
            cx, cy, cx + far * math.cos(a0), cy + far * math.sin(a0),
            cx + far * math.cos(a1), cy + far * math.sin(a1)), fill=BG_RAY))
    elems.append(circle(cx, cy, 210, fill=BG_RAY))
    # A low grassy mound the tree stands on.
    elems.append(ellipse(512, 424, 215, 34, fill="#cdeab0"))
    elems.append(ellipse(512, 418, 195, 24, fill="#dcf1c4"))
    return write_svg("shell/logo_bg.svg", (0, 0, W, H), elems)


CROWN = [(0, -168, 96), (-86, -132, 62), (86, -132, 62), (-52, -232, 60), (50, -236, 62),
         (-112, -190, 44), (112, -192, 44)]
EYES = [(-34, -160), (34, -160)]
TREE_VIEW = (-170, -315, 340, 335)


def tree():
    trunk = ("M -24 -70 C -22 -40 -24 -18 -36 -2 Q -38 4 -30 4 L 30 4 Q 38 4 36 -2 "
             "C 24 -18 22 -40 24 -70 Z")
    elems = [outlined(trunk, BARK, 5),
             path("M 8 -66 C 10 -40 12 -18 24 -2 L 30 4 Q 38 4 36 -2 C 24 -18 22 -40 24 -70 Z",
                  fill=BARK_DARK),
             line("M -8 -30 Q -2 -24 -6 -14", BARK_DARK, 3)]
    # The crown's outline is the union of its puffs: every puff stroked first, then all filled.
    elems += [circle(x, y, r, fill=OUTLINE, stroke=OUTLINE, stroke_width=10) for x, y, r in CROWN]
    elems += [circle(x, y, r, fill=LEAF_DARK) for x, y, r in CROWN]
    elems += [circle(x - 3, y - 7, r - 9, fill=LEAF) for x, y, r in CROWN]
    for x, y, r in ((-60, -245, 13), (-120, -198, 10), (20, -262, 9), (-98, -148, 8)):
        elems.append(ellipse(x, y, r * 1.5, r, fill=LEAF_LIGHT, transform="rotate(-30 %d %d)" % (x, y)))
    # Face: big eye whites (the pupils are layers of their own), a smile and warm cheeks.
    for x, y in EYES:
        elems.append(ellipse(x, y, 23, 27, fill=WHITE, stroke=OUTLINE, stroke_width=4))
    elems.append(line("M -22 -112 Q 0 -92 22 -112", OUTLINE, 5))
    elems += [ellipse(-62, -116, 13, 8, fill="#ffb27a", opacity=0.8),
              ellipse(62, -116, 13, 8, fill="#ffb27a", opacity=0.8)]
    # Two little fruits for cheer.
    for x, y in ((-92, -96), (70, -232)):
        elems += [circle(x, y, 12, fill=ORANGE, stroke=OUTLINE, stroke_width=3.5),
                  circle(x - 4, y - 4, 3.5, fill="#ffd0a0")]
    return write_svg("shell/logo_tree.svg", TREE_VIEW, elems)


def pupil(side):
    x, y = EYES[side]
    elems = [circle(x + 2, y + 4, 11, fill=OUTLINE), circle(x + 6, y - 1, 4, fill=WHITE)]
    return write_svg("shell/logo_pupil_%s.svg" % "lr"[side], TREE_VIEW, elems)


def eye_closed(side):
    """A lid over one eye: leaf green with a happy closed-eye curve."""
    x, y = EYES[side]
    elems = [ellipse(x, y, 26, 30, fill=LEAF),
             line("M %d %d Q %d %d %d %d" % (x - 17, y + 2, x, y - 14, x + 17, y + 2), OUTLINE, 5)]
    return write_svg("shell/logo_eye_closed_%s.svg" % "lr"[side], TREE_VIEW, elems)


# Letter centre lines on a baseline at y = 0; x-height 72, ascenders 112.
LETTERS = [
    ("P", 58, SKY, SKY_DARK, "M 0 0 V -112 H 22 A 29 29 0 0 1 22 -54 H 0"),
    ("e", 72, SUN, SUN_DARK, "M 2 -33 H 70 A 35 36 0 1 0 60 -10"),
    ("e", 72, ORANGE, ORANGE_DARK, "M 2 -33 H 70 A 35 36 0 1 0 60 -10"),
    ("k", 56, LEAF, LEAF_DARK, "M 0 0 V -112 M 52 -70 L 3 -28 M 17 -40 L 54 0"),
    ("w", 92, SKY, SKY_DARK, "M 0 -70 L 20 0 L 46 -50 L 72 0 L 92 -70"),
    ("o", 72, SUN, SUN_DARK, "M 0 -36 A 36 36 0 1 0 72 -36 A 36 36 0 1 0 0 -36 Z"),
    ("o", 72, ORANGE, ORANGE_DARK, "M 0 -36 A 36 36 0 1 0 72 -36 A 36 36 0 1 0 0 -36 Z"),
    ("d", 72, LEAF, LEAF_DARK, "M 0 -36 A 36 36 0 1 0 72 -36 A 36 36 0 1 0 0 -36 Z M 72 -112 V 0"),
]
GAP = 30


def letter(i):
    ch, w, fill, shade, d = LETTERS[i]
    # Each drawing's origin is the letter's foot, at the middle of its width, so it squashes on the line.
    t = "translate(%s 0)" % (-w / 2)
    elems = [group([line(d, OUTLINE, LETTER_LINE)], t),
             group([line(d, shade, LETTER_FILL)], "translate(%s 3.5)" % (-w / 2)),
             group([line(d, fill, LETTER_FILL)], "translate(%s -1)" % (-w / 2))]
    half = w / 2 + 20
    return write_svg("shell/logo_letter_%d.svg" % (i + 1), (-half, -135, 2 * half, 155), elems)


def zoom_out(x, y, sx=1.0, sy=1.0):
    """The exit keys of one piece of the mark resting at (x, y): a small swell, then a shrink into
    the mark's centre while it fades."""
    cx, cy = CENTRE
    out = []
    for f, s, a, ease in ((END_LOGO, 1.0, 1, "out"), (END_LOGO + 6, 1.08, 1, "in"),
                          (END_LOGO + 18, 0.15, 0, "linear")):
        out.append(key(f, x=cx + (x - cx) * s, y=cy + (y - cy) * s, sx=sx * s, sy=sy * s, a=a,
                       ease=ease))
    return out


def tree_keys():
    x, y = TREE_AT
    return [key(1, x=x, y=y, sx=0, sy=0),
            key(3, ease="out"),
            key(11, sx=1.12, sy=1.2, ease="inout"),
            key(15, sx=0.94, sy=0.88, ease="inout"),
            key(19, sx=1.03, sy=1.04, ease="inout"),
            key(23, sx=1, sy=1)] + zoom_out(x, y)


def build():
    tx, ty = TREE_AT
    tree_svg = tree()
    layers = [{"svg": background()},
              {"svg": write_svg("shell/logo_shadow.svg", (-150, -20, 300, 40),
                                [ellipse(0, 0, 130, 16, fill="#a8d48a")]),
               "keys": [key(1, x=tx, y=ty + 2, sx=0, sy=0), key(3, ease="out"),
                        key(11, sx=1.1, sy=1.1, ease="inout"), key(15, sx=0.95, sy=0.95),
                        key(23, sx=1, sy=1)] + zoom_out(tx, ty + 2)},
              {"svg": tree_svg, "keys": tree_keys()}]

    # Pupils: they ride with the tree, then look left, right and back while the tree rests.
    for side in (0, 1):
        rest = tree_keys()[:6]
        look = [key(50, x=tx, y=ty, ease="inout"), key(54, x=tx - 7, y=ty + 2),
                key(62, ease="inout"), key(66, x=tx + 7, y=ty + 2),
                key(72, ease="inout"), key(75, x=tx, y=ty)]
        layers.append({"svg": pupil(side), "keys": rest + look + zoom_out(tx, ty)})
    # A blink of both eyes, then the wink of the right one.
    for side in (0, 1):
        layers.append({"svg": eye_closed(side), "from": 40, "to": 42, "keys": [key(40, x=tx, y=ty)]})
    layers.append({"svg": "shell/logo_eye_closed_r.svg", "from": 77, "to": 83, "keys": [key(77, x=tx, y=ty)]})

    # The word, letter after letter: pop up, a little hop, a squash on landing, settle.
    total = sum(w for _, w, _, _, _ in LETTERS) + GAP * (len(LETTERS) - 1)
    x = W / 2 - total / 2
    for i, (_, w, _, _, _) in enumerate(LETTERS):
        cx = x + w / 2
        f0 = 18 + 3 * i
        layers.append({"svg": letter(i), "keys": [
            key(1, x=cx, y=BASELINE, sx=0, sy=0),
            key(f0, ease="out"),
            key(f0 + 5, y=BASELINE - 34, sx=1.1, sy=1.15, ease="in"),
            key(f0 + 8, y=BASELINE, sx=1.28, sy=0.76, ease="out"),
            key(f0 + 11, sx=0.94, sy=1.07, ease="inout"),
            key(f0 + 14, sx=1, sy=1)] + zoom_out(cx, BASELINE)})
        x += w + GAP

    # Two leaves let go of the crown and flutter down in front of the trunk.
    leaf = write_svg("shell/logo_leaf.svg", (-18, -12, 36, 24), [
        outlined("M -14 0 Q -2 -12 14 0 Q -2 12 -14 0 Z", LEAF, 3), line("M -10 0 L 10 0", LEAF_DARK, 2.5)])
    for n, (x0, y0, f0, side) in enumerate(((tx - 70, ty - 110, 44, 1), (tx + 90, ty - 120, 54, -1))):
        ks = [key(f0, x=x0, y=y0, r=0, a=0), key(f0 + 3, a=1)]
        for step in range(1, 5):
            ks.append(key(f0 + 3 + step * 6, x=x0 + side * (26 if step % 2 else -6), y=y0 + step * 30,
                          r=side * (35 if step % 2 else -25), ease="inout"))
        ks.append(key(END_LOGO - 1, a=0))
        layers.append({"svg": leaf, "from": f0, "to": END_LOGO - 1, "keys": ks})

    # Twinkles around the crown while the mark rests.
    twinkle = write_svg("shell/logo_twinkle.svg", (-16, -16, 32, 32),
                        [outlined(glint(14, 0.24), WHITE, 2.5)])
    for x0, y0, f0 in ((tx - 165, ty - 250, 30), (tx + 170, ty - 215, 38), (tx + 135, ty - 300, 62),
                       (tx - 150, ty - 95, 70)):
        layers.append({"svg": twinkle, "from": f0, "to": f0 + 12, "keys": [
            key(f0, x=x0, y=y0, sx=0, sy=0, r=0, ease="out"), key(f0 + 5, sx=1.2, sy=1.2, r=45),
            key(f0 + 12, sx=0, sy=0, r=90)]})

    return {
        "Logo": {
            "frames": FRAMES,
            "labels": {"End_Logo": END_LOGO},
            "stops": [FRAMES],
            "layers": layers,
        }
    }
