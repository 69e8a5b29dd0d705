"""Level 13, the carnival: a fairground under bunting, a striped big top and a big wheel behind,
three stalls, a tin-can alley, a duck pond, a ball pool, a balloon cart, a piñata full of confetti
and two starry balloons; Zibou hides in six places, each behind or inside one of them.

Writes assets/art/carnaval/ and assets/art/levels/Level13.json.
"""

import math

import cameo
from cameo import Friend
from kit import (OUTLINE, Motion, Sym, body, bush, circle, cloud, ellipse, eye, line, path, rect, rrect_d, round_star_d,
                 scallop_d, shaded, shine, smile, dot_eye, cheek, lingrad, star_d, write_svg, write_symbols, WHITE)

D = "carnaval/"

# The friends in party hats, plain, spotted or a crown, out on the sand among the stalls: each
# animal's three stand in three parts of the fair, none beside another of its own, and those at the
# back a little smaller.
BACK, FRONT = 0.72, 0.78
DOTS, CROWN = "CarnavalDots", "CarnavalCrown"
FRIENDS = [
    Friend("Lapin_Carnaval_A", "Lapin", 120, 151, at=(78, 540), scale=BACK),
    Friend("Renard_Carnaval_C", "Renard", 74, 105, at=(200, 546), scale=BACK, mirror=True, costume=CROWN),
    Friend("Cochon_Carnaval_A", "Cochon", 139, 184, at=(262, 588), scale=BACK),
    Friend("Renard_Carnaval_B", "Renard", 105, 140, at=(506, 528), scale=BACK, costume=DOTS),
    Friend("Ecureuil_Carnaval_A", "Ecureuil", 133, at=(700, 546), scale=BACK, mirror=True),
    Friend("Cochon_Carnaval_C", "Cochon", 63, 105, at=(790, 560), scale=BACK, costume=CROWN),
    Friend("Renard_Carnaval_A", "Renard", 141, 176, at=(880, 560), scale=BACK),
    Friend("Lapin_Carnaval_B", "Lapin", 101, 145, at=(334, 704), scale=FRONT, costume=DOTS),
    Friend("Ecureuil_Carnaval_C", "Ecureuil", 74, last=106, at=(434, 712), scale=FRONT, costume=CROWN),
    Friend("Cochon_Carnaval_B", "Cochon", 143, 167, at=(540, 706), scale=FRONT, costume=DOTS),
    Friend("Lapin_Carnaval_C", "Lapin", 80, 146, at=(684, 722), scale=FRONT, mirror=True, costume=CROWN),
    Friend("Ecureuil_Carnaval_B", "Ecureuil", 75, last=104, at=(944, 722), scale=FRONT, mirror=True, costume=DOTS),
]

RED, RED_SH = "#ef4b3f", "#c4342a"
YEL, YEL_SH = "#ffd23f", "#e6a81e"
BLUE, BLUE_SH = "#3d8ff0", "#2a6cc4"
GREEN, GREEN_SH = "#4cc25a", "#2f9a3d"
ORANGE, ORANGE_SH = "#ff8a2b", "#db6610"
TURQ, TURQ_SH = "#2bc4c0", "#1c9a97"
PURPLE = "#8a6ad8"
SAND, SAND_SH = "#f6dca8", "#e7c58a"
WOOD, WOOD_SH = "#c98a55", "#a06a3c"
COLOURS = {"Blue": (BLUE, BLUE_SH), "Green": (GREEN, GREEN_SH), "Red": (RED, RED_SH), "Yellow": (YEL, YEL_SH)}


# --- background -----------------------------------------------------------------------------------

