"""Level 7, the snowy mountain: white peaks under a pale blue sky, a wooden chalet with a smoking
chimney, fir trees, snowmen, sledges sliding down the slope and the friends playing in the snow.
Writes assets/art/neige/ and assets/art/levels/Level7.json."""

import math

from cameo import cameo
from kit import (OUTLINE, Sym, Theme, blob_d, circle, ellipse, eye, k, lingrad, line, loop_keys, path, rect,
                 rrect_d, scallop_d, shaded, shine, smooth_d, track)

T = Theme("neige")

SKY_TOP, SKY_LOW = "#9ed4f4", "#eaf7ff"
SNOW, SNOW_S, SNOW_B = "#ffffff", "#d3e6f5", "#b4d2ec"
ICE = "#bfe3f7"
ROCK, ROCK_S = "#8f9ab8", "#6f7a9a"
FIR, FIR_S = "#3f9a6a", "#2c7a52"
WOOD, WOOD_S = "#b7733f", "#8e5429"
RED, RED_S = "#e8473e", "#bb3029"
BLUE = "#3b78d0"


def background():
    el = [lingrad("ng_sky", [(0, SKY_TOP), (1, SKY_LOW)]), rect(0, 0, 1024, 420, fill="url(#ng_sky)"),
          circle(120, 80, 40, "#fff6c8", OUTLINE, 3)]
    for cx, cy, s in ((380, 60, 0.8), (640, 110, 0.6)):
        el.append(path(scallop_d(cx, cy, 80 * s, 24 * s, 8, 0.3, seed=int(cx) + 13, flat_bottom=True), "#ffffff",
                       OUTLINE, 2.5))
    # far blue hills under the peaks
    el += [path("M -10 360 C 120 300 260 320 400 340 C 560 300 760 310 1040 330 L 1040 460 L -10 460 Z", "#c8def2",
                OUTLINE, 2.5)]
    T.svg("fond_ciel", (0, 0, 1024, 768), el)
    slope = [path("M -10 380 C 200 370 420 400 600 420 C 800 440 940 430 1040 420 L 1040 780 L -10 780 Z", SNOW,
                  OUTLINE, 3),
             path("M -10 520 C 300 500 620 560 1040 520 L 1040 780 L -10 780 Z", SNOW_S, opacity=0.5),
             path("M -10 640 C 300 620 700 660 1040 640 L 1040 780 L -10 780 Z", SNOW_S, opacity=0.4)]
    # the sledge run: two grooves from the upper left down to the lower right
    slope += [path("M -20 420 C 200 440 420 520 600 600 C 760 670 900 720 1040 748", "none", SNOW_B, 5),
              path("M -20 446 C 200 466 420 546 600 626 C 760 696 900 746 1040 774", "none", SNOW_B, 5)]
    for x, y in ((80, 560), (300, 690), (520, 470), (860, 540), (700, 740), (960, 680)):
        slope.append(path("M %d %d q 10 -6 20 0 q 10 6 20 0" % (x, y), "none", SNOW_B, 3))
    T.svg("fond_pente", (0, 0, 1024, 768), slope)


