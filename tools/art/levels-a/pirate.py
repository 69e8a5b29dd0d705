"""Level 3, the pirate beach: a turquoise bay with a pirate ship at anchor, palms that drop
coconuts, barrels, a rowing boat, crabs on the sand and five treasure chests. Writes
assets/art/pirate/ and assets/art/levels/Level3.json."""

import math

from cameo import cameo
from kit import (star_d, OUTLINE, Sym, Theme, blob_d, circle, cyclic_route, ellipse, eye, k, lingrad, line, loop_keys,
                 path, rect, rrect_d, scallop_d, shaded, shine, smooth_d, track)

T = Theme("pirate")

SKY_TOP, SKY_LOW = "#6fd0f2", "#dff7f6"
SEA, SEA_S, SEA_L = "#33c2d3", "#1c9fbd", "#9beaf0"
SAND, SAND_S, SAND_L = "#f7dc98", "#e0bd72", "#fff0c4"
LEAF, LEAF_S, LEAF_L = "#52b04a", "#3a8b3a", "#7fd063"
TRUNK, TRUNK_S = "#c98f52", "#9f6a36"
WOOD, WOOD_S = "#b9733a", "#8d5228"
BRASS = "#e7b54a"
ROCK, ROCK_S = "#a9b4c2", "#8390a3"
CRAB, CRAB_S = "#f2643c", "#c7462a"


def background():
    el = [lingrad("pir_sky", [(0, SKY_TOP), (1, SKY_LOW)]), rect(0, 0, 1024, 300, fill="url(#pir_sky)"),
          # the sun low over the sea, clear of the items' panel in the top right corner
          circle(905, 188, 70, "#fff3b8", opacity=0.6), circle(905, 188, 50, "#ffe27a", OUTLINE, 3)]
    for cx, cy, s in ((160, 80, 1.0), (470, 120, 0.75), (660, 60, 0.6)):
        el.append(path(scallop_d(cx, cy, 80 * s, 26 * s, 8, 0.3, seed=int(cx) + 5, flat_bottom=True), "#ffffff",
                       OUTLINE, 2.5))
    # a far green island with two tiny palms
    el += [path("M 40 262 C 80 220 180 214 240 262 Z", "#69b957", OUTLINE, 2.5),
           line("M 110 232 q 4 -20 -6 -34 M 170 236 q -2 -18 8 -30", TRUNK_S, 4),
           path("M 104 198 q -16 -4 -26 6 M 104 198 q 14 -8 26 0 M 104 198 q -4 -14 4 -20", "none", LEAF_S, 5),
           path("M 178 206 q -16 -4 -26 6 M 178 206 q 14 -8 26 0 M 178 206 q 4 -14 -4 -18", "none", LEAF_S, 5)]
    sea = [lingrad("pir_sea", [(0, SEA), (1, SEA_S)]),
           path("M -10 262 L 1034 262 L 1034 470 L -10 470 Z", "url(#pir_sea)", OUTLINE, 2.5)]
    for x, y in ((60, 300), (300, 290), (520, 320), (760, 300), (940, 330), (180, 350), (420, 370), (860, 380),
                 (640, 360)):
        sea.append(line("M %d %d q 12 -8 24 0 q 12 8 24 0" % (x, y), SEA_L, 3.5))
    T.svg("fond_ciel", (0, 0, 1024, 768), el + sea)

    beach = [path("M -10 430 C 120 410 260 440 420 424 C 600 406 760 436 900 420 C 960 414 1000 418 1040 422"
                  " L 1040 780 L -10 780 Z", SAND, OUTLINE, 3),
             path("M -10 430 C 120 410 260 440 420 424 C 600 406 760 436 900 420 C 960 414 1000 418 1040 422",
                  "none", "#ffffff", 7, opacity=0.8),
             path("M -10 560 C 200 540 500 560 700 548 C 860 540 960 552 1040 548 L 1040 780 L -10 780 Z",
                  SAND_L, opacity=0.45)]
    for x, y in ((120, 500), (330, 620), (560, 690), (800, 700), (940, 600), (230, 740), (700, 520)):
        beach += [line("M %d %d q 6 -4 12 0" % (x, y), SAND_S, 3), circle(x + 22, y + 4, 2.5, SAND_S)]
    # a starfish and two shells drawn into the sand
    beach += [path(star_d(600, 740, 16, 7, 5, -90), "#ff9a4a", OUTLINE, 2.5),
              path("M 60 660 C 60 644 84 644 84 660 Z", "#ffd3b0", OUTLINE, 2.5),
              line("M 66 660 L 68 650 M 72 660 L 72 648 M 78 660 L 76 650", "#e0a583", 1.8),
              path("M 470 560 C 470 548 488 548 488 560 Z", "#fff0e0", OUTLINE, 2.5)]
    T.svg("fond_plage", (0, 0, 1024, 768), beach)

    rocks = shaded(smooth_d([(830, 446), (846, 404), (886, 388), (930, 396), (954, 430), (948, 452), (880, 458)]),
                   ROCK, ROCK_S, 890, 424, 0.9, -3, -3)
    rocks += [line("M 846 450 q 40 8 96 0", "#ffffff", 5, opacity=0.8), shine(868, 404, 10, 4)]
    T.svg("rochers", (0, 0, 1024, 768), rocks)


