"""Level 5, the autumn wood: orange and yellow trees, heaps of leaves, mushrooms, hedgehogs on the
path, an owl on a stump and the wind blowing leaves across. Writes assets/art/autumn/ and
assets/art/levels/Level5.json."""

import math

from cameo import cameo
from kit import (OUTLINE, Sym, Theme, blob_d, circle, ellipse, eye, k, lingrad, line, loop_keys, path, rect,
                 rrect_d, scallop_d, shaded, shine, smooth_d, track)

T = Theme("autumn")

SKY_TOP, SKY_LOW = "#9fd4ee", "#fdf0d2"
FAR, FAR_S = "#e9b277", "#d99a5e"
GROUND, GROUND_S, GROUND_L = "#d9a45a", "#bf8842", "#e9bd77"
PATH, PATH_S = "#f0d39a", "#d9b674"
ORANGE, ORANGE_S, ORANGE_L = "#f08a2c", "#cc6a1c", "#f8ac5a"
YELLOW, YELLOW_S, YELLOW_L = "#f6c63a", "#d9a521", "#fbdc78"
RUST, RUST_S = "#d4532a", "#a93e1e"
TRUNK, TRUNK_S = "#8e5d3b", "#6c4428"
GREEN, GREEN_S = "#8fae45", "#6f8f32"
ROCK, ROCK_S = "#b9aea3", "#948a80"


def leaf_d(s=1.0):
    return ("M 0 %g C %g %g %g %g 0 %g C %g %g %g %g 0 %g Z"
            % (-10 * s, 9 * s, -8 * s, 9 * s, 6 * s, 11 * s, -9 * s, 6 * s, -9 * s, -8 * s, -10 * s))


def background():
    el = [lingrad("aut_sky", [(0, SKY_TOP), (1, SKY_LOW)]), rect(0, 0, 1024, 420, fill="url(#aut_sky)"),
          circle(140, 90, 44, "#fff0b0", OUTLINE, 3)]
    for cx, cy, s in ((420, 70, 0.9), (760, 120, 0.7)):
        el.append(path(scallop_d(cx, cy, 80 * s, 24 * s, 8, 0.3, seed=int(cx) + 9, flat_bottom=True), "#ffffff",
                       OUTLINE, 2.5))
    # a far wood: round tree tops in soft autumn tones
    far = []
    for i, x in enumerate(range(-20, 1080, 70)):
        y = 300 + 18 * math.sin(i * 1.7)
        col = (FAR, "#efc27e", "#e6a066")[i % 3]
        far.append(path(scallop_d(x, y, 52, 50, 7, 0.25, seed=i + 20), col, OUTLINE, 2.5))
    el += far
    el += [path("M -10 380 C 200 360 400 372 600 366 C 800 360 940 372 1040 368 L 1040 780 L -10 780 Z", GROUND,
                OUTLINE, 3),
           path("M -10 560 C 300 540 600 556 1040 540 L 1040 780 L -10 780 Z", GROUND_S, opacity=0.35)]
    # the winding path
    el += [path("M 420 372 C 480 372 520 380 500 420 C 470 470 360 500 380 560 C 400 620 560 640 600 700"
                " C 620 730 610 760 600 790 L 800 790 C 790 730 760 680 700 640 C 620 590 520 580 540 520"
                " C 560 470 620 430 600 372 Z", PATH, OUTLINE, 3),
           path("M 600 700 C 620 730 610 760 600 790 L 680 790 C 680 740 660 700 620 680 Z", PATH_S, opacity=0.6)]
    # leaves lying everywhere on the ground
    for i in range(46):
        x = (i * 137) % 1024
        y = 400 + (i * 89) % 360
        col = (ORANGE, YELLOW, RUST, ORANGE_L)[i % 4]
        el.append('<g transform="translate(%d %d) rotate(%d) scale(0.8)">%s</g>'
                  % (x, y, (i * 53) % 360, path(leaf_d(), col, OUTLINE, 1.8)))
    T.svg("fond", (0, 0, 1024, 768), el)