def peaks():
    specs = (("Neige_Sommet_A", "sommet_a", 200, 230, 51), ("Neige_Sommet_B", "sommet_b", 170, 190, 52),
             ("Neige_Sommet_C", "sommet_c", 150, 160, 53))
    for nm, svg, w, h, seed in specs:
        d = "M %g 0 L %g %g C %g %g %g %g %g %g L %g 0 Z" % (-w, -w * 0.1, -h * 0.95, -w * 0.05, -h * 1.02, w * 0.05,
                                                             -h * 1.02, w * 0.1, -h * 0.95, w)
        el = shaded(d, ROCK, ROCK_S, 0, -h * 0.4, 0.92, -6, 0)
        cap = ("M %g %g L %g %g C %g %g %g %g %g %g L %g %g L %g %g L %g %g L %g %g L %g %g Z"
               % (-w * 0.5, -h * 0.5, -w * 0.1, -h * 0.95, -w * 0.05, -h * 1.02, w * 0.05, -h * 1.02, w * 0.1,
                  -h * 0.95, w * 0.5, -h * 0.5, w * 0.3, -h * 0.56, w * 0.14, -h * 0.46, -w * 0.06, -h * 0.58,
                  -w * 0.28, -h * 0.48))
        el += [path(cap, SNOW, OUTLINE, 3), path("M %g %g L %g %g" % (w * 0.02, -h * 0.9, w * 0.3, -h * 0.6), "none",
                                                 SNOW_S, 4)]
        T.svg(svg, (-w - 4, -h * 1.04 - 4, 2 * w + 8, h * 1.04 + 8), el)
        T.svg(svg + "_neige", (-40, -30, 80, 40), [path(scallop_d(0, -10, 30, 12, 6, 0.3, seed=seed), SNOW, OUTLINE,
                                                         2)])
        s = Sym(nm, 18, stops=[1, 5, 9, 13])
        s.svg("neige/%s.svg" % svg, keys=track([k(2), k(3, x=3), k(4, x=-3), k(5, x=0)], [k(6), k(7, x=-3),
                                                                                         k(8, x=3), k(9, x=0)],
                                               [k(10), k(11, y=-4), k(13, y=0)], ("squash", 14, 18, 0.2)))
        s.svg("neige/%s_neige.svg" % svg, x=w * 0.05, y=-h,
              keys=[k(1, a=0), k(2, y=0, a=1, sx=0.5, sy=0.5), k(5, y=-20, sx=1.2, sy=1.2, a=0), k(6, y=0, a=1,
                                                                                                    sx=0.5, sy=0.5),
                    k(9, y=-20, sx=1.2, sy=1.2, a=0), k(10, y=0, a=1, sx=0.5, sy=0.5), k(13, y=-22, sx=1.3, sy=1.3,
                                                                                         a=0),
                    k(14, y=0, a=1, sx=0.5, sy=0.5), k(18, y=-24, sx=1.4, sy=1.4, a=0)])
        T.add(s)
    for nm, svg, w, h, seed in (("Neige_Montagne_A_Roc", "roc_a", 46, 34, 61), ("Neige_Montagne_B_Roc", "roc_b", 34,
                                                                                 28, 62),
                                ("Neige_Montagne_C_Roc", "roc_c", 56, 40, 63)):
        d = smooth_d([(-w, 0), (-w * 0.8, -h * 0.6), (-w * 0.3, -h), (w * 0.4, -h * 0.9), (w * 0.9, -h * 0.4), (w, 0)])
        el = shaded(d, ROCK, ROCK_S, 0, -h / 2, 0.88, -3, -3)
        el += [path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (-w * 0.7, -h * 0.7, -w * 0.3, -h * 1.1,
                                                                           w * 0.3, -h * 1.05, w * 0.6, -h * 0.75,
                                                                           w * 0.2, -h * 0.8, -w * 0.2, -h * 0.76,
                                                                           -w * 0.7, -h * 0.7), SNOW, OUTLINE, 2.5)]
        T.svg(svg, (-w - 4, -h - 8, 2 * w + 8, h + 12), el)
        s = Sym(nm, 16, labels={"Touch": 2}, stops=[1])
        s.svg("neige/%s.svg" % svg, keys=track([k(2), k(4, sx=1.1, sy=0.85), k(7, sx=0.92, sy=1.1), k(10, sx=1.06,
                                                                                                     sy=0.9),
                                                k(13, sx=0.97, sy=1.03), k(16, sx=1, sy=1)]))
        T.add(s)


def fir(scale=1.0):
    tiers = []
    for i, (w, y) in enumerate(((70, -40), (56, -90), (40, -136))):
        tiers.append(path("M %g %g L 0 %g L %g %g C %g %g %g %g %g %g Z" % (-w, y, y - 70, w, y, w * 0.5, y + 8,
                                                                           -w * 0.5, y + 8, -w, y), FIR, OUTLINE, 3))
        tiers.append(path("M %g %g C %g %g %g %g %g %g L %g %g C %g %g %g %g %g %g Z"
                          % (-w * 0.9, y - 4, -w * 0.5, y - 22, w * 0.5, y - 22, w * 0.9, y - 4, w * 0.6, y - 2,
                             w * 0.2, y - 12, -w * 0.2, y - 12, -w * 0.6, y - 2), SNOW, OUTLINE, 2))
    return tiers