def stripes_tent(cx, base, w, h, c1, c2, n=8):
    """A big top: a striped cone roof over a striped drum."""
    e = []
    top = base - h
    roof_y = base - h * 0.45
    e.append(path("M %g %g L %g %g L %g %g Z" % (cx - w / 2 - 10, roof_y, cx, top, cx + w / 2 + 10, roof_y), c1, OUTLINE, 4))
    for i in range(n):
        if i % 2:
            continue
        x0 = cx - w / 2 - 10 + (w + 20) * i / n
        x1 = cx - w / 2 - 10 + (w + 20) * (i + 1) / n
        e.append(path("M %g %g L %g %g L %g %g Z" % (x0, roof_y, cx, top, x1, roof_y), c2))
    e.append(path("M %g %g L %g %g L %g %g Z" % (cx - w / 2 - 10, roof_y, cx, top, cx + w / 2 + 10, roof_y), "none", OUTLINE, 4))
    e.append(rect(cx - w / 2, roof_y, w, base - roof_y, c2, OUTLINE, 4))
    for i in range(n):
        if i % 2 == 0:
            e.append(rect(cx - w / 2 + w * i / n, roof_y, w / n, base - roof_y, c1))
    e.append(rect(cx - w / 2, roof_y, w, base - roof_y, "none", OUTLINE, 4))
    # scalloped valance
    vd = "M %g %g" % (cx - w / 2 - 10, roof_y)
    k = 10
    for i in range(k):
        x0 = cx - w / 2 - 10 + (w + 20) * i / k
        x1 = cx - w / 2 - 10 + (w + 20) * (i + 1) / k
        vd += " Q %g %g %g %g" % ((x0 + x1) / 2, roof_y + 26, x1, roof_y)
    e.append(path(vd + " Z", YEL, OUTLINE, 3.5))
    # entrance
    e.append(path("M %g %g L %g %g C %g %g %g %g %g %g L %g %g Z" % (cx - 34, base, cx - 34, base - 60, cx - 34, base - 100,
                                                                   cx + 34, base - 100, cx + 34, base - 60, cx + 34, base),
                  "#5a3b6e", OUTLINE, 4))
    e.append(line("M %g %g L %g %g" % (cx, top, cx, top - 40), OUTLINE, 4))
    e.append(path("M %g %g L %g %g L %g %g Z" % (cx, top - 40, cx + 30, top - 32, cx, top - 24), YEL, OUTLINE, 3))
    return e


def ferris(cx, cy, r):
    e = [line("M %g %g L %g %g M %g %g L %g %g" % (cx - r * 0.6, cy + r * 1.3, cx, cy, cx + r * 0.6, cy + r * 1.3, cx, cy), OUTLINE, 8),
         line("M %g %g L %g %g M %g %g L %g %g" % (cx - r * 0.6, cy + r * 1.3, cx, cy, cx + r * 0.6, cy + r * 1.3, cx, cy), "#b7bdd6", 4),
         circle(cx, cy, r, "none", OUTLINE, 9), circle(cx, cy, r, "none", "#ffffff", 4)]
    for i in range(8):
        a = math.radians(i * 45)
        e.append(line("M %g %g L %g %g" % (cx, cy, cx + r * math.cos(a), cy + r * math.sin(a)), "#b7bdd6", 3))
    cols = [RED, YEL, BLUE, GREEN, ORANGE, TURQ, PURPLE, YEL]
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        e += [line("M %g %g L %g %g" % (x, y, x, y + 8), OUTLINE, 2.5), path(rrect_d(x - 14, y + 6, 28, 22, 7), cols[i], OUTLINE, 3)]
    e.append(circle(cx, cy, 10, YEL, OUTLINE, 3))
    return e


def write_background():
    e = [lingrad("csky", [(0, "#7fd4f7"), (1, "#dcf6ff")]), rect(0, 0, 1024, 440, "url(#csky)")]
    for (cx, cy, rx, ry, s) in [(520, 200, 70, 24, 1), (880, 250, 60, 22, 2)]:
        e += cloud(cx, cy, rx, ry, seed=s, sw=3)
    e += ferris(150, 220, 120)
    e.append(path("M 0 390 C 200 370 400 376 600 384 C 800 372 920 372 1024 380 L 1024 440 L 0 440 Z", "#8fd65f", OUTLINE, 3))
    e += stripes_tent(600, 430, 300, 300, RED, WHITE)
    e.append(path("M 0 420 L 1024 420 L 1024 768 L 0 768 Z", SAND, OUTLINE, 4))
    for (cx, cy, rx, ry) in [(300, 600, 200, 36), (760, 520, 170, 28), (600, 720, 240, 34)]:
        e.append(ellipse(cx, cy, rx, ry, SAND_SH, opacity=0.6))
    for i, x in enumerate(range(20, 1024, 64)):
        e.append(circle(x, 440 + (i % 2) * 4, 3, "#e7c58a"))
    write_svg(D + "fond.svg", (0, 0, 1024, 768), e)


# --- bunting, balloons, ball ----------------------------------------------------------------------

