"""Level 2, the train: a red and blue steam train circling on two tracks through a green and rocky
countryside, with cows, horses and hens in the fields. Writes assets/art/train/ and
assets/art/levels/Level2.json.

Every vehicle is drawn facing right with its origin on the rail, under its middle: the train mechanic
sets y to the rail of the track (656 below, 356 above) and mirrors the vehicles that run left.
"""

from cameo import cameo
from kit import (OUTLINE, Sym, Theme, blob_d, cat, circle, ellipse, eye, k, lingrad, line, loop_keys, moved,
                 path, rect, rrect_d, scallop_d, shaded, shine, smooth_d, track)

T = Theme("train")

SKY_TOP, SKY_LOW = "#86cdf0", "#e6f6f2"
HILL_FAR, HILL = "#b9dd8c", "#9ccf68"
GRASS, GRASS_S, GRASS_L = "#86c356", "#68a63f", "#a8d877"
SAND, SAND_S = "#eed39a", "#d3b277"
ROCK, ROCK_S = "#d2a47a", "#ad7f57"
RED, RED_S = "#e2463c", "#b5312b"
BLUE, BLUE_S = "#3b78d0", "#2b5aa3"
GOLD = "#f5c84a"
WOOD, WOOD_S = "#c7884d", "#996435"
IRON, IRON_S = "#4a4458", "#2f2a3b"
GLASS = "#bfe6f5"
INSIDE = "#5a3f3a"
UPPER_RAIL, LOWER_RAIL = 356, 656


def track_bed(y):
    """Gravel bank, sleepers and two rails for a track whose rail top is at y."""
    el = [path("M -10 %d L 1034 %d L 1034 %d L -10 %d Z" % (y - 2, y - 2, y + 22, y + 22), "#b7a38c", OUTLINE, 2.5)]
    sleepers = " ".join(rrect_d(x, y + 2, 26, 10, 3) for x in range(-6, 1030, 44))
    el += [path(sleepers, WOOD_S, OUTLINE, 2),
           rect(-10, y - 3, 1044, 7, 0, "#8e8aa0", OUTLINE, 2.5),
           line("M -10 %d L 1034 %d" % (y - 1, y - 1), "#d9d6e4", 2)]
    return el


def background():
    sky = [lingrad("train_sky", [(0, SKY_TOP), (1, SKY_LOW)]), rect(0, 0, 1024, 330, fill="url(#train_sky)")]
    for cx, cy, s in ((180, 70, 1.0), (560, 50, 0.8), (820, 110, 0.7)):
        sky.append(path(scallop_d(cx, cy, 80 * s, 26 * s, 8, 0.3, seed=int(cx) + 3, flat_bottom=True), "#ffffff",
                        OUTLINE, 2.5))
    # red rock mesas far away, then green hills
    sky += [path("M 600 210 L 630 150 L 720 146 L 744 200 L 780 176 L 860 174 L 884 214 Z", ROCK, OUTLINE, 2.5),
            path("M 630 150 L 720 146 L 716 160 L 636 162 Z M 780 176 L 860 174 L 858 186 L 784 188 Z", ROCK_S),
            path("M -10 250 C 120 190 260 200 380 232 C 520 180 700 196 820 226 C 920 200 990 206 1040 220"
                 " L 1040 340 L -10 340 Z", HILL_FAR, OUTLINE, 2.5)]
    # a red barn and a round tree on the far hill
    sky += [path("M 84 268 L 84 214 L 112 190 L 140 214 L 140 268 Z", RED, OUTLINE, 2.5),
            path("M 100 268 L 100 236 L 124 236 L 124 268 Z", "#ffffff", OUTLINE, 2),
            line("M 100 236 L 124 268 M 124 236 L 100 268", RED_S, 2),
            path("M 80 216 L 112 186 L 144 216", "none", "#ffffff", 4),
            line("M 430 262 L 430 226", WOOD_S, 6), path(scallop_d(430, 212, 30, 26, 7, 0.3, seed=4), "#6fb04a",
                                                         OUTLINE, 2.5)]
    T.svg("fond_ciel", (0, 0, 1024, 768), sky)

    g = [path("M -10 300 C 200 280 500 290 700 300 C 850 306 950 296 1040 300 L 1040 780 L -10 780 Z", HILL,
              OUTLINE, 3),
         path("M -10 372 L 1040 372 L 1040 780 L -10 780 Z", GRASS)]
    g += track_bed(UPPER_RAIL)
    # a sandy track of the dry land between the rails, and tufts
    g += [path("M 200 470 C 300 440 520 436 640 452 C 700 470 620 500 460 498 C 320 498 180 494 200 470 Z", SAND,
               OUTLINE, 2.5),
          path("M 260 486 C 360 480 520 482 620 470 C 600 490 520 498 420 498 C 330 498 270 494 260 486 Z", SAND_S)]
    for x, y in ((60, 430), (160, 400), (700, 420), (900, 440), (990, 400), (360, 720), (620, 740), (880, 730)):
        g.append(line("M %d %d l -5 -14 M %d %d l 0 -18 M %d %d l 6 -14" % (x, y, x + 6, y, x + 12, y), GRASS_S, 3))
    for x, y, c in ((120, 460, "#ffffff"), (760, 470, "#ffd23f"), (40, 730, "#ffffff"), (520, 750, "#ff8c42"),
                    (960, 750, "#ffd23f")):
        g += [circle(x, y, 6, c, OUTLINE, 2), circle(x, y, 2.2, "#f29e2e")]
    # a wooden fence along the meadow
    posts = " ".join(rrect_d(x - 5, 396, 10, 46, 3) for x in range(700, 1040, 56))
    g += [line("M 690 410 L 1034 410 M 690 428 L 1034 428", OUTLINE, 8),
          line("M 690 410 L 1034 410 M 690 428 L 1034 428", WOOD, 4), path(posts, WOOD, OUTLINE, 2.5)]
    g += track_bed(LOWER_RAIL)
    g += [path("M -10 680 L 1040 680 L 1040 690 L -10 690 Z", GRASS_S, opacity=0.5)]
    T.svg("fond_sol", (0, 0, 1024, 768), g)