def firs():
    T.svg("sapin_tronc", (-16, -46, 32, 50), [rect(-10, -42, 20, 44, 4, WOOD, OUTLINE, 3)])
    T.svg("sapin", (-76, -212, 152, 190), fir())
    T.svg("sapin_cime", (-40, -40, 80, 60), [path("M -30 0 C -26 -30 26 -30 30 0 C 14 -6 -14 -6 -30 0 Z", SNOW,
                                                  OUTLINE, 2.5)])
    for nm, seed in (("Neige_Sapin_Neige", 1), ("Neige_Sapin_Neige_B", 2), ("Neige_Sapin_Neige_C", 3)):
        svg = "sapin_neige_%d" % seed
        T.svg(svg, (-30, -22, 60, 30), [path(scallop_d(0, -8, 24, 11, 6, 0.3, seed=seed), SNOW, OUTLINE, 2.5)])
        T.svg(svg + "_flocons", (-30, -10, 60, 60), [circle(-16, 10, 4, SNOW, OUTLINE, 1.5),
                                                     circle(4, 24, 5, SNOW, OUTLINE, 1.5),
                                                     circle(18, 8, 3.5, SNOW, OUTLINE, 1.5)])
        s = Sym(nm, 20, stops=[1])
        s.svg("neige/%s.svg" % svg, keys=[k(1), k(2, sy=1), k(4, sy=0.7, y=2), k(8, sy=0.4, y=4, a=0.6),
                                          k(18, sy=0.4, a=0.6), k(20, sy=1, y=0, a=1)])
        s.svg("neige/%s_flocons.svg" % svg, keys=[k(1, v=False), k(3, y=-10, v=True), k(18, y=60, a=0), k(20, v=False)])
        T.add(s)
    arbre = Sym("Neige_Sapin_Arbre", 1)
    arbre.sym("Bonus_Trefle_Anim", "Trefle1", -54, -60)
    arbre.svg("neige/sapin.svg")
    arbre.sym("Neige_Sapin_Neige", None, -30, -100)
    arbre.sym("Neige_Sapin_Neige_B", None, 26, -56)
    arbre.sym("Neige_Sapin_Neige_C", None, 0, -186)
    T.add(arbre)
    s = Sym("Neige_Sapin", 18, labels={"Touch": 2}, stops=[1])
    s.svg("neige/sapin_tronc.svg")
    s.sym("Neige_Sapin_Arbre", "Arbre", keys=track(("wobble", 2, 18, 0.4)))
    T.add(s)