# --- trees ----------------------------------------------------------------------------------------

def trunk_d(h, w, fork=True):
    if fork:
        return ("M -%g 0 C -%g -%g -%g -%g -%g -%g L -%g -%g C -%g -%g -%g -%g -6 -%g L 6 -%g C %g -%g %g -%g %g -%g"
                " L %g -%g C %g -%g %g -%g %g 0 Z"
                % (w, w * 0.8, h * 0.4, w * 0.7, h * 0.7, w * 2.2, h, w * 1.4, h * 1.04, w * 0.6, h * 0.8, w * 0.3,
                   h * 0.75, h * 0.8, h * 0.8, w * 0.3, h * 0.75, w * 0.6, h * 0.8, w * 1.4, h * 1.04, w * 2.2, h,
                   w * 0.7, h * 0.7, w * 0.8, h * 0.4, w))
    return "M -%g 0 C -%g -%g -%g -%g -%g -%g L %g -%g C %g -%g %g -%g %g 0 Z" % (
        w, w * 0.8, h * 0.5, w * 0.7, h * 0.8, w * 0.6, h, w * 0.6, h, w * 0.7, h * 0.8, w * 0.8, h * 0.5, w)


def trees():
    # trunk kinds: a tap plays the bongos
    specs = (("Autumn_Arbre_A_Tronc", "arbre_a_tronc", 220, 22, True, False),
             ("Autumn_Arbre_B_Tronc", "arbre_b_tronc", 200, 20, True, True),
             ("Autumn_Arbre_C_Tronc", "arbre_c_tronc", 120, 30, False, False))
    for nm, svg, h, w, fork, hollow in specs:
        el = shaded(trunk_d(h, w, fork), TRUNK, TRUNK_S, 0, -h / 2, 0.9, -3, 0)
        el += [line("M -6 -30 q 4 -30 -2 -60 M 8 -80 q -4 -20 2 -40", TRUNK_S, 3)]
        if hollow:
            el += [ellipse(0, -96, 13, 18, "#3b2418", OUTLINE, 3)]
        if not fork:  # a cut stump: its rings on top
            el += [ellipse(0, -h + 2, w * 0.62, 8, "#e6b27a", OUTLINE, 3), ellipse(0, -h + 2, w * 0.3, 4, "none",
                                                                                  TRUNK_S, 2)]
        T.svg(svg, (-w * 2.4, -h * 1.1, w * 4.8, h * 1.1 + 6), el)
        s = Sym(nm, 12, stops=[1])
        s.svg("autumn/%s.svg" % svg, keys=track(("squash", 2, 12, 0.35)))
        T.add(s)

    # A trees: a big round orange crown; a tap sends leaves flying
    crown = scallop_d(0, 0, 130, 96, 12, 0.28, seed=31)
    el = shaded(crown, ORANGE, ORANGE_S, 0, 0, 0.9, -6, -8)
    el += [path(scallop_d(-40, -30, 44, 26, 6, 0.3, seed=4), ORANGE_L), path(scallop_d(50, -50, 30, 18, 5, 0.3,
                                                                                      seed=5), ORANGE_L)]
    for x, y in ((-80, 20), (30, 40), (80, -10), (-20, -60)):
        el.append(path(leaf_d(1.1), RUST, OUTLINE, 1.8).replace("<path", '<path transform="translate(%d %d)"' % (x, y)))
    T.svg("arbre_a_feuillage", (-160, -124, 320, 250), el)
    s = Sym("Autumn_Arbre_A_Feuillage", 18, labels={"Touch": 2}, stops=[1])
    s.svg("autumn/arbre_a_feuillage.svg", keys=track(("wobble", 2, 18, 0.3)))
    T.add(s)
    T.svg("feuille_fx", (-12, -12, 24, 24), [path(leaf_d(), ORANGE, OUTLINE, 1.8), line("M 0 -7 L 0 8", ORANGE_S, 1.5)])
    T.svg("feuille_fx_b", (-12, -12, 24, 24), [path(leaf_d(), YELLOW, OUTLINE, 1.8), line("M 0 -7 L 0 8", YELLOW_S,
                                                                                          1.5)])
    fx = Sym("Autumn_FX_Feuille_A", 76)
    for i, (dx, sway, rr, svg) in enumerate(((-24, 20, 200, "feuille_fx"), (8, -18, -220, "feuille_fx_b"),
                                             (30, 14, 260, "feuille_fx"))):
        f0 = 2 + i * 5
        fx.svg("autumn/%s.svg" % svg, keys=[k(1, x=dx, y=0, a=0), k(f0, a=1), k(f0 + 20, x=dx + sway, y=50, r=rr * 0.4,
                                                                               ease="inout"),
                                            k(f0 + 40, x=dx - sway, y=110, r=rr * 0.7, ease="inout"),
                                            k(f0 + 58, x=dx, y=170, r=rr), k(76, y=190, a=0)])
    T.add(fx)
    a = Sym("Autumn_Arbre_A_Anim", 90)
    a.sym("Bonus_Coeur_Anim", "Coeur1", 112, 70)
    a.sym("Autumn_Arbre_A_Feuillage", None, keys=loop_keys(1, 90, 90, "r", 1.2))
    T.add(a)
    tree = Sym("Autumn_Arbre_A", 1)
    tree.sym("Autumn_Arbre_A_Tronc")
    tree.sym("Autumn_Arbre_A_Anim", "Anim", 0, -260)
    T.add(tree)

    # B trees: a tall yellow crown; a hollow in the trunk where the rabbit may sit
    crown = smooth_d([(0, -150), (60, -120), (80, -50), (90, 10), (60, 60), (0, 74), (-60, 60), (-90, 10), (-80, -50),
                      (-60, -120)])
    el = shaded(crown, YELLOW, YELLOW_S, 0, -30, 0.9, -6, -8)
    el += [path(scallop_d(-30, -70, 26, 30, 6, 0.3, seed=6), YELLOW_L), path(scallop_d(30, 10, 22, 18, 5, 0.3, seed=7),
                                                                            YELLOW_L)]
    T.svg("arbre_b_feuillage", (-100, -160, 200, 244), el)
    T.svg("creux_bord", (-18, -20, 36, 40), [path("M -14 4 C -10 14 10 14 14 4 C 10 20 -10 20 -14 4 Z", TRUNK,
                                                  OUTLINE, 2.5)])
    b = Sym("Autumn_Arbre_B_Anim", 90)
    b.sym("Lapin_Automn", "Lapin", 0, -104, sx=0.55, sy=0.55)
    b.svg("autumn/creux_bord.svg", x=0, y=-96)
    b.sym("Bonus_Trefle_Anim", "Trefle1", 58, -206)
    b.svg("autumn/arbre_b_feuillage.svg", x=0, y=-280, keys=loop_keys(1, 90, 90, "r", 1.5))
    T.add(b)
    tree = Sym("Autumn_Arbre_B", 1)
    tree.sym("Autumn_Arbre_B_Tronc")
    tree.sym("Autumn_Arbre_B_Anim", "Anim")
    T.add(tree)