# --- the ship and the boat ------------------------------------------------------------------------

def ship():
    el = [line("M 0 0 L 0 -190", WOOD_S, 8), line("M 0 0 L 0 -190", OUTLINE, 2),
          line("M -70 -60 L 90 -60", WOOD_S, 5), line("M -50 -140 L 60 -140", WOOD_S, 5)]
    el += [path("M -6 -136 C -50 -120 -52 -80 -50 -64 L 50 -64 C 56 -88 50 -120 -6 -136 Z", "#fff6e2", OUTLINE, 3),
           path("M -4 -186 C -40 -176 -40 -150 -40 -144 L 44 -144 C 46 -160 40 -178 -4 -186 Z", "#fff6e2", OUTLINE, 3),
           line("M -30 -100 L 30 -100 M -20 -160 L 24 -160", "#e7d8b8", 3)]
    el += shaded("M -120 -40 L 130 -44 C 124 -10 100 10 70 16 L -80 16 C -104 8 -116 -14 -120 -40 Z", WOOD, WOOD_S,
                 0, -14, 0.92, -2, -3)
    el += [line("M -112 -24 L 124 -26", "#e7b54a", 4), circle(-60, -4, 6, "#3b2a22", OUTLINE, 2),
           circle(-20, -4, 6, "#3b2a22", OUTLINE, 2), circle(20, -4, 6, "#3b2a22", OUTLINE, 2),
           circle(60, -4, 6, "#3b2a22", OUTLINE, 2), path("M 130 -44 L 170 -56 L 126 -30 Z", WOOD_S, OUTLINE, 2.5),
           path("M -130 10 C -60 24 60 24 150 8", "none", "#ffffff", 5, opacity=0.8)]
    T.svg("navire", (-176, -196, 352, 226), el)
    flag = [path("M 0 0 C 20 -6 40 6 60 0 L 60 38 C 40 44 20 32 0 38 Z", "#2b2140", OUTLINE, 2.5),
            circle(30, 16, 9, "#ffffff"), circle(27, 15, 2.2, "#2b2140"), circle(33, 15, 2.2, "#2b2140"),
            line("M 26 20 q 4 3 8 0", "#2b2140", 1.8), line("M 18 30 L 42 36 M 42 30 L 18 36", "#ffffff", 3)]
    T.svg("drapeau", (-4, -8, 68, 54), flag)
    s = Sym("Pirate_Flag", 16, stops=[1, 6, 11])
    s.svg("pirate/drapeau.svg", keys=track([k(2), k(4, sx=0.85, sy=1.06, r=-6), k(6, sx=1, sy=1, r=0)],
                                           [k(7), k(9, sx=0.8, sy=1.08, r=6), k(11, sx=1, sy=1, r=0)],
                                           [k(12), k(13, sx=0.9, r=-8), k(14, sx=1.05, r=6), k(16, sx=1, r=0)]))
    T.add(s)
    sh = Sym("Pirate_Navire", 90)
    sh.svg("pirate/navire.svg", keys=loop_keys(1, 90, 45, "r", 1.5))
    sh.sym("Pirate_Flag", "Flag", 0, -212, keys=loop_keys(1, 90, 45, "x", 3))
    T.add(sh)

    boat = [path("M -96 -40 L 96 -40 C 90 -8 66 6 40 8 L -50 8 C -76 4 -92 -12 -96 -40 Z", "#3b8fd1", OUTLINE, 3.5),
            path("M -92 -28 C -80 -4 -60 4 -50 8 L 40 8 C 64 6 84 -6 92 -28 Z", "#2b70ab"),
            path("M -96 -40 L 96 -40 C 90 -8 66 6 40 8 L -50 8 C -76 4 -92 -12 -96 -40 Z", "none", OUTLINE, 3.5),
            rect(-100, -46, 200, 10, 5, "#ffffff", OUTLINE, 3), line("M -40 -22 L 40 -22", "#ffffff", 3)]
    T.svg("barque", (-104, -52, 208, 64), boat)
    T.svg("barque_fond", (-94, -60, 188, 24), [path("M -90 -40 C -60 -56 60 -56 90 -40 Z", "#7a4a2a", OUTLINE, 2.5)])
    s = Sym("Pirate_Bateau", 20, labels={"Touch": 2}, stops=[1])
    s.svg("pirate/barque.svg", keys=track(("wobble", 2, 20, 0.5)))
    T.add(s)
    oar = [line("M -60 0 L 50 0", WOOD_S, 7), line("M -60 0 L 50 0", OUTLINE, 1.5),
           path("M 44 -8 C 70 -14 86 -8 86 0 C 86 8 70 14 44 8 Z", WOOD, OUTLINE, 2.5)]
    T.svg("rame", (-66, -16, 156, 32), oar)
    s = Sym("Pirate_Rame", 16, labels={"Touch": 2}, stops=[1])
    s.svg("pirate/rame.svg", keys=track(("wobble", 2, 16, 0.8)))
    T.add(s)