def chalet():
    wall = shaded(rrect_d(-110, -150, 220, 150, 4), WOOD, WOOD_S, 0, -75, 0.96, -3, -2)
    for y in range(-130, 0, 22):
        wall.append(line("M -108 %d L 108 %d" % (y, y), WOOD_S, 3))
    wall.append(path(rrect_d(-110, -150, 220, 150, 4), "none", OUTLINE, 3.5))
    T.svg("chalet_mur", (-114, -154, 228, 158), wall)
    roof = [rect(40, -232, 30, 60, 3, "#a9a3b8", OUTLINE, 3), rect(34, -240, 42, 12, 3, "#8a849a", OUTLINE, 3),
            path("M -112 -150 L 0 -222 L 112 -150 Z", "#d08a52", OUTLINE, 3),
            line("M -60 -150 L -60 -184 M 0 -150 L 0 -216 M 60 -150 L 60 -184", WOOD_S, 3),
            circle(0, -176, 16, "#ffe9a0", OUTLINE, 3), line("M -16 -176 L 16 -176 M 0 -192 L 0 -160", OUTLINE, 2.5),
            path("M -146 -134 L 0 -240 L 146 -134 L 130 -120 L 0 -212 L -130 -120 Z", RED, OUTLINE, 3.5),
            path("M -136 -130 L 0 -230 L 136 -130", "none", RED_S, 3)]
    T.svg("chalet_toit", (-144, -244, 288, 120), roof)
    for nm, svg, d in (("Neige_Chalet_Neige_A", "toit_neige_a", "M -140 -140 L -60 -196 C -50 -190 -40 -180 -50 -172"
                                                               " C -70 -160 -110 -140 -136 -128 Z"),
                       ("Neige_Chalet_Neige_B", "toit_neige_b", "M -56 -198 L 0 -240 L 40 -212 C 30 -200 20 -196 6"
                                                               " -200 C -10 -194 -40 -190 -56 -198 Z"),
                       ("Neige_Chalet_Neige_C", "toit_neige_c", "M 76 -182 L 140 -140 L 136 -128 C 110 -140 90 -150"
                                                               " 70 -160 C 60 -170 64 -178 76 -182 Z")):
        T.svg(svg, (-150, -250, 300, 130), [path(d, SNOW, OUTLINE, 2.5)])
        s = Sym(nm, 20, stops=[1])
        s.svg("neige/%s.svg" % svg, keys=[k(1), k(2, y=0), k(5, y=-6, ease="out"), k(12, y=30, a=0, ease="in"),
                                          k(16, y=30, a=0), k(17, y=-10, a=0), k(20, y=0, a=1)])
        T.add(s)
    win = [rect(-30, -30, 60, 60, 6, "#ffe9a0", OUTLINE, 3), line("M 0 -30 L 0 30 M -30 0 L 30 0", OUTLINE, 3),
           rect(-38, 28, 76, 10, 3, "#ffffff", OUTLINE, 2.5)]
    T.svg("fenetre", (-40, -34, 80, 76), win)
    T.svg("volet", (-2, -32, 36, 64), [rect(0, -30, 30, 60, 4, "#4f9e6a", OUTLINE, 3),
                                       line("M 6 -18 L 24 -18 M 6 -6 L 24 -6 M 6 6 L 24 6 M 6 18 L 24 18", "#3b7a52",
                                            3)])
    s = Sym("Neige_Chalet_Fenetre", 12, stops=[1, 6])
    s.svg("neige/fenetre.svg")
    s.svg("neige/volet.svg", x=-30, sx=-1, keys=[k(1, sx=-1), k(2, sx=-1), k(6, sx=-0.05, ease="out"), k(7, sx=-0.05),
                                                 k(12, sx=-1, ease="in")])
    s.svg("neige/volet.svg", x=30, keys=[k(1, sx=1), k(2, sx=1), k(6, sx=0.05, ease="out"), k(7, sx=0.05),
                                         k(12, sx=1, ease="in")])
    T.add(s)
    door = [rect(0, -90, 56, 90, 6, "#7a4a2a", OUTLINE, 3), circle(46, -44, 4, "#f5c84a", OUTLINE, 2),
            path(rrect_d(10, -78, 36, 30, 14), "#ffe9a0", OUTLINE, 2.5)]
    T.svg("porte", (-4, -94, 64, 98), door)
    T.svg("porte_fond", (-4, -94, 64, 98), [rect(0, -90, 56, 90, 4, "#3a2c4a")])
    s = Sym("Neige_Chalet_Porte", 10, stops=[1, 5])
    s.svg("neige/porte_fond.svg")
    s.svg("neige/porte.svg", keys=[k(1, sx=1), k(2, sx=1), k(5, sx=0.2, ease="out"), k(6, sx=0.2), k(10, sx=1,
                                                                                                     ease="in")])
    T.add(s)

    # chimney smoke: nine puffs rising, each a touchable cloud
    T.svg("nuage", (-34, -28, 68, 52), [path(scallop_d(0, -2, 24, 16, 7, 0.3, seed=8), "#f4f6fb", OUTLINE, 2.5)])
    cl = Sym("Neige_Cheminée_FX_Cloud", 80, stops=[1])
    cl.svg("neige/nuage.svg", keys=[k(1), k(2, sx=1, sy=1), k(5, sx=1.4, sy=1.4, ease="out"), k(9, sx=1.8, sy=1.8, a=0),
                                    k(78, sx=0.5, sy=0.5, a=0), k(80, sx=1, sy=1, a=1)])
    T.add(cl)
    pf = Sym("Neige_Cheminée_Puff", 170)
    pf.sym("Neige_Cheminée_FX_Cloud", "Cloud", keys=[k(1, x=0, y=0, sx=0.3, sy=0.3, a=0), k(10, a=1),
                                                     k(80, x=20, y=-100, sx=0.8, sy=0.8),
                                                     k(150, x=50, y=-190, sx=1.2, sy=1.2, a=0.8),
                                                     k(170, x=60, y=-220, sx=1.3, sy=1.3, a=0)])
    T.add(pf)
    fu = Sym("Neige_Cheminée_Fumée", 1)
    for i in range(1, 10):
        fu.sym("Neige_Cheminée_Puff", "FX_Fumee_%02d" % i)
    T.add(fu)

    anim = Sym("Neige_Chalet_Anim", 60)
    anim.svg(T.svg("lanterne", (-12, -24, 24, 40), [line("M 0 -20 L 0 -10", OUTLINE, 2),
                                                    rect(-8, -10, 16, 20, 4, "#ffe27a", OUTLINE, 2.5)]), x=-92, y=-96,
             keys=loop_keys(1, 60, 60, "r", 6))
    anim.sym("Bonus_Trefle_Anim", "Trefle3", 96, -20)
    anim.svg(T.svg("caisse_bois", (-30, -42, 60, 46), [rect(-26, -38, 52, 38, 4, WOOD, OUTLINE, 3),
                                                      line("M -26 -20 L 26 -20", WOOD_S, 3),
                                                      path("M -28 -38 C -20 -48 20 -48 28 -38 Z", SNOW, OUTLINE, 2)]),
             x=84, y=2)
    T.add(anim)
    s = Sym("Neige_Chalet", 20, labels={"Touch": 2}, stops=[1])
    s.sym("Neige_Cheminée_Fumée", "Fumee", 55, -240)
    s.svg("neige/chalet_mur.svg", keys=track(("squash", 2, 20, 0.2)))
    s.svg("neige/chalet_toit.svg", keys=track(("bounce", 2, 20, 0.15)))
    s.sym("Neige_Chalet_Neige_A")
    s.sym("Neige_Chalet_Neige_B")
    s.sym("Neige_Chalet_Neige_C")
    s.sym("Neige_Chalet_Fenetre", "Fenetre", -52, -80)
    s.sym("Neige_Chalet_Porte", "Porte", 26, 0)
    s.sym("Neige_Chalet_Anim", "Anim")
    T.add(s)