# --- the train ------------------------------------------------------------------------------------

def wheel_symbol():
    for nm, r in (("roue", 20), ("roue_loco", 30)):
        el = [circle(0, 0, r, "#e8e4ee", OUTLINE, 3.5), circle(0, 0, r - 6, IRON, None),
              circle(0, 0, r * 0.32, GOLD, OUTLINE, 2.5),
              line("M 0 %g L 0 %g M %g 0 L %g 0" % (-r + 6, r - 6, -r + 6, r - 6), "#e8e4ee", 3)]
        T.svg(nm, (-r - 3, -r - 3, 2 * r + 6, 2 * r + 6), el)
    for nm, svg in (("Train_Wheel", "roue"), ("Train_Wheel_Loco", "roue_loco")):
        w = Sym(nm, 15)
        w.svg("train/%s.svg" % svg, keys=[k(1, r=0), k(15, r=336)])
        T.add(w)


def wheels(s, xs, y=-20, sym="Train_Wheel"):
    s.sym(sym, "Wheel_AR", xs[0], y)
    s.sym(sym, "Wheel_AV", xs[1], y)


def chassis(w):
    return [rect(-w / 2 - 8, -34, w + 16, 12, 4, IRON, OUTLINE, 3),
            rect(-w / 2 - 16, -32, 10, 8, 3, "#8e8aa0", OUTLINE, 2), rect(w / 2 + 6, -32, 10, 8, 3, "#8e8aa0",
                                                                          OUTLINE, 2)]


def bump(first=2, last=14):
    """The little jolt of a touched vehicle: its top part hops once."""
    return track(("bounce", first, last, 0.15))


def locomotive():
    el = chassis(200)
    # cab at the back, boiler to the front, chimney at x = 65 whose top is at y = -196
    el += shaded(rrect_d(-110, -150, 80, 118, 8), RED, RED_S, -70, -90, 0.92, -2, -2)
    el += [path(rrect_d(-96, -136, 52, 40, 6), GLASS, OUTLINE, 3), shine(-82, -124, 8, 4),
           path("M -122 -150 L -18 -150 L -24 -168 L -116 -168 Z", BLUE, OUTLINE, 3)]
    el += shaded(rrect_d(-32, -120, 136, 86, 40), BLUE, BLUE_S, 36, -78, 0.92, -2, -2)
    el += [rect(-30, -62, 132, 8, 0, GOLD), rect(-4, -122, 10, 88, 0, GOLD, opacity=0.9),
           rect(40, -122, 10, 88, 0, GOLD, opacity=0.9),
           path("M 50 -150 L 80 -150 L 76 -122 L 54 -122 Z", IRON, OUTLINE, 3),
           path("M 42 -196 L 88 -196 L 80 -150 L 50 -150 Z", IRON, OUTLINE, 3),
           rect(38, -204, 54, 10, 4, RED, OUTLINE, 3),
           path("M 4 -120 C 4 -146 30 -146 30 -120 Z", GOLD, OUTLINE, 3),
           circle(106, -86, 16, GOLD, OUTLINE, 3), circle(106, -86, 8, "#fff6c0"),
           path("M 104 -34 L 134 -34 L 118 -8 L 104 -8 Z", RED, OUTLINE, 3),
           line("M 110 -30 L 110 -12 M 118 -30 L 116 -14", OUTLINE, 2)]
    T.svg("loco", (-130, -212, 272, 190), el)
    rods = [line("M -60 -18 L 40 -18", "#c9c6d6", 6), line("M -60 -18 L 40 -18", OUTLINE, 1.5)]
    T.svg("loco_bielle", (-70, -26, 120, 16), rods)
    puff = [path(scallop_d(0, 0, 22, 16, 7, 0.3, seed=1), "#ffffff", OUTLINE, 2.5)]
    T.svg("fumee_a", (-34, -28, 68, 56), puff)
    T.svg("fumee_b", (-40, -40, 80, 70), [path(scallop_d(-6, 4, 20, 14, 6, 0.3, seed=2), "#f1f0f6", OUTLINE, 2.5),
                                          path(scallop_d(10, -14, 16, 12, 6, 0.3, seed=3), "#ffffff", OUTLINE, 2.5)])
    fr = Sym("Train_Fumée_Random", 3)
    fr.svg("train/fumee_a.svg", keys=[k(1, v=True), k(2, v=True), k(3, v=False)])
    fr.svg("train/fumee_b.svg", keys=[k(1, v=False), k(2, v=False), k(3, v=True)])
    T.add(fr)
    star = [path("M 0 -9 L 3 -3 L 9 0 L 3 3 L 0 9 L -3 3 L -9 0 L -3 -3 Z", "#ffe46b", OUTLINE, 1.5)]
    T.svg("etincelle", (-11, -11, 22, 22), star)
    sp = Sym("Train_FX_Sparks", 76)
    for i, (x, f0) in enumerate(((-6, 10), (8, 40), (-2, 62))):
        sp.svg("train/etincelle.svg", keys=[k(1, x=x, y=0, sx=0.1, sy=0.1, a=0), k(f0, sx=0.1, sy=0.1, a=0),
                                            k(f0 + 3, x=x + 6, y=-10, sx=1, sy=1, a=1, r=45),
                                            k(f0 + 8, x=x + 14, y=-16, sx=0.3, sy=0.3, a=0, r=90), k(76, a=0)])
    T.add(sp)
    puff_fx = Sym("Train_FX_Smoke_Loco", 66)
    puff_fx.svg("train/fumee_b.svg", keys=[k(1, sx=0.4, sy=0.4, a=0.9), k(20, y=-40, sx=1, sy=1, a=0.9, ease="out"),
                                           k(66, x=-30, y=-120, sx=1.6, sy=1.6, a=0)])
    T.add(puff_fx)

    steam = Sym("Train_Fumée", 20, stops=[1, 13])
    steam.svg("train/fumee_a.svg", keys=[k(1, sx=0.5, sy=0.5), k(2, sx=0.5, sy=0.5), k(8, x=16, y=-8, sx=1.6, sy=1.4,
                                                                                   ease="out"),
                                         k(13, x=18, y=-10, sx=1.5, sy=1.5), k(14), k(20, x=0, y=0, sx=0.5, sy=0.5)])
    T.add(steam)
    s = Sym("Train_Locomotive", 14, stops=[1], cls="Meca_Train_Object")
    s.svg("train/loco.svg", keys=bump())
    s.sym("Train_Fumée_Random", None, 68, -226)
    s.svg("train/loco_bielle.svg", keys=[k(1, x=0), k(7, x=8), k(14, x=0)])
    wheels(s, (-70, 40), -30, "Train_Wheel_Loco")
    s.sym("Train_Wheel", None, 110, -20, sx=0.7, sy=0.7)
    s.sym("Train_FX_Sparks", None, 40, -2)
    s.sym("Train_Fumée", "Vapeur", 124, -40)
    T.add(s)


