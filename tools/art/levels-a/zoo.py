"""Level 1, the zoo: a sunny savanna park with a pond, two baobabs, a safari jeep on the sand track,
and its animals. Writes assets/art/zoo/ and assets/art/levels/Level1.json."""

from cameo import cameo
from kit import (OUTLINE, Sym, Theme, blob_d, body, cat, circle, ellipse, eye, group, k, lingrad, line, loop_keys,
                 merge_keys, moved, path, rect, rrect_d, scallop_d, shaded, shine, smooth_d, track)

T = Theme("zoo")

SKY_TOP, SKY_LOW = "#8fd6f2", "#e4f7f4"
HILL_FAR, HILL_FAR_S = "#bfe08e", "#a7d076"
HILL, HILL_S = "#93cc5e", "#7db84c"
GRASS, GRASS_S, GRASS_L = "#7fbe4c", "#62a03a", "#a2d46a"
SAND, SAND_S = "#f4d995", "#dcbb72"
WATER, WATER_S, WATER_L = "#5ec7e6", "#3ba4cc", "#b3ecf7"
TRUNK, TRUNK_S = "#b57e4a", "#8c5b31"
LEAF, LEAF_S, LEAF_L = "#5dab3d", "#3f8a2b", "#86c957"
ROCK, ROCK_S = "#cdbba6", "#a8957f"
WOOD, WOOD_S = "#c98f52", "#9c6a37"


# --- background -----------------------------------------------------------------------------------

def background():
    sky = [lingrad("zoo_sky", [(0, SKY_TOP), (1, SKY_LOW)]), rect(0, 0, 1024, 420, fill="url(#zoo_sky)")]
    sky += [circle(150, 95, 62, "#fff2b0", opacity=0.6), circle(150, 95, 46, "#ffe07a", OUTLINE, 3)]
    for cx, cy, s in ((420, 80, 1.0), (700, 130, 0.8), (930, 70, 0.7)):
        sky.append(path(scallop_d(cx, cy, 80 * s, 26 * s, 8, 0.3, seed=int(cx), flat_bottom=True), "#ffffff",
                        OUTLINE, 2.5))
    T.svg("fond_ciel", (0, 0, 1024, 768), sky)

    far = [path("M -10 330 C 120 250 260 270 380 300 C 500 250 640 240 760 290 C 860 250 960 260 1040 280"
                " L 1040 420 L -10 420 Z", HILL_FAR, OUTLINE, 2.5),
           path("M 380 300 C 430 320 470 330 520 332 C 470 318 420 306 380 300 Z", HILL_FAR_S)]
    # distant acacias, flat topped, and a far enclosure fence
    for x, y, s in ((300, 292, 0.7), (640, 262, 0.55), (880, 272, 0.6)):
        far += moved([line("M 0 0 L 0 -40 M 0 -30 L -14 -48 M 0 -26 L 16 -46", TRUNK_S, 5),
                      path("M -48 -46 C -40 -68 40 -70 50 -48 C 30 -40 -30 -40 -48 -46 Z", LEAF_S, OUTLINE, 2.5)],
                     x, y, s=s)
    T.svg("fond_collines", (0, 0, 1024, 768), far)

    ground = [path("M -10 370 C 200 340 420 350 600 362 C 780 372 900 350 1040 356 L 1040 780 L -10 780 Z",
                   HILL, OUTLINE, 3),
              path("M -10 470 C 240 440 520 452 760 440 C 880 434 960 440 1040 446 L 1040 780 L -10 780 Z",
                   GRASS),
              path("M -10 470 C 240 440 520 452 760 440 C 880 434 960 440 1040 446", "none", GRASS_S, 3)]
    # the sand track where the jeep drives
    ground += [path("M -10 585 C 250 565 600 572 1040 560 L 1040 670 C 700 690 300 684 -10 690 Z", SAND,
                    OUTLINE, 3),
               path("M -10 664 C 300 660 700 664 1040 646 L 1040 670 C 700 690 300 684 -10 690 Z", SAND_S),
               line("M 120 612 q 40 -4 80 0 M 520 618 q 50 -5 100 0 M 820 600 q 40 -4 80 0", SAND_S, 4),
               line("M 300 652 q 30 -3 60 0 M 700 650 q 30 -3 60 0", "#fff0c4", 4)]
    # a wooden enclosure fence along the far edge of the meadow
    fence = []
    for i, x in enumerate(range(20, 1040, 74)):
        y = 372 + 8 * ((i * 37) % 5) / 5
        fence.append(rrect_d(x - 6, y - 54, 12, 60, 4))
    ground += [path(" ".join(fence), WOOD, OUTLINE, 2.5),
               line("M 0 337 C 300 322 600 330 1030 322", OUTLINE, 9),
               line("M 0 337 C 300 322 600 330 1030 322", WOOD, 5),
               line("M 0 357 C 300 342 600 350 1030 342", OUTLINE, 9),
               line("M 0 357 C 300 342 600 350 1030 342", WOOD, 5)]
    # grass strokes and flowers scattered over the meadow
    for i, (x, y) in enumerate(((80, 520), (430, 540), (640, 505), (930, 500), (260, 730), (560, 740),
                                (860, 720), (180, 415), (720, 400), (980, 600))):
        ground.append(line("M %d %d l -5 -14 M %d %d l 0 -18 M %d %d l 6 -14" % (x, y, x + 6, y, x + 12, y),
                           GRASS_S, 3))
    for x, y, c in ((500, 420, "#ffffff"), (860, 410, "#ffd23f"), (60, 720, "#ff8c42"), (980, 730, "#ffffff"),
                    (340, 735, "#ffd23f")):
        ground += [circle(x, y, 6, c, OUTLINE, 2), circle(x, y, 2.2, "#f29e2e")]
    T.svg("fond_sol", (0, 0, 1024, 768), ground)


# --- the baobab, its canopy and the heart slot ------------------------------------------------------