def snowmen():
    for nm, svg, hat, scarf, st in (("Neige_Bonhomme2Neige_A", "bonhomme_a", "#3a3348", RED, (8, 9)),
                                    ("Neige_Bonhomme2Neige_B", "bonhomme_b", BLUE, "#f5c84a", (7, 9))):
        el = shaded("M -44 0 C -56 -20 -50 -60 0 -62 C 50 -60 56 -20 44 0 Z", SNOW, SNOW_S, 0, -30, 0.92, -3, -3)
        el += shaded("M -32 -100 A 32 32 0 1 1 32 -100 A 32 32 0 1 1 -32 -100 Z", SNOW, SNOW_S, 0, -100, 0.9, -2, -3)
        el += [circle(0, -40, 4, OUTLINE), circle(0, -24, 4, OUTLINE), path("M 0 -96 L 24 -90 L 0 -86 Z", "#ff8c2e",
                                                                             OUTLINE, 2),
               path("M -28 -74 C -10 -64 10 -64 28 -74 L 30 -64 C 10 -54 -10 -54 -30 -64 Z", scarf, OUTLINE, 2.5),
               path("M 16 -66 L 24 -40 L 12 -40 L 8 -64 Z", scarf, OUTLINE, 2.5),
               line("M -40 -50 L -76 -76 M -66 -70 L -76 -64 M 40 -50 L 74 -70", WOOD_S, 4),
               line("M -8 -86 q 8 6 16 0", OUTLINE, 2.5)]
        el += eye(-11, -108, 4.5) + eye(11, -108, 4.5)
        T.svg(svg, (-80, -136, 160, 140), el)
        T.svg(svg + "_chapeau", (-30, -44, 60, 48), [rect(-26, -6, 52, 8, 3, hat, OUTLINE, 3),
                                                     rect(-16, -38, 32, 34, 4, hat, OUTLINE, 3),
                                                     rect(-16, -14, 32, 6, 0, RED)])
        s = Sym(nm, 22, stops=[1, 10])
        s.svg("neige/%s.svg" % svg, keys=track(("squash", 2, 10, 0.5), ("wobble", 11, 22, 0.6)))
        s.svg("neige/%s_chapeau.svg" % svg, y=-128,
              keys=track([k(2), k(st[0] - 2, y=-30, r=-20, ease="out"), k(st[0] + 1, y=0, r=0, ease="in"),
                          k(10, y=0)], ("wobble", 11, 22, 1.0), base={"x": 0, "y": 0}))
        T.add(s)


