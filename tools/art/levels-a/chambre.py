"""Level 4, the bedroom: a warm pastel child's room at night, the window open on a blue starry sky,
a bed, shelves, a ticking clock and toys all over the floor. Writes assets/art/chambre/ and
assets/art/levels/Level4.json."""

import math

from kit import (star_d, OUTLINE, Sym, Theme, blob_d, circle, ellipse, eye, k, lingrad, line, loop_keys, path, rect,
                 rrect_d, scallop_d, shaded, shine, smooth_d, track)

T = Theme("chambre")

WALL, WALL_S, WALL_L = "#ffe2c2", "#f6cda2", "#fff0dc"
FLOOR, FLOOR_S, FLOOR_L = "#dba56c", "#bf8a52", "#e8b985"
NIGHT, NIGHT_L = "#24407e", "#3b5fa8"
WOOD, WOOD_S = "#c98a52", "#a06a3a"
MINT, MINT_S = "#8fd8c0", "#62b89e"
SKY, SKY_S = "#8fc8f2", "#5fa4d8"
LEMON, LEMON_S = "#ffd95a", "#e6b93a"
CORAL, CORAL_S = "#ff8f70", "#e06a4e"
LILAC, LILAC_S = "#b9a4e8", "#9583c8"
RED, RED_S = "#e8473e", "#bb3029"
BLUE, BLUE_S = "#4a86dc", "#3567b2"
GREEN, GREEN_S = "#6cc257", "#4e9e3e"


def background():
    el = [rect(0, 0, 1024, 560, 0, WALL)]
    for x in range(0, 1024, 64):  # soft wallpaper stripes with little dots
        el.append(rect(x, 0, 30, 560, 0, WALL_L))
        el.append(circle(x + 47, 60 + (x * 7) % 120, 4, WALL_S))
        el.append(circle(x + 47, 260 + (x * 11) % 140, 4, WALL_S))
    el += [rect(0, 514, 1024, 46, 0, "#f6f0e6"), line("M 0 514 L 1024 514", OUTLINE, 3),
           rect(0, 556, 1024, 212, 0, FLOOR), line("M 0 558 L 1024 558", OUTLINE, 3)]
    for y in (600, 650, 706):
        el.append(line("M 0 %d L 1024 %d" % (y, y), FLOOR_S, 3))
    for i, y in enumerate((558, 600, 650, 706)):
        for x in range(60 + 90 * (i % 2), 1024, 180):
            el.append(line("M %d %d L %d %d" % (x, y, x, y + (42 if i < 2 else 56)), FLOOR_S, 3))
    T.svg("fond_chambre", (0, 0, 1024, 768), el)


# --- window, curtains, door, clock, pictures, shelf ----------------------------------------------

def window():
    sky = [lingrad("ch_nuit", [(0, NIGHT), (1, NIGHT_L)]), rect(-80, -100, 160, 200, 0, "url(#ch_nuit)"),
           circle(34, -56, 22, "#fff3b0"), circle(44, -62, 19, NIGHT), path(scallop_d(-30, 60, 40, 12, 6, 0.3, seed=2),
                                                                         "#5d7cc0")]
    for x, y, r in ((-50, -70, 3), (-20, -40, 2.5), (10, -80, 2.5), (-56, 0, 2.5), (40, 10, 3), (-10, 20, 2),
                    (56, -20, 2)):
        sky.append(path("M %g %g l %g %g l %g %g l %g %g l %g %g Z" % (x, y - 2 * r, r * 0.6, r * 1.4, r * 1.4, r * 0.6,
                                                                  -r * 1.4, r * 0.6, -r * 0.6, r * 1.4), "#fff3b0"))
    T.svg("fenetre_nuit", (-82, -102, 164, 204), sky)
    frame = [path(rrect_d(-90, -110, 180, 220, 10) + " " + rrect_d(-78, -98, 156, 196, 6), "#ffffff", OUTLINE, 3.5,
                  fill_rule="evenodd"),
             rect(-100, 108, 200, 16, 5, "#ffffff", OUTLINE, 3)]
    T.svg("fenetre_cadre", (-104, -114, 208, 242), frame)
    # two window leaves that swing open: each drawn from its hinge
    leaf = [path(rrect_d(0, -98, 78, 196, 4) + " " + rrect_d(8, -90, 62, 180, 3), "#ffffff", OUTLINE, 3,
                 fill_rule="evenodd"), line("M 39 -90 L 39 90 M 8 0 L 70 0", "#ffffff", 5),
            line("M 39 -90 L 39 90 M 8 0 L 70 0", OUTLINE, 1.5), rect(8, -90, 62, 180, 0, "#bfe1f5", opacity=0.25)]
    T.svg("fenetre_battant", (-3, -101, 84, 202), leaf)
    # shut at rest; the first touch swings both leaves open (narrowed towards the viewer), the second shuts them
    s = Sym("Chambre_Fenetre", 14, stops=[1, 7])
    s.svg("chambre/fenetre_nuit.svg")
    s.svg("chambre/fenetre_battant.svg", x=-78, keys=[k(1, sx=1), k(2, sx=1), k(7, sx=0.3, ease="out"),
                                                      k(8, sx=0.3), k(14, sx=1, ease="in")])
    s.svg("chambre/fenetre_battant.svg", x=78, sx=-1, keys=[k(1, sx=-1), k(2, sx=-1), k(7, sx=-0.3, ease="out"),
                                                             k(8, sx=-0.3), k(14, sx=-1, ease="in")])
    s.svg("chambre/fenetre_cadre.svg")
    T.add(s)
    cur = shaded("M 0 0 L 60 0 C 54 60 64 140 50 230 C 40 236 20 236 4 230 C 12 150 -2 60 0 0 Z", CORAL, CORAL_S, 30,
                 110, 0.9, -3, 0)
    cur += [line("M 18 10 C 16 80 24 160 18 226 M 38 10 C 36 80 44 160 38 226", CORAL_S, 3)]
    T.svg("rideau", (-4, -4, 72, 244), cur)
    T.svg("tringle", (-130, -14, 260, 28), [rect(-124, -6, 248, 10, 5, WOOD, OUTLINE, 3), circle(-124, -1, 9, WOOD,
                                                                                                   OUTLINE, 3),
                                            circle(124, -1, 9, WOOD, OUTLINE, 3)])