def baobab():
    d = ("M -34 0 C -30 -40 -26 -120 -30 -170 C -44 -190 -70 -196 -84 -206 C -66 -208 -44 -200 -26 -190"
         " C -22 -214 -30 -236 -22 -256 C -12 -240 -10 -214 -6 -196 C 4 -222 14 -244 30 -254 C 24 -232 14 -212"
         " 12 -192 C 30 -202 56 -210 78 -204 C 58 -194 38 -186 28 -172 C 24 -120 30 -40 36 0 Z")
    tr = shaded(d, TRUNK, TRUNK_S, 0, -110, 0.9, -4, 0)
    tr += [line("M -12 -30 q 6 -40 0 -90 M 14 -60 q -4 -30 2 -70", TRUNK_S, 3),
           ellipse(0, 0, 44, 8, GRASS_S, opacity=0.5)]
    T.svg("baobab_tronc", (-90, -262, 180, 272), tr)
    canopy = scallop_d(0, 0, 150, 62, 11, 0.32, seed=7)
    fol = shaded(canopy, LEAF, LEAF_S, 0, 0, 0.9, -6, -8)
    fol += [path(scallop_d(-60, -20, 36, 16, 6, 0.3, seed=3), LEAF_L), path(scallop_d(40, -30, 40, 14, 6, 0.3,
                                                                                   seed=4), LEAF_L)]
    T.svg("baobab_feuillage", (-180, -90, 360, 180), fol)
    bush = scallop_d(0, 0, 76, 44, 9, 0.3, seed=11)
    fb = shaded(bush, LEAF, LEAF_S, 0, 0, 0.9, -4, -5) + [path(scallop_d(-18, -14, 26, 12, 5, 0.3, seed=2), LEAF_L)]
    T.svg("acacia_feuillage", (-100, -70, 200, 140), fb)
    T.svg("acacia_tronc", (-40, -120, 80, 130),
          shaded("M -8 0 C -6 -40 -10 -70 -26 -100 L -16 -106 C -6 -86 0 -74 2 -64 C 6 -80 14 -94 26 -104"
                 " L 32 -96 C 18 -80 10 -50 10 0 Z", TRUNK, TRUNK_S, 0, -50, 0.88, -3, 0))

    round_bush = scallop_d(0, -40, 64, 40, 9, 0.3, seed=13)
    T.svg("buisson_rond", (-80, -96, 160, 100), shaded(round_bush, LEAF, LEAF_S, 0, -40, 0.9, -3, -4)
          + [path(scallop_d(-16, -60, 22, 10, 5, 0.3, seed=5), LEAF_L), circle(30, -50, 6, "#ff8c42", OUTLINE, 2),
             circle(-30, -30, 6, "#ffd23f", OUTLINE, 2)])
    tall = smooth_d([(0, -120), (40, -100), (54, -50), (40, 0), (-40, 0), (-54, -50), (-40, -100)])
    T.svg("buisson_haut", (-64, -130, 128, 136), shaded(tall, LEAF, LEAF_S, 0, -60, 0.9, -3, -4)
          + [path(scallop_d(-10, -90, 18, 12, 5, 0.3, seed=6), LEAF_L)])
    for nm, svg, hy in (("Zoo_Arbre_Feuillage", "baobab_feuillage", 1.0), ("Zoo_Arbre_Feuillage_B",
                                                                          "acacia_feuillage", 1.2),
                        ("Zoo_Arbre_Feuillage_C", "buisson_rond", 1.4), ("Zoo_Arbre_Feuillage_D", "buisson_haut", 1.4)):
        s = Sym(nm, 44, labels={"OFF": 1, "Touch": 2, "Destroy": 17}, stops=[1])
        s.svg("zoo/%s.svg" % svg, keys=track(("wobble", 2, 16, 0.35 * hy), ("shake", 17, 30, 1.4),
                                             ("squash", 30, 44, 0.4)))
        T.add(s)

    tronc = Sym("Zoo_Arbre_Tronc", 12, labels={"Touch": 2}, stops=[1])
    tronc.svg("zoo/baobab_tronc.svg", keys=track(("squash", 2, 12, 0.5)))
    T.add(tronc)
    t2 = Sym("Zoo_Acacia_Tronc", 1)
    t2.svg("zoo/acacia_tronc.svg")
    T.add(t2)

    anim = Sym("Zoo_Arbre_Anim", 1)
    anim.sym("Bonus_Coeur_Anim", "Coeur1", 70, 86)
    anim.sym("Zoo_Arbre_Feuillage")
    T.add(anim)
    arbre = Sym("Zoo_Arbre", 1)
    arbre.sym("Zoo_Arbre_Tronc")
    arbre.sym("Zoo_Arbre_Anim", "anim", 0, -250)
    T.add(arbre)
    acacia = Sym("Zoo_Acacia", 1)
    acacia.sym("Zoo_Acacia_Tronc")
    acacia.sym("Zoo_Arbre_Feuillage_B", None, 0, -112)
    T.add(acacia)

    leaf = path("M 0 -9 C 8 -6 8 6 0 10 C -8 6 -8 -6 0 -9 Z", LEAF, OUTLINE, 2)
    T.svg("feuille", (-12, -12, 24, 24), [leaf, line("M 0 -7 L 0 8", LEAF_S, 1.6)])
    fx = Sym("Zoo_Arbre_Feuille_FX", 76)
    for i, (dx, sway, rr) in enumerate(((-30, 22, 160), (6, -18, -200), (34, 16, 240))):
        f0 = 2 + i * 6
        fx.svg("zoo/feuille.svg", keys=[k(1, x=dx, y=-10, r=0, a=0), k(f0, x=dx, y=-10, a=1),
                                        k(f0 + 20, x=dx + sway, y=40, r=rr * 0.4, ease="inout"),
                                        k(f0 + 40, x=dx - sway, y=90, r=rr * 0.7, ease="inout"),
                                        k(f0 + 58, x=dx + sway * 0.5, y=140, r=rr, a=1),
                                        k(76, x=dx, y=170, a=0)])
    T.add(fx)


