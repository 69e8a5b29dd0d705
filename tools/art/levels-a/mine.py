"""Level 8, the mine: four lantern-lit galleries dug into warm brown rock, each with its rails and
carts rolling along them, gems in the walls, stalactites, bats and the friends at work. Writes
assets/art/mine/ and assets/art/levels/Level8.json.

A track path clip (Path_1 to Path_4) carries its carts along the rail drawn in the background at
the same coordinates; a cart's origin is on the rail under its middle. The level starts each path
at a random frame of 2..401, so a tour lasts 420 frames and the carts of a path keep their spacing.
"""

import math

from cameo import cameo
from kit import (OUTLINE, Sym, Theme, blob_d, circle, cyclic_route, ellipse, eye, k, lingrad, line, loop_keys,
                 path, radgrad, rect, rrect_d, scallop_d, shaded, shine, smooth_d, track)

T = Theme("mine")

DARK, DARK2 = "#3b2820", "#4a3226"
ROCK, ROCK_S, ROCK_L = "#9a6644", "#7a4e34", "#b98356"
WOOD, WOOD_S = "#b0733f", "#8a5529"
RAIL = "#9a9eb0"
LAMP = "#ffd65a"
STEEL, STEEL_S = "#8f96ad", "#6d7389"
GEMS = (("#5fd6e8", "#3aaec2"), ("#6fd06a", "#4aa846"), ("#5a8cff", "#3f6ad6"), ("#ffc83a", "#e0a420"))

TOUR = 420
ROUTES = {
    "Path_1": [(-170, 250), (260, 250), (420, 228), (600, 228), (760, 250), (1190, 250)],
    "Path_2": [(-170, 412), (180, 412), (340, 432), (640, 432), (800, 412), (1190, 412)],
    "Path_3": [(-170, 574), (300, 574), (480, 552), (700, 552), (860, 574), (1190, 574)],
    "Path_4": [(-170, 722), (380, 722), (520, 708), (740, 708), (880, 722), (1190, 722)],
}