def door():
    # drawn from its hinge, so that it opens by narrowing
    d = shaded(rrect_d(0, -330, 140, 330, 8), "#f2b36b", "#d6944c", 70, -165, 0.94, -3, -2)
    d += [path(rrect_d(20, -300, 100, 120, 8), "#f7c588", OUTLINE, 2.5),
          path(rrect_d(20, -160, 100, 130, 8), "#f7c588", OUTLINE, 2.5),
          circle(118, -160, 8, LEMON, OUTLINE, 2.5), circle(70, -240, 14, SKY, OUTLINE, 2.5)]
    T.svg("porte", (-4, -334, 148, 338), d)
    T.svg("porte_fond", (-72, -334, 144, 338), [rect(-70, -330, 140, 330, 4, "#3a2c4a")])
    s = Sym("Chambre_Porte", 16, stops=[1, 8])
    s.svg("chambre/porte_fond.svg")
    s.svg("chambre/porte.svg", x=-70, keys=[k(1, sx=1), k(2, sx=1), k(8, sx=0.2, ease="out"), k(9, sx=0.2),
                                            k(16, sx=1, ease="in")])
    s.svg(T.svg("porte_cadre", (-82, -344, 164, 348),
                [path(rrect_d(-80, -342, 160, 344, 8) + " " + rrect_d(-70, -332, 140, 334, 4), "#fff6ea", OUTLINE, 3,
                      fill_rule="evenodd")]))
    T.add(s)


def clock():
    win = rrect_d(-24, 40, 48, 60, 20)
    case = [path(rrect_d(-50, -70, 100, 180, 40) + " " + win, WOOD, fill_rule="evenodd"),
            path("M -50 60 L 50 60 L 50 70 C 50 100 30 110 0 110 C -30 110 -50 100 -50 70 Z M -24 60 L 24 60 L 24 80"
                 " C 24 92 14 100 0 100 C -14 100 -24 92 -24 80 Z", WOOD_S, fill_rule="evenodd"),
            path(rrect_d(-50, -70, 100, 180, 40) + " " + win, "none", OUTLINE, 3.5, fill_rule="evenodd"),
            path(win, "none", OUTLINE, 2.5), circle(0, -20, 40, "#fffaf0", OUTLINE, 3.5)]
    T.svg("horloge_fond", (-26, 38, 52, 64), [path(win, "#6a4030")])
    for i in range(12):
        a = math.radians(i * 30)
        case.append(circle(32 * math.sin(a), -20 - 32 * math.cos(a), 2.5 if i % 3 else 4, OUTLINE))
    T.svg("horloge", (-54, -74, 108, 188), case)
    T.svg("horloge_pendule", (-14, -4, 28, 60), [line("M 0 0 L 0 40", "#e7b54a", 4), circle(0, 44, 11, LEMON,
                                                                                          OUTLINE, 2.5)])
    T.svg("horloge_grande", (-5, -32, 10, 36), [line("M 0 0 L 0 -28", OUTLINE, 4)])
    T.svg("horloge_petite", (-5, -22, 10, 26), [line("M 0 0 L 0 -18", CORAL_S, 5), circle(0, 0, 4, OUTLINE)])
    s = Sym("Chambre_Horloge", 40, cls="Meca_Touch_Play_Stop")
    s.svg("chambre/horloge_fond.svg")
    s.svg("chambre/horloge_pendule.svg", y=42, keys=[k(1, r=-18, ease="inout"), k(20, r=18, ease="inout"),
                                                       k(40, r=-17)])
    s.svg("chambre/horloge.svg")
    s.svg("chambre/horloge_grande.svg", y=-20, keys=[k(1, r=0), k(40, r=351)])
    s.svg("chambre/horloge_petite.svg", y=-20, r=120, keys=[k(1, r=120), k(40, r=150)])
    T.add(s)


def pictures():
    specs = (("Chambre_Tableau_A", 70, 56, "sun"), ("Chambre_Tableau_B", 56, 70, "boat"),
             ("Chambre_Tableau_C", 64, 52, "house"))
    for nm, w, h, what in specs:
        svg = nm.lower().replace("chambre_", "")
        el = [rect(-w / 2 - 8, -8, w + 16, h + 16, 6, LILAC if what == "boat" else MINT, OUTLINE, 3),
              rect(-w / 2, 0, w, h, 3, "#fffaf0", OUTLINE, 2), line("M 0 -8 L 0 -26", OUTLINE, 2),
              line("M -14 -8 L 0 -24 L 14 -8", OUTLINE, 2)]
        if what == "sun":
            el += [rect(-w / 2, h * 0.62, w, h * 0.38, 0, GREEN), circle(8, h * 0.38, 11, LEMON, OUTLINE, 2)]
        elif what == "boat":
            el += [rect(-w / 2, h * 0.66, w, h * 0.34, 0, SKY), path("M -16 %g L 16 %g L 10 %g L -10 %g Z" % (
                h * 0.66, h * 0.66, h * 0.8, h * 0.8), CORAL, OUTLINE, 2),
                   path("M 0 %g L 0 %g L 14 %g Z" % (h * 0.64, h * 0.22, h * 0.6), "#ffffff", OUTLINE, 2)]
        else:
            el += [path("M -16 %g L -16 %g L 0 %g L 16 %g L 16 %g Z" % (h * 0.86, h * 0.5, h * 0.3, h * 0.5, h * 0.86),
                        LEMON, OUTLINE, 2), path("M -20 %g L 0 %g L 20 %g Z" % (h * 0.52, h * 0.24, h * 0.52), RED,
                                                 OUTLINE, 2)]
        T.svg(svg, (-w / 2 - 12, -30, w + 24, h + 42), el)
        s = Sym(nm, 26, stops=[1, 8, 17])
        s.svg("chambre/%s.svg" % svg, keys=track([k(2), k(4, r=12), k(6, r=-6), k(8, r=8)],
                                                 [k(9, r=8), k(11, r=-10), k(14, r=6), k(17, r=-6)],
                                                 [k(18, r=-6), k(20, r=6), k(23, r=-3), k(26, r=0)]))
        T.add(s)