def wagon_box(color, shade, w=184, top=-150, holes=(), roof=None):
    """A wagon wall from the chassis up to `top`, with see-through openings `holes` (x, y, w, h, r)
    cut out of it, a darker band along its foot and a rounded roof."""
    d = rrect_d(-w / 2, top, w, -34 - top, 8) + " " + " ".join(rrect_d(*h) for h in holes)
    el = [path(d, color, None, fill_rule="evenodd"), rect(-w / 2 + 2, -52, w - 4, 16, 0, shade),
          path(d, "none", OUTLINE, 3.5, fill_rule="evenodd")]
    if roof:
        el.append(path("M %g %g Q 0 %g %g %g Z" % (-w / 2 - 8, top + 2, top - 26, w / 2 + 8, top + 2), roof, OUTLINE,
                       3))
    return el


def passenger(name, color, shade, trim, zibou_slot):
    wins = [(-72, -128, 40, 40, 8), (-20, -128, 40, 40, 8), (32, -128, 40, 40, 8)]
    inside = [rect(-88, -140, 176, 100, 0, INSIDE), rect(-88, -60, 176, 20, 0, "#7a564e")]
    el = chassis(184) + wagon_box(color, shade, 184, -150, wins, BLUE_S if color == RED else RED_S)
    el += [rect(-92, -80, 184, 8, 0, trim), path(rrect_d(-92, -150, 184, 116, 8), "none", OUTLINE, 3.5)]
    frames = " ".join(rrect_d(x - 3, y - 3, w + 6, h + 6, r + 2) + " " + rrect_d(x + 2, y + 2, w - 4, h - 4, r - 2)
                      for x, y, w, h, r in wins)
    el += [path(frames, trim, OUTLINE, 2, fill_rule="evenodd")]
    T.svg(name + "_fond", (-92, -142, 184, 104), inside)
    T.svg(name, (-112, -182, 224, 164), el)
    return wins


def store_blind():
    blind = [rect(-20, -20, 40, 40, 6, "#f3e2b0", OUTLINE, 2.5), line("M -20 -8 L 20 -8 M -20 4 L 20 4", "#d8c28a",
                                                                    2.5),
             circle(0, 16, 3, "#d8c28a", OUTLINE, 1.5)]
    T.svg("store", (-23, -23, 46, 46), blind)
    s = Sym("Train_Wagon_Passager_Fenetre", 18, stops=[1, 10])
    # the blind hangs rolled up above the window and comes down on the first touch
    s.svg("train/store.svg", keys=[k(1, y=-40, sy=0.1, v=False), k(2, y=-40, sy=0.1, v=True),
                                   k(7, y=2, sy=1.05, ease="out"), k(10, y=0, sy=1), k(11, y=0, sy=1),
                                   k(17, y=-40, sy=0.1, ease="in"), k(18, v=False)])
    s.hit = {"rect": [-20, -20, 40, 40]}
    T.add(s)