# --- palms and coconuts ---------------------------------------------------------------------------

def palm():
    # a trunk leaning left; the crown with its coconuts sits near (-50, -205)
    trunk = "M -18 0 C -16 -80 -30 -150 -62 -206 L -40 -212 C -10 -160 8 -90 18 0 Z"
    el = shaded(trunk, TRUNK, TRUNK_S, -10, -100, 0.9, -3, 0)
    for i in range(1, 9):
        t = i / 9
        x = -20 * t * t * 2.4 + 0 * t
        y = -212 * t
        x = (-18 + 18) / 2 + (-50) * t ** 1.6
        el.append(line("M %.1f %.1f q 14 4 26 0" % (x - 14, y), TRUNK_S, 3))
    T.svg("palmier_tronc", (-72, -218, 96, 224), el)
    leaves = []
    for ang, ln, bend in ((-170, 120, 30), (-140, 110, 26), (-100, 80, 10), (-60, 110, -24), (-20, 120, -30),
                          (160, 80, 30), (20, 90, -26)):
        a = math.radians(ang)
        ex, ey = ln * math.cos(a), ln * math.sin(a) + 40
        mx, my = ex * 0.5 + bend * math.sin(a) * 0.2, ey * 0.5 - abs(bend)
        nx, ny = -math.sin(a), math.cos(a)
        w = 16
        d = ("M 0 0 Q %.1f %.1f %.1f %.1f Q %.1f %.1f 0 0 Z"
             % (mx + nx * w, my + ny * w - 10, ex, ey, mx - nx * w, my - ny * w - 10))
        leaves.append(path(d, LEAF, OUTLINE, 3))
        leaves.append(line("M 0 0 Q %.1f %.1f %.1f %.1f" % (mx, my - 10, ex * 0.9, ey * 0.9), LEAF_S, 2.5))
    T.svg("palmier_feuilles", (-140, -110, 260, 190), leaves)
    nuts = [circle(-14, 10, 12, "#7a4a2a", OUTLINE, 3), circle(10, 12, 12, "#8d5a32", OUTLINE, 3),
            circle(-2, 26, 12, "#7a4a2a", OUTLINE, 3), circle(-16, 6, 3, "#a8744a"), circle(8, 8, 3, "#a8744a")]
    T.svg("palmier_cocos", (-30, -6, 56, 48), nuts)

    p = Sym("Pirate_Palmier", 24, labels={"Touch": 2}, stops=[1])
    p.svg("pirate/palmier_tronc.svg", keys=track(("wobble", 2, 24, 0.25)))
    p.sym("Pirate_Palmier_Couronne", None, -52, -208, keys=track(("wobble", 2, 24, 0.8), base={"x": 0, "y": 0}))
    T.add(p)
    c = Sym("Pirate_Palmier_Couronne", 1)
    c.svg("pirate/palmier_cocos.svg")
    c.svg("pirate/palmier_feuilles.svg")
    T.add(c)
    m = Sym("Pirate_Palmier_Mesh", 30, stops=[1])
    m.sym("Pirate_Palmier", "Palmier", keys=[k(1), k(2, r=0), k(6, r=-3), k(12, r=2), k(18, r=-1), k(30, r=0)])
    T.add(m)

    coco = [circle(0, 0, 13, "#7a4a2a", OUTLINE, 3), circle(-4, -4, 3.5, "#a8744a"),
            circle(-4, 4, 2, "#3b2a22"), circle(3, 2, 2, "#3b2a22"), circle(0, -3, 2, "#3b2a22")]
    T.svg("coco", (-16, -16, 32, 32), coco)
    f = Sym("Pirate_Coco_Fallen", 100, stops=[100])
    # the fall from the crown to the sand 200 below, with three knocks
    f.svg("pirate/coco.svg", keys=[k(1, x=0, y=0, r=0, ease="in"), k(10, x=-10, y=200, r=120, ease="out"),
                                   k(14, x=-22, y=176, r=190, ease="in"), k(18, x=-32, y=200, r=250, ease="out"),
                                   k(21, x=-38, y=192, r=280, ease="in"), k(24, x=-42, y=200, r=300),
                                   k(34, x=-46, y=200, r=320), k(100, x=-46, y=200, r=320)])
    T.add(f)

    half = [path("M -14 0 A 14 14 0 0 1 14 0 Z", "#7a4a2a", OUTLINE, 3), path("M -10 0 A 10 10 0 0 1 10 0 Z",
                                                                             "#fffaf0")]
    T.svg("coco_moitie", (-17, -17, 34, 20), half)
    s = Sym("Pirate_Coco", 32, labels={"Cuted": 28}, stops=[1, 17])
    s.svg("pirate/coco.svg", y=-13, keys=[k(1, v=True), k(2, y=0), k(6, y=-20, r=90, ease="out"), k(10, y=0, r=180,
                                                                                                    ease="in"),
                                          k(14, y=-6, r=200), k(17, y=0, r=180), k(18, r=180), k(20, sx=1.2, sy=0.8),
                                          k(24, sx=1.3, sy=0.7), k(27, sx=1, sy=1), k(28, v=False)])
    s.svg("pirate/coco_moitie.svg", x=-16, keys=[k(1, v=False), k(28, x=-16, r=-30, v=True), k(32, x=-18, r=-60)])
    s.svg("pirate/coco_moitie.svg", x=16, keys=[k(1, v=False), k(28, x=16, r=30, v=True), k(32, x=18, r=60)])
    T.add(s)
    s = Sym("Pirate_Coco_2", 9, stops=[1])
    s.svg("pirate/coco.svg", y=-13, keys=[k(1), k(2, x=0, y=0), k(5, x=30, y=-30, r=200, ease="out"),
                                          k(9, x=70, y=0, r=400, a=0, ease="in")])
    T.add(s)