def sledges():
    sled = [path("M -50 0 C -60 0 -62 -10 -54 -12 L 50 -12 C 62 -12 66 -24 60 -30", "none", OUTLINE, 6),
            path("M -50 0 C -60 0 -62 -10 -54 -12 L 50 -12 C 62 -12 66 -24 60 -30", "none", "#c9ced9", 3),
            line("M -30 -12 L -30 -24 M 30 -12 L 30 -24", OUTLINE, 3),
            rect(-46, -34, 96, 12, 5, RED, OUTLINE, 3)]
    peng = shaded("M -20 -30 C -24 -60 -14 -84 0 -84 C 14 -84 24 -60 20 -30 Z", "#3a3348", "#2b2140", 0, -56, 0.9, -2,
                  -2, outline=True)
    peng += [path("M -12 -34 C -14 -56 -8 -70 0 -70 C 8 -70 14 -56 12 -34 Z", "#ffffff"),
             path("M -4 -66 L 8 -62 L -4 -58 Z", "#ff9a2e", OUTLINE, 2)] + eye(-6, -72, 3.5) + eye(6, -72, 3.5)
    peng += [path("M -20 -70 C -10 -64 10 -64 20 -70 L 20 -62 C 10 -56 -10 -56 -20 -62 Z", BLUE, OUTLINE, 2),
             path("M 14 -64 L 30 -52 L 22 -48 L 10 -58 Z", BLUE, OUTLINE, 2)]
    T.svg("luge", (-68, -40, 136, 44), sled)
    T.svg("pingouin", (-28, -90, 62, 64), peng)
    T.svg("luge_neige", (-30, -20, 60, 30), [path(scallop_d(0, -6, 22, 10, 6, 0.3, seed=4), SNOW, OUTLINE, 2)])
    for nm, col in (("Neige_Luge_A", RED), ("Neige_Luge_B", "#4f9e6a")):
        svg = T.svg(nm.lower().replace("neige_", ""), (-68, -40, 136, 44), [s.replace(RED, col) for s in sled])
        s = Sym(nm, 20, labels={"Touch": 2}, stops=[1])
        s.svg("neige/pingouin.svg", x=-6, y=-6, keys=track(("bounce", 2, 14, 1.0), base={"x": 0, "y": 0}))
        s.svg(svg, keys=track(("shake", 2, 12, 0.6)))
        s.svg("neige/luge_neige.svg", x=-50, keys=[k(1, a=0), k(2, a=1, sx=0.4, sy=0.4), k(9, y=-20, sx=1.2, sy=1.2),
                                                   k(14, y=-26, a=0), k(20, a=0)])
        T.add(s)
    # the runs down the slope; the jump back to the top lies off screen
    for nm, kind, pts in (("Neige_Luge_Path_A", "Neige_Luge_A", [(-160, -40), (200, 40), (560, 190), (1200, 390)]),
                          ("Neige_Luge_Path_B", "Neige_Luge_B", [(-160, -30), (240, 70), (620, 230), (1200, 420)])):
        p = Sym(nm, 240)
        ks = [k(1, x=pts[0][0], y=pts[0][1], r=8, ease="in")]
        fr = (1, 70, 130, 180)
        for (x, y), f in zip(pts[1:], fr[1:]):
            a = math.degrees(math.atan2(y - ks[-1]["y"], x - ks[-1]["x"]))
            ks.append(k(f, x=x, y=y, r=a * 0.7))
        ks[-1]["ease"] = "hold"
        ks.append(k(181, x=pts[0][0], y=pts[0][1], r=8))
        ks.append(k(240, x=pts[0][0], y=pts[0][1], r=8))
        p.sym(kind, "Luge", keys=ks)
        T.add(p)