def cargo_art():
    # coal: a heap with lumps
    heap = [path("M -80 0 C -70 -30 -30 -44 0 -44 C 30 -44 70 -30 80 0 Z", "#3c3646", OUTLINE, 3)]
    for x, y in ((-50, -16), (-20, -30), (10, -34), (40, -20), (0, -14), (60, -8)):
        heap.append(path(blob_d(x, y, 9, 7, 6, 0.25, seed=x + 99), "#5a5368", OUTLINE, 1.5))
    T.svg("charbon", (-84, -48, 168, 52), heap)
    T.svg("charbon_bloc", (-12, -10, 24, 20), [path(blob_d(0, 0, 9, 7, 6, 0.25, seed=7), "#5a5368", OUTLINE, 2)])
    s = Sym("Train_Charbon", 17, stops=[1, 17])
    s.svg("train/charbon.svg", keys=[k(1), k(5, sx=1.1, sy=0.8, ease="out"), k(9, sx=0.96, sy=1.04),
                                     k(13, sx=1.04, sy=0.82), k(17, sx=1.04, sy=0.85)])
    s.svg("train/charbon_bloc.svg", keys=[k(1, x=0, y=-36, a=0), k(4, a=0), k(5, a=1), k(10, x=-60, y=-90, r=-90,
                                                                                         ease="out"),
                                          k(16, x=-110, y=20, r=-200, a=1, ease="in"), k(17, a=0)])
    T.add(s)
    # goods: crates, churns, barrels
    crate = shaded(rrect_d(-26, -52, 52, 52, 5), WOOD, WOOD_S, 0, -26, 0.9, -2, -2)
    crate += [line("M -22 -48 L 22 -4 M 22 -48 L -22 -4", WOOD_S, 4), line("M -26 -26 L 26 -26", OUTLINE, 2)]
    T.svg("caisse", (-30, -56, 60, 60), crate)
    churn = shaded("M -16 0 L -18 -40 C -18 -52 -8 -54 -8 -60 L 8 -60 C 8 -54 18 -52 18 -40 L 16 0 Z", "#dfe3ee",
                   "#aeb4c6", 0, -30, 0.9, -2, -2)
    churn += [rect(-12, -66, 24, 8, 3, "#aeb4c6", OUTLINE, 2.5), line("M -17 -24 L 17 -24", "#3b78d0", 4)]
    T.svg("bidon", (-22, -70, 44, 74), churn)
    barrel = shaded("M -22 0 C -28 -20 -28 -40 -22 -60 L 22 -60 C 28 -40 28 -20 22 0 Z", "#c77e3f", "#9a5e2c", 0,
                    -30, 0.9, -2, -2)
    barrel += [line("M -25 -16 L 25 -16 M -25 -44 L 25 -44", "#6f6a80", 4), ellipse(0, -60, 22, 5, "#9a5e2c",
                                                                                    OUTLINE, 2.5)]
    T.svg("tonneau", (-30, -68, 60, 72), barrel)

    # The crates wobble on "Touch" (5 to 14) and jump and land on "Destroy" (15 to 24). The stop on 24
    # stands on a label of its own, so that the next touch finds the playhead off "Destroy" and the
    # series starts again.
    s = Sym("Train_Marchandise_A", 24, labels={"OFF": 4, "Touch": 5, "Destroy": 15, "Rest": 24}, stops=[4, 24])
    s.svg("train/caisse.svg", x=-34, keys=track(("wobble", 5, 14, 0.8), [k(15), k(17, y=-30, r=-20, ease="out"),
                                                                       k(20, y=0, r=0, ease="in")],
                                                ("squash", 20, 24, 0.6)))
    s.svg("train/caisse.svg", x=24, y=0, sx=0.85, sy=0.85,
          keys=[k(1, sx=0.85, sy=0.85), k(5), k(8, r=8), k(11, r=-6), k(14, r=0), k(15), k(17, y=-40, r=30,
                                                                                              ease="out"),
                k(20, y=0, r=0, ease="in"), k(22, sx=0.95, sy=0.75), k(24, sx=0.85, sy=0.85)])
    s.svg("train/caisse.svg", x=-4, y=-50, sx=0.7, sy=0.7,
          keys=[k(1, sx=0.7, sy=0.7), k(5), k(9, y=-14, ease="out"), k(14, y=0, ease="in"), k(15),
                k(17, x=10, y=-50, r=80, ease="out"), k(21, x=0, y=0, r=0, ease="in"), k(24)])
    T.add(s)
    for nm, svg, xs in (("Train_Marchandises_B", "bidon", (-40, -4, 32)), ("Train_Marchandise_C", "tonneau",
                                                                          (-36, 24))):
        s = Sym(nm, 24, stops=[1, 20])
        for i, x in enumerate(xs):
            s.svg("train/%s.svg" % svg, x=x, keys=track(("bounce", 2 + 2 * i, 14 + 2 * i, 0.5), ("squash", 20, 24,
                                                                                                 0.2)))
        T.add(s)

    # water gauge on the tank: one step of water for each touch
    gauge = [rect(-14, -40, 28, 80, 12, "#e8f6fb", OUTLINE, 3)]
    T.svg("jauge", (-17, -43, 34, 86), gauge)
    T.svg("jauge_eau", (-12, -74, 24, 76), [path("M -11 0 L -11 -70 L 11 -70 L 11 0 Z", "#4ab8e4"),
                                            line("M -8 -68 L 8 -68", "#b8ecfa", 3)])
    T.svg("jauge_reflet", (-17, -43, 34, 86), [rect(-14, -40, 28, 80, 12, "none", OUTLINE, 3),
                                               line("M -6 -30 L -6 26", "#ffffff", 3, opacity=0.7)])
    s = Sym("Train_Water", 20, stops=list(range(1, 12)))
    keys = [k(1, y=36, sy=0.12)]
    for f in range(2, 12):
        keys.append(k(f, y=36, sy=0.12 + 0.088 * (f - 1), ease="out"))
    keys += [k(16, y=36, sy=0.3, ease="in"), k(20, y=36, sy=0.12)]
    s.svg("train/jauge.svg")
    s.svg("train/jauge_eau.svg", keys=keys)
    s.svg("train/jauge_reflet.svg")
    T.add(s)


def door():
    d = shaded(rrect_d(-30, -50, 60, 100, 6), "#f0b040", "#c98c28", 0, 0, 0.9, -2, -2)
    d += [line("M -30 -50 L 30 50 M 30 -50 L -30 50", "#c98c28", 4), rect(18, -6, 8, 14, 3, IRON, OUTLINE, 2),
          path(rrect_d(-30, -50, 60, 100, 6), "none", OUTLINE, 3)]
    T.svg("porte", (-34, -54, 68, 108), d)
    s = Sym("Train_Wagon_Door_A", 22, stops=[1, 12])
    s.svg("train/porte.svg", keys=[k(1, x=0), k(2, x=0), k(10, x=-58, ease="out"), k(12, x=-56), k(13, x=-56),
                                   k(20, x=2, ease="in"), k(22, x=0)])
    T.add(s)