def fruit_trees():
    bush = shaded(scallop_d(0, -110, 70, 56, 9, 0.3, seed=51), GREEN, GREEN_S, 0, -110, 0.9, -4, -5)
    el = shaded("M -10 0 C -8 -30 -10 -50 -8 -70 L 8 -70 C 10 -50 8 -30 10 0 Z", TRUNK, TRUNK_S, 0, -35, 0.88, -2, 0)
    T.svg("pommier", (-80, -176, 160, 182), el + bush)
    for nm, svg, col, cs in (("Autumn_Fruit_A", "pomme", RUST, RUST_S), ("Autumn_Fruit_B", "poire", YELLOW, YELLOW_S)):
        if svg == "pomme":
            el = [circle(0, 0, 11, col, OUTLINE, 2.5), line("M 0 -10 q 2 -6 6 -8", TRUNK_S, 2.5), shine(-4, -4, 3, 2)]
        else:
            el = [path("M 0 -12 C 6 -12 6 -4 9 2 C 12 10 6 13 0 13 C -6 13 -12 10 -9 2 C -6 -4 -6 -12 0 -12 Z", col,
                       OUTLINE, 2.5), line("M 0 -11 q 2 -5 5 -6", TRUNK_S, 2.5)]
        T.svg(svg, (-14, -20, 28, 36), el)
    # a fruit hanging from the tree; each tap drops it and it bounces, the next brings it back up
    for nm, svg, end, stop2 in (("Autumn_Fruit_A", "pomme", 34, 18), ("Autumn_Fruit_B", "poire", 40, 22)):
        s = Sym(nm, end, stops=[1, stop2])
        s.svg("autumn/%s.svg" % svg, keys=[k(1, y=0), k(2, y=0), k(4, y=-6, ease="out"), k(14, y=110, r=90, ease="in"),
                                           k(16, y=96, ease="out"), k(stop2, y=110, r=120),
                                           k(stop2 + 1, y=110), k(stop2 + 6, y=40, r=40, ease="out"),
                                           k(end - 4, y=-4, r=0), k(end, y=0)])
        T.add(s)
    for nm, st, pops in (("Autumn_Fruit_Tree_A", [1], (16, 24, 30)), ("Automn_Fruit_Tree_B", [1], (19, 27, 33))):
        s = Sym(nm, pops[2] + 8, labels={"Touch": 2}, stops=st)
        s.svg("autumn/pommier.svg", keys=track(("wobble", 2, 12, 0.5)))
        for i, (x, y) in enumerate(((-40, -100), (20, -130), (44, -90))):
            f = pops[i]
            s.svg("autumn/pomme.svg" if i != 1 else "autumn/poire.svg", x=x, y=y,
                  keys=[k(1, y=0), k(f - 8, y=0, ease="in"), k(f, y=-y - 10, r=80), k(f + 3, y=-y - 24, ease="in"),
                        k(f + 6, y=-y - 10, r=110), k(pops[2] + 8, y=-y - 10, r=110, a=0)])
        T.add(s)