# --- the pond and splashes ------------------------------------------------------------------------

def pond():
    d = blob_d(0, 0, 190, 58, 10, 0.06, seed=5)
    elems = [path(blob_d(0, 6, 200, 64, 10, 0.06, seed=6), SAND_S),
             path(d, WATER, OUTLINE, 3),
             path(blob_d(8, 12, 160, 38, 9, 0.05, seed=8), WATER_S, opacity=0.45),
             line("M -120 -18 q 20 -6 40 0 M 30 -30 q 25 -6 50 0 M 80 14 q 18 -5 36 0", WATER_L, 4)]
    T.svg("mare", (-210, -75, 420, 150), elems)
    T.svg("mare_rond", (-60, -20, 120, 40), [ellipse(0, 0, 50, 14, "none", WATER_L, 4)])
    mare = Sym("Zoo_Mare", 14, labels={"Touch": 2}, stops=[1])
    mare.svg("zoo/mare.svg")
    mare.svg("zoo/mare_rond.svg", keys=[k(1, x=-40, y=6, sx=0.2, sy=0.2, a=0), k(2, a=1),
                                         k(14, sx=1.6, sy=1.6, a=0)])
    T.add(mare)

    drop = path("M 0 -8 C 5 -2 6 4 0 7 C -6 4 -5 -2 0 -8 Z", WATER_L, OUTLINE, 2)
    T.svg("goutte", (-9, -10, 18, 20), [drop])
    T.svg("plouf_rond", (-40, -14, 80, 28), [ellipse(0, 0, 34, 10, "none", "#ffffff", 4)])
    for nm, n, spread in (("Zoo_FX_Plouf", 4, 26), ("Zoo_FX_Plouf_B", 3, 18)):
        s = Sym(nm, 14)
        s.svg("zoo/plouf_rond.svg", keys=[k(1, sx=0.3, sy=0.3), k(14, sx=1.4, sy=1.4, a=0)])
        for i in range(n):
            dx = (i - (n - 1) / 2) * spread
            s.svg("zoo/goutte.svg", keys=[k(1, x=0, y=0, sx=0.6, sy=0.6), k(6, x=dx, y=-34 - 8 * (i % 2), sx=1, sy=1,
                                                                            ease="out"),
                                          k(14, x=dx * 1.5, y=4, a=0)])
        T.add(s)
    s = Sym("Zoo_Crocodile_FX_Plouf", 26)
    s.svg("zoo/plouf_rond.svg", keys=[k(1, sx=0.5, sy=0.5), k(26, sx=3, sy=2.4, a=0)])
    s.svg("zoo/plouf_rond.svg", keys=[k(1, sx=0.1, sy=0.1, a=0), k(6, sx=0.4, sy=0.4, a=1), k(26, sx=2, sy=1.6, a=0)])
    for i in range(6):
        dx = (i - 2.5) * 22
        s.svg("zoo/goutte.svg", keys=[k(1, x=0, y=-4, sx=0.8, sy=0.8), k(9, x=dx, y=-56 - 14 * (i % 3), sx=1.2,
                                                                           sy=1.2, ease="out"),
                                      k(22, x=dx * 1.6, y=4, a=0.6), k(26, a=0)])
    T.add(s)


# --- animals --------------------------------------------------------------------------------------

def girafe():
    Y, Y_S, P = "#f7c748", "#dda232", "#c9742e"
    legs = "M -46 -104 L -50 -8 L -38 -8 L -32 -96 M 40 -104 L 44 -8 L 56 -8 L 52 -96"
    el = [path("M -50 -104 L -52 -4 L -36 -4 L -30 -96 Z M -20 -100 L -22 -4 L -8 -4 L -6 -100 Z", Y_S, OUTLINE, 3),
          path("M 30 -100 L 30 -4 L 44 -4 L 44 -100 Z M 48 -104 L 54 -4 L 68 -4 L 62 -100 Z", Y, OUTLINE, 3),
          path("M -52 -10 h 16 v 8 h -16 Z M -22 -10 h 14 v 8 h -14 Z M 30 -10 h 14 v 8 h -14 Z M 54 -10 h 14 v 8"
               " h -14 Z", "#6b4a2e", OUTLINE, 2.5)]
    el += shaded(smooth_d([(-64, -120), (-30, -150), (40, -152), (74, -128), (64, -96), (0, -88), (-58, -96)]),
                 Y, Y_S, 0, -120, 0.9, -3, -3)
    el += [path(blob_d(-30, -122, 14, 10, 6, 0.2, seed=1), P), path(blob_d(8, -128, 16, 11, 6, 0.2, seed=2), P),
           path(blob_d(44, -118, 12, 9, 6, 0.2, seed=3), P), path(blob_d(-6, -104, 10, 7, 6, 0.2, seed=4), P),
           line("M -64 -116 C -76 -108 -80 -92 -78 -80", OUTLINE, 3), circle(-78, -78, 5, "#6b4a2e")]
    T.svg("girafe_corps", (-90, -160, 170, 166), el)
    neck = shaded("M -16 0 C -14 -60 -4 -120 2 -160 L 26 -158 C 22 -110 20 -50 22 0 Z", Y, Y_S, 4, -80, 0.88, -2, 0)
    neck += [path(blob_d(6, -40, 8, 10, 6, 0.2, seed=5), P), path(blob_d(12, -90, 7, 9, 6, 0.2, seed=6), P),
             path(blob_d(14, -130, 6, 7, 6, 0.2, seed=7), P),
             path("M 2 -150 C -6 -120 -8 -60 -14 -10 L -20 -14 C -16 -60 -12 -120 -4 -150 Z", "#c9742e", OUTLINE, 2)]
    head = shaded(smooth_d([(-6, -178), (30, -190), (62, -176), (66, -160), (40, -150), (4, -150), (-10, -162)]),
                  Y, Y_S, 28, -168, 0.9, -2, -2)
    head += [ellipse(58, -166, 11, 9, "#e8a86a", OUTLINE, 2.5), circle(60, -168, 1.8, OUTLINE),
             line("M 4 -186 L 0 -204 M 16 -190 L 14 -208", OUTLINE, 3), circle(0, -206, 5, "#6b4a2e", OUTLINE, 2),
             circle(14, -210, 5, "#6b4a2e", OUTLINE, 2),
             path("M -8 -176 C -22 -184 -26 -172 -14 -166 Z", Y_S, OUTLINE, 2.5)]
    head += eye(24, -172, 6)
    T.svg("girafe_cou", (-30, -220, 110, 226), neck + head)
    s = Sym("Zoo_Girafe", 32, stops=[1, 17])
    s.svg("zoo/girafe_corps.svg", keys=track(("squash", 2, 12, 0.3), ("bounce", 18, 32, 0.4)))
    s.svg("zoo/girafe_cou.svg", x=44, y=-128, keys=track(("nod", 2, 17, -1.2), ("wobble", 18, 32, 0.8)))
    T.add(s)