def heaps_and_flakes():
    for nm, rx, ry, seed in (("Neige_Tas_A", 60, 26, 71), ("Neige_Tas_B", 44, 22, 72)):
        svg = nm.lower().replace("neige_", "")
        d = "M %g 0 C %g %g %g %g 0 %g C %g %g %g %g %g 0 Z" % (-rx, -rx, -ry * 1.2, -rx * 0.4, -ry * 2, -ry * 2,
                                                               rx * 0.4, -ry * 2, rx, -ry * 1.2, rx)
        T.svg(svg, (-rx - 4, -ry * 2 - 6, 2 * rx + 8, ry * 2 + 10), shaded(d, SNOW, SNOW_S, 0, -ry, 0.9, -3, -3)
              + [path("M %g %g q 10 -6 20 0" % (-rx * 0.4, -ry * 1.2), "none", SNOW_B, 3)])
        s = Sym(nm, 12, stops=[1])
        s.svg("neige/%s.svg" % svg, keys=track(("squash", 2, 12, 0.6)))
        T.add(s)
    # a friend's hiding heap, taller than a friend's ducked head
    T.svg("tas_cache", (-64, -66, 128, 70), shaded("M -60 0 C -62 -40 -30 -62 0 -62 C 30 -62 62 -40 60 0 Z", SNOW,
                                                   SNOW_S, 0, -30, 0.92, -3, -3))
    flake = []
    for i in range(3):
        a = i * 60
        flake.append('<path d="M 0 -9 L 0 9 M -3 -6 L 0 -3 L 3 -6 M -3 6 L 0 3 L 3 6" fill="none" stroke="#ffffff"'
                     ' stroke-width="2.2" stroke-linecap="round" transform="rotate(%d)"/>' % a)
    T.svg("flocon", (-11, -11, 22, 22), [circle(0, 0, 9.5, "#b4d2ec", opacity=0.6)] + flake)
    # the loop starts after frame 1 so that a falling flake keeps the size its first frame gave it
    s = Sym("Neige_FX_Flocon2", 200, labels={"Loop": 2})
    s.svg("neige/flocon.svg", keys=[k(1, x=0, y=-40, r=0, a=0), k(10, a=1), k(60, x=20, y=120, r=90, ease="inout"),
                                    k(120, x=-20, y=280, r=180, ease="inout"), k(170, x=14, y=420, r=270, a=1),
                                    k(176, y=440, a=0), k(200, a=0)])
    T.add(s)


def friends():
    front = "neige/tas_cache.svg"
    cameo(T, "Cochon_Neige_B", "Cochon", 82, 123)
    cameo(T, "Neige_Cochon_A", "Cochon", 62, 103, loop=2, hidden_until=5, hide_from=54, front=front)
    cameo(T, "Ecureuil_Neige_A", "Ecureuil", 71, 113, loop=2, hidden_until=5, hide_from=62, front=front)
    cameo(T, "Ecureuil_Neige_B", "Ecureuil", 101)
    cameo(T, "Lapin_Neige_A", "Lapin", 72, 113, loop=2, hidden_until=5, hide_from=62, front=front)
    cameo(T, "Lapin_Neige_B", "Lapin", 79, 118)
    cameo(T, "Renard_Neige_A", "Renard", 68, 105, loop=2, hidden_until=5, hide_from=58, front=front)
    cameo(T, "Renard_Neige_B", "Renard", 120)