def ground_things():
    # mushrooms
    el = []
    for x, s, c in ((-20, 1.0, RUST), (22, 0.7, ORANGE)):
        el += [path("M %g 0 L %g %g L %g %g L %g 0 Z" % (x - 8 * s, x - 6 * s, -26 * s, x + 6 * s, -26 * s, x + 8 * s),
                    "#fff3e0", OUTLINE, 2.5),
               path("M %g %g C %g %g %g %g %g %g Z" % (x - 26 * s, -24 * s, x - 24 * s, -56 * s, x + 24 * s, -56 * s,
                                                       x + 26 * s, -24 * s), c, OUTLINE, 3),
               circle(x - 8 * s, -38 * s, 4 * s, "#ffffff"), circle(x + 10 * s, -34 * s, 3 * s, "#ffffff")]
    T.svg("champignon", (-50, -62, 96, 66), el)
    T.svg("pouf", (-30, -24, 60, 30), [path(scallop_d(0, -8, 22, 10, 6, 0.3, seed=3), "#f3e6c8", OUTLINE, 2)])
    s = Sym("Autumn_Champignon", 16, stops=[1])
    s.svg("autumn/champignon.svg", keys=track(("squash", 2, 16, 1.0)))
    s.svg("autumn/pouf.svg", x=-20, y=-40, keys=[k(1, a=0, sx=0.3, sy=0.3), k(3, a=1), k(12, y=-30, sx=1.4, sy=1.4),
                                                 k(16, y=-36, a=0)])
    T.add(s)
    # a heap of leaves
    heap = shaded("M -90 0 C -86 -40 -40 -70 0 -70 C 40 -70 86 -40 90 0 Z", ORANGE, ORANGE_S, 0, -30, 0.92, -4, -4)
    for i in range(10):
        x = -70 + i * 15
        y = -10 - 50 * math.sin(math.pi * (i + 0.5) / 10)
        heap.append(path(leaf_d(1.0), (YELLOW, RUST, ORANGE_L)[i % 3], OUTLINE, 1.8)
                    .replace("<path", '<path transform="translate(%g %g) rotate(%d)"' % (x, y, i * 47)))
    T.svg("tas", (-96, -84, 192, 88), heap)
    s = Sym("Autumn_Tas_Feuillage", 16, stops=[1])
    s.svg("autumn/tas.svg", keys=track(("squash", 2, 16, 0.7)))
    T.add(s)
    # bushes
    for nm, rx, ry, seed, col, cs in (("Autumn_Bush_A", 62, 40, 61, RUST, RUST_S), ("Autumn_Bush_B", 50, 34, 62,
                                                                                     ORANGE, ORANGE_S)):
        svg = nm.lower().replace("autumn_", "")
        d = scallop_d(0, -ry, rx, ry, 9, 0.3, seed=seed, flat_bottom=True)
        T.svg(svg, (-rx - 16, -2 * ry - 16, 2 * rx + 32, 2 * ry + 20),
              shaded(d, col, cs, 0, -ry, 0.9, -3, -3) + [circle(rx * 0.3, -ry * 1.3, 5, "#c8303a", OUTLINE, 2),
                                                         circle(-rx * 0.4, -ry * 0.8, 5, "#c8303a", OUTLINE, 2)])
        s = Sym(nm, 30, labels={"OFF": 1, "Touch": 2, "Destroy": 14}, stops=[1])
        s.svg("autumn/%s.svg" % svg, keys=track(("wobble", 2, 13, 0.5), ("shake", 14, 24, 1.2), ("squash", 24, 30, 0.5)))
        T.add(s)
    # a rock
    d = smooth_d([(-60, 0), (-54, -30), (-20, -52), (30, -48), (58, -24), (60, 0)])
    T.svg("rocher", (-66, -58, 132, 64), shaded(d, ROCK, ROCK_S, 0, -24, 0.88, -4, -4)
          + [shine(-24, -36, 10, 4), path("M 10 -48 C 20 -56 40 -50 44 -40 C 30 -44 20 -44 10 -48 Z", GREEN)])
    s = Sym("Autumn_Rock_A", 14, labels={"Touch": 2}, stops=[1])
    s.svg("autumn/rocher.svg", keys=track(("wobble", 2, 14, 0.3)))
    T.add(s)