def books_and_shelf():
    shelf = [rect(-150, -14, 300, 16, 4, WOOD, OUTLINE, 3), path("M -130 2 L -120 30 L -110 2 Z M 110 2 L 120 30 L"
                                                                 " 130 2 Z", WOOD_S, OUTLINE, 2.5)]
    T.svg("etagere", (-154, -18, 308, 52), shelf)
    s = Sym("Chambre_Etager", 12, labels={"Touch": 2}, stops=[1])
    s.svg("chambre/etagere.svg", keys=track(("squash", 2, 12, 0.2)))
    T.add(s)
    for nm, cols in (("Chambre_Livre_A", ((RED, 18, 62), (BLUE, 14, 56), (LEMON, 20, 66))),
                     ("Chambre_Livre_B", ((GREEN, 16, 58), (LILAC, 22, 64), (CORAL, 14, 52), (SKY, 18, 60)))):
        svg = nm.lower().replace("chambre_", "")
        el, x = [], 0
        for c, w, h in cols:
            el += [rect(x, -h, w, h, 3, c, OUTLINE, 2.5), line("M %g %g L %g %g" % (x + 4, -h + 10, x + w - 4, -h + 10),
                                                               "#ffffff", 2.5)]
            x += w + 1
        T.svg(svg, (-4, -70, x + 8, 74), el)
        s = Sym(nm, 30, stops=[1, 17])
        s.svg("chambre/%s.svg" % svg, keys=track(("bounce", 2, 17, 0.4), ("wobble", 18, 30, 0.6)))
        T.add(s)


# --- bed, bedside table, lamps, rug, toy chest ----------------------------------------------------

def bed():
    frame = [rect(-180, -150, 24, 150, 8, WOOD, OUTLINE, 3), rect(156, -100, 24, 100, 8, WOOD, OUTLINE, 3),
             rect(-170, -56, 340, 30, 6, WOOD_S, OUTLINE, 3)]
    T.svg("lit_bois", (-184, -154, 368, 158), frame)
    mat = shaded(rrect_d(-158, -92, 316, 42, 14), "#ffffff", "#e6e0ee", 0, -70, 0.96, -2, -2)
    pil = shaded("M -150 -110 C -150 -128 -80 -130 -76 -112 C -72 -94 -150 -90 -150 -110 Z", "#ffffff", "#e6e0ee",
                 -112, -110, 0.9, -2, -2)
    T.svg("lit_matelas", (-162, -134, 324, 86), mat + pil)
    quilt = shaded("M -80 -98 C -40 -112 100 -110 166 -92 C 172 -70 170 -40 160 -24 L -84 -24 C -92 -50 -90 -80 -80"
                   " -98 Z", SKY, SKY_S, 40, -60, 0.94, -3, -3)
    for x, y in ((-40, -70), (20, -84), (80, -66), (130, -80), (-10, -44), (110, -44)):
        quilt.append(path("M %g %g l 5 10 l 11 1 l -8 7 l 3 11 l -11 -6 l -11 6 l 3 -11 l -8 -7 l 11 -1 Z"
                          % (x, y - 12), LEMON))
    T.svg("lit_couette", (-96, -116, 272, 96), quilt)
    s = Sym("Chambre_Lit_Anim", 16, labels={"Touch": 2}, stops=[1])
    s.svg("chambre/lit_bois.svg")
    s.svg("chambre/lit_matelas.svg", keys=track(("bounce", 2, 16, 0.4)))
    s.svg("chambre/lit_couette.svg", keys=track(("squash", 2, 16, 0.6)))
    T.add(s)
    # under the bed: a dark gap where things roll
    T.svg("lit_ombre", (-170, -30, 340, 34), [rect(-160, -26, 320, 26, 4, "#8a5a3a", opacity=0.55)])