def cow_head():
    el = shaded(smooth_d([(-24, -20), (0, -30), (24, -20), (22, 10), (0, 18), (-22, 10)]), "#ffffff", "#d8d6e4",
                0, -6, 0.9, -2, -2)
    el += [path(blob_d(-12, -16, 9, 7, 6, 0.2, seed=3), IRON), ellipse(0, 12, 18, 11, "#f7b7a6", OUTLINE, 2.5),
           circle(-6, 12, 2.5, OUTLINE), circle(6, 12, 2.5, OUTLINE),
           path("M -22 -24 C -34 -34 -28 -40 -18 -28 Z M 22 -24 C 34 -34 28 -40 18 -28 Z", "#f3e2b0", OUTLINE, 2.5),
           path("M -26 -14 C -40 -16 -40 -6 -24 -6 Z M 26 -14 C 40 -16 40 -6 24 -6 Z", "#ffffff", OUTLINE, 2.5)]
    el += eye(-9, -6, 5) + eye(9, -6, 5)
    return el


def wagons():
    # Wagon_1 coal: the clover hides in the coal
    s = Sym("Train_Wagon_Charbon", 14, stops=[1], cls="Meca_Train_Object")
    el = chassis(184) + shaded(rrect_d(-90, -100, 180, 66, 8), "#8a8fa3", "#6d7287", 0, -66, 0.94, -2, -2)
    el += [line("M -60 -96 L -60 -38 M 0 -96 L 0 -38 M 60 -96 L 60 -38", "#6d7287", 3),
           rect(-94, -104, 188, 10, 4, IRON, OUTLINE, 3)]
    T.svg("wagon_charbon", (-112, -110, 224, 92), el)
    s.sym("Bonus_Trefle_Anim", "Trefle3", 58, -124)
    s.sym("Train_Charbon", None, 0, -98)
    s.svg("train/wagon_charbon.svg")
    wheels(s, (-56, 56))
    T.add(s)

    # Wagon_2 and Wagon_6 passengers: Zibou looks out of the middle window
    for nm, col, sh, trim, slot in (("Train_Wagon_Passager_A", RED, RED_S, GOLD, "Zibou_1"),
                                    ("Train_Wagon_Passager_B", BLUE, BLUE_S, GOLD, "Zibou_2x")):
        svg = nm.lower().replace("train_wagon_", "wagon_")
        wins = passenger(svg, col, sh, trim, slot)
        s = Sym(nm, 14, stops=[1], cls="Meca_Train_Object")
        s.svg("train/%s_fond.svg" % svg)
        s.sym("Zibou_Train", "Zibou_1" if nm.endswith("_A") else "Zibou_3", 0, -96)
        s.svg("train/%s.svg" % svg, keys=bump())
        s.sym("Train_Wagon_Passager_Fenetre", None, -52, -108)
        s.sym("Train_Wagon_Passager_Fenetre", None, 52, -108)
        wheels(s, (-56, 56))
        T.add(s)

    # Wagon_3 and Wagon_7 cattle: slatted walls; a cow looks out, and in Wagon_3 Zibou too
    slats = [(-80, -136, 160, 14, 4), (-80, -112, 160, 14, 4), (-80, -88, 160, 14, 4)]
    for nm, col, sh, zib in (("Train_Wagon_Betail_A", "#e9a23b", "#c27e22", True),
                             ("Train_Wagon_Betail_B", "#6bb04a", "#4d8c33", False)):
        svg = nm.lower().replace("train_wagon_", "wagon_")
        el = chassis(184) + wagon_box(col, sh, 184, -150, slats, "#8a5a3a")
        T.svg(svg, (-112, -182, 224, 164), el)
        s = Sym(nm, 14, stops=[1], cls="Meca_Train_Object")
        s.svg("train/wagon_fond_betail.svg" if "train/wagon_fond_betail.svg" in T.svgs else
              T.svg("wagon_fond_betail", (-90, -146, 180, 110), [rect(-86, -142, 172, 104, 0, INSIDE)]))
        s.sym("Train_Vache_Wagon", None, -40 if zib else 20, -88)
        if zib:
            s.sym("Zibou_Train", "Zibou_2", 44, -100)
        s.svg("train/%s.svg" % svg, keys=bump())
        wheels(s, (-56, 56))
        T.add(s)
    cw = Sym("Train_Vache_Wagon", 60)
    T.svg("vache_tete", (-44, -44, 88, 66), cow_head())
    cw.svg("train/vache_tete.svg", keys=loop_keys(1, 60, 30, "r", 5))
    T.add(cw)

    # Wagon_4 and Wagon_8 goods
    s = Sym("Train_Wagon_Marchandise_B", 14, stops=[1], cls="Meca_Train_Object")
    el = chassis(184) + shaded(rrect_d(-92, -150, 184, 116, 8), "#7d5fb4", "#604691", 0, -92, 0.95, -2, -2)
    el += [path("M -100 -150 Q 0 -176 100 -150 Z", "#4a3a70", OUTLINE, 3),
           rect(-34, -134, 68, 92, 4, "#3a2f52", OUTLINE, 3)]
    T.svg("wagon_marchandise_b", (-112, -182, 224, 164), el)
    s.svg("train/wagon_marchandise_b.svg", keys=bump())
    s.sym("Train_Wagon_Door_A", None, 0, -88)
    s.sym("Train_Marchandises_B", None, -66, -36, sx=0.6, sy=0.6)
    wheels(s, (-56, 56))
    T.add(s)

    s = Sym("Train_Wagon_Marchandise_A", 14, stops=[1], cls="Meca_Train_Object")
    el = chassis(184) + [rect(-92, -70, 184, 36, 6, "#2f8f8a", OUTLINE, 3.5),
                         line("M -46 -66 L -46 -38 M 0 -66 L 0 -38 M 46 -66 L 46 -38", "#20706b", 3)]
    T.svg("wagon_marchandise_a", (-112, -76, 224, 60), el)
    s.sym("Bonus_Trefle_Anim", "Trefle2", -78, -94)
    s.sym("Train_Marchandise_A", None, -10, -66)
    s.sym("Train_Marchandise_C", None, 62, -66, sx=0.8, sy=0.8)
    s.svg("train/wagon_marchandise_a.svg")
    wheels(s, (-56, 56))
    T.add(s)

    # Wagon_5 tank: the clover lies behind the dome on top
    s = Sym("Train_Wagon_Citerne", 14, stops=[1], cls="Meca_Train_Object")
    el = chassis(184) + [rect(-70, -50, 12, 18, 2, IRON, OUTLINE, 2), rect(58, -50, 12, 18, 2, IRON, OUTLINE, 2)]
    el += shaded(rrect_d(-94, -130, 188, 84, 42), "#f2f2f6", "#c8c8d8", 0, -88, 0.94, -2, -3)
    el += [rect(-94, -96, 188, 14, 0, RED), path(rrect_d(-94, -130, 188, 84, 42), "none", OUTLINE, 3.5),
           path("M -24 -128 L -20 -146 L 20 -146 L 24 -128 Z", "#c8c8d8", OUTLINE, 3)]
    T.svg("wagon_citerne", (-112, -152, 224, 136), el)
    s.sym("Bonus_Trefle_Anim", "Trefle1", 36, -142)
    s.svg("train/wagon_citerne.svg", keys=bump())
    s.sym("Train_Water", "Water_Wagon", -54, -88, sx=0.8, sy=0.8)
    wheels(s, (-56, 56))
    T.add(s)

    # Wagon_9 timber: Zibou peeks between the logs
    s = Sym("Train_Wagon_Bois", 14, stops=[1], cls="Meca_Train_Object")
    base = chassis(184) + [rect(-92, -46, 184, 12, 4, WOOD_S, OUTLINE, 3),
                           rect(-90, -120, 10, 80, 3, IRON, OUTLINE, 2.5), rect(80, -120, 10, 80, 3, IRON, OUTLINE,
                                                                                 2.5)]
    T.svg("wagon_bois", (-112, -126, 224, 110), base)

    def log(x, y, ln):
        return [rect(x - ln / 2, y - 13, ln, 26, 13, "#b77a45", OUTLINE, 3), circle(x + ln / 2 - 13, y, 13, "#e6b27a",
                                                                                   OUTLINE, 3),
                circle(x + ln / 2 - 13, y, 6, "none", "#b77a45", 2)]
    back = log(-6, -58, 160) + log(-20, -84, 120)
    front = log(-14, -110, 76) + log(50, -84, 50)
    T.svg("bois_arriere", (-92, -102, 184, 62), back)
    T.svg("bois_avant", (-58, -127, 140, 58), front)
    s.svg("train/wagon_bois.svg")
    s.svg("train/bois_arriere.svg", keys=bump())
    s.sym("Zibou_Train", "Zibou_4", 44, -124)
    s.svg("train/bois_avant.svg", keys=bump())
    wheels(s, (-56, 56))
    T.add(s)