def write_bunting():
    syms = []
    for name, (c, sh) in COLOURS.items():
        e = [path("M -200 0 Q 0 60 200 0", "none", OUTLINE, 3)]
        for i in range(9):
            t = (i + 0.5) / 9
            x = -200 + 400 * t
            y = 60 * 2 * t * (1 - t) * 1.0
            col = c if i % 2 == 0 else WHITE
            e.append(path("M %g %g L %g %g L %g %g Z" % (x - 16, y - 2, x + 16, y - 2, x, y + 34), col, OUTLINE, 3))
        f = "fanions_%s.svg" % name.lower()
        write_svg(D + f, (-206, -6, 412, 78), e)
        s = Sym("Carnaval_Fanions_" + name, frames=16, labels={"Touch": 2}, stops=[1])
        s.svg(D + f, keys=Motion().at(1).at(2, "out").at(5, ksy=1.15).at(9, ksy=0.92).at(13, ksy=1.05).at(16))
        syms.append(s)
    return syms


def balloon(c, sh, r=26):
    d = ("M 0 {a} C {b} {a} {r} {c} {r} {d} C {r} {e} {f} {g} 0 {g} C {nf} {g} {nr} {e} {nr} {d} C {nr} {c} {nb} {a} 0 {a} Z"
         .format(a=-r * 1.2, b=r * 0.7, r=r, c=-r * 0.6, d=-r * 0.1, e=r * 0.6, f=r * 0.5, g=r * 1.2, nf=-r * 0.5, nr=-r, nb=-r * 0.7))
    e = shaded(d, c, sh, 0, 0, k=0.9, dx=-3, dy=-3, sw=3.5)
    e.append(path("M -5 %g L 5 %g L 3 %g L -3 %g Z" % (r * 1.18, r * 1.18, r * 1.18 + 7, r * 1.18 + 7), sh, OUTLINE, 2.5))
    e.append(shine(-r * 0.42, -r * 0.5, r * 0.22, r * 0.4, 25, 0.7))
    return e


def write_balloons():
    syms = []
    ends = {"Blue": 154, "Green": 150, "Red": 170, "Yellow": 179}
    for name, (c, sh) in COLOURS.items():
        f = "ballon_%s.svg" % name.lower()
        write_svg(D + f, (-32, -38, 64, 78), balloon(c, sh))
        end = ends[name]
        s = Sym("Carnaval_Balon_" + name, frames=end, labels={"Loop": 2, "Touch": 81}, hit={"circle": [0, 0, 34]})
        m = Motion().at(1, "inout").at(40, "inout", dy=-8, dr=5).at(80, "out").at(81, "out").at(84, "in", ks=1.3).at(87, ks=1.8, a=0)
        m.at(end - 24, ks=0.1, a=0).at(end - 23, "out", ks=0.2, a=1).at(end - 8, ks=1.05).at(end)
        s.svg(D + f, keys=m)
        syms.append(s)
    # the two balloons with stars: a catch for four touches, a pop on the fifth
    for k, (c, sh) in (("1", (TURQ, TURQ_SH)), ("2", (ORANGE, ORANGE_SH))):
        e = balloon(c, sh, 30) + [path(round_star_d(2, 0, 13, 6), YEL, OUTLINE, 2.5)]
        write_svg(D + "ballon_etoile_%s.svg" % k, (-36, -42, 72, 88), e)
    s = Sym("Carnaval_Zibou_Balon", frames=44, labels={"Touch": 2, "Destroy": 22}, stops=[1], hit={"circle": [0, 0, 38]})
    s.svg("carnaval/ballon_etoile_1.svg", keys=Motion().bob(2, 21, -16, 6, 2).at(22, "out").at(25, "in", ks=1.35).at(27, ks=1.8, a=0).at(
        34, ks=0.1, a=0).at(35, "out", ks=0.2, a=1).at(44))
    syms.append(s)
    s2 = Sym("Carnaval_Zibou_Balon_Orange", frames=44, labels={"Touch": 2, "Destroy": 22}, stops=[1], hit={"circle": [0, 0, 38]},
             cls="Carnaval_Zibou_Balon")
    s2.layers = [dict(L) for L in s.layers]
    s2.layers[0]["svg"] = "carnaval/ballon_etoile_2.svg"
    syms.append(s2)
    # the ball on the ground
    e = [circle(0, -26, 26, WHITE, OUTLINE, 4)]
    for i, c in enumerate([RED, BLUE, YEL]):
        a = i * 120
        e.append(path("M 0 -26 L %g %g A 26 26 0 0 1 %g %g Z" % (26 * math.cos(math.radians(a)), -26 + 26 * math.sin(math.radians(a)),
                                                             26 * math.cos(math.radians(a + 60)), -26 + 26 * math.sin(math.radians(a + 60))), c))
    e += [circle(0, -26, 26, "none", OUTLINE, 4), circle(0, -26, 6, WHITE, OUTLINE, 2.5), shine(-10, -38, 6, 3, -30, 0.8)]
    write_svg(D + "balle.svg", (-30, -56, 60, 60), e)
    s = Sym("Carnaval_Zibou_Balon2", frames=24, stops=[1, 8, 16])
    s.svg(D + "balle.svg", keys=Motion().hop(2, 8, 40, 0.15).hop(9, 16, 30, 0.15).hop(17, 24, 20, 0.1))
    syms.append(s)
    return syms