def elephant():
    G, G_S, G_L = "#a3acc9", "#7f88a8", "#c3cae0"
    el = [path("M -70 -20 L -72 0 L -46 0 L -44 -24 Z M 40 -22 L 38 0 L 64 0 L 66 -24 Z", G_S, OUTLINE, 3)]
    el += shaded(smooth_d([(-92, -70), (-70, -132), (0, -150), (66, -130), (86, -80), (72, -20), (0, -14),
                           (-80, -24)]), G, G_S, 0, -80, 0.9, -4, -4)
    el += [path("M -50 -26 L -52 0 L -26 0 L -24 -28 Z M 18 -26 L 18 0 L 44 0 L 44 -28 Z", G, OUTLINE, 3),
           line("M -48 -4 l 4 -4 M -36 -4 l 4 -4 M 22 -4 l 4 -4 M 34 -4 l 4 -4", "#ffffff", 2.5),
           line("M -92 -76 q -14 6 -14 22", OUTLINE, 3)]
    T.svg("elephant_corps", (-112, -160, 210, 166), el)
    head = shaded(smooth_d([(-40, -40), (-30, -74), (10, -84), (40, -66), (44, -30), (24, -6), (-20, -8)]),
                  G, G_S, 0, -40, 0.9, -3, -3)
    head += eye(8, -52, 6) + [line("M 24 -44 q 6 6 2 12", OUTLINE, 2.5),
                              path("M 20 -24 C 30 -18 40 -22 44 -30", "none", OUTLINE, 2.5),
                              path("M 30 -18 C 44 -14 54 -18 58 -26 L 52 -30 C 48 -24 40 -22 30 -22 Z", "#ffffff",
                                   OUTLINE, 2.5)]
    T.svg("elephant_tete", (-50, -92, 120, 100), head)
    ear = shaded(smooth_d([(0, -34), (-34, -40), (-52, -10), (-40, 26), (-8, 24), (4, 0)]), G_L, G, -22, 0, 0.86,
                 -2, -2)
    ear += [path(smooth_d([(-6, -22), (-30, -26), (-40, -6), (-30, 14), (-10, 12)]), "#f2b8b0", opacity=0.6)]
    T.svg("elephant_oreille", (-60, -48, 72, 80), ear)
    trunk = [path("M -12 0 C -14 30 -6 60 10 76 C 16 82 28 80 26 70 C 14 58 10 34 12 0 Z", G, OUTLINE, 3.5),
             line("M -4 20 l 10 -2 M -2 36 l 10 -2 M 2 52 l 10 -3", G_S, 2.5)]
    T.svg("elephant_trompe", (-20, -6, 54, 92), trunk)
    s = Sym("Zoo_Elephant", 120, labels={"Loop": 1, "Touch": 81})
    s.svg("zoo/elephant_corps.svg", keys=track(("squash", 81, 96, 0.5), ("squash", 104, 118, 0.3)))
    s.svg("zoo/elephant_oreille.svg", x=54, y=-104,
          keys=cat(loop_keys(1, 80, 40, "r", 8), [k(81, r=0), k(86, r=-22), k(92, r=14), k(100, r=-18),
                                                          k(110, r=10), k(120, r=0)]))
    s.svg("zoo/elephant_tete.svg", x=76, y=-96, keys=track(("nod", 81, 110, -0.5)))
    s.svg("zoo/elephant_trompe.svg", x=110, y=-110,
          keys=cat(loop_keys(1, 80, 40, "r", 6), [k(81, r=0), k(88, r=-120, ease="out"), k(104, r=-118),
                                                          k(112, r=-20), k(120, r=0)]))
    T.add(s)