# --- farm animals and the land --------------------------------------------------------------------

def animals():
    # cow
    el = shaded(smooth_d([(-60, -50), (-40, -74), (30, -76), (56, -56), (52, -26), (0, -20), (-56, -26)]),
                "#ffffff", "#d8d6e4", 0, -48, 0.92, -2, -2)
    el += [path(blob_d(-20, -56, 16, 12, 7, 0.2, seed=5), IRON), path(blob_d(26, -44, 12, 10, 7, 0.2, seed=6), IRON),
           path("M -50 -30 L -50 0 L -38 0 L -36 -28 Z M -24 -26 L -24 0 L -12 0 L -12 -26 Z M 22 -26 L 22 0 L 34 0"
                " L 34 -26 Z M 42 -30 L 44 0 L 56 0 L 54 -30 Z", "#ffffff", OUTLINE, 3),
           rect(-50, -6, 12, 6, 2, IRON), rect(-24, -6, 12, 6, 2, IRON), rect(22, -6, 12, 6, 2, IRON),
           rect(44, -6, 12, 6, 2, IRON), ellipse(-4, -24, 10, 6, "#f7b7a6", OUTLINE, 2)]
    T.svg("vache_corps", (-70, -84, 134, 90), el)
    tail = [line("M 0 0 C -10 10 -12 24 -8 34", OUTLINE, 3.5), path(blob_d(-8, 38, 5, 7, 6, 0.2, seed=1), IRON)]
    T.svg("vache_queue", (-18, -4, 22, 50), tail)
    s = Sym("Train_Vache_A", 40, stops=[1, 11, 21, 31])
    s.svg("train/vache_queue.svg", x=-58, y=-56, keys=track(("wobble", 2, 11, 2), ("wobble", 22, 31, 2.5)))
    s.svg("train/vache_corps.svg", keys=track(("squash", 2, 11, 0.4), ("bounce", 12, 21, 0.5), ("squash", 22, 31, 0.4),
                                              ("bounce", 32, 40, 0.7)))
    s.svg("train/vache_tete.svg", x=58, y=-70, keys=track(("nod", 2, 11, 1), ("wobble", 12, 21, 1), ("nod", 22, 31, -1),
                                                          ("wobble", 32, 40, 1.2), base={"x": 0, "y": 0}))
    T.add(s)

    # horses
    for nm, c, cs, mane in (("Train_Cheval_A", "#b9743c", "#935a2b", "#5a3520"), ("Train_Cheval_B", "#f1e3c8",
                                                                                  "#d3c09c", "#e0a05a")):
        svg = nm.lower().replace("train_", "")
        el = [path("M -44 -40 L -46 0 L -34 0 L -32 -36 Z M 30 -40 L 34 0 L 46 0 L 42 -36 Z", cs, OUTLINE, 3)]
        el += shaded(smooth_d([(-54, -60), (-30, -80), (30, -80), (54, -62), (46, -38), (0, -34), (-48, -38)]), c, cs,
                     0, -58, 0.92, -2, -2)
        el += [path("M -26 -40 L -28 0 L -16 0 L -14 -38 Z M 14 -38 L 16 0 L 28 0 L 26 -40 Z", c, OUTLINE, 3),
               rect(-28, -6, 12, 6, 2, IRON), rect(16, -6, 12, 6, 2, IRON),
               path("M -52 -64 C -70 -60 -74 -36 -66 -20 C -62 -36 -58 -48 -50 -54 Z", mane, OUTLINE, 2.5)]
        T.svg(svg, (-76, -88, 134, 94), el)
        head = shaded("M -8 0 C -10 -24 0 -46 14 -54 C 30 -60 44 -50 46 -38 C 48 -28 36 -24 26 -26 C 22 -14 20 -4 18"
                      " 4 Z", c, cs, 16, -26, 0.9, -2, -2)
        head += [path("M 10 -52 C 0 -40 -6 -20 -8 -2 L -2 -2 C 0 -20 6 -36 16 -48 Z", mane, OUTLINE, 2),
                 path("M 16 -54 L 14 -68 L 24 -56 Z", c, OUTLINE, 2.5), circle(42, -36, 2.5, OUTLINE)]
        head += eye(22, -42, 5)
        T.svg(svg + "_tete", (-14, -72, 66, 80), head)
        s = Sym(nm, 34, labels={"Touch": 5}, stops=[4])
        s.svg("train/%s.svg" % svg, keys=track([k(5), k(10, r=-8, y=-4, ease="out"), k(20, r=-8, y=-4), k(26, r=0, y=0,
                                                                                                        ease="in")],
                                               ("squash", 26, 34, 0.5)))
        s.svg("train/%s_tete.svg" % svg, x=40, y=-70, keys=track([k(5), k(9, r=-30, ease="out"), k(13, r=-10),
                                                                  k(17, r=-30), k(24, r=0)]))
        T.add(s)

    # hens
    for nm, c, cs, first in (("Train_Poule_A", "#ffffff", "#d8d6e4", 5), ("Train_Poule_B", "#c8763a", "#9c5626", 6),
                             ("Train_Poule_C", "#f3d36a", "#d4ad3c", 5), ("Train_Poule_D", "#5a4a3a", "#3d3128", 5)):
        svg = nm.lower().replace("train_", "")
        el = [line("M -6 -10 l -2 10 M 6 -10 l 2 10", "#f09a2e", 3)]
        el += shaded(smooth_d([(-26, -20), (-20, -38), (4, -36), (10, -50), (24, -50), (28, -36), (20, -14), (-6, -8),
                               (-24, -12)]), c, cs, 0, -26, 0.9, -2, -2)
        el += [path("M 14 -52 C 14 -62 22 -62 22 -54 C 26 -60 30 -56 26 -50 Z", "#e8413a", OUTLINE, 2),
               path("M 28 -42 L 36 -39 L 28 -36 Z", "#f5a12e", OUTLINE, 2), path("M 26 -34 C 30 -30 26 -26 24 -30 Z",
                                                                               "#e8413a"),
               path("M -24 -20 C -36 -30 -34 -44 -22 -36 Z", cs, OUTLINE, 2.5),
               path("M -10 -28 C -2 -18 8 -22 6 -30", "none", cs, 3)]
        el += eye(20, -42, 3.5)
        T.svg(svg, (-40, -66, 80, 70), el)
        s = Sym(nm, 22, labels={"Touch": 5}, stops=[4])
        s.svg("train/%s.svg" % svg, keys=track([k(first), k(first + 3, r=24, ease="out"), k(first + 6, r=0),
                                                k(first + 9, r=24), k(first + 12, r=0)], ("bounce", first + 12, 22,
                                                                                          0.6)))
        T.add(s)

    # cactus
    el = shaded("M -14 0 L -14 -90 C -14 -108 14 -108 14 -90 L 14 0 Z M -14 -40 L -32 -40 C -44 -40 -44 -52 -44 -60"
                " L -44 -70 C -44 -80 -30 -80 -30 -70 L -30 -54 L -14 -54 Z M 14 -56 L 30 -56 L 30 -80 C 30 -92 44"
                " -92 44 -80 L 44 -56 C 44 -46 38 -42 30 -42 L 14 -42 Z", "#58a85a", "#3f8a44", 0, -50, 0.92, -2, -1)
    el += [line("M -4 -96 l 0 -6 M 6 -80 l 4 -4 M -8 -60 l -4 -4 M 4 -30 l 4 -4 M -38 -66 l -5 -3 M 38 -76 l 5 -3",
                OUTLINE, 2), circle(0, -104, 6, "#ff8c42", OUTLINE, 2),
           ellipse(0, 0, 26, 6, SAND_S)]
    T.svg("cactus", (-50, -114, 100, 122), el)
    s = Sym("Train_Cactus_A", 30, stops=[1, 10, 21])
    s.svg("train/cactus.svg", keys=track(("wobble", 2, 10, 0.6), ("squash", 11, 21, 0.6), ("wobble", 22, 30, 0.9)))
    T.add(s)

    # rocks and sand
    for nm, w, h, hit in (("Train_Rock_A", 56, 44, 48), ("Train_Rock_B", 76, 54, 49)):
        svg = nm.lower().replace("train_", "")
        d = smooth_d([(-w, 0), (-w * 0.85, -h * 0.6), (-w * 0.3, -h), (w * 0.4, -h * 0.9), (w * 0.9, -h * 0.5),
                      (w, 0)])
        el = shaded(d, ROCK, ROCK_S, 0, -h / 2, 0.88, -3, -3) + [shine(-w * 0.35, -h * 0.7, 10, 4)]
        T.svg(svg, (-w - 5, -h - 5, 2 * w + 10, h + 10), el)
        s = Sym(nm, hit + 10, labels={"Touch": 5}, stops=[4])
        s.svg("train/%s.svg" % svg, keys=track([k(5), k(10, r=-4), k(16, r=4), k(22, r=-4), k(28, r=3, y=-4),
                                                k(36, y=-24, r=0, ease="out"), k(hit, y=0, ease="in")],
                                               ("squash", hit, hit + 10, 0.8)))
        T.add(s)
    for nm, seed in (("Train_Sable_A", 31), ("Train_Sable_B", 32)):
        svg = nm.lower().replace("train_", "")
        el = [path(blob_d(0, 0, 60, 16, 9, 0.12, seed=seed), SAND, OUTLINE, 2.5),
              path(blob_d(10, 4, 40, 8, 7, 0.12, seed=seed + 1), SAND_S),
              circle(-30, -4, 3, SAND_S), circle(24, -6, 2.5, SAND_S)]
        T.svg(svg, (-66, -22, 132, 44), el)
        T.svg(svg + "_nuage", (-30, -20, 60, 30), [path(scallop_d(0, -4, 20, 10, 6, 0.3, seed=seed), SAND, OUTLINE,
                                                         2)])
        s = Sym(nm, 12, stops=[1])
        s.svg("train/%s.svg" % svg, keys=track(("squash", 2, 12, 0.3)))
        s.svg("train/%s_nuage.svg" % svg, keys=[k(1, y=0, sx=0.3, sy=0.3, a=0), k(2, a=1), k(8, y=-26, sx=1.2, sy=1.2),
                                                k(12, y=-34, sx=1.4, sy=1.4, a=0)])
        T.add(s)
    # a haystack and a bush, drawings only
    hay = shaded("M -44 0 C -50 -40 -24 -66 0 -66 C 24 -66 50 -40 44 0 Z", "#f3cf5a", "#d6ac35", 0, -30, 0.92, -2, -2)
    hay += [line("M -30 -20 q 6 -10 14 -12 M 4 -44 q 8 -6 16 -4 M 10 -14 q 8 -6 16 -2", "#c9982a", 3)]
    T.svg("foin", (-50, -72, 100, 76), hay)
    bush = shaded(scallop_d(0, -28, 52, 30, 8, 0.3, seed=41), "#5aa646", "#428a34", 0, -28, 0.9, -3, -3)
    T.svg("buisson", (-64, -74, 128, 78), bush)