def animals():
    # owl: idles blinking, hoots on a tap
    owl = shaded(smooth_d([(-26, 0), (-30, -36), (-18, -60), (18, -60), (30, -36), (26, 0)]), "#a8744a", "#875a35",
                 0, -30, 0.9, -2, -2)
    owl = [path("M -28 -56 L -20 -72 L -12 -58 Z M 28 -56 L 20 -72 L 12 -58 Z", "#a8744a", OUTLINE, 2.5)] + owl
    owl += [ellipse(0, -16, 16, 14, "#f3dcb0", OUTLINE, 2), circle(-11, -40, 11, "#ffffff", OUTLINE, 2.5),
            circle(11, -40, 11, "#ffffff", OUTLINE, 2.5), circle(-10, -40, 5.5, OUTLINE), circle(12, -40, 5.5, OUTLINE),
            path("M -4 -30 L 4 -30 L 0 -22 Z", "#f5a12e", OUTLINE, 2)]
    T.svg("hibou", (-36, -78, 72, 82), owl)
    T.svg("hibou_paupieres", (-24, -52, 48, 24), [circle(-11, -40, 11, "#875a35", OUTLINE, 2.5),
                                                  circle(11, -40, 11, "#875a35", OUTLINE, 2.5)])
    T.svg("hibou_aile", (-12, -40, 24, 44), [path("M 0 -36 C -10 -26 -10 -6 0 0 C 6 -10 6 -26 0 -36 Z", "#875a35",
                                                  OUTLINE, 2.5)])
    s = Sym("Automn_Hibou", 70, labels={"OFF": 1, "Touch": 41})
    s.svg("autumn/hibou.svg", keys=track(("bounce", 41, 56, 0.5)))
    s.svg("autumn/hibou_paupieres.svg", keys=[k(1, v=False), k(30, v=True), k(33, v=False), k(70, v=False)])
    for side in (-1, 1):
        s.svg("autumn/hibou_aile.svg", x=27 * side, y=-8, sx=side,
              keys=[k(1, r=0), k(41, r=0), k(44, r=-50), k(47, r=0), k(50, r=-50), k(54, r=0), k(70, r=0)])
    T.add(s)

    # hedgehog
    spikes = []
    for i in range(9):
        a = math.radians(200 + i * 18)
        spikes.append((34 * math.cos(a), -18 + 26 * math.sin(a)))
    d = "M -30 0 " + " ".join("L %.1f %.1f L %.1f %.1f" % (p[0] * 0.82, p[1] * 0.82 + 2, p[0] * 1.25, p[1] * 1.25 + 4)
                              for p in spikes) + " L 30 0 Z"
    el = [path(d, "#8a6a52", OUTLINE, 2.5), path("M 14 -2 C 20 -22 40 -20 42 -6 C 44 0 36 4 30 2 Z", "#f0d0a4",
                                                  OUTLINE, 2.5),
          circle(43, -6, 3.5, OUTLINE), line("M -14 0 l 0 5 M 10 0 l 0 5", OUTLINE, 3)]
    el += eye(30, -12, 3.5)
    T.svg("herisson", (-46, -52, 96, 60), el)
    s = Sym("Automn_Herisson", 112, labels={"Loop": 1, "Touch": 10})
    s.svg("autumn/herisson.svg", keys=track([k(1), k(4, y=-3), k(9, y=0)], ("squash", 10, 20, 0.8),
                                            [k(20), k(26, sx=1.1, sy=0.7), k(90, sx=1.1, sy=0.7), k(100, sx=1, sy=1)],
                                            ("bounce", 100, 112, 0.5)))
    T.add(s)
    for nm, dist in (("Automn_Herisson_Path_A", 220), ("Automn_Herisson_Path_B", 260)):
        p = Sym(nm, 240)
        p.sym("Automn_Herisson", "Herisson", keys=[k(1, x=0, sx=1), k(110, x=dist, ease="hold"), k(111, sx=-1),
                                                   k(120, x=dist), k(230, x=0, ease="hold"), k(231, sx=1),
                                                   k(240, x=0)])
        T.add(p)

    # the squirrel friend of this wood
    cameo(T, "Autumn_Ecureuil", "Ecureuil", 101, 145, loop=1)
    cameo(T, "Cochon_Automn", "Cochon", 86)
    cameo(T, "Lapin_Automn", "Lapin", 142)
    cameo(T, "Renard_Automn", "Renard", 81, 120)