# --- barrels, chests, pebbles, bushes, sand, dune -------------------------------------------------

def barrel_el(w=34, h=70):
    d = "M -%d 0 C -%d -20 -%d -%d -%d -%d L %d -%d C %d -%d %d -20 %d 0 Z" % (
        w - 4, w + 4, w + 4, h - 20, w - 4, h, w - 4, h, w + 4, h - 20, w + 4, w - 4)
    el = shaded(d, WOOD, WOOD_S, 0, -h / 2, 0.9, -3, -2)
    el += [line("M -%d -%d L %d -%d M -%d -%d L %d -%d" % (w + 2, h * 0.22, w + 2, h * 0.22, w + 2, h * 0.78, w + 2,
                                                         h * 0.78), "#6f6a80", 5),
           ellipse(0, -h, w - 4, 6, WOOD_S, OUTLINE, 2.5), line("M -10 -%d L -12 -6 M 12 -%d L 12 -6" % (h - 6, h - 6),
                                                                 WOOD_S, 2.5)]
    return el


def barrels():
    T.svg("tonneau", (-42, -80, 84, 86), barrel_el())
    bang = [path(star_d(0, 0, 60, 30, 9, -90), "#ffd23f", OUTLINE, 3), path(star_d(0, 0, 34, 18, 9, -70),
                                                                            "#ff8a3a")]
    T.svg("boum", (-64, -64, 128, 128), bang)
    s = Sym("Pirate_Tonneau_A", 7, stops=[1])
    s.svg("pirate/tonneau.svg", keys=[k(1), k(2, sx=1, sy=1), k(3, sx=1.12, sy=0.9), k(4, sx=0.9, sy=1.15),
                                      k(5, sx=1.3, sy=1.3, a=0)])
    s.svg("pirate/boum.svg", y=-36, keys=[k(1, v=False), k(5, v=True, sx=0.6, sy=0.6), k(6, sx=1.2, sy=1.2),
                                          k(7, sx=1.4, sy=1.4, a=0.4)])
    T.add(s)
    s = Sym("Pirate_Tonneau_B", 40, stops=[1])
    s.svg("pirate/tonneau.svg", keys=track([k(2), k(6, r=-6), k(10, r=6), k(14, r=-6), k(18, r=4, y=-6),
                                            k(23, y=-34, r=0, ease="out"), k(29, y=0, ease="in")],
                                           ("squash", 29, 40, 0.8)))
    T.add(s)
    s = Sym("Pirate_Tonneau_C", 46, stops=[1, 23])
    s.svg("pirate/tonneau.svg", keys=track([k(2), k(6, y=-26, r=-10, ease="out"), k(11, y=0, r=0, ease="in")],
                                           ("squash", 11, 23, 0.7),
                                           [k(24), k(29, y=-30, r=12, ease="out"), k(35, y=0, r=0, ease="in")],
                                           ("squash", 35, 46, 0.7)))
    T.add(s)