def bedside():
    t = shaded(rrect_d(-56, -120, 112, 120, 8), "#f7c588", "#d6a060", 0, -60, 0.94, -2, -2)
    t += [rect(-62, -128, 124, 14, 5, "#f2b36b", OUTLINE, 3), rect(-50, -10, 12, 12, 3, WOOD_S, OUTLINE, 2),
          rect(38, -10, 12, 12, 3, WOOD_S, OUTLINE, 2), path(rrect_d(-46, -56, 92, 40, 6), "#f2b36b", OUTLINE, 2.5),
          circle(0, -36, 5, CORAL, OUTLINE, 2)]
    T.svg("table_chevet", (-66, -132, 132, 136), t)
    drawer = [rect(-46, -106, 92, 40, 6, "#f2b36b", OUTLINE, 2.5), circle(0, -86, 5, CORAL, OUTLINE, 2)]
    T.svg("tiroir", (-50, -110, 100, 48), drawer)
    T.svg("tiroir_fond", (-48, -110, 96, 48), [rect(-46, -106, 92, 40, 4, "#6a4a34")])
    s = Sym("Chambre_TableChevet", 14, stops=[1, 7])
    s.svg("chambre/table_chevet.svg")
    s.svg("chambre/tiroir_fond.svg")
    s.svg("chambre/tiroir.svg", keys=[k(1, y=0, sx=1, sy=1), k(2, y=0), k(7, y=14, sx=1.12, sy=1.12, ease="out"),
                                      k(8, y=14), k(14, y=0, sx=1, sy=1, ease="in")])
    T.add(s)
    lamp = [rect(-8, -60, 16, 56, 4, "#ffffff", OUTLINE, 2.5), ellipse(0, -4, 26, 8, MINT, OUTLINE, 3),
            path("M -34 -54 L 34 -54 L 22 -98 L -22 -98 Z", LEMON, OUTLINE, 3), line("M -26 -66 L 26 -66", "#ffffff",
                                                                                   3)]
    T.svg("lampe_chevet", (-38, -102, 76, 114), lamp)
    T.svg("lampe_halo", (-70, -130, 140, 120), [ellipse(0, -70, 62, 50, "#fff6b0", opacity=0.35)])
    s = Sym("Chambre_Lampe_Chevet", 20, stops=[1, 7, 13])
    s.svg("chambre/lampe_halo.svg", keys=[k(1, a=1), k(7, a=1), k(8, a=0), k(13, a=0), k(14, a=1)])
    s.svg("chambre/lampe_chevet.svg", keys=track(("squash", 2, 7, 0.5), ("squash", 8, 13, 0.5), ("bounce", 14, 20,
                                                                                                  0.4)))
    T.add(s)
    # a ceiling lamp swinging on its cord
    cl = [line("M 0 0 L 0 150", OUTLINE, 3), path("M -46 200 C -46 160 -20 148 0 148 C 20 148 46 160 46 200 Z", CORAL,
                                                   OUTLINE, 3),
          ellipse(0, 202, 20, 6, "#fff6b0", OUTLINE, 2)]
    T.svg("lampe", (-50, -4, 100, 214), cl)
    s = Sym("Chambre_Lampe", 32, stops=[1, 10, 21])
    s.svg("chambre/lampe.svg", keys=track([k(2), k(5, r=10), k(8, r=-6), k(10, r=0)],
                                                  [k(11), k(14, r=-12), k(18, r=8), k(21, r=0)],
                                                  [k(22), k(25, r=12), k(28, r=-8), k(32, r=0)]))
    T.add(s)


def rug():
    d = blob_d(0, 0, 190, 52, 12, 0.02, seed=3)
    el = [path(d, LILAC, OUTLINE, 3), path(blob_d(0, 0, 160, 38, 12, 0.02, seed=4), "none", "#ffffff", 4,
                                              stroke_dasharray="10 10"),
          path(blob_d(0, 0, 110, 24, 12, 0.02, seed=5), LILAC_S)]
    for i in range(-9, 10):
        el.append(line("M %g %g l 0 8" % (i * 20, 50 - abs(i) * 1.2), LILAC_S, 3))
    T.svg("tapis", (-196, -58, 392, 124), el)
    s = Sym("Chambre_Tapis", 16, stops=list(range(1, 7)))
    keys = [k(1, sx=1, sy=1)]
    for f in range(2, 8):
        keys.append(k(f, sx=1 + 0.015 * (f - 1), sy=1 - 0.03 * (f - 1), ease="out"))
    keys += [k(10, sx=0.96, sy=1.06), k(13, sx=1.02, sy=0.98), k(16, sx=1, sy=1)]
    s.svg("chambre/tapis.svg", keys=keys)
    T.add(s)


def toy_chest():
    body = shaded(rrect_d(-80, -90, 160, 90, 10), RED, RED_S, 0, -45, 0.94, -3, -3)
    body += [rect(-80, -60, 160, 10, 0, LEMON), path(rrect_d(-80, -90, 160, 90, 10), "none", OUTLINE, 3.5),
             circle(-40, -30, 12, LEMON, OUTLINE, 2.5), path("M 30 -40 l 10 -16 l 10 16 Z", SKY, OUTLINE, 2.5)]
    T.svg("coffre", (-84, -94, 168, 98), body)
    lid = shaded(rrect_d(0, -22, 168, 24, 8), RED, RED_S, 84, -10, 0.94, -2, -2)
    T.svg("coffre_couvercle", (-4, -26, 176, 32), lid)
    T.svg("coffre_jouets", (-70, -120, 140, 50), [circle(-30, -92, 18, BLUE, OUTLINE, 2.5), rect(0, -110, 30, 30, 4,
                                                                                                 GREEN, OUTLINE, 2.5),
                                                  path("M 40 -84 L 58 -118 L 66 -84 Z", LEMON, OUTLINE, 2.5)])
    s = Sym("Chambre_Coffre", 12, stops=[1, 6])
    s.svg("chambre/coffre_jouets.svg", keys=[k(1, y=26), k(2, y=26), k(6, y=0, ease="out"), k(7, y=0),
                                              k(12, y=26, ease="in")])
    s.svg("chambre/coffre.svg")
    s.svg("chambre/coffre_couvercle.svg", x=-84, y=-90, r=0,
          keys=[k(1, r=0), k(2, r=0), k(6, r=-70, ease="out"), k(7, r=-70), k(12, r=0, ease="in")])
    T.add(s)


# --- toys -----------------------------------------------------------------------------------------

def toy(nm, svgname, vb, elems, frames, stops, moves, labels=None, extra=None):
    T.svg(svgname, vb, elems)
    s = Sym(nm, frames, labels=labels, stops=stops)
    s.svg("chambre/%s.svg" % svgname, keys=track(*moves))
    if extra:
        extra(s)
    T.add(s)


def wheels_el(xs, y, r=9):
    out = []
    for x in xs:
        out += [circle(x, y, r, "#3a3348", OUTLINE, 2.5), circle(x, y, r * 0.4, "#dcdce6")]
    return out