def scene():
    s = Sym("Level7", 1)
    s.svg("neige/fond_ciel.svg")
    s.sym("Neige_Sommet_A", "Sommet_A", 300, 380)
    s.sym("Neige_Sommet_C", "Sommet_C", 560, 372)
    s.sym("Neige_Sommet_B", "Sommet_B", 830, 390)
    s.svg("neige/fond_pente.svg")
    # the chalet on the right
    s.sym("Bonus_Clef_Anim", "Clef2", 876, 292)  # on the roof, behind the chimney
    s.sym("Neige_Chalet", "Chalet", 800, 500)
    s.sym("Zibou_Neige", "Neige_Zibou_01", 640, 500)
    s.sym("Neige_Sapin", "Sapin_2", 970, 520, sx=0.8, sy=0.8)
    # the top of the slope
    s.sym("Neige_Sapin", "Sapin_1", 120, 470)
    s.sym("Ecureuil_Neige_A", "Ecureuil_A", 250, 440)
    s.sym("Bonus_Clef_Anim", "Clef3", 458, 430)  # behind the mountain rock
    s.sym("Neige_Montagne_B_Roc", "Roc_B", 470, 456)
    s.sym("Lapin_Neige_B", "Lapin_B", 560, 430, sx=0.8, sy=0.8)
    s.sym("Neige_Luge_Path_A", "Luge_1", 0, 440)
    # middle of the slope
    s.sym("Bonus_Coeur_Anim", "Coeur1", 332, 530)  # behind the snowman
    s.sym("Neige_Bonhomme2Neige_A", "Bonhomme_A", 360, 590)
    s.sym("Zibou_Neige", "Neige_Zibou_02", 200, 590)
    s.sym("Neige_Tas_A", "Tas_A", 90, 620)
    s.sym("Bonus_Trefle_Anim", "Trefle2", 540, 566)  # behind a rock
    s.sym("Neige_Montagne_A_Roc", "Roc_A", 560, 596)
    s.sym("Renard_Neige_A", "Renard_A", 700, 600)
    s.sym("Zibou_Neige", "Neige_Zibou_03", 880, 640)
    s.sym("Neige_Luge_Path_B", "Luge_2", 0, 470)
    # the front
    s.sym("Neige_Sapin", "Sapin_3", 150, 760, sx=1.05, sy=1.05)
    s.sym("Cochon_Neige_B", "Cochon_B", 300, 700)
    s.sym("Bonus_Coeur_Anim", "Coeur2", 474, 700)
    s.sym("Neige_Montagne_C_Roc", "Roc_C", 450, 736)
    s.sym("Zibou_Neige", "Neige_Zibou_04", 560, 700)
    s.sym("Bonus_Clef_Anim", "Clef1", 676, 714)  # in a snow heap
    s.sym("Neige_Tas_B", "Tas_B", 700, 756)
    s.sym("Neige_Bonhomme2Neige_B", "Bonhomme_B", 800, 752)
    s.sym("Bonus_Coeur_Anim", "Coeur3", 928, 698)
    s.sym("Neige_Tas_A", "Tas_A2", 950, 750)
    s.sym("Zibou_Neige", "Neige_Zibou_05", 84, 716)
    s.sym("Lapin_Neige_A", "Lapin_A", 440, 520, sx=0.8, sy=0.8)
    s.sym("Neige_Cochon_A", "Cochon_A", 624, 726)
    s.sym("Ecureuil_Neige_B", "Ecureuil_B", 244, 566, sx=0.85, sy=0.85)
    s.sym("Renard_Neige_B", "Renard_B", 930, 598, sx=-0.85, sy=0.85)
    for i, (x, y) in enumerate(((80, 40), (240, 120), (420, 20), (600, 160), (700, 60), (900, 200), (160, 300),
                                (500, 280), (840, 320), (320, 200))):
        s.sym("Neige_FX_Flocon2", "Flocon_%d" % (i + 1), x, y)
    T.add(s, "levels/Level7.json")


def build():
    background()
    peaks()
    firs()
    chalet()
    snowmen()
    sledges()
    heaps_and_flakes()
    friends()
    scene()
    return T


if __name__ == "__main__":
    build().write()