def chest():
    base = shaded(rrect_d(-44, -44, 88, 44, 6), WOOD, WOOD_S, 0, -22, 0.92, -2, -2)
    base += [rect(-44, -30, 88, 8, 0, BRASS), path(rrect_d(-44, -44, 88, 44, 6), "none", OUTLINE, 3.5),
             rect(-8, -36, 16, 16, 3, BRASS, OUTLINE, 2.5), circle(0, -28, 2.5, OUTLINE),
             line("M -30 -44 L -30 0 M 30 -44 L 30 0", BRASS, 4)]
    T.svg("coffre_bas", (-48, -48, 96, 52), base)
    T.svg("coffre_fond", (-42, -12, 84, 14), [path("M -40 0 L 40 0 L 40 -8 L -40 -8 Z", "#3b2420")])
    # the lid is drawn with its hinge (back edge) at the origin, so it opens by turning
    lid = shaded("M 0 0 L 88 0 C 88 -30 70 -38 44 -38 C 18 -38 0 -30 0 0 Z", WOOD, WOOD_S, 44, -18, 0.9, -2, -2)
    lid += [line("M 14 -28 L 14 0 M 74 -28 L 74 0", BRASS, 4), path("M 0 0 L 88 0", "none", OUTLINE, 3.5),
            rect(36, -6, 16, 10, 3, BRASS, OUTLINE, 2.5)]
    T.svg("coffre_couvercle", (-4, -42, 96, 48), lid)
    glow = [circle(0, 0, 10, "#fff2a8"), circle(0, 0, 5, "#ffffff")]
    T.svg("coffre_brille", (-12, -12, 24, 24), glow)
    s = Sym("Pirate_Trésor_A", 18, stops=[1, 9])
    s.svg("pirate/coffre_fond.svg", y=-44)
    s.sym("Bonus_Coeur_Anim", "Coeur", 14, -56)
    s.svg("pirate/coffre_bas.svg", keys=track(("squash", 2, 8, 0.2), ("squash", 10, 18, 0.3)))
    s.svg("pirate/coffre_couvercle.svg", x=-44, y=-44, r=-18,
          keys=[k(1, r=-18), k(2, r=-18), k(7, r=-80, ease="out"), k(9, r=-72), k(10, r=-72), k(15, r=-10, ease="in"),
                k(18, r=-18)])
    s.svg("pirate/coffre_brille.svg", x=-10, y=-52, keys=[k(1, v=False), k(4, v=True, sx=0.2, sy=0.2),
                                                          k(7, sx=1.2, sy=1.2), k(9, sx=0.8, sy=0.8), k(10, v=False)])
    T.add(s)