def hippo():
    H, H_S, H_L = "#a998c2", "#8677a2", "#c6b8da"
    head = smooth_d([(-58, 0), (-60, -26), (-44, -52), (-34, -86), (0, -98), (34, -86), (44, -52), (60, -26),
                     (58, 0)], closed=False) + " Z"
    up = shaded(head, H, H_S, 0, -44, 0.9, -3, -3)
    up += [path("M -52 -10 C -50 -40 50 -40 52 -10", "none", H_S, 3),
           ellipse(-20, -22, 6, 4.5, H_S), ellipse(20, -22, 6, 4.5, H_S)] + eye(-18, -70, 8) + eye(18, -70, 8)
    up += [path("M -30 -86 C -44 -106 -22 -112 -18 -92 Z", H_L, OUTLINE, 2.5),
           path("M 30 -86 C 44 -106 22 -112 18 -92 Z", H_L, OUTLINE, 2.5)]
    T.svg("hippo_haut", (-66, -114, 132, 118), up)
    water = [path("M -90 -4 C -60 6 60 6 90 -4 L 90 14 L -90 14 Z", WATER),
             line("M -84 -2 q 22 -8 44 0 q 22 8 44 0 q 22 -8 44 0 q 22 8 44 0", WATER_L, 4)]
    T.svg("hippo_eau", (-94, -14, 188, 30), water)
    mouth = [path("M -50 0 C -50 -36 50 -36 50 0 Z", "#e67a78", OUTLINE, 3),
             path("M -34 -2 L -30 -20 L -24 -2 Z M 34 -2 L 30 -20 L 24 -2 Z", "#ffffff", OUTLINE, 2),
             ellipse(0, -8, 18, 7, "#f4a3a0")]
    T.svg("hippo_bouche", (-56, -40, 112, 44), mouth)
    s = Sym("Zoo_Hippo", 212, labels={"Loop": 1, "Touch": 169})
    bob = loop_keys(1, 168, 56, "y", 3)
    s.svg("zoo/hippo_bouche.svg", keys=[k(1, v=False), k(169, v=True), k(206, v=False)])
    s.svg("zoo/hippo_haut.svg", keys=cat(bob, [k(169, y=0, sy=1), k(176, y=-30, sy=1.06, ease="out"),
                                             k(198, y=-28, sy=1.04), k(206, y=0, sy=0.96), k(212, sy=1)]))
    s.svg("zoo/hippo_eau.svg")
    T.add(s)


def lion():
    Y, Y_S, M, M_S = "#f3b54e", "#d4923a", "#c8692a", "#a3511d"
    bodyd = smooth_d([(-70, -6), (-74, -40), (-30, -60), (40, -56), (74, -30), (70, -4), (0, 0)])
    el = shaded(bodyd, Y, Y_S, 0, -30, 0.9, -3, -3)
    el += [path("M -60 -4 C -62 -20 -44 -22 -40 -6 Z M 40 -4 C 42 -20 60 -20 62 -4 Z", Y, OUTLINE, 3),
           line("M -54 -4 l 0 -5 M -48 -4 l 0 -5 M 46 -4 l 0 -5 M 52 -4 l 0 -5", OUTLINE, 2)]
    T.svg("lion_corps", (-90, -72, 176, 80), el)
    tail = [line("M 0 0 C 20 -10 30 -40 24 -60", OUTLINE, 9), line("M 0 0 C 20 -10 30 -40 24 -60", Y, 4.5),
            path(blob_d(24, -66, 10, 12, 7, 0.25, seed=3), M, OUTLINE, 2.5)]
    T.svg("lion_queue", (-10, -84, 50, 92), tail)
    mane = path(scallop_d(0, 0, 50, 48, 12, 0.3, seed=9), M, OUTLINE, 3)
    head = [mane, path(scallop_d(4, 4, 40, 38, 12, 0.25, seed=10), M_S, opacity=0.5)]
    head += shaded(smooth_d([(-30, -4), (-22, -30), (0, -36), (22, -30), (30, -4), (18, 24), (0, 30), (-18, 24)]),
                   Y, Y_S, 0, 0, 0.9, -2, -3)
    head += [circle(-26, -30, 8, Y, OUTLINE, 2.5), circle(26, -30, 8, Y, OUTLINE, 2.5)]
    head += eye(-11, -8, 6) + eye(11, -8, 6)
    head += [path("M -6 6 L 6 6 L 0 12 Z", "#6b3a2a", OUTLINE, 2), line("M 0 12 q -6 8 -12 4 M 0 12 q 6 8 12 4",
                                                                         OUTLINE, 2.5)]
    T.svg("lion_tete", (-62, -62, 124, 124), head)
    roar = [ellipse(0, 18, 12, 10, "#d9524c", OUTLINE, 2.5), ellipse(0, 22, 7, 4, "#f08b80")]
    T.svg("lion_rugit", (-16, 4, 32, 30), roar)
    # the idle loop starts on frame 2: frame 1 resets the roar counter, so the loop must not pass it
    s = Sym("Zoo_Lion", 162, labels={"Loop": 2, "Touch": 128})
    s.svg("zoo/lion_queue.svg", x=66, y=-20, keys=cat(loop_keys(1, 127, 42, "r", 14),
                                                             [k(128, r=0), k(134, r=30), k(146, r=-20), k(162, r=0)]))
    s.svg("zoo/lion_corps.svg", keys=track(("squash", 128, 140, 0.4)))
    head_keys = cat(loop_keys(1, 127, 63, "r", 3),
                           [k(128, y=0, r=0), k(134, y=-14, r=-8, sx=1.08, sy=1.08, ease="out"), k(152, y=-14, r=-6,
                                                                                                      sx=1.08, sy=1.08),
                            k(162, y=0, r=0, sx=1, sy=1)])
    s.svg("zoo/lion_tete.svg", x=-62, y=-58, keys=head_keys)
    s.svg("zoo/lion_rugit.svg", x=-62, y=-58,
          keys=[dict(q, v=(128 <= q["f"] < 154)) for q in head_keys] + [])
    T.add(s)