# --- stalls and games -----------------------------------------------------------------------------

def awning(x0, x1, y, c1, c2, n=6, drop=26):
    e = [rect(x0, y - 26, x1 - x0, 28, c1, OUTLINE, 4)]
    w = (x1 - x0) / n
    for i in range(n):
        if i % 2:
            e.append(rect(x0 + i * w, y - 26, w, 28, c2))
    e.append(rect(x0, y - 26, x1 - x0, 28, "none", OUTLINE, 4))
    d = "M %g %g" % (x0, y)
    for i in range(n):
        xa, xb = x0 + i * w, x0 + (i + 1) * w
        d += " L %g %g Q %g %g %g %g" % (xa, y, (xa + xb) / 2, y + drop, xb, y)
    e.append(path(d + " Z", c1, OUTLINE, 3.5))
    for i in range(n):
        if i % 2:
            xa, xb = x0 + i * w, x0 + (i + 1) * w
            e.append(path("M %g %g Q %g %g %g %g Z" % (xa, y, (xa + xb) / 2, y + drop, xb, y), c2, OUTLINE, 3))
    return e


def stall(c1, c2, wall, goods):
    """A stall 220 wide, its origin at the middle of its foot."""
    e = [rect(-104, -190, 12, 190, WOOD, OUTLINE, 3.5), rect(92, -190, 12, 190, WOOD, OUTLINE, 3.5),
         rect(-92, -176, 184, 100, wall, OUTLINE, 3.5)]
    e += goods
    e += [rect(-110, -80, 220, 80, c1, OUTLINE, 4), rect(-110, -80, 220, 12, c2, OUTLINE, 3),
          rect(60, -66, 50, 66, shade_of(c1))]
    e.append(rect(-110, -80, 220, 80, "none", OUTLINE, 4))
    e += awning(-120, 120, -180, c1, c2, 6)
    return e


SHADE = {RED: RED_SH, BLUE: BLUE_SH, GREEN: GREEN_SH, YEL: YEL_SH, TURQ: TURQ_SH, ORANGE: ORANGE_SH}


def shade_of(c):
    return SHADE.get(c, OUTLINE)


def teddy(x, y, c):
    return [circle(x - 9, y - 30, 6, c, OUTLINE, 2.5), circle(x + 9, y - 30, 6, c, OUTLINE, 2.5), ellipse(x, y - 8, 13, 12, c, OUTLINE, 2.5),
            circle(x, y - 24, 11, c, OUTLINE, 2.5), circle(x - 4, y - 26, 1.8, OUTLINE), circle(x + 4, y - 26, 1.8, OUTLINE),
            ellipse(x, y - 20, 4, 3, "#f2e2c8", OUTLINE, 1.5)]