def small_things():
    for nm, w, h, col, seed in (("Pirate_Caillou_A", 22, 15, "#c7cfd9", 1), ("Pirate_Caillou_B", 16, 11, "#d9c7b4", 2),
                                ("Pirate_Caillou_C", 28, 17, "#b7c2cf", 3)):
        svg = nm.lower().replace("pirate_", "")
        d = smooth_d([(-w, 0), (-w * 0.8, -h * 0.7), (0, -h), (w * 0.8, -h * 0.7), (w, 0)])
        T.svg(svg, (-w - 4, -h - 4, 2 * w + 8, h + 8), shaded(d, col, ROCK_S, 0, -h / 2, 0.88, -2, -2)
              + [shine(-w * 0.3, -h * 0.6, 5, 2.5)])
        s = Sym(nm, 12, stops=[1])
        s.svg("pirate/%s.svg" % svg, keys=track(("bounce", 2, 12, 0.5)))
        T.add(s)
    for nm, rx, ry, seed in (("Pirate_Bush_A", 60, 36, 12), ("Pirate_Bush_B", 48, 32, 13)):
        svg = nm.lower().replace("pirate_", "")
        d = scallop_d(0, -ry, rx, ry, 9, 0.3, seed=seed, flat_bottom=True)
        T.svg(svg, (-rx - 16, -2 * ry - 16, 2 * rx + 32, 2 * ry + 20),
              shaded(d, LEAF, LEAF_S, 0, -ry, 0.9, -3, -3) + [path(scallop_d(-rx * 0.3, -ry * 1.3, rx * 0.3, ry * 0.25,
                                                                              5, 0.3, seed=seed), LEAF_L),
                                                             circle(rx * 0.4, -ry * 1.2, 5, "#ff6b5a", OUTLINE, 2),
                                                             circle(-rx * 0.5, -ry * 0.6, 5, "#ffd23f", OUTLINE, 2)])
        s = Sym(nm, 30, labels={"OFF": 1, "Touch": 2, "Destroy": 14}, stops=[1])
        s.svg("pirate/%s.svg" % svg, keys=track(("wobble", 2, 13, 0.5), ("shake", 14, 24, 1.2), ("squash", 24, 30, 0.5)))
        T.add(s)
    for nm, rx, seed in (("Pirate_Sable_A", 54, 41), ("Pirate_Sable_B", 40, 42), ("Pirate_Sable_C", 64, 43)):
        svg = nm.lower().replace("pirate_", "")
        T.svg(svg, (-rx - 6, -22, 2 * rx + 12, 40),
              [path(blob_d(0, 0, rx, 14, 9, 0.12, seed=seed), SAND_S, OUTLINE, 2.5),
               path(blob_d(-6, -3, rx * 0.7, 7, 7, 0.1, seed=seed + 1), SAND), circle(rx * 0.4, 3, 3, "#c9a45c")])
        T.svg(svg + "_nuage", (-30, -22, 60, 30), [path(scallop_d(0, -6, 20, 10, 6, 0.3, seed=seed), SAND, OUTLINE, 2)])
        s = Sym(nm, 12, stops=[1])
        s.svg("pirate/%s.svg" % svg, keys=track(("squash", 2, 12, 0.3)))
        s.svg("pirate/%s_nuage.svg" % svg, keys=[k(1, y=0, sx=0.3, sy=0.3, a=0), k(2, a=1),
                                                 k(8, y=-26, sx=1.2, sy=1.2), k(12, y=-34, sx=1.4, sy=1.4, a=0)])
        T.add(s)
    dune = shaded("M -120 0 C -90 -50 -30 -74 10 -72 C 60 -70 100 -40 120 0 Z", SAND, SAND_S, 0, -30, 0.92, -4, -3)
    dune += [path("M -60 -40 q 30 -16 60 -10", "none", SAND_L, 4), path("M -40 -2 l -6 -22 M -30 -2 l 0 -26 M -20"
                                                                       " -2 l 6 -22", "none", LEAF_S, 3)]
    T.svg("dune", (-126, -80, 252, 84), dune)
    s = Sym("Pirate_Hill_A", 18, labels={"Touch": 5}, stops=[4])
    s.svg("pirate/dune.svg", keys=track(("squash", 5, 18, 0.5)))
    T.add(s)


# --- animals --------------------------------------------------------------------------------------