def toys():
    bear = lambda c, cs: ([circle(-20, -78, 11, c, OUTLINE, 3), circle(20, -78, 11, c, OUTLINE, 3),
                           circle(-20, -78, 5, cs), circle(20, -78, 5, cs)]
                          + shaded(blob_d(0, -24, 30, 26, 8, 0.05, seed=1), c, cs, 0, -24, 0.9, -2, -2)
                          + [ellipse(0, -20, 16, 14, "#fff0dc", OUTLINE, 2)]
                          + shaded(blob_d(0, -64, 26, 22, 8, 0.04, seed=2), c, cs, 0, -64, 0.9, -2, -2)
                          + eye(-9, -68, 4.5) + eye(9, -68, 4.5)
                          + [ellipse(0, -54, 9, 6, "#fff0dc", OUTLINE, 2), circle(0, -57, 3, OUTLINE),
                             ellipse(-28, -32, 9, 13, c, OUTLINE, 2.5), ellipse(28, -32, 9, 13, c, OUTLINE, 2.5),
                             ellipse(-16, -2, 12, 8, c, OUTLINE, 2.5), ellipse(16, -2, 12, 8, c, OUTLINE, 2.5)])
    toy("Chambre_Ours_A", "ours_a", (-44, -94, 88, 104), bear("#c98a52", "#a06a3a"), 20, [1],
        [("bounce", 2, 20, 0.8)])
    toy("Chambre_Ours_B", "ours_b", (-44, -94, 88, 104), bear("#f2c28a", "#d6a060"), 20, [1],
        [("wobble", 2, 20, 1.0)])
    ball = [circle(0, -22, 22, RED, OUTLINE, 3), path("M -22 -22 C -10 -30 10 -30 22 -22 C 10 -14 -10 -14 -22 -22 Z",
                                                      LEMON), path("M -6 -43 C 4 -30 4 -14 -6 -1", "none", BLUE, 5),
            circle(0, -22, 22, "none", OUTLINE, 3), shine(-9, -32, 6, 3)]
    toy("Chambre_Balle", "balle", (-26, -48, 52, 52), ball, 20, [1], [("bounce", 2, 20, 1.6)])
    bb = [circle(0, -30, 30, BLUE, OUTLINE, 3), path("M -30 -30 L 30 -30 M 0 -60 L 0 0", "none", "#ffffff", 4),
          circle(0, -30, 30, "none", OUTLINE, 3), shine(-12, -44, 8, 4)]
    toy("Chambre_Ballon", "ballon", (-34, -64, 68, 68), bb, 18, [1], [("squash", 2, 18, 1.0)])
    boat = [path("M -34 -16 L 34 -16 L 24 0 L -24 0 Z", CORAL, OUTLINE, 3), line("M 0 -16 L 0 -60", OUTLINE, 3),
            path("M 2 -58 L 30 -22 L 2 -22 Z", "#ffffff", OUTLINE, 2.5), path("M -2 -50 L -22 -22 L -2 -22 Z", SKY,
                                                                            OUTLINE, 2.5)]
    toy("Chambre_Bateau_A", "bateau", (-38, -64, 76, 68), boat, 18, [1], [("wobble", 2, 18, 1.2)])
    bus = shaded(rrect_d(-60, -50, 120, 40, 10), LEMON, LEMON_S, 0, -30, 0.94, -2, -2)
    bus += [rect(-50, -44, 18, 14, 3, SKY, OUTLINE, 2), rect(-26, -44, 18, 14, 3, SKY, OUTLINE, 2),
            rect(-2, -44, 18, 14, 3, SKY, OUTLINE, 2), rect(22, -44, 26, 14, 3, SKY, OUTLINE, 2),
            rect(-60, -24, 120, 5, 0, RED)] + wheels_el((-36, 36), -8)
    toy("Chambre_Bus", "bus", (-64, -54, 128, 64), bus, 30, [1, 16], [("bounce", 2, 16, 0.5), ("shake", 17, 30, 1)])
    truck = shaded(rrect_d(-60, -36, 76, 28, 6), BLUE, BLUE_S, -20, -22, 0.94, -2, -2)
    truck += shaded(rrect_d(18, -50, 42, 42, 8), RED, RED_S, 40, -30, 0.92, -2, -2)
    truck += [rect(28, -44, 22, 14, 3, SKY, OUTLINE, 2)] + wheels_el((-40, 0, 40), -8)
    toy("Chambre_Camion", "camion", (-64, -54, 128, 64), truck, 30, [1, 16], [("shake", 2, 16, 1.2),
                                                                            ("bounce", 17, 30, 0.5)])
    duck = shaded("M -26 -4 C -30 -22 -14 -30 0 -26 C 2 -44 30 -44 28 -26 C 26 -18 22 -16 18 -14 C 30 -12 32 0 20 4"
                  " L -20 4 C -26 2 -28 -2 -26 -4 Z", LEMON, LEMON_S, 0, -14, 0.9, -2, -2)
    duck += [path("M 26 -32 L 40 -28 L 26 -24 Z", "#ff8f3a", OUTLINE, 2)] + eye(16, -32, 4)
    toy("Chambre_Canard", "canard", (-34, -48, 78, 56), duck, 16, [1], [("wobble", 2, 16, 1.4)])
    for nm, c, cs, stops, moves in (("Chambre_Car_A", GREEN, GREEN_S, [1, 13], [("shake", 2, 13, 1.2),
                                                                               ("bounce", 14, 24, 0.5)]),
                                    ("Chambre_Car_B", CORAL, CORAL_S, [1, 13], [("bounce", 2, 13, 0.6),
                                                                               ("shake", 14, 24, 1.2)])):
        car = [path("M -20 -30 C -14 -44 14 -44 22 -30 Z", SKY, OUTLINE, 2.5)]
        car += shaded(rrect_d(-40, -32, 80, 24, 10), c, cs, 0, -20, 0.92, -2, -2) + wheels_el((-22, 22), -8, 8)
        toy(nm, nm.lower().replace("chambre_", ""), (-44, -46, 88, 56), car, 24, stops, moves)
    for nm, c in (("Chambre_Crayon_A", BLUE), ("Chambre_Crayon_B", GREEN)):
        pen = [path("M -40 -6 L 30 -6 L 44 0 L 30 6 L -40 6 Z", c, OUTLINE, 2.5),
               path("M 30 -6 L 44 0 L 30 6 Z", "#f7d9b0", OUTLINE, 2), path("M 39 -2 L 44 0 L 39 2 Z", c),
               rect(-44, -6, 8, 12, 3, "#ffb38a", OUTLINE, 2)]
        toy(nm, nm.lower().replace("chambre_", ""), (-48, -10, 96, 20), pen, 14, [1], [("spin", 2, 14, 1)])
    cubes = []
    for x, y, c, cs in ((-30, 0, RED, RED_S), (6, 0, BLUE, BLUE_S), (-12, -36, LEMON, LEMON_S)):
        cubes += shaded(rrect_d(x - 2, y - 34, 34, 34, 4), c, cs, x + 15, y - 17, 0.9, -2, -2)
        cubes.append(circle(x + 15, y - 17, 6, "#ffffff", opacity=0.7))
    toy("Chambre_Cubes", "cubes", (-36, -76, 76, 80), cubes, 44, [4, 30], [("bounce", 5, 30, 0.5),
                                                                          ("wobble", 31, 44, 0.8)])
    lego = []
    for x, y, c, cs in ((-30, 0, GREEN, GREEN_S), (0, 0, RED, RED_S), (-16, -22, BLUE, BLUE_S)):
        lego += shaded(rrect_d(x, y - 22, 30, 22, 3), c, cs, x + 15, y - 11, 0.9, -1.5, -1.5)
        lego += [rect(x + 4, y - 28, 8, 7, 2, c, OUTLINE, 2), rect(x + 18, y - 28, 8, 7, 2, c, OUTLINE, 2)]
    toy("Chambre_Lego", "lego", (-34, -54, 68, 58), lego, 16, [1], [("bounce", 2, 16, 0.5)])
    rocket = shaded("M 0 -80 C 16 -66 18 -40 14 -14 L -14 -14 C -18 -40 -16 -66 0 -80 Z", "#ffffff", "#dcdcea", 0,
                    -44, 0.9, -2, -2)
    rocket = [path("M -14 -30 L -28 -4 L -14 -10 Z M 14 -30 L 28 -4 L 14 -10 Z", RED, OUTLINE, 2.5),
              path("M -8 -14 L 0 4 L 8 -14 Z", "#ffb13a", OUTLINE, 2)] + rocket
    rocket += [circle(0, -50, 8, SKY, OUTLINE, 2.5), path("M -10 -70 C -4 -78 4 -78 10 -70 Z", RED)]
    toy("Chambre_Fusée", "fusee", (-32, -84, 64, 92), rocket, 26, [1], [[k(2), k(8, y=-30, ease="out"),
                                                                         k(14, y=-40, r=10), k(20, y=-10, r=-4,
                                                                                              ease="in"), k(26)]])
    sock = [path("M -10 -50 L 10 -50 L 10 -14 C 10 -4 4 0 -6 0 L -26 0 C -34 0 -34 -12 -26 -14 L -10 -18 Z", MINT,
                 OUTLINE, 3), rect(-12, -54, 24, 10, 3, "#ffffff", OUTLINE, 2.5),
            line("M -10 -34 L 10 -34 M -10 -26 L 10 -26", MINT_S, 3)]
    toy("Chambre_Sock", "chaussette", (-36, -58, 50, 62), sock, 26, [1, 13], [("wobble", 2, 13, 1.2),
                                                                            ("bounce", 14, 26, 0.5)])
    glove = [path("M -18 0 L -18 -24 C -26 -30 -24 -38 -16 -34 L -14 -46 C -14 -52 -6 -52 -6 -46 L -4 -52 C -4 -58 4"
                  " -58 4 -52 L 6 -48 C 6 -54 14 -54 14 -48 L 16 -30 L 16 0 Z", CORAL, OUTLINE, 3),
             rect(-20, -6, 38, 10, 3, "#ffffff", OUTLINE, 2.5)]
    toy("Chambre_Gant", "gant", (-30, -62, 52, 70), glove, 26, [1, 13], [("bounce", 2, 13, 0.5),
                                                                       ("wobble", 14, 26, 1.2)])
    doll = [path("M -20 0 L -14 -40 L 14 -40 L 20 0 Z", LILAC, OUTLINE, 3), line("M -6 0 l 0 8 M 6 0 l 0 8",
                                                                                 OUTLINE, 3),
            circle(0, -56, 17, "#ffd9b8", OUTLINE, 3),
            path("M -18 -56 C -20 -80 20 -80 18 -56 C 14 -66 -14 -66 -18 -56 Z", "#e8a33a", OUTLINE, 2.5),
            circle(-6, -56, 2.5, OUTLINE), circle(6, -56, 2.5, OUTLINE), line("M -4 -48 q 4 3 8 0", OUTLINE, 2),
            circle(-10, -50, 3, "#ffb0a0"), circle(10, -50, 3, "#ffb0a0")]
    toy("Chambre_Poupee", "poupee", (-24, -78, 48, 90), doll, 18, [1], [("bounce", 2, 18, 0.6)])
    pin = shaded("M -6 0 C -14 -10 -14 -26 -6 -34 C -10 -42 -8 -52 0 -52 C 8 -52 10 -42 6 -34 C 14 -26 14 -10 6 0"
                 " Z", "#ffffff", "#dcdcea", 0, -26, 0.9, -1.5, -1.5)
    pin += [line("M -6 -36 L 6 -36 M -7 -30 L 7 -30", RED, 3)]
    toy("Chambre_Quille", "quille", (-16, -56, 32, 60), pin, 24, [1, 20], [[k(2), k(6, r=-30), k(12, r=24),
                                                                            k(16, r=-10), k(20, r=0)]])
    racket = [ellipse(0, -48, 20, 26, "none", OUTLINE, 8), ellipse(0, -48, 20, 26, "none", RED, 4),
              line("M -10 -64 L -10 -32 M 0 -72 L 0 -24 M 10 -64 L 10 -32 M -16 -48 L 16 -48 M -14 -58 L 14 -58 M"
                   " -14 -38 L 14 -38", "#ffffff", 1.5),
              rect(-4, -22, 8, 24, 3, WOOD, OUTLINE, 2.5)]
    toy("Chambre_Raquette", "raquette", (-28, -80, 56, 86), racket, 16, [1], [("wobble", 2, 16, 1.4)])
    sword = [path("M -4 -20 L -4 -84 L 0 -94 L 4 -84 L 4 -20 Z", "#dfe3ee", OUTLINE, 2.5),
             rect(-16, -22, 32, 8, 3, LEMON, OUTLINE, 2.5), rect(-4, -14, 8, 16, 3, RED, OUTLINE, 2.5)]
    toy("Chambre_Sword", "epee", (-20, -98, 40, 102), sword, 16, [1], [("wobble", 2, 16, 1.5)])
    trump = [path("M -30 -4 L 14 -4 L 14 4 L -30 4 Z", LEMON, OUTLINE, 2.5),
             path("M 14 -4 L 34 -16 L 34 16 L 14 4 Z", LEMON, OUTLINE, 2.5), rect(-36, -6, 8, 12, 3, RED, OUTLINE, 2),
             circle(-10, -10, 4, RED, OUTLINE, 2), circle(2, -10, 4, RED, OUTLINE, 2)]
    toy("Chambre_Trompette", "trompette", (-40, -20, 78, 40), trump, 22, [1], [[k(2), k(9, r=-20, y=-10)],
                                                                               ("shake", 9, 22, 1)])
    wand = [line("M -30 20 L 10 -20", OUTLINE, 7), line("M -30 20 L 10 -20", LILAC, 3.5),
            path(star_d(16, -26, 16, 7, 5, -90), LEMON, OUTLINE, 2.5)]
    T.svg("etoile_magique", (-10, -10, 20, 20), [path(star_d(0, 0, 8, 3.5, 4, -90), "#fff3a0", OUTLINE, 1.5)])

    def sparkles(s):
        for i, (dx, dy) in enumerate(((20, -40), (40, -10), (-4, -50))):
            f0 = (2, 11, 19)[i]
            s.svg("chambre/etoile_magique.svg", keys=[k(1, x=16, y=-26, sx=0.1, sy=0.1, a=0), k(f0, x=16, y=-26, a=0),
                                                      k(f0 + 1, a=1, sx=0.5, sy=0.5),
                                                      k(f0 + 7, x=16 + dx, y=-26 + dy, sx=1.2, sy=1.2, r=90),
                                                      k(min(f0 + 10, 28), a=0)])
    toy("Chambre_Baguette", "baguette", (-36, -46, 70, 72), wand, 28, [1], [("wobble", 2, 11, 1), ("wobble", 11, 19, 1),
                                                                            ("wobble", 19, 28, 1)], extra=sparkles)
    tr = shaded(rrect_d(-50, -40, 40, 32, 6), RED, RED_S, -30, -24, 0.92, -2, -2)
    tr += [rect(-46, -56, 22, 18, 3, BLUE, OUTLINE, 2.5), rect(-20, -50, 8, 12, 2, OUTLINE)]
    tr += shaded(rrect_d(0, -34, 44, 26, 6), GREEN, GREEN_S, 22, -21, 0.92, -2, -2)
    tr += [line("M -10 -20 L 0 -20", OUTLINE, 3)] + wheels_el((-40, -20, 10, 34), -6, 7)
    toy("Chambre_Train", "train", (-56, -62, 106, 70), tr, 30, [1, 16], [("shake", 2, 16, 1.5), ("bounce", 17, 30, 0.4)])
    paper = [path("M -30 0 L 34 -16 L -8 8 Z", "#ffffff", OUTLINE, 2.5), path("M -8 8 L 34 -16 L -2 18 Z", "#e6e6f2",
                                                                             OUTLINE, 2.5)]
    toy("Chambre_PlanePaper", "avion_papier", (-34, -20, 72, 42), paper, 40, [1],
        [[k(2), k(12, x=60, y=-40, r=-10, ease="out"), k(21, x=120, y=-10, r=10), k(30, x=60, y=20, r=180),
          k(40, x=0, y=0, r=360)]])
    pl = [line("M 0 0 L 0 136", OUTLINE, 2), path("M -6 146 L -20 110 L -4 110 L 12 146 Z", BLUE, OUTLINE, 2.5)]
    pl += shaded(rrect_d(-40, 138, 80, 24, 12), SKY, SKY_S, 0, 150, 0.92, -2, -2)
    pl += [path("M -40 144 L -52 126 L -42 126 L -30 142 Z", BLUE, OUTLINE, 2.5), circle(18, 148, 6, "#ffffff",
                                                                                       OUTLINE, 2),
           path("M -4 154 L -18 180 L -4 180 L 10 154 Z", BLUE, OUTLINE, 2.5), rect(40, 142, 6, 16, 3, OUTLINE)]
    toy("Chambre_Plane_Anim", "avion", (-56, -4, 106, 190), pl, 40, [1],
        [[k(2), k(10, r=-10), k(21, r=10), k(30, r=-6), k(40, r=0)]])