def scene():
    s = Sym("Level2", 1)
    s.svg("train/fond_ciel.svg")
    s.svg("train/fond_sol.svg")
    s.sym("Train_Rock_A", "Rock_1", 560, 304, sx=0.8, sy=0.8)
    # the upper track, running left
    for i, (nm, kind) in enumerate((("Wagon_4", "Train_Wagon_Marchandise_B"), ("Wagon_5", "Train_Wagon_Citerne"),
                                    ("Wagon_6", "Train_Wagon_Passager_B"), ("Wagon_7", "Train_Wagon_Betail_B"),
                                    ("Wagon_8", "Train_Wagon_Marchandise_A"), ("Wagon_9", "Train_Wagon_Bois"))):
        s.sym(kind, nm, 60 + 200 * i, UPPER_RAIL, sx=-1)
    # the meadow between the tracks
    s.sym("Bonus_Coeur_Anim", "Coeur1", 122, 452)  # behind the haystack
    s.svg("train/foin.svg", x=90, y=486)
    s.sym("Train_Cheval_A", "Cheval_A", 300, 466)
    s.sym("Train_Sable_A", "Sable_A", 450, 482)
    s.sym("Ecureuil_Train", "Ecureuil", 200, 452, sx=0.85, sy=0.85)
    s.sym("Renard_Train", "Renard", 470, 446, sx=0.85, sy=0.85)
    s.sym("Bonus_Clef_Anim", "Clef3", 584, 470)  # under the cactus' arm
    s.sym("Train_Cactus_A", "Cactus", 560, 490)
    s.sym("Bonus_Clef_Anim", "Clef2", 716, 428)  # at a fence post, behind the cow
    s.sym("Train_Vache_A", "Vache", 780, 472)
    s.sym("Train_Cheval_B", "Cheval_B", 950, 480, sx=-1)
    s.sym("Train_Poule_B", "Poule_B", 660, 490)
    # the lower track, running right; every vehicle stands on a multiple of the train's step (4), so
    # that each one turns right on the bounds and the train keeps its spacing
    for nm, kind, x in (("Loco", "Train_Locomotive", 780), ("Wagon_1", "Train_Wagon_Charbon", 564),
                        ("Wagon_2", "Train_Wagon_Passager_A", 364), ("Wagon_3", "Train_Wagon_Betail_A", 164)):
        s.sym(kind, nm, x, LOWER_RAIL)
    # the front field
    s.sym("Bonus_Coeur_Anim", "Coeur2", 124, 698)  # behind the rock
    s.sym("Train_Rock_B", "Rock_2", 96, 752)
    s.sym("Train_Poule_A", "Poule_A", 240, 740)
    s.sym("Train_Poule_C", "Poule_C", 300, 752, sx=-1)
    s.sym("Bonus_Clef_Anim", "Clef1", 404, 734)  # in the bush
    s.svg("train/buisson.svg", x=462, y=762)
    s.sym("Train_Sable_B", "Sable_B", 640, 736)
    s.sym("Train_Cochon", "Cochon", 560, 718, sx=0.9, sy=0.9)
    s.sym("Lapin_Train", "Lapin", 700, 718, sx=0.9, sy=0.9)
    s.sym("Train_Poule_D", "Poule_D", 780, 746)
    s.sym("Bonus_Coeur_Anim", "Coeur3", 932, 710)  # behind the bush on the right
    s.svg("train/buisson.svg", x=910, y=764)
    T.add(s, "levels/Level2.json")


def friends():
    cameo(T, "Train_Cochon", "Cochon", 49)
    cameo(T, "Ecureuil_Train", "Ecureuil", 105)
    cameo(T, "Lapin_Train", "Lapin", 141)
    cameo(T, "Renard_Train", "Renard", 120)


def build():
    friends()
    background()
    wheel_symbol()
    locomotive()
    store_blind()
    cargo_art()
    door()
    wagons()
    animals()
    scene()
    return T


if __name__ == "__main__":
    build().write()