def parrot():
    R, R_S = "#e8413a", "#b92e2a"
    bd = [path("M -6 40 L -14 70 L 0 60 L 6 72 L 8 42 Z", "#3b8fd1", OUTLINE, 2.5)]
    bd += shaded(smooth_d([(-16, 10), (-18, -16), (-6, -34), (12, -32), (16, -10), (12, 30), (0, 44), (-12, 34)]), R,
                 R_S, 0, 0, 0.9, -2, -2)
    bd += [path("M -16 -2 C -28 10 -24 30 -8 34 C -4 20 -6 8 -16 -2 Z", "#ffd23f", OUTLINE, 2.5),
           path("M -14 16 C -20 22 -16 30 -8 32", "none", "#3b8fd1", 4),
           path("M 10 -26 C 24 -26 28 -12 20 -6 C 18 -14 14 -18 8 -18 Z", "#f7e6c4", OUTLINE, 2.5),
           line("M -4 44 l -2 8 M 4 44 l 2 8", "#6b6a7a", 3)]
    bd += eye(2, -20, 5)
    T.svg("perroquet", (-32, -40, 64, 116), bd)
    wing = [path("M 0 0 C -20 4 -26 24 -18 40 C -6 32 2 16 0 0 Z", "#3b8fd1", OUTLINE, 2.5),
            path("M -6 12 C -14 18 -16 28 -14 34", "none", "#ffd23f", 3)]
    T.svg("perroquet_aile", (-28, -4, 32, 48), wing)
    loop = Sym("Pirate_Perroquet_Loop", 40, labels={"Loop": 11})
    loop.svg("pirate/perroquet.svg", keys=cat_loop())
    T.add(loop)
    s = Sym("Pirate_Perroquet", 34, stops=[1, 12, 23])
    s.sym("Pirate_Perroquet_Loop", None, keys=track(("bounce", 2, 12, 0.6), ("squash", 13, 23, 0.6),
                                                    ("bounce", 24, 34, 0.8)))
    s.svg("pirate/perroquet_aile.svg", x=-2, y=-4,
          keys=[k(1, r=0), k(2, r=0), k(4, r=60), k(6, r=0), k(8, r=60), k(12, r=0), k(24, r=0), k(26, r=70),
                k(28, r=0), k(30, r=70), k(34, r=0)])
    T.add(s)


def cat_loop():
    # head bob: frames 1..10 lead in, 11..40 the loop that frame 40 wraps back into
    return [k(1, r=0), k(11, r=0), k(18, r=-6, ease="inout"), k(26, r=4, ease="inout"), k(33, r=-3), k(40, r=0)]


def crab():
    body = shaded(smooth_d([(-30, -8), (-24, -28), (0, -34), (24, -28), (30, -8), (0, 0)]), CRAB, CRAB_S, 0, -16,
                  0.9, -2, -2)
    legs = [line("M -24 -10 l -14 6 l -4 8 M -26 -18 l -16 2 l -6 6 M 24 -10 l 14 6 l 4 8 M 26 -18 l 16 2 l 6 6",
                 OUTLINE, 3.5)]
    eyes = [line("M -8 -30 L -10 -42 M 8 -30 L 10 -42", OUTLINE, 3)] + eye(-10, -44, 5) + eye(10, -44, 5)
    mouth = [line("M -6 -16 q 6 5 12 0", OUTLINE, 2.5)]
    T.svg("crabe", (-52, -52, 104, 60), legs + body + eyes + mouth)
    claw = [path("M 0 0 C -6 -16 4 -30 16 -26 C 10 -22 8 -16 14 -12 C 20 -16 24 -12 22 -6 C 16 0 6 4 0 0 Z", CRAB,
                 OUTLINE, 3)]
    T.svg("crabe_pince", (-8, -32, 36, 40), claw)
    s = Sym("Pirate_Crab", 110, labels={"Loop": 1, "Touch": 10})
    s.svg("pirate/crabe.svg", keys=track([k(1), k(5, y=-2), k(9, y=0)], ("bounce", 10, 22, 0.5), ("bounce", 40, 52, 0.5),
                                         ("squash", 80, 92, 0.4)))
    for side in (-1, 1):
        s.svg("pirate/crabe_pince.svg", x=28 * side, y=-22, sx=side,
              keys=[k(1, r=0), k(5, r=-8 * side), k(9, r=0), k(10, r=0), k(13, r=-40 * side), k(16, r=0),
                    k(19, r=-40 * side), k(22, r=0), k(40, r=0), k(43, r=-40 * side), k(46, r=0), k(49, r=-40 * side),
                    k(52, r=0), k(109, r=0)])
    T.add(s)


def crab_paths():
    for nm, pts in (("Pirate_Crab_Path_A", [(-120, 0), (200, 0)]), ("Pirate_Crab_Path_B", [(0, 0), (260, -10)])):
        s = Sym(nm, 240)
        a, b = pts
        s.sym("Pirate_Crab", "Crab", a[0], a[1], keys=[k(1, x=0, y=0, ease="inout"), k(120, x=b[0] - a[0], y=b[1] - a[1],
                                                                                         ease="inout"),
                                                         k(240, x=0, y=0)])
        T.add(s)