def crocodile():
    C, C_S, C_L = "#74b24c", "#568f37", "#9fd06e"
    low = shaded("M -90 0 C -80 -16 40 -18 80 -10 C 96 -6 96 4 80 6 C 40 10 -80 10 -90 0 Z", C, C_S, 0, -4, 0.9,
                 -3, -2)
    low += [line("M -70 8 q 16 -6 32 0 M 20 8 q 16 -6 32 0", WATER_L, 4)]
    T.svg("croco_corps", (-100, -26, 200, 40), low)
    jaw = shaded("M 0 0 C 10 -16 60 -20 96 -10 C 104 -6 102 2 94 2 L 0 4 Z", C, C_S, 50, -6, 0.9, -2, -2)
    jaw += [circle(88, -10, 2.5, OUTLINE), circle(96, -8, 2, OUTLINE),
            path("M 20 2 l 4 6 l 4 -6 M 40 2 l 4 6 l 4 -6 M 60 2 l 4 6 l 4 -6 M 78 2 l 4 5 l 4 -5", "#ffffff", OUTLINE,
                 1.8)]
    jaw += [path("M 6 -10 C 4 -30 26 -32 28 -12 Z", C, OUTLINE, 3)] + eye(17, -16, 7, (0.4, 0.2))
    T.svg("croco_machoire", (-6, -36, 116, 48), jaw)
    back = [path("M -80 -8 l 8 -10 l 8 10 l 8 -10 l 8 10 l 8 -10 l 8 10 l 8 -10 l 8 10 Z", C_S, OUTLINE, 2.5)]
    T.svg("croco_dos", (-84, -22, 84, 20), back)
    # frame 1 draws a random start, so the idle loop comes back to frame 2 instead
    s = Sym("Zoo_Crocodile", 160, labels={"Loop": 2, "Touch": 102})
    bob = loop_keys(1, 100, 50, "y", 3)
    s.svg("zoo/croco_dos.svg", keys=cat(bob, [k(101, y=0)]))
    s.svg("zoo/croco_corps.svg", keys=cat(bob, [k(101, y=0)]))
    jaw_keys = [k(102, r=0), k(106, r=-24, ease="out"), k(112, r=0, ease="in"), k(116, r=-20, ease="out"),
                k(122, r=0, ease="in"), k(160, r=0)]
    s.svg("zoo/croco_machoire.svg", x=-6, y=-6, keys=merge_keys(bob, jaw_keys))
    T.add(s)


def snake():
    S, S_S, B = "#9fce3c", "#7aa82a", "#f08d2f"
    d = "M 0 0 C 20 20 -20 40 0 60 C 20 80 -16 96 0 112"
    el = [line(d, OUTLINE, 20), line(d, S, 13), line(d, B, 13, stroke_dasharray="6 14")]
    T.svg("serpent_corps", (-24, -6, 48, 124), el)
    head = [path(smooth_d([(-14, 0), (-10, -16), (10, -16), (16, 0), (8, 12), (-8, 12)]), S, OUTLINE, 3)]
    head += eye(-5, -6, 4.5) + eye(7, -6, 4.5)
    head += [line("M -4 6 q 4 3 8 0", OUTLINE, 2)]
    T.svg("serpent_tete", (-20, -22, 40, 40), head)
    T.svg("serpent_langue", (-6, 8, 12, 22), [line("M 0 10 L 0 20 l -3 5 M 0 20 l 3 5", "#e0433a", 2.5)])
    s = Sym("Zoo_Snake", 60, labels={"Touch": 36})
    s.svg("zoo/serpent_corps.svg", keys=cat(loop_keys(1, 35, 35, "r", 4), [k(36, r=0), k(44, r=-6),
                                                                                   k(52, r=4), k(60, r=0)]))
    hk = merge_keys(loop_keys(1, 35, 35, "x", 3, base=0), [k(1, y=116), k(36, y=116), k(42, y=100, ease="out"),
                                                           k(54, y=100), k(60, y=116)])
    s.svg("zoo/serpent_langue.svg", keys=[dict(q, v=(42 <= q["f"] < 54)) for q in hk])
    s.svg("zoo/serpent_tete.svg", keys=hk)
    T.add(s)


def birds():
    for nm, c, cs, beak in (("Zoo_Bird_A", "#f25c3c", "#c8422a", "#ffcf3a"), ("Zoo_Bird_B", "#3f9be0", "#2b76b5",
                                                                               "#ff9d2e")):
        b = shaded(smooth_d([(-18, -8), (-8, -26), (12, -26), (20, -10), (14, 4), (-12, 4)]), c, cs, 0, -12, 0.88, -2,
                   -2)
        b = [path("M -16 -6 L -30 -14 L -28 0 Z", cs, OUTLINE, 2.5)] + b
        b += eye(6, -16, 5) + [path("M 18 -16 L 30 -12 L 18 -8 Z", beak, OUTLINE, 2.5),
                               line("M -4 4 l -2 8 M 6 4 l 2 8", "#e08a2e", 3)]
        T.svg(nm.lower().replace("zoo_", ""), (-34, -32, 68, 48), b)
        w = [path("M 0 0 C -6 -6 -22 -6 -20 6 C -12 8 -4 6 0 0 Z", cs, OUTLINE, 2.5)]
        T.svg(nm.lower().replace("zoo_", "") + "_aile", (-24, -8, 28, 18), w)
        s = Sym(nm, 54, stops=[1, 17, 38])
        s.svg("zoo/%s.svg" % nm.lower().replace("zoo_", ""),
              keys=track(("bounce", 2, 17, 0.8), ("squash", 18, 30, 0.6), ("bounce", 39, 54, 1.0)))
        s.svg("zoo/%s_aile.svg" % nm.lower().replace("zoo_", ""), x=2, y=-12,
              keys=merge_keys(track(("bounce", 2, 17, 0.8), ("squash", 18, 30, 0.6), ("bounce", 39, 54, 1.0),
                                    base={"y": -12, "x": 2}),
                              [k(1, r=0), k(4, r=40), k(7, r=-10), k(10, r=40), k(14, r=0), k(39, r=0), k(42, r=45),
                               k(45, r=-10), k(48, r=45), k(52, r=0)]))
        T.add(s)