def background():
    el = [rect(0, 0, 1024, 768, 0, DARK), radgrad("mn_glow", [(0, "#7a5236"), (1, DARK)])]
    for x, y in ((200, 180), (700, 150), (400, 500), (880, 520)):
        el.append(ellipse(x, y, 260, 200, "url(#mn_glow)", opacity=0.7))
    # the rock between the galleries, with layered strata
    bands = [(-10, 0, 1040, 120), (-10, 262, 1040, 58), (-10, 424, 1040, 58), (-10, 586, 1040, 58),
             (-10, 734, 1040, 40)]
    for i, (x, y, w, h) in enumerate(bands):
        top = "M %d %d " % (x, y + h) + " ".join("L %d %d" % (xx, y + (8 * math.sin(xx / 60 + i) if y else 0))
                                                 for xx in range(x, x + w + 40, 40))
        d = top + " L %d %d L %d %d Z" % (x + w, y + h, x, y + h)
        bot = "M %d %d " % (x, y) + " ".join("L %d %d" % (xx, y + h + 10 * math.sin(xx / 50 + 2 * i))
                                             for xx in range(x, x + w + 40, 40)) + " L %d %d Z" % (x + w, y)
        el += [path(bot, ROCK, OUTLINE, 3),
               path(" ".join("M %d %d q 20 -6 40 0" % (xx, y + h * 0.5 + 6 * ((xx // 40) % 2))
                             for xx in range(x + 20, x + w, 120)), "none", ROCK_S, 3)]
        for j, xx in enumerate(range(x + 60, x + w, 170)):
            el.append(path(blob_d(xx + 30 * (i % 2), y + h * 0.45, 16, 9, 6, 0.25, seed=i * 10 + j), ROCK_L, OUTLINE,
                           2))
    # gallery walls in the dark between the bands, a little lighter near the lanterns
    T.svg("fond_roche", (0, 0, 1024, 768), el)

    rails = []
    for nm, pts in ROUTES.items():
        d = "M " + " L ".join("%d %d" % p for p in pts)
        ties = []
        segs = list(zip(pts, pts[1:]))
        for (x0, y0), (x1, y1) in segs:
            n = int(math.hypot(x1 - x0, y1 - y0) // 34)
            for i in range(n):
                t = (i + 0.5) / n
                ties.append(rrect_d(x0 + (x1 - x0) * t - 8, y0 + (y1 - y0) * t + 2, 16, 10, 3))
        rails += [path(" ".join(ties), WOOD_S, OUTLINE, 2), path(d, "none", OUTLINE, 8), path(d, "none", RAIL, 4)]
    # wooden props holding each gallery's ceiling
    for y_top, y_bot in ((120, 250), (320, 412), (482, 574), (644, 722)):
        for x in (110, 470, 830):
            rails += [rect(x - 8, y_top - 4, 16, y_bot - y_top, 3, WOOD, OUTLINE, 3),
                      rect(x + 240 - 8, y_top - 4, 16, y_bot - y_top, 3, WOOD, OUTLINE, 3) if x < 800 else "",
                      rect(x - 24, y_top - 8, 288 if x < 800 else 220, 16, 4, WOOD, OUTLINE, 3)]
    T.svg("fond_rails", (0, 0, 1024, 768), [r for r in rails if r])
    ladder = [line("M -20 0 L -20 -170 M 20 0 L 20 -170", WOOD, 7)]
    ladder += [line("M -20 0 L -20 -170 M 20 0 L 20 -170", OUTLINE, 1.5)]
    ladder += [line("M -20 %d L 20 %d" % (-y, -y), WOOD_S, 5) for y in range(16, 170, 26)]
    T.svg("echelle", (-26, -174, 52, 178), ladder)


# --- carts ----------------------------------------------------------------------------------------

CARTS = {  # kind: (body colour, shade, what it carries, named slot or None)
    "Mine_Charriot_A": (STEEL, STEEL_S, "ore", ("Bonus_Trefle_Anim", "Trefle3")),
    "Mine_Charriot_A2": (STEEL, STEEL_S, "none", ("Zibou_Mine", "Zibou_Mines_01")),
    "Mine_Charriot_B": ("#c7793f", "#9f5c2c", "none", ("Zibou_Mine", "Zibou_Mines_04")),
    "Mine_Charriot_C": ("#4f8fd1", "#3a70aa", "gems", None),
    "Mine_Charriot_C2": ("#4f8fd1", "#3a70aa", "ore", ("Bonus_Trefle_Anim", "Trefle1")),
    "Mine_Charriot_C3": ("#4f8fd1", "#3a70aa", "none", ("Zibou_Mine", "Zibou_Mines_02")),
    "Mine_Charriot_D": ("#5aa85a", "#418a43", "none", ("Zibou_Mine", "Zibou_Mines_03")),
    "Mine_Charriot_D2": ("#5aa85a", "#418a43", "coal", None),
    "Mine_Charriot_E": ("#e0a83a", "#bb8a24", "ore", ("Bonus_Trefle_Anim", "Trefle2")),
    "Mine_Charriot_F": ("#d9503e", "#b03a2c", "gems", None),
    "Mine_Charriot_F2": ("#d9503e", "#b03a2c", "coal", None),
    "Mine_Charriot_F3": ("#d9503e", "#b03a2c", "ore", None),
}


def carts():
    T.svg("roue", (-14, -14, 28, 28), [circle(0, 0, 11, "#4a4458", OUTLINE, 3), circle(0, 0, 4, RAIL),
                                       line("M 0 -8 L 0 8 M -8 0 L 8 0", RAIL, 2)])
    w = Sym("Mine_Charriot_Roue", 12)
    w.svg("mine/roue.svg", keys=[k(1, r=0), k(12, r=330)])
    T.add(w)
    T.svg("etincelle", (-10, -10, 20, 20), [path("M 0 -8 L 2.5 -2.5 L 8 0 L 2.5 2.5 L 0 8 L -2.5 2.5 L -8 0 L -2.5"
                                                 " -2.5 Z", LAMP, OUTLINE, 1.5)])
    sp = Sym("Mine_Charriot_FX_Sparks", 51)
    for i, (x, f0) in enumerate(((-4, 6), (6, 24), (0, 40))):
        sp.svg("mine/etincelle.svg", keys=[k(1, x=x, y=0, sx=0.1, sy=0.1, a=0), k(f0, sx=0.1, sy=0.1, a=0),
                                           k(f0 + 3, x=x - 10, y=-10, sx=1, sy=1, a=1, r=45),
                                           k(f0 + 7, x=x - 20, y=-14, sx=0.3, sy=0.3, a=0, r=90), k(51, a=0)])
    T.add(sp)
    loads = {
        "ore": [path("M -44 -54 C -30 -78 30 -80 44 -54 Z", "#8a7a70", OUTLINE, 2.5),
                circle(-18, -62, 7, "#ffc83a", OUTLINE, 2), circle(14, -66, 6, "#5fd6e8", OUTLINE, 2),
                circle(0, -58, 5, "#a89a90", OUTLINE, 1.5)],
        "gems": [path("M -40 -54 L -30 -76 L -18 -54 Z", "#5fd6e8", OUTLINE, 2.5), path("M -16 -54 L 0 -84 L 14 -54 Z",
                                                                                       "#6fd06a", OUTLINE, 2.5),
                 path("M 14 -54 L 28 -74 L 40 -54 Z", "#ffc83a", OUTLINE, 2.5)],
        "coal": [path("M -44 -54 C -30 -76 30 -78 44 -54 Z", "#3c3646", OUTLINE, 2.5),
                 circle(-14, -62, 6, "#5a5368"), circle(16, -64, 5, "#5a5368")],
    }
    for nm, (c, cs, load, slot) in CARTS.items():
        svg = nm.lower().replace("mine_charriot_", "charriot_")
        tub = shaded("M -54 -56 L 54 -56 L 44 -16 L -44 -16 Z", c, cs, 0, -36, 0.92, -2, -2)
        tub += [line("M -52 -46 L 52 -46", "#4a4458", 4), line("M -28 -56 L -24 -16 M 28 -56 L 24 -16", cs, 3),
                rect(-58, -62, 116, 10, 4, c, OUTLINE, 3), circle(-36, -32, 3, OUTLINE), circle(36, -32, 3, OUTLINE),
                rect(-40, -18, 80, 6, 2, "#4a4458", OUTLINE, 2)]
        T.svg(svg, (-62, -66, 124, 56), tub)
        s = Sym(nm, 12, stops=[1], cls="Meca_Mines_Charriot")
        if load in loads:
            T.svg(svg + "_charge", (-48, -88, 96, 40), loads[load])
        if slot:
            dy = -74 if slot[0] == "Zibou_Mine" else -66
            s.sym(slot[0], slot[1], 8 if slot[0] == "Zibou_Mine" else -14, dy)
        if load in loads:
            s.svg("mine/%s_charge.svg" % svg, keys=track(("bounce", 2, 12, 0.3)))
        s.svg("mine/%s.svg" % svg, keys=track(("bounce", 2, 12, 0.15)))
        s.sym("Mine_Charriot_Roue", None, -30, -11)
        s.sym("Mine_Charriot_Roue", None, 30, -11)
        s.sym("Mine_Charriot_FX_Sparks", None, -30, -2)
        T.add(s)


def paths():
    riders = {
        "Path_1": [("Mine_Charriot_A", "Charriot_A1", 0.30), ("Mine_Charriot_A2", "Charriot_A2", 0.52),
                   ("Mine_Charriot_C", "Charriot_C1", 0.86)],
        "Path_2": [("Mine_Charriot_B", "Charriot_B1", 0.18), ("Mine_Charriot_C2", "Charriot_C2", 0.44),
                   ("Mine_Charriot_C3", "Charriot_C3", 0.70)],
        "Path_3": [("Mine_Charriot_D", "Charriot_D1", 0.40), ("Mine_Charriot_D2", "Charriot_D2", 0.66),
                   ("Mine_Charriot_F3", "Charriot_F3", 0.92)],
        "Path_4": [("Mine_Charriot_E", "Charriot_E1", 0.36), ("Mine_Charriot_F", "Charriot_F1", 0.62),
                   ("Mine_Charriot_F2", "Charriot_F2", 0.10)],
    }
    names = {"Path_1": "Mine_Path_A", "Path_2": "Mine_Path_B", "Path_3": "Mine_Path_C", "Path_4": "Mine_Path_D"}
    for inst, route in ROUTES.items():
        pts = route if inst != "Path_2" else list(reversed(route))  # the second gallery runs to the left
        s = Sym(names[inst], TOUR)
        for kind, nm, off in riders[inst]:
            keys = cyclic_route(pts, TOUR, off, rotate=True)
            for q in keys:  # carts lean with the slope, never turn upside down
                if "r" in q:
                    while q["r"] > 90:
                        q["r"] -= 180
                    while q["r"] < -90:
                        q["r"] += 180
            s.sym(kind, nm, keys=keys)
        T.add(s)
    return names


# --- the mine's furniture -------------------------------------------------------------------------

def furniture():
    for nm, w, h, seed, col in (("Mine_Caillou_A", 26, 18, 1, "#b9a493"), ("Mine_Caillou_B", 18, 13, 2, "#a89080"),
                                ("Mine_Caillou_C", 32, 20, 3, "#c2ab96")):
        svg = nm.lower().replace("mine_", "")
        d = smooth_d([(-w, 0), (-w * 0.8, -h * 0.7), (0, -h), (w * 0.8, -h * 0.7), (w, 0)])
        T.svg(svg, (-w - 4, -h - 4, 2 * w + 8, h + 8), shaded(d, col, "#8a7566", 0, -h / 2, 0.88, -2, -2)
              + [shine(-w * 0.3, -h * 0.6, 5, 2.5)])
        s = Sym(nm, 12, stops=[1])
        s.svg("mine/%s.svg" % svg, keys=track(("bounce", 2, 12, 0.5)))
        T.add(s)
    # signs: an arrow and a round one
    post = [rect(-5, -70, 10, 72, 3, WOOD_S, OUTLINE, 3)]
    T.svg("panneau_a", (-56, -104, 112, 110), post + [path("M -50 -96 L 30 -96 L 50 -78 L 30 -60 L -50 -60 Z", WOOD,
                                                           OUTLINE, 3), path("M -30 -78 L 14 -78 M 4 -86 L 14 -78 L 4 -70",
                                                                             "none", "#5a3a22", 4)])
    T.svg("panneau_b", (-44, -116, 88, 122), post + [circle(0, -80, 34, "#ffd65a", OUTLINE, 3),
                                                     path("M -18 -64 L 0 -100 L 18 -64 Z", "none", "#5a3a22", 4),
                                                     circle(0, -72, 3, "#5a3a22")])
    s = Sym("Mine_Panneau_A", 30, stops=[1, 16])
    s.svg("mine/panneau_a.svg", keys=track(("wobble", 2, 16, 0.8), ("wobble", 17, 30, -0.8)))
    T.add(s)
    s = Sym("Mine_Panneau_B", 30, stops=[1, 7, 16])
    s.svg("mine/panneau_b.svg", keys=track(("shake", 2, 7, 0.6), ("wobble", 8, 16, 0.9), ("spin", 17, 30, 1)))
    T.add(s)
    shovel = [line("M 0 0 L 0 -90", WOOD, 7), line("M 0 0 L 0 -90", OUTLINE, 1.5),
              path("M -16 -6 L 16 -6 L 12 30 C 6 40 -6 40 -12 30 Z", STEEL, OUTLINE, 3),
              rect(-12, -100, 24, 10, 4, WOOD_S, OUTLINE, 2.5)]
    T.svg("pelle", (-22, -104, 44, 148), shovel)
    pick = [line("M 0 40 L 0 -50", WOOD, 7), line("M 0 40 L 0 -50", OUTLINE, 1.5),
            path("M -50 -40 C -30 -62 30 -62 50 -40 C 30 -52 -30 -52 -50 -40 Z", STEEL, OUTLINE, 3)]
    T.svg("pioche", (-54, -62, 108, 106), pick)
    for nm, svg in (("Mine_Pelle", "pelle"), ("Mine_Pioche", "pioche")):
        s = Sym(nm, 30)
        s.stops = [1]
        s.svg("mine/%s.svg" % svg, keys=track([k(2), k(8, r=-30, y=-14, ease="out"), k(19, r=20, y=0, ease="in")],
                                              ("shake", 19, 30, 0.6)))
        T.add(s)
    # stalactites (hanging, origin at the ceiling) and stalagmites (standing, origin at the floor)
    for nm, h, w, up in (("Mine_Stalagtite_A", 70, 20, False), ("Mine_Stalagtite_B", 50, 16, False),
                         ("Mine_Stalagtite_C", 90, 24, False), ("Mine_Stalagmtite_D", 60, 22, True),
                         ("Mine_Stalagmite_E", 44, 18, True), ("Mine_Stalagmite_F", 80, 26, True),
                         ("Mine_Stalagmite_G", 54, 20, True)):
        svg = nm.lower().replace("mine_", "")
        sgn = -1 if up else 1
        d = "M %g 0 C %g %g %g %g 0 %g C %g %g %g %g %g 0 Z" % (-w, -w * 0.7, sgn * h * 0.4, -w * 0.2, sgn * h * 0.8,
                                                               sgn * h, w * 0.2, sgn * h * 0.8, w * 0.7,
                                                               sgn * h * 0.4, w)
        vb = (-w - 4, -h - 4, 2 * w + 8, h + 8) if up else (-w - 4, -4, 2 * w + 8, h + 8)
        T.svg(svg, vb, shaded(d, ROCK_L, ROCK, 0, sgn * h / 2, 0.88, -2, 0)
              + [line("M %g %g q 4 %g 0 %g" % (-w * 0.3, sgn * 8, sgn * 10, sgn * h * 0.4), "#d9a878", 2.5)])
        s = Sym(nm, 14, stops=[1])
        s.svg("mine/%s.svg" % svg, keys=track(("wobble", 2, 14, 0.5)))
        T.add(s)
    # gems
    for i, (nm, behaviour) in enumerate((("Mine_Diams_A", "remove"), ("Mine_Diams_B", "remove"),
                                         ("Mine_Diams_C", "only"), ("Mine_Diams_D", "only"))):
        c, cs = GEMS[i]
        svg = nm.lower().replace("mine_", "")
        el = [path(blob_d(0, 4, 30, 16, 7, 0.2, seed=i), ROCK_S, OUTLINE, 2.5),
              path("M -16 0 L -8 -16 L 8 -16 L 16 0 L 0 18 Z", c, OUTLINE, 3),
              path("M -16 0 L 16 0 M -8 -16 L -4 0 L 0 18 M 8 -16 L 4 0", "none", cs, 2),
              path("M -8 -16 L -4 0 L -16 0 Z", "#ffffff", opacity=0.5)]
        T.svg(svg, (-34, -22, 68, 46), el)
        # a gem that answers every touch rests on frame 12 out of its "Touch" stretch, ready for the next
        labels = {"Touch": 2, "OFF": 12} if behaviour == "only" else None
        s = Sym(nm, 22, labels=labels, stops=[1, 12])
        s.svg("mine/%s.svg" % svg, keys=track(("pulse", 2, 12, 0.6), ("squash", 12, 22, 0.2)))
        s.sym("Mine_Diams_A_Loop", None, -4, -8)
        if behaviour == "remove":  # the gem pops out of its rock on the one touch it answers
            s.layers[0]["keys"] = track([k(2), k(6, y=-30, sx=1.3, sy=1.3, ease="out"), k(12, y=-40, sx=0.2, sy=0.2,
                                                                                         a=0)],
                                        [k(13, a=0), k(22, a=0)])
        T.add(s)
    T.svg("eclat", (-10, -10, 20, 20), [path("M 0 -9 Q 1 -1 9 0 Q 1 1 0 9 Q -1 1 -9 0 Q -1 -1 0 -9 Z", "#ffffff")])
    g = Sym("Mine_Diams_A_Loop", 20)
    g.svg("mine/eclat.svg", keys=[k(1, sx=0.01, sy=0.01, a=0), k(3, sx=0.01, sy=0.01, a=0),
                                  k(4, sx=0.2, sy=0.2, a=1), k(10, sx=1.2, sy=1.2, r=90), k(16, sx=0.2, sy=0.2, r=180,
                                                                                           a=0),
                                  k(20, a=0)])
    T.add(g)
    # a lantern hanging from a beam
    lamp = [line("M 0 0 L 0 22", OUTLINE, 2.5), circle(0, 46, 30, LAMP, opacity=0.25),
            path("M -12 24 L 12 24 L 14 30 L -14 30 Z", STEEL_S, OUTLINE, 2.5),
            path(rrect_d(-13, 30, 26, 30, 6), LAMP, OUTLINE, 3), line("M -13 40 L 13 40 M -13 50 L 13 50", "#e0a420",
                                                                      2),
            rect(-14, 58, 28, 6, 2, STEEL_S, OUTLINE, 2.5)]
    T.svg("lampe", (-34, -4, 68, 84), lamp)
    s = Sym("Mine_Lampe", 24, labels={"Touch": 2}, stops=[1])
    s.svg("mine/lampe.svg", keys=track([k(2), k(6, r=16), k(11, r=-12), k(16, r=8), k(20, r=-4), k(24, r=0)]))
    T.add(s)
    # touchable wall chunks
    for nm, seed, col in (("Mine_Mur_A", 81, ROCK_L), ("Mine_Mur_B", 82, ROCK)):
        svg = nm.lower().replace("mine_", "")
        T.svg(svg, (-60, -44, 120, 88), shaded(blob_d(0, 0, 52, 36, 8, 0.14, seed=seed), col, ROCK_S, 0, 0, 0.88, -3,
                                              -3) + [line("M -20 -10 q 10 -6 20 0 M 4 12 q 10 -6 20 0", ROCK_S, 3)])
        s = Sym(nm, 12, labels={"Touch": 2}, stops=[1])
        s.svg("mine/%s.svg" % svg, keys=track(("squash", 2, 12, 0.4)))
        T.add(s)
    # a bat hanging upside down; a finger passing over it makes it flap
    bat = [path("M 0 0 C -8 -2 -8 -8 -4 -10 M 0 0 C 8 -2 8 -8 4 -10", "none", OUTLINE, 2.5),
           ellipse(0, 16, 14, 17, "#5a4a78", OUTLINE, 3), path("M -10 4 L -14 -6 L -4 2 Z M 10 4 L 14 -6 L 4 2 Z",
                                                                 "#5a4a78", OUTLINE, 2)]
    bat += eye(-5, 18, 3.5) + eye(5, 18, 3.5)
    T.svg("chauve_souris", (-18, -12, 36, 48), bat)
    T.svg("chauve_souris_aile", (-4, -18, 40, 36), [path("M 0 0 C 10 -14 30 -16 36 -4 C 28 -6 26 4 20 2 C 16 8 8 8 0"
                                                        " 0 Z", "#5a4a78", OUTLINE, 2.5)])
    s = Sym("Mine_Bat", 24, labels={"Touch": 2}, stops=[1])
    for side in (-1, 1):
        s.svg("mine/chauve_souris_aile.svg", x=10 * side, y=14, sx=0.3 * side, sy=0.8,
              keys=[k(1, sx=0.3 * side, sy=0.8, r=-70 * side), k(2, sx=0.3 * side), k(5, sx=side, sy=1, r=-20 * side),
                    k(8, r=20 * side), k(11, r=-20 * side), k(14, r=20 * side), k(18, r=-10 * side),
                    k(24, sx=0.3 * side, sy=0.8, r=-70 * side)])
    s.svg("mine/chauve_souris.svg", keys=track([k(2), k(6, y=6), k(12, y=-4), k(18, y=4), k(24, y=0)]))
    T.add(s)
    T.svg("bois_caisse", (-34, -54, 68, 58), shaded(rrect_d(-30, -50, 60, 50, 5), WOOD, WOOD_S, 0, -25, 0.9, -2, -2)
          + [line("M -26 -46 L 26 -4 M 26 -46 L -26 -4", WOOD_S, 4)])
    T.svg("baril", (-28, -66, 56, 70), shaded("M -20 0 C -26 -20 -26 -40 -20 -62 L 20 -62 C 26 -40 26 -20 20 0 Z",
                                              "#c9804a", "#9f5f30", 0, -30, 0.9, -2, -2)
          + [line("M -24 -16 L 24 -16 M -24 -46 L 24 -46", STEEL_S, 4)])


def friends():
    cameo(T, "Cochon_Mine", "Cochon", 8, 48)
    cameo(T, "Ecureuil_Mine", "Ecureuil", 85)
    cameo(T, "Lapin_Mine", "Lapin", 10, 49)
    cameo(T, "Renard_Mine", "Renard", 55)


def scene(path_names):
    s = Sym("Level8", 1)
    s.svg("mine/fond_roche.svg")
    s.svg("mine/echelle.svg", x=200, y=412)
    s.svg("mine/echelle.svg", x=760, y=574)
    s.svg("mine/echelle.svg", x=360, y=722)
    # hanging things under each ceiling
    for nm, kind, x, y in (("Stalactite_1", "Mine_Stalagtite_A", 300, 112), ("Stalactite_2", "Mine_Stalagtite_C", 640,
                                                                               110),
                           ("Stalactite_3", "Mine_Stalagtite_B", 560, 318), ("Stalactite_4", "Mine_Stalagtite_A", 930,
                                                                               318),
                           ("Stalactite_5", "Mine_Stalagtite_B", 260, 484), ("Stalactite_6", "Mine_Stalagtite_C", 620,
                                                                               480)):
        s.sym(kind, nm, x, y)
    s.sym("Mine_Bat", "Bat_1", 420, 118)
    s.sym("Mine_Bat", "Bat_2", 700, 322)
    s.sym("Mine_Bat", "Bat_3", 160, 488)
    s.sym("Mine_Lampe", "Lampe_1", 200, 116)
    s.sym("Mine_Lampe", "Lampe_2", 760, 116)
    s.sym("Mine_Lampe", "Lampe_3", 400, 314)
    s.sym("Mine_Lampe", "Lampe_4", 860, 478)
    s.sym("Mine_Lampe", "Lampe_5", 560, 640)
    s.svg("mine/fond_rails.svg")
    # upper gallery
    s.sym("Bonus_Coeur_Anim", "Coeur1", 92, 168)  # behind the crate
    s.svg("mine/bois_caisse.svg", x=70, y=250)
    s.sym("Ecureuil_Mine", "Ecureuil", 920, 212, sx=0.9, sy=0.9)
    s.sym("Mine_Diams_C", "Diams_C", 560, 60)
    s.sym("Mine_Diams_A", "Diams_A", 120, 40)
    # middle gallery
    s.sym("Bonus_Clef_Anim", "Clef1", 958, 378)  # behind the stalagmite
    s.sym("Mine_Stalagmite_F", "Stalagmite_1", 940, 412)
    s.sym("Mine_Panneau_A", "Panneau_A", 80, 412)
    s.sym("Cochon_Mine", "Cochon", 600, 399, sx=0.9, sy=0.9)
    s.sym("Mine_Diams_D", "Diams_D", 320, 290)
    s.sym("Mine_Mur_A", "Mur_A", 700, 290)
    # lower galleries
    s.sym("Bonus_Coeur_Anim", "Coeur2", 80, 500)  # behind the barrel
    s.svg("mine/baril.svg", x=100, y=574)
    s.sym("Mine_Stalagmite_E", "Stalagmite_2", 60, 574)
    s.sym("Mine_Pioche", "Pioche", 950, 540, r=20)
    s.sym("Renard_Mine", "Renard", 880, 536, sx=0.9, sy=0.9)
    s.sym("Mine_Diams_B", "Diams_B", 460, 452)
    s.sym("Mine_Mur_B", "Mur_B", 90, 452)
    s.sym("Bonus_Clef_Anim", "Clef2", 612, 616)  # in the rock wall, half hidden by a gem
    s.sym("Mine_Diams_C", "Diams_C2", 600, 616)
    s.sym("Bonus_Coeur_Anim", "Coeur3", 248, 690)  # behind the stalagmite
    s.sym("Mine_Stalagmtite_D", "Stalagmite_3", 230, 722)
    s.sym("Mine_Stalagmite_G", "Stalagmite_4", 980, 722)
    s.sym("Mine_Pelle", "Pelle", 880, 706, r=-16)
    s.sym("Mine_Caillou_C", "Caillou_C", 660, 722)
    s.sym("Lapin_Mine", "Lapin", 460, 684, sx=0.9, sy=0.9)
    s.sym("Mine_Caillou_A", "Caillou_A", 820, 574)
    s.sym("Mine_Caillou_B", "Caillou_B", 300, 412)
    s.sym("Mine_Panneau_B", "Panneau_B", 120, 722)
    for inst in ("Path_1", "Path_2", "Path_3", "Path_4"):
        s.sym(path_names[inst], inst)
    s.sym("Bonus_Clef_Anim", "Clef3", 624, 700)  # by the stone, in front of the passing carts
    T.add(s, "levels/Level8.json")


def build():
    background()
    carts()
    names = paths()
    furniture()
    friends()
    scene(names)
    return T


if __name__ == "__main__":
    build().write()