def wind_leaf():
    T.svg("feuille_vent", (-14, -14, 28, 28), [path(leaf_d(1.2), ORANGE, OUTLINE, 2), line("M 0 -9 L 0 10", ORANGE_S,
                                                                                              1.8)])
    s = Sym("Autumn_Feuille_Vent", 180)
    keys = []
    for i in range(10):
        f = 1 + i * 18
        keys.append(k(min(f, 180), x=-260 + 150 * i, y=30 * math.sin(i * 1.3) + i * 6, r=i * 70, ease="inout"))
    keys[-1]["f"] = 180
    s.svg("autumn/feuille_vent.svg", keys=keys)
    T.add(s)


def scene():
    s = Sym("Level5", 1)
    s.svg("autumn/fond.svg")
    # back row of trees
    s.sym("Autumn_Arbre_B", "Arbre_B1", 90, 420)
    s.sym("Zibou_Automn", "Autumn_Zibou_2", 304, 394)  # behind the trunk
    s.sym("Autumn_Arbre_A", "Arbre_A1", 280, 440)
    s.sym("Autumn_Arbre_B", "Arbre_B2", 700, 410, sx=0.9, sy=0.9)
    s.sym("Autumn_Arbre_A", "Arbre_A2", 880, 450, sx=-0.85, sy=0.85)
    s.sym("Bonus_Clef_Anim", "Clef3", 446, 432)  # by the stump's roots, behind the rock
    s.sym("Autumn_Arbre_C_Tronc", "Souche", 470, 440)
    s.sym("Automn_Hibou", "Hibou", 470, 324)
    s.sym("Cochon_Automn", "Cochon", 480, 556)
    s.sym("Autumn_Rock_A", "Rocher", 400, 486)
    # middle
    s.sym("Autumn_Fruit_Tree_A", "Pommier_A", 150, 560)
    # two fruits hang low from its foliage, where a tap drops them
    s.sym("Autumn_Fruit_A", "Pomme", 98, 506)
    s.sym("Autumn_Fruit_B", "Poire", 204, 500)
    s.sym("Zibou_Automn", "Autumn_Zibou_4", 930, 456)  # behind the bush at the right edge
    s.sym("Autumn_Bush_B", "Bush_B1", 956, 520)
    s.sym("Autumn_Arbre_A", "Arbre_A3", 780, 600, sx=0.8, sy=0.8)
    s.sym("Autumn_Arbre_B", "Arbre_B3", 590, 630, sx=0.72, sy=0.72)
    s.sym("Automn_Herisson_Path_A", "Herisson_1", 330, 590)
    s.sym("Autumn_Champignon", "Champignon_1", 250, 600)
    s.sym("Bonus_Clef_Anim", "Clef1", 92, 616)  # among the mushrooms
    s.sym("Autumn_Champignon", "Champignon_2", 104, 644)
    s.sym("Renard_Automn", "Renard", 650, 560)
    s.sym("Autumn_Ecureuil", "Ecureuil", 920, 640)
    # front row
    s.sym("Zibou_Automn", "Autumn_Zibou_1", 226, 662)  # in the heap of leaves
    s.sym("Bonus_Clef_Anim", "Clef2", 318, 716)  # at the heap's edge
    s.sym("Autumn_Tas_Feuillage", "Tas_1", 240, 736)
    s.sym("Automn_Fruit_Tree_B", "Pommier_B", 440, 760)
    s.sym("Automn_Herisson_Path_B", "Herisson_2", 620, 730)
    s.sym("Zibou_Automn", "Autumn_Zibou_3", 836, 676)  # behind the bush
    s.sym("Autumn_Bush_A", "Bush_A1", 820, 752)
    s.sym("Autumn_Tas_Feuillage", "Tas_2", 980, 760, sx=0.7, sy=0.7)
    for i, (x, y) in enumerate(((100, 200), (500, 150), (900, 260), (300, 360), (700, 300), (200, 480))):
        s.sym("Autumn_Feuille_Vent", "Feuille_Vent_%d" % (i + 1), x, y)
    T.add(s, "levels/Level5.json")


def build():
    background()
    trees()
    fruit_trees()
    ground_things()
    animals()
    wind_leaf()
    scene()
    return T


if __name__ == "__main__":
    build().write()