def plant():
    el = [path("M -22 -30 L 22 -30 L 16 0 L -16 0 Z", CORAL, OUTLINE, 3), rect(-26, -36, 52, 10, 3, CORAL_S, OUTLINE,
                                                                               2.5)]
    for a, l in ((-40, 40), (-10, 50), (20, 46), (50, 36)):
        r = math.radians(a - 90)
        x, y = l * math.cos(r), -36 + l * math.sin(r)
        el.insert(0, path("M 0 -36 Q %g %g %g %g Q %g %g 0 -36 Z" % (x * 0.5 - 10, y * 0.6 - 36 * 0.4, x, y,
                                                                     x * 0.5 + 10, y * 0.6 - 36 * 0.4), GREEN, OUTLINE,
                          2.5))
    T.svg("plante", (-50, -96, 100, 100), el)


def scene():
    s = Sym("Level4", 1)
    s.svg("chambre/fond_chambre.svg")
    # the window wall
    s.sym("Chambre_Fenetre", "Fenetre", 200, 250)
    s.sym("Bonus_Trefle_Anim", "Trefle3", 236, 350)  # on the sill, behind the flower pot
    s.svg("chambre/plante.svg", x=210, y=372)
    s.sym("Zibou_Chambre", "Chambre_Zibou_03", 312, 300)  # behind the right curtain
    s.svg("chambre/rideau.svg", x=66, y=126)
    s.svg("chambre/rideau.svg", x=274, y=126)
    s.svg("chambre/tringle.svg", x=200, y=124)
    s.sym("Chambre_Horloge", "Clock", 430, 200)
    s.sym("Bonus_Clef_Anim", "Clef2", 594, 124)  # behind a picture frame
    s.sym("Chambre_Tableau_A", "Tableau_A", 560, 140)
    s.sym("Chambre_Tableau_B", "Tableau_B", 690, 120)
    s.sym("Chambre_Tableau_C", "Tableau_C", 70, 430)
    # the shelf above the bed
    s.sym("Chambre_Etager", "Etagere", 660, 330)
    s.sym("Chambre_Livre_A", "Livre_A", 540, 316)
    s.sym("Bonus_Coeur_Anim", "Coeur1", 624, 294)  # between the books
    s.sym("Chambre_Livre_B", "Livre_B", 638, 316)
    s.sym("Chambre_Ours_B", "Ours_B", 760, 316, sx=0.8, sy=0.8)
    s.sym("Chambre_Plane_Anim", "Avion", 690, -10)
    # the door, the bed and the bedside table
    s.sym("Chambre_Porte", "Porte", 920, 560)
    s.svg("chambre/lit_ombre.svg", x=660, y=600)
    s.sym("Zibou_Chambre", "Chambre_Zibou_01", 600, 592)  # under the bed, between its feet
    s.sym("Bonus_Coeur_Anim", "Coeur2", 518, 484)  # under the pillow
    s.sym("Chambre_Lit_Anim", "Lit", 680, 600)
    s.sym("Bonus_Trefle_Anim", "Trefle1", 368, 540)  # beside the bedside table
    s.sym("Chambre_TableChevet", "Table", 430, 576)
    s.sym("Chambre_Lampe_Chevet", "Lampe_Chevet", 410, 450)
    s.sym("Chambre_Lampe", "Lampe", 600, -150)
    # toys on the floor
    s.sym("Chambre_Tapis", "Tapis", 520, 690)
    s.sym("Zibou_Chambre", "Chambre_Zibou_02", 112, 504)  # behind the toy chest
    s.sym("Chambre_Coffre", "Coffre", 130, 630)
    s.sym("Chambre_Sword", "Epee", 214, 632, r=18)
    s.sym("Chambre_Ballon", "Ballon", 248, 640)
    s.sym("Chambre_Fusée", "Fusee", 30 + 300, 640)
    s.sym("Bonus_Clef_Anim", "Clef3", 876, 626)  # behind the truck
    s.sym("Chambre_Camion", "Camion", 850, 662)
    s.sym("Bonus_Trefle_Anim", "Trefle2", 960, 650)
    s.sym("Chambre_Quille", "Quille_1", 944, 684)
    s.sym("Chambre_Quille", "Quille_2", 972, 690)
    s.sym("Chambre_Train", "Train", 560, 690)
    s.sym("Chambre_Cubes", "Cubes", 420, 700)
    s.sym("Chambre_Car_A", "Car_A", 660, 716)
    s.sym("Chambre_Car_B", "Car_B", 548, 614)
    s.sym("Chambre_Bus", "Bus", 740, 730)
    s.sym("Chambre_Canard", "Canard", 500, 740)
    s.sym("Bonus_Coeur_Anim", "Coeur3", 282, 712)  # behind the teddy bear
    s.sym("Zibou_Chambre", "Chambre_Zibou_04", 212, 698)
    s.sym("Chambre_Ours_A", "Ours_A", 250, 752)
    s.sym("Chambre_Poupee", "Poupee", 160, 752)
    s.sym("Chambre_Lego", "Lego", 330, 752)
    s.sym("Chambre_Balle", "Balle", 610, 752)
    s.sym("Bonus_Clef_Anim", "Clef1", 462, 734)  # half under the rug's fringe
    s.sym("Chambre_Sock", "Chaussette", 880, 750)
    s.sym("Chambre_Gant", "Gant", 940, 750)
    s.sym("Chambre_Crayon_A", "Crayon_A", 80, 720, r=-20)
    s.sym("Chambre_Crayon_B", "Crayon_B", 100, 742, r=10)
    s.sym("Chambre_Raquette", "Raquette", 76, 566, r=-14)
    s.sym("Chambre_Trompette", "Trompette", 780, 600)
    s.sym("Chambre_Baguette", "Baguette", 700, 620)
    s.sym("Chambre_Bateau_A", "Bateau", 480, 546)
    s.sym("Chambre_PlanePaper", "Avion_Papier", 360, 520)
    T.add(s, "levels/Level4.json")


def build():
    background()
    window()
    door()
    clock()
    pictures()
    books_and_shelf()
    bed()
    bedside()
    rug()
    toy_chest()
    toys()
    plant()
    scene()
    return T


if __name__ == "__main__":
    build().write()