def paon():
    B, B_S, T_, T_S = "#3a8fd6", "#2a6fad", "#36a892", "#23806e"
    fan = [path("M 0 0 C -70 -10 -96 -80 -60 -120 C -20 -150 30 -150 64 -118 C 96 -80 70 -10 0 0 Z", T_, OUTLINE, 3)]
    for i in range(7):
        import math
        a = math.radians(-150 + i * 20)
        x, y = 70 * math.cos(a), 70 * math.sin(a) - 20
        fan += [ellipse(x, y, 9, 12, "#f5c93a", OUTLINE, 2), circle(x, y, 5, B)]
        fan.append(line("M 0 -4 L %.1f %.1f" % (x * 0.8, y * 0.8), T_S, 2))
    T.svg("paon_queue", (-100, -152, 200, 160), fan)
    bd = shaded(smooth_d([(-16, 0), (-18, -30), (-8, -60), (0, -80), (12, -76), (10, -50), (18, -20), (14, 0)]),
                B, B_S, 0, -36, 0.88, -2, -2)
    bd += eye(4, -70, 4.5) + [path("M 10 -70 L 22 -66 L 10 -62 Z", "#f5a12e", OUTLINE, 2),
                              line("M 0 -80 L -4 -96 M 4 -80 L 6 -96 M 8 -80 L 14 -94", OUTLINE, 2),
                              circle(-4, -98, 3, B), circle(6, -98, 3, B), circle(14, -96, 3, B),
                              line("M -6 0 l -2 14 M 8 0 l 2 14", "#e08a2e", 3)]
    T.svg("paon_corps", (-24, -104, 50, 122), bd)
    s = Sym("Zoo_Paon", 26, stops=[1, 12])
    s.svg("zoo/paon_queue.svg", x=-4, y=-12, sx=0.5, sy=0.4,
          keys=[k(1, sx=0.5, sy=0.4), k(2, sx=0.5, sy=0.4), k(7, sx=1.08, sy=1.1, ease="out"), k(12, sx=1, sy=1),
                k(13, sx=1, sy=1), k(16, sx=1.06, sy=1.04), k(26, sx=0.5, sy=0.4, ease="inout")])
    s.svg("zoo/paon_corps.svg", keys=track(("squash", 2, 12, 0.4), ("bounce", 13, 26, 0.5)))
    T.add(s)


def rocks():
    for nm, w, h, seed in (("Zoo_Rocher_A", 80, 58, 21), ("Zoo_Rocher_B", 110, 70, 22)):
        d = smooth_d([(-w, 0), (-w * 0.9, -h * 0.6), (-w * 0.4, -h), (w * 0.3, -h * 0.95), (w * 0.85, -h * 0.55),
                      (w, 0)])
        el = shaded(d, ROCK, ROCK_S, 0, -h / 2, 0.88, -4, -4)
        el += [line("M %d %d q 10 -6 20 -2" % (-w * 0.3, -h * 0.55), ROCK_S, 3), shine(-w * 0.4, -h * 0.75, 12, 5)]
        svg = T.svg(nm.lower().replace("zoo_", ""), (-w - 6, -h - 6, 2 * w + 12, h + 12), el)
        s = Sym(nm, 66, stops=[1])
        s.svg(svg, keys=track([k(2, r=0), k(8, r=-3, y=-2), k(14, r=3), k(20, r=-4, y=-4), k(26, r=4),
                               k(36, r=-2, y=-10, ease="out"), k(48, r=0, y=-26, ease="in"), k(56, y=0, r=0)],
                              ("squash", 56, 66, 0.8)))
        T.add(s)


def herbe():
    d = ("M -30 0 C -34 -20 -40 -36 -46 -50 C -30 -40 -24 -26 -18 -14 C -18 -34 -14 -52 -4 -66 C -4 -48 -4 -30"
         " -2 -14 C 4 -32 16 -46 30 -54 C 22 -38 14 -22 12 -8 C 20 -18 34 -26 46 -28 C 36 -16 30 -6 30 0 Z")
    el = shaded(d, GRASS, GRASS_S, 0, -20, 0.9, -2, 0) + [line("M -4 -8 L -4 -40", GRASS_L, 3)]
    svg = T.svg("herbe", (-52, -72, 104, 78), el)
    s = Sym("Zoo_Herb_A", 14, stops=[1])
    s.svg(svg, keys=track(("wobble", 2, 14, 0.6)))
    T.add(s)


def jeep():
    J, J_S, G = "#f2b434", "#d29520", "#4f8a3a"
    el = [path("M -76 -34 L -60 -64 L 4 -64 L 12 -34 Z", "#bfe9f5", OUTLINE, 3),
          line("M -28 -64 L -26 -34", OUTLINE, 3),
          rect(-82, -72, 100, 10, 4, G, OUTLINE, 3), line("M -70 -62 L -72 -38 M 8 -62 L 12 -38", OUTLINE, 3)]
    el += shaded(rrect_d(-100, -40, 196, 40, 12), J, J_S, 0, -20, 0.92, -3, -2)
    el += [rect(-100, -26, 196, 9, 0, G), path(rrect_d(-100, -40, 196, 40, 12), "none", OUTLINE, 3.5),
           rect(88, -36, 12, 12, 3, "#fff6c0", OUTLINE, 2.5), rect(-104, -14, 18, 8, 3, "#8a8fa3", OUTLINE, 2.5),
           rect(84, -14, 20, 8, 3, "#8a8fa3", OUTLINE, 2.5),
           circle(-108, -50, 15, "#3a3348", OUTLINE, 3), circle(-108, -50, 6, "#8a8fa3")]
    T.svg("jeep", (-128, -80, 240, 86), el)
    wheel = [circle(0, 0, 22, "#3a3348", OUTLINE, 3.5), circle(0, 0, 11, "#c8ccd8", OUTLINE, 2.5),
             line("M 0 -11 L 0 11 M -11 0 L 11 0", OUTLINE, 2.5)]
    T.svg("jeep_roue", (-26, -26, 52, 52), wheel)
    w = Sym("Zoo_Jeep_Wheel", 12)
    w.svg("zoo/jeep_roue.svg", keys=[k(1, r=0), k(11, r=330), k(12, r=360)])
    T.add(w)
    s = Sym("Zoo_Jeep", 16, stops=[1], cls="Meca_Zoo_Jeep")
    s.svg("zoo/jeep.svg", keys=track(("squash", 2, 16, 0.5)))
    s.sym("Zoo_Jeep_Wheel", "Wheel_1", -62, 0)
    s.sym("Zoo_Jeep_Wheel", "Wheel_2", 56, 0)
    T.add(s)