def scene():
    s = Sym("Level3", 1)
    s.svg("pirate/fond_ciel.svg")
    s.sym("Pirate_Navire", "Navire", 640, 352)
    s.sym("Bonus_Clef_Anim", "Clef2", 838, 420)  # in the foam by the rocks
    s.sym("Zibou_Pirate", "Pirate_Zibou_5", 866, 388)  # behind the rocks in the water
    s.svg("pirate/rochers.svg")
    s.svg("pirate/fond_plage.svg")
    # the back of the beach
    s.sym("Zibou_Pirate", "Pirate_Zibou_1", 330, 404)  # over the dune
    s.sym("Pirate_Hill_A", "Hill", 330, 470)
    s.sym("Pirate_Trésor_A", "Coffre_3", 520, 446)  # in the boat
    s.sym("Zibou_Pirate", "Pirate_Zibou_2", 590, 432)  # sits in the boat's stern
    s.sym("Pirate_Bateau", "Bateau", 540, 480)
    s.sym("Pirate_Rame", "Rame", 440, 494, r=-12)
    s.sym("Bonus_Trefle_Anim", "Trefle2", 652, 486)  # under the boat's bow
    s.sym("Pirate_Crab_Path_A", "Crab_1", 140, 530)
    s.sym("Pirate_Caillou_B", "Caillou_B", 720, 500)
    s.sym("Ecureuil_Pirate", "Ecureuil", 400, 500, sx=0.85, sy=0.85)
    s.sym("Renard_Pirate", "Renard", 800, 500, sx=-0.85, sy=0.85)
    # the right palm with a chest at its foot
    s.sym("Pirate_Trésor_A", "Coffre_5", 946, 540)
    s.sym("Bonus_Clef_Anim", "Clef3", 846, 538)  # among the fallen coconuts
    s.sym("Pirate_Palmier_Mesh", "Palmier_2", 880, 560, sx=-1)
    s.sym("Pirate_Bush_B", "Bush_B", 986, 580)
    # the barrels
    s.sym("Zibou_Pirate", "Pirate_Zibou_3", 728, 522)  # between the barrels
    s.sym("Pirate_Tonneau_B", "Tonneau_B", 690, 600)
    s.sym("Pirate_Tonneau_C", "Tonneau_C", 770, 606)
    s.sym("Pirate_Perroquet", "Perroquet", 684, 480)
    s.sym("Pirate_Tonneau_A", "Tonneau_A", 740, 640, sx=0.8, sy=0.8)
    # the left palm, the coconuts and a chest half in the sand
    s.sym("Bonus_Trefle_Anim", "Trefle3", 92, 534)  # in the bush
    s.sym("Pirate_Bush_A", "Bush_A", 74, 620)
    s.sym("Pirate_Palmier_Mesh", "Palmier_1", 190, 620)
    s.sym("Pirate_Coco_Fallen", "Coco_Test", 200, 420)
    s.sym("Pirate_Trésor_A", "Coffre_1", 260, 640)
    s.sym("Pirate_Coco_2", "Coco_2", 330, 652)
    s.sym("Pirate_Sable_A", "Sable_A", 430, 612)
    s.sym("Pirate_Caillou_A", "Caillou_A", 560, 600)
    s.sym("Bonus_Trefle_Anim", "Trefle1", 584, 584)  # behind a pebble
    s.sym("Pirate_Caillou_C", "Caillou_C", 598, 606)
    # the front of the beach
    s.sym("Pirate_Trésor_A", "Coffre_4", 430, 716)
    s.sym("Pirate_Sable_B", "Sable_B", 420, 730)
    s.sym("Pirate_Crab_Path_B", "Crab_2", 560, 724)
    s.sym("Pirate_Coco", "Coco", 130, 730)
    s.sym("Cochon_Pirate", "Cochon", 520, 650, sx=0.9, sy=0.9)
    s.sym("Lapin_Pirate", "Lapin", 760, 700, sx=0.9, sy=0.9)
    s.sym("Pirate_Trésor_A", "Coffre_2", 880, 700)
    s.sym("Zibou_Pirate", "Pirate_Zibou_4", 960, 674)
    s.sym("Pirate_Bush_B", "Bush_B2", 960, 740)
    s.sym("Bonus_Clef_Anim", "Clef1", 272, 738)  # half buried in the sand
    s.sym("Pirate_Sable_C", "Sable_C", 262, 746)
    T.add(s, "levels/Level3.json")


def friends():
    cameo(T, "Cochon_Pirate", "Cochon", 150)
    cameo(T, "Ecureuil_Pirate", "Ecureuil", 110)
    cameo(T, "Lapin_Pirate", "Lapin", 132)
    cameo(T, "Renard_Pirate", "Renard", 105)


def build():
    friends()
    background()
    ship()
    palm()
    barrels()
    chest()
    small_things()
    parrot()
    crab()
    crab_paths()
    scene()
    return T


if __name__ == "__main__":
    build().write()