def write_stalls():
    syms = []
    # candy floss
    goods = []
    for i, (x, c) in enumerate([(-60, "#ffb3d1"), (-20, "#bfe3ff"), (20, "#ffd9a0"), (60, "#c9f0c0")]):
        goods += [line("M %d -92 L %d -120" % (x, x), WHITE, 4), path(scallop_d(x, -132, 16, 14, n=6, bump=0.3, seed=i + 1), c, OUTLINE, 3)]
    a = stall(RED, WHITE, "#ffe9c9", goods)
    write_svg(D + "stand_a.svg", (-126, -236, 252, 242), a)
    goods = []
    for i, (x, c) in enumerate([(-58, "#c98a55"), (-20, "#f2c14e"), (20, "#b7b3cf"), (58, "#c98a55")]):
        goods += teddy(x, -96, c)
    goods += [rect(-92, -132, 184, 6, WOOD, OUTLINE, 2.5)]
    for i, (x, c) in enumerate([(-60, RED), (-24, BLUE), (12, GREEN), (50, ORANGE)]):
        goods += [path(round_star_d(x, -150, 11, 5), c, OUTLINE, 2.5)]
    b = stall(BLUE, YEL, "#fff3d6", goods)
    write_svg(D + "stand_b.svg", (-126, -236, 252, 242), b)
    for k, f in (("A", "stand_a.svg"), ("B", "stand_b.svg")):
        s = Sym("Carnaval_Stand_" + k, frames=20, labels={"Touch": 2}, stops=[1])
        s.svg(D + f, keys=Motion().squash(2, 20, 0.06))
        syms.append(s)
    # ticket booth, its window cut through so that what hides inside shows
    outer = "M -70 0 L -70 -170 L 70 -170 L 70 0 Z"
    hole = " M -40 -140 L 40 -140 L 40 -80 L -40 -80 Z"
    c = [path(outer + hole, GREEN, fill_rule="evenodd"), rect(40, -166, 26, 162, GREEN_SH),
         path(outer + hole, "none", OUTLINE, 4), rect(-50, -82, 100, 12, WOOD, OUTLINE, 3.5, rx=3),
         rect(-40, -50, 80, 30, WHITE, OUTLINE, 3, rx=4), path(round_star_d(0, -35, 10, 5), RED, OUTLINE, 2.5)]
    c += awning(-84, 84, -170, GREEN, WHITE, 4, 22)
    c += [path("M -86 -196 L 0 -246 L 86 -196 Z", RED, OUTLINE, 4), circle(0, -250, 8, YEL, OUTLINE, 3)]
    write_svg(D + "stand_c.svg", (-92, -262, 184, 268), c)
    write_svg(D + "stand_c_dedans.svg", (-44, -144, 88, 68), [rect(-40, -140, 80, 60, "#5a3b6e")])
    s = Sym("Carnaval_Stand_C", frames=20, labels={"Touch": 2}, stops=[1])
    s.svg(D + "stand_c.svg", keys=Motion().squash(2, 20, 0.06))
    syms.append(s)

    # tin-can alley: a table and six cans that tumble and stand up again
    t = [rect(-90, -70, 180, 14, WOOD, OUTLINE, 3.5, rx=3), path("M -86 -56 L 86 -56 L 80 0 L -80 0 Z", RED, OUTLINE, 4)]
    for i in range(5):
        t.append(path("M %d -56 L %d -56 L %d 0 L %d 0 Z" % (-86 + i * 36 + 18, -86 + i * 36 + 36, -80 + i * 33 + 33, -80 + i * 33 + 16), WHITE))
    t.append(path("M -86 -56 L 86 -56 L 80 0 L -80 0 Z", "none", OUTLINE, 4))
    write_svg(D + "chamboule_table.svg", (-96, -76, 192, 80), t)
    can_cols = [BLUE, YEL, GREEN, ORANGE, TURQ, RED]
    for i, c in enumerate(can_cols):
        cn = [rect(-13, -34, 26, 34, c, OUTLINE, 3, rx=3), rect(-13, -26, 26, 8, WHITE), rect(5, -32, 6, 30, shade_of(c)),
              rect(-13, -34, 26, 34, "none", OUTLINE, 3, rx=3)]
        write_svg(D + "boite_%d.svg" % i, (-17, -38, 34, 42), cn)
    s = Sym("Carnaval_ChambouleTout", frames=28, stops=[1, 15])
    s.svg(D + "chamboule_table.svg")
    spots = [(-30, -70), (0, -70), (30, -70), (-15, -104), (15, -104), (0, -138)]
    flight = [(-90, 60, -160), (-40, 70, 200), (60, 70, 150), (-110, 90, -220), (90, 90, 260), (20, 120, 300)]
    for i, ((x, y), (dx, dy, dr)) in enumerate(zip(spots, flight)):
        m = Motion(x=x, y=y).at(1).at(2, "out").at(6, dx=dx * 0.4, dy=-30 - i * 4, dr=dr * 0.4).at(12, "in", dx=dx, dy=dy, dr=dr).at(15, dx=dx, dy=dy, dr=dr)
        m.at(16, "inout", dx=dx, dy=dy, dr=dr).at(22 + i // 2, dx=0, dy=-20).at(28)
        s.svg(D + "boite_%d.svg" % i, keys=m)
    syms.append(s)
    return syms


def write_pond():
    syms = []
    for k, (c, sh, hat) in {"A": (YEL, YEL_SH, None), "B": ("#ffffff", "#dfe3ee", RED), "C": (ORANGE, ORANGE_SH, BLUE)}.items():
        e = shaded("M -22 0 C -24 -16 -10 -20 4 -16 L 8 -22 C 8 -36 30 -36 30 -22 C 30 -14 24 -10 18 -8 C 22 -2 18 4 8 4 L -14 4 C -20 4 -22 2 -22 0 Z",
                   c, sh, 4, -10, k=0.9, dx=-2, dy=-2, sw=3)
        e += [path("M 30 -24 L 42 -20 L 30 -16 Z", ORANGE, OUTLINE, 2.5)] + dot_eye(22, -26, 2.6)
        e.append(path("M -12 -10 C -6 -16 4 -14 6 -8 C 0 -6 -6 -6 -12 -10 Z", sh, OUTLINE, 2))
        if hat:
            e.append(path("M 12 -34 L 20 -48 L 28 -34 Z", hat, OUTLINE, 2.5))
        f = "canard_%s.svg" % k.lower()
        write_svg(D + f, (-26, -52, 72, 60), e)
        s = Sym("Carnaval_Canard_" + k, frames=24, stops=[1])
        s.svg(D + f, keys=Motion().hop(2, 12, 16, 0.1).wobble(12, 18, 10, 1).at(19).at(24))
        syms.append(s)
    back = [ellipse(0, 0, 130, 40, "#9a6a3c", OUTLINE, 4), ellipse(0, 2, 118, 32, "#6fd0f0"), ellipse(-30, -6, 40, 8, "#aee6fa")]
    write_svg(D + "bassin.svg", (-136, -46, 272, 92), back)
    front = [path("M -130 0 C -130 30 -70 46 0 46 C 70 46 130 30 130 0 C 120 22 70 34 0 34 C -70 34 -120 22 -130 0 Z", "#b07a48", OUTLINE, 4)]
    for i, x in enumerate(range(-110, 120, 44)):
        front.append(rect(x - 10, 24 + abs(x) * -0.08, 20, 10, [RED, YEL, BLUE, GREEN, ORANGE, TURQ][i % 6], rx=3))
    write_svg(D + "bassin_front.svg", (-136, -6, 272, 58), front)
    p = Sym("Carnaval_Mare")
    p.svg(D + "bassin.svg")
    for i, (k, x) in enumerate((("A", -60), ("B", 10), ("C", 70))):
        p.sym("Carnaval_Canard_" + k, "Canard_%d" % (i + 1), x=x, y=16)
    p.svg(D + "bassin_front.svg")
    syms.append(p)

    # ball pool
    e = [ellipse(0, -34, 104, 30, "#3d8ff0", OUTLINE, 4)]
    balls = [(-70, -40), (-44, -48), (-16, -44), (14, -50), (44, -46), (70, -38), (-56, -28), (-26, -30), (6, -32), (36, -30), (62, -26)]
    for i, (x, y) in enumerate(balls):
        e.append(circle(x, y, 12, [RED, YEL, GREEN, ORANGE, WHITE, TURQ][i % 6], OUTLINE, 2.5))
    write_svg(D + "piscine.svg", (-110, -70, 220, 74), e)
    f = [path("M -110 -36 C -110 0 -60 8 0 8 C 60 8 110 0 110 -36 C 100 -14 60 -8 0 -8 C -60 -8 -100 -14 -110 -36 Z", BLUE, OUTLINE, 4),
         path("M -104 -26 C -90 -12 -50 -6 0 -6", "none", "#7fb8ff", 5)]
    write_svg(D + "piscine_front.svg", (-116, -42, 232, 56), f)
    s = Sym("Carnaval_Piscine", frames=20, labels={"Touch": 2}, stops=[1])
    s.svg(D + "piscine.svg", keys=Motion().squash(2, 20, 0.08))
    syms.append(s)
    return syms


# --- piñata and its confetti ---------------------------------------------------------------------

def write_pinata():
    syms = []
    for name, (c, sh) in COLOURS.items():
        e = [rect(-6, -3, 12, 6, c, OUTLINE, 1.5, rx=1.5)]
        f = "confetti_%s.svg" % name.lower()
        write_svg(D + f, (-8, -5, 16, 10), e)
        s = Sym("Carnaval_Pinata_FX_" + name, frames=31)
        offs = {"Blue": (-30, 1), "Green": (30, -1), "Red": (-12, 1), "Yellow": (14, -1)}[name]
        s.svg(D + f, keys=Motion().at(1, "out", ks=0.6).at(8, "inout", dx=offs[0], dy=-30, dr=180 * offs[1]).at(
            20, dx=offs[0] * 1.6, dy=20, dr=420 * offs[1]).at(31, dx=offs[0] * 2, dy=80, dr=700 * offs[1], a=0))
        s.svg(D + f, keys=Motion(x=8, y=6, r=40).at(1, "out", ks=0.5).at(10, "inout", dx=-offs[0] * 0.6, dy=-20, dr=-160).at(
            31, dx=-offs[0], dy=90, dr=-540, a=0))
        syms.append(s)
    em = Sym("Carnaval_Pinata_Moteur_FX", frames=3, labels={"Loop": 1})
    syms.append(em)
    pos = Sym("Carnaval_Pinata_Position")
    syms.append(pos)
    # a star piñata on a rope
    e = [line("M 0 -140 L 0 -50", OUTLINE, 3)]
    star = round_star_d(0, 0, 52, 26, 5)
    e += shaded(star, YEL, YEL_SH, 0, 0, k=0.88, dx=-3, dy=-3)
    for (cx, cy, c) in [(0, -30, RED), (-30, -8, BLUE), (30, -8, GREEN), (-18, 26, ORANGE), (18, 26, TURQ)]:
        e.append(circle(cx, cy, 7, c, OUTLINE, 2.5))
    e += dot_eye(-10, 0, 4) + dot_eye(10, 0, 4) + [smile(0, 10, 12, 6)]
    for (x, c) in [(-20, RED), (0, BLUE), (20, GREEN)]:
        e.append(path("M %d 30 C %d 50 %d 60 %d 76" % (x, x - 6, x + 6, x), "none", c, 4))
    write_svg(D + "pinata.svg", (-58, -144, 116, 226), e)
    s = Sym("Carnaval_Pinata_A", frames=50, labels={"OFF": 1, "Touch": 2, "Destroy": 26}, stops=[1])
    m = Motion(y=-90).at(1).wobble(2, 25, 22, 2)
    m.at(26, "out").at(29, ks=1.25).at(33, "in", ks=0.6, dr=40, a=0).at(40, ks=0.2, a=0).at(41, ks=0.3, a=0).at(50, "out")
    s.svg(D + "pinata.svg", keys=Motion().at(1).wobble(2, 25, 22, 2).at(26, "out").at(29, ks=1.25).at(33, "in", ks=0.5, dr=60, a=0).at(
        41, ks=0.3, a=0).at(50, "out"))
    s.sym("Carnaval_Pinata_Position", "PositionFX", x=0, y=0)
    s.sym("Carnaval_Pinata_Moteur_FX", "Moteur_FX", frm=26, to=38)
    syms.append(s)
    # the fox's magic sparkle
    e = [path(round_star_d(0, 0, 14, 6, 4), "#fff3a8", OUTLINE, 2.5), circle(0, 0, 4, WHITE)]
    write_svg(D + "magie.svg", (-18, -18, 36, 36), e)
    s = Sym("Carnaval_Renard_FX_Magie", frames=50)
    for i, (dx, dy) in enumerate([(0, -30), (26, 14), (-26, 14)]):
        s.svg(D + "magie.svg", keys=Motion().at(1 + i * 4, "out", ks=0.2).at(12 + i * 4, "inout", dx=dx, dy=dy, ks=1, dr=90).at(
            50, dx=dx * 1.5, dy=dy * 1.5 - 20, ks=0.4, dr=270, a=0))
    syms.append(s)
    return syms


# --- balloon cart ---------------------------------------------------------------------------------

def write_cart():
    e = [line("M -40 -60 C -50 -140 -60 -180 -70 -214 M -14 -60 C -16 -140 -20 -200 -22 -250 M 14 -60 C 20 -140 26 -190 30 -232 "
              "M 40 -60 C 56 -130 70 -170 84 -200", OUTLINE, 2.5)]
    e += [rect(-60, -64, 120, 52, "#ff8a2b", OUTLINE, 4, rx=8), rect(-60, -64, 120, 14, "#ffd23f", OUTLINE, 3, rx=6),
          circle(-36, -8, 14, "#5a5470", OUTLINE, 3.5), circle(36, -8, 14, "#5a5470", OUTLINE, 3.5), circle(-36, -8, 5, "#c9ceda"),
          circle(36, -8, 5, "#c9ceda"), line("M 60 -54 L 90 -74", OUTLINE, 5), line("M 60 -54 L 90 -74", WOOD, 2.5)]
    write_svg(D + "chariot.svg", (-96, -256, 196, 276), e)


def write_level():
    S = Sym("Level13")
    S.svg(D + "fond.svg")
    S.sym("Bonus_Clef_Anim", "Clef1", x=900, y=158, r=15)
    for i, (name, x, y) in enumerate([("Red", 220, 36), ("Blue", 560, 40), ("Yellow", 390, 128), ("Green", 850, 146)]):
        S.sym("Carnaval_Fanions_" + name, "Fanions_%d" % (i + 1), x=x, y=y)
    S.sym("Carnaval_Zibou_Balon", "Zibou_Balloon_1", x=330, y=290)
    S.sym("Carnaval_Zibou_Balon_Orange", "Zibou_Balloon_2", x=958, y=300)
    S.sym("Bonus_Trefle_Anim", "Trefle3", x=760, y=288, r=-10)
    S.sym("Zibou_Carnaval_C", "Zibou_2", x=270, y=452, sx=0.9, sy=0.9)
    S.sym("Carnaval_Stand_A", "Stand_A", x=150, y=500)
    S.sym("Bonus_Trefle_Anim", "Trefle2", x=244, y=262, r=20)
    S.sym("Carnaval_Stand_B", "Stand_B", x=640, y=500)
    S.svg(D + "stand_c_dedans.svg", x=900, y=520)
    S.sym("Zibou_Carnaval_C", "Zibou_5", x=900, y=420, sx=0.85, sy=0.85)
    S.sym("Bonus_Coeur_Anim", "Coeur3", x=988, y=494, r=10)
    S.sym("Carnaval_Stand_C", "Stand_C", x=900, y=520)
    S.sym("Bonus_Clef_Anim", "Clef3", x=812, y=340, r=-25)
    S.sym("Carnaval_Pinata_A", "Pinata", x=420, y=230)
    S.svg(D + "chariot.svg", x=540, y=640)
    S.sym("Bonus_Coeur_Anim", "Coeur1", x=548, y=484, r=-10)
    for i, (name, x, y) in enumerate([("Red", 470, 426), ("Yellow", 518, 392), ("Blue", 570, 410), ("Green", 624, 440)]):
        S.sym("Carnaval_Balon_" + name, "Balon_%d" % (i + 1), x=x, y=y)
    S.sym("Zibou_Carnaval_A", "Zibou_4", x=474, y=600)
    S.sym("Zibou_Carnaval_B", "Zibou_3", x=296, y=560, sx=0.9, sy=0.9)
    S.sym("Bonus_Coeur_Anim", "Coeur2", x=464, y=604, r=15)
    S.sym("Carnaval_ChambouleTout", "ChambouleTout", x=380, y=612)
    S.sym("Bonus_Clef_Anim", "Clef2", x=676, y=620, r=20)
    S.sym("Zibou_Carnaval_A", "Zibou_6", x=820, y=606, sx=0.9, sy=0.9)
    S.sym("Carnaval_Mare", "Mare", x=780, y=660)
    S.sym("Carnaval_Piscine", "Piscine", x=170, y=700)
    S.sym("Zibou_Carnaval_B", "Zibou_1", x=140, y=650, sx=0.9, sy=0.9)
    S.sym("Bonus_Trefle_Anim", "Trefle1", x=230, y=668, r=-20)
    S.svg(D + "piscine_front.svg", x=170, y=700)
    S.sym("Carnaval_Zibou_Balon2", "Balle", x=560, y=740)
    cameo.place(S, FRIENDS)
    write_symbols("levels/Level13.json", [S])


def main():
    write_background()
    syms = write_bunting() + write_balloons() + write_stalls() + write_pond() + write_pinata()
    write_cart()
    write_symbols(D + "carnaval.json", syms)
    cameo.write(D, "Carnaval", FRIENDS)
    write_level()


if __name__ == "__main__":
    main()