def pancarte():
    el = [rect(-6, -70, 12, 76, 4, WOOD_S, OUTLINE, 3)]
    el += shaded(rrect_d(-52, -110, 104, 50, 10), WOOD, WOOD_S, 0, -85, 0.92, -2, -2)
    # a paw print, so the sign says "animals" without words
    el += [ellipse(0, -80, 11, 9, "#6b4a2e"), circle(-13, -94, 5, "#6b4a2e"), circle(-4, -100, 5, "#6b4a2e"),
           circle(6, -100, 5, "#6b4a2e"), circle(14, -94, 5, "#6b4a2e")]
    T.svg("pancarte", (-58, -116, 116, 124), el)


# --- the scene ------------------------------------------------------------------------------------

def scene():
    s = Sym("Level1", 1)
    s.svg("zoo/fond_ciel.svg")
    s.svg("zoo/fond_collines.svg")
    s.svg("zoo/fond_sol.svg")
    # back row, along the fence
    s.sym("Zoo_Acacia", None, 300, 404, sx=0.7, sy=0.7)
    s.sym("Zoo_Girafe", "Girafe", 470, 440, sx=0.9, sy=0.9)
    s.sym("Bonus_Clef_Anim", "Clef3", 560, 396)  # hangs at a fence post, half behind the elephant's back
    s.sym("Zibou_Zoo_A", "Zoo_Zibou_4", 620, 322)  # peeks over the elephant's back
    s.sym("Zoo_Elephant", "Elephant", 650, 468, sx=-1)
    s.sym("Zoo_Arbre_Feuillage_D", "Buisson_2", 770, 430, sx=0.8, sy=0.8)
    s.sym("Zoo_Arbre", "baobab_2", 880, 470, sx=0.78, sy=0.78)
    s.sym("Zoo_Bird_B", "Bird_B", 800, 332)
    s.svg("zoo/pancarte.svg", x=372, y=466)
    # the pond with its swimmers
    s.sym("Zoo_Mare", "Marre", 330, 520)
    s.sym("Zibou_Zoo_B", "Zoo_Zibou_3", 258, 514)  # bathing at the back of the pond, among the reeds
    s.sym("Zoo_Herb_A", "Herbe_4", 196, 508, sx=0.8, sy=0.8)
    s.sym("Zoo_Herb_A", "Herbe_5", 248, 500, sx=0.7, sy=0.7)
    s.sym("Zoo_Hippo", "Hippo", 400, 528)
    s.sym("Zoo_Crocodile", "Crocodile", 300, 560)
    s.sym("Bonus_Clef_Anim", "Clef2", 484, 514)  # among the reeds at the pond's edge
    s.sym("Zoo_Herb_A", "Herbe_3", 500, 562)
    s.sym("Bonus_Coeur_Anim", "Coeur2", 648, 528)  # behind the lion's rock
    s.sym("Zoo_Rocher_B", "Rocher_B", 770, 560)
    s.sym("Zoo_Lion", "Lion", 790, 500)
    s.sym("Bonus_Clef_Anim", "Clef1", 842, 560)  # under the rock's edge
    # the tall baobab on the left with the snake and a bird
    s.sym("Bonus_Trefle_Anim", "Trefle3", 70, 520)  # between the roots of the baobab
    s.sym("Zoo_Arbre", "baobab_1", 110, 560)
    s.sym("Zoo_Snake", "Snake", 196, 358)
    s.sym("Renard_Zoo", "Renard", 960, 556, sx=-0.9, sy=0.9)
    s.sym("Ecureui_Zoo", "Ecureuil", 560, 500, sx=0.8, sy=0.8)
    s.sym("Zoo_Bird_A", "Bird_A", 330, 330)
    # the sand track
    s.sym("Zoo_Jeep", "Jeep", 560, 640)
    # the front row
    s.sym("Zibou_Zoo_A", "Zoo_Zibou_1", 168, 668)  # behind the rock in front
    s.sym("Zoo_Rocher_A", "Rocher_A", 150, 722)
    s.sym("Bonus_Trefle_Anim", "Trefle2", 262, 726)
    s.sym("Zoo_Herb_A", "Herbe_1", 282, 742)
    s.sym("Zoo_Arbre_Feuillage_C", "Buisson_1", 540, 756, sx=0.8, sy=0.8)
    s.sym("Zoo_Paon", "Paon", 620, 740)
    s.sym("Lapin_Zoo", "Lapin", 340, 712, sx=0.9, sy=0.9)
    s.sym("Zoo_Cochon", "Cochon", 720, 712, sx=0.9, sy=0.9)
    s.sym("Zibou_Zoo_A", "Zoo_Zibou_2", 900, 690)  # in the tall grass at the bottom right
    s.sym("Zoo_Herb_A", "Herbe_2", 880, 742, sx=1.2, sy=1.2)
    s.sym("Zoo_Herb_A", "Herbe_6", 944, 746, sx=1.1, sy=1.1)
    s.sym("Bonus_Trefle_Anim", "Trefle1", 440, 724)
    s.sym("Zoo_Herb_A", "Herbe_7", 456, 748, sx=0.9, sy=0.9)
    T.add(s, "levels/Level1.json")


def friends():
    cameo(T, "Zoo_Cochon", "Cochon", 142)
    cameo(T, "Ecureui_Zoo", "Ecureuil", 95)
    cameo(T, "Lapin_Zoo", "Lapin", 148)
    cameo(T, "Renard_Zoo", "Renard", 100)


def build():
    friends()
    background()
    baobab()
    pond()
    girafe()
    elephant()
    hippo()
    lion()
    crocodile()
    snake()
    birds()
    paon()
    rocks()
    herbe()
    jeep()
    pancarte()
    scene()
    return T


if __name__ == "__main__":
    build().write()
