"""Level 6, outer space: a deep blue and violet sky full of stars, drifting planets, rockets, a flying
saucer, satellites, asteroids, a comet and the friends floating in their helmets, above the grey
ground of a little moon. Writes assets/art/space/ and assets/art/levels/Level6.json.

The drifting objects (planets, craft, friends, comet) share one timeline shape, as their mechanic
expects: frames 1 to 4 settle them on their rest frame 4, "Dragging" grows them while a finger
carries them (resting on a stop), and "Dropped" bounces them back.
"""

import math

from cameo import FRIEND
from kit import (star_d, OUTLINE, Sym, Theme, blob_d, circle, ellipse, eye, k, lingrad, line, path, radgrad, rect,
                 rrect_d, scallop_d, shaded, shine, smooth_d, track)

T = Theme("space")

DEEP, DEEP2 = "#16215a", "#3a2a7a"
VIOLET, VIOLET_S = "#8a6fe0", "#6a50c0"
MOON, MOON_S, MOON_L = "#b9b4d6", "#938dba", "#d6d2ec"
STAR = "#fff3a8"
RED, RED_S = "#f0524a", "#c23a34"
TEAL, TEAL_S = "#4fd0c8", "#32a8a2"
ORANGE, ORANGE_S = "#f7a043", "#d67f28"
LIME, LIME_S = "#a6dc52", "#84b83a"
STEEL, STEEL_S = "#d9dde8", "#adb3c6"
GLASS = "#bfe9ff"


def background():
    el = [lingrad("sp_fond", [(0, DEEP), (0.6, DEEP2), (1, "#5a3a8e")]), rect(0, 0, 1024, 768, 0, "url(#sp_fond)"),
          radgrad("sp_neb", [(0, "#8a6fe0"), (1, DEEP2)]),
          ellipse(780, 300, 260, 140, "url(#sp_neb)", opacity=0.45), ellipse(200, 200, 200, 110, "#3f66c8", opacity=0.3)]
    for i in range(90):
        x = (i * 211) % 1024
        y = (i * 137 + (i * i) % 53) % 640
        r = 1.2 + (i % 4) * 0.6
        el.append(circle(x, y, r, "#ffffff" if i % 3 else STAR, opacity=0.9))
    # a big ringed planet far away and a small moon
    el += [ellipse(140, 170, 110, 26, "none", "#f7d88a", 10, opacity=0.9),
           circle(140, 170, 70, "#f0a86a", OUTLINE, 3),
           path("M 84 134 C 110 150 170 150 196 134 M 72 170 C 110 186 170 186 208 170", "none", "#d9844a", 7),
           path("M 34 164 C 60 200 220 200 250 164", "none", "#f7d88a", 10),
           path("M 34 164 C 60 200 220 200 250 164", "none", OUTLINE, 2),
           circle(920, 560, 34, "#8fc0ff", OUTLINE, 3), circle(910, 552, 8, "#6f9fe0"), circle(930, 572, 5, "#6f9fe0")]
    T.svg("fond", (0, 0, 1024, 768), el)
    ground = [path("M -10 660 C 150 620 300 640 460 650 C 620 660 780 622 1040 640 L 1040 780 L -10 780 Z", MOON,
                   OUTLINE, 3),
              path("M -10 700 C 200 690 600 706 1040 690 L 1040 780 L -10 780 Z", MOON_S, opacity=0.4)]
    for x, y, rx in ((140, 700, 40), (420, 716, 30), (700, 690, 48), (900, 730, 26)):
        ground += [ellipse(x, y, rx, rx * 0.32, MOON_S, OUTLINE, 2.5), ellipse(x + 4, y + 2, rx * 0.7, rx * 0.2,
                                                                               "#7f79a8")]
    T.svg("sol", (0, 0, 1024, 768), ground)
    rock = [path(smooth_d([(-44, 0), (-38, -28), (-10, -44), (22, -40), (42, -18), (44, 0)]), MOON_L, OUTLINE, 3),
            path("M -20 -30 C -8 -36 6 -36 14 -30", "none", MOON_S, 3)]
    T.svg("rocher", (-48, -50, 96, 54), rock)
    flag = [line("M 0 0 L 0 -90", "#dfe3ee", 4), line("M 0 0 L 0 -90", OUTLINE, 1.2),
            path("M 2 -88 L 46 -80 L 2 -66 Z", RED, OUTLINE, 2.5), path(star_d(16, -78, 5, 2.2), "#ffffff"),
            ellipse(0, 0, 14, 4, MOON_S)]
    T.svg("drapeau", (-16, -94, 66, 100), flag)


# --- the drifting objects -------------------------------------------------------------------------

def drifter(name, parts, cls="Meca_Space_Object", frames=24, drop=12, carry_end=11, extra=None):
    """parts: [(svg or ("symbol", name, slot), x, y)]; the first part is the body that squashes."""
    s = Sym(name, frames, labels={"Dragging": 5, "Dropped": drop}, stops=[4, carry_end], cls=cls)
    grow = track([k(1, sx=0.9, sy=0.9), k(4, sx=1, sy=1, ease="out"), k(5), k(7, sx=1.12, sy=0.9),
                  k(9, sx=0.94, sy=1.08), k(carry_end, sx=1, sy=1)], ("squash", drop, frames, 0.6))
    for part in parts:
        what, x, y = part[0], part[1], part[2]
        if isinstance(what, tuple):
            s.sym(what[1], what[2], x, y)
        else:
            s.svg(what, x=x, y=y, keys=grow)
    if extra:
        extra(s)
    T.add(s)


def planets():
    specs = (("Space_Planet_A", "planete_a", 70, TEAL, TEAL_S, "ring"),
             ("Space_Planet_B", "planete_b", 60, ORANGE, ORANGE_S, "craters"),
             ("Space_Planet_C", "planete_c", 56, LIME, LIME_S, "moon"),
             ("Space_Planet_D", "planete_d", 46, VIOLET, VIOLET_S, "stripes"))
    for nm, svg, r, c, cs, deco in specs:
        el = shaded("M %g 0 A %g %g 0 1 1 %g 0 A %g %g 0 1 1 %g 0 Z" % (-r, r, r, r, r, r, -r), c, cs, 0, 0, 0.9,
                    -r * 0.08, -r * 0.1)
        if deco == "craters":
            el += [circle(-20, -18, 12, cs, OUTLINE, 2), circle(22, 10, 8, cs, OUTLINE, 2), circle(-6, 28, 6, cs)]
        elif deco == "stripes":
            el += [path("M %g -12 C -20 -4 20 -4 %g -12" % (-r + 4, r - 4), "none", cs, 6),
                   path("M %g 14 C -20 22 20 22 %g 14" % (-r + 6, r - 6), "none", cs, 6)]
        elif deco == "moon":
            el += [circle(-14, -10, 9, cs), circle(16, 16, 6, cs)]
        el += [shine(-r * 0.4, -r * 0.45, r * 0.22, r * 0.1)]
        # a face: the planets are friendly
        el += eye(-r * 0.25, -4, 5.5) + eye(r * 0.25, -4, 5.5) + [line("M -8 12 q 8 7 16 0", OUTLINE, 2.5)]
        T.svg(svg, (-r - 4, -r - 4, 2 * r + 8, 2 * r + 8), el)
        parts = []
        if deco == "ring":
            T.svg(svg + "_anneau_arriere", (-112, -30, 224, 60),
                  [path("M -104 4 C -90 -30 90 -30 104 4", "none", OUTLINE, 14),
                   path("M -104 4 C -90 -30 90 -30 104 4", "none", "#f7d88a", 8)])
            T.svg(svg + "_anneau", (-112, -30, 224, 60), [path("M -104 4 C -90 30 90 30 104 4", "none", OUTLINE, 14),
                                                          path("M -104 4 C -90 30 90 30 104 4", "none", "#f7d88a", 8)])
            parts = [("space/%s_anneau_arriere.svg" % svg, 0, 0), ("space/%s.svg" % svg, 0, 0),
                     (("symbol", "Bonus_Clef_Anim", "Clef"), 84, 2), ("space/%s_anneau.svg" % svg, 0, 0)]
        elif deco == "craters":
            T.svg(svg + "_bord", (-24, -10, 48, 20), [path("M -20 0 C -14 8 14 8 20 0 C 14 14 -14 14 -20 0 Z", cs,
                                                           OUTLINE, 2.5)])
            parts = [("space/%s.svg" % svg, 0, 0), (("symbol", "Bonus_Clef_Anim", "Clef"), 40, -46),
                     ("space/%s_bord.svg" % svg, 40, -30)]
        elif deco == "moon":
            T.svg(svg + "_lune", (-20, -20, 40, 40), [circle(0, 0, 16, "#e8e4f6", OUTLINE, 2.5), circle(-4, -3, 4,
                                                                                                         MOON_S)])
            parts = [("space/%s.svg" % svg, 0, 0), (("symbol", "Bonus_Clef_Anim", "Clef"), -58, -40),
                     ("space/%s_lune.svg" % svg, -50, -28)]
        else:
            parts = [("space/%s.svg" % svg, 0, 0)]
        drifter(nm, parts)


def craft():
    # rocket: the clover rides behind a fin, the porthole opens
    body = shaded("M 0 -90 C 30 -64 34 -20 28 30 L -28 30 C -34 -20 -30 -64 0 -90 Z", STEEL, STEEL_S, 0, -20, 0.9,
                  -3, -3)
    body += [path("M -20 -60 C -10 -76 10 -76 20 -60 Z", RED, OUTLINE, 2.5), rect(-28, 18, 56, 12, 0, RED)]
    fins = [path("M -26 0 L -52 40 L -52 56 L -24 34 Z M 26 0 L 52 40 L 52 56 L 24 34 Z", RED, OUTLINE, 3),
            path("M -14 30 L -20 48 L 20 48 L 14 30 Z", "#8a8fa3", OUTLINE, 2.5)]
    flame = [path("M -14 48 C -16 70 -4 84 0 96 C 4 84 16 70 14 48 Z", "#ffb13a", OUTLINE, 2.5),
             path("M -6 50 C -6 64 0 72 0 80 C 0 72 6 64 6 50 Z", "#fff3a0")]
    T.svg("fusee", (-36, -96, 72, 130), body)
    T.svg("fusee_ailes", (-56, -4, 112, 64), fins)
    T.svg("fusee_flamme", (-20, 44, 40, 56), flame)
    hub = [circle(0, 0, 16, GLASS, OUTLINE, 3), shine(-5, -5, 5, 3)]
    T.svg("hublot", (-19, -19, 38, 38), hub)
    T.svg("hublot_volet", (-18, -18, 36, 36), [path("M 0 -16 A 16 16 0 0 1 0 16 Z", STEEL_S, OUTLINE, 2.5),
                                               path("M 0 -16 A 16 16 0 0 0 0 16 Z", STEEL, OUTLINE, 2.5)])
    h = Sym("Space_Hublot_Rocket_A", 18, stops=[1, 10])
    h.svg("space/hublot.svg")
    h.sym("Space_Hublot_Face", None)
    h.svg("space/hublot_volet.svg", keys=[k(1, sx=0.01, v=False), k(2, sx=0.01, v=True), k(8, sx=1, ease="out"),
                                          k(10, sx=1), k(11, sx=1), k(17, sx=0.01, ease="in"), k(18, v=False)])
    T.add(h)
    face = Sym("Space_Hublot_Face", 1)
    T.svg("hublot_etoile", (-10, -10, 20, 20), [path(star_d(0, 0, 8, 3.5), STAR, OUTLINE, 1.5)])
    face.svg("space/hublot_etoile.svg")
    T.add(face)

    s = Sym("Space_Rocket", 24, labels={"Dragging": 5, "Dropped": 12}, stops=[4, 11], cls="Meca_Space_Object")
    grow = track([k(1, sx=0.9, sy=0.9), k(4, sx=1, sy=1, ease="out"), k(5), k(7, sx=1.1, sy=0.92),
                  k(9, sx=0.95, sy=1.06), k(11)], ("squash", 12, 24, 0.5))
    s.svg("space/fusee_flamme.svg", keys=[k(1, sy=0.8), k(4, sy=1.1), k(6, sy=0.8), k(8, sy=1.2), k(10, sy=0.9),
                                          k(14, sy=1.2), k(18, sy=0.8), k(24, sy=1)])
    s.sym("Bonus_Trefle_Anim", "Trefle1", -52, 20)
    s.svg("space/fusee_ailes.svg", keys=grow)
    s.svg("space/fusee.svg", keys=grow)
    s.sym("Space_Hublot_Rocket_A", "Hublot", 0, -24)
    T.add(s)

    # flying saucer: the clover sits under its glass dome, which opens
    disc = shaded("M -80 0 C -70 -24 70 -24 80 0 C 70 22 -70 22 -80 0 Z", LIME, LIME_S, 0, 0, 0.92, -3, -3)
    disc += [circle(-46, 2, 6, STAR, OUTLINE, 2), circle(-16, 8, 6, RED, OUTLINE, 2), circle(16, 8, 6, STAR, OUTLINE,
                                                                                          2),
             circle(46, 2, 6, RED, OUTLINE, 2), path("M -30 14 L -40 34 M 30 14 L 40 34", "none", OUTLINE, 3),
             circle(-40, 36, 4, "#8a8fa3", OUTLINE, 2), circle(40, 36, 4, "#8a8fa3", OUTLINE, 2)]
    T.svg("ovni", (-84, -26, 168, 68), disc)
    T.svg("ovni_dome", (-46, -48, 92, 52), [path("M -40 -10 C -40 -60 40 -60 40 -10 Z", GLASS, OUTLINE, 3,
                                                 opacity=0.55),
                                            path("M -40 -10 C -40 -60 40 -60 40 -10 Z", "none", OUTLINE, 3),
                                            shine(-18, -34, 8, 4)])
    T.svg("ovni_interieur", (-42, -50, 84, 44), [path("M -38 -10 C -38 -56 38 -56 38 -10 Z", "#3a3a80")])
    c = Sym("Space_Ovni_Cockpit", 18, stops=[1, 10])
    c.svg("space/ovni_dome.svg", keys=[k(1, y=0, r=0), k(2, y=0, r=0), k(8, y=-30, r=-24, ease="out"),
                                       k(10, y=-28, r=-22), k(11, y=-28, r=-22), k(17, y=0, r=0, ease="in"), k(18)])
    T.add(c)
    s = Sym("Space_Ovni", 24, labels={"Dragging": 5, "Dropped": 12}, stops=[4, 11], cls="Meca_Space_Object")
    s.svg("space/ovni_interieur.svg")
    s.svg("space/ovni.svg", keys=grow)
    s.sym("Space_Ovni_Cockpit", "Cockpit")
    # the clover clings to the outside of the glass: behind it, a touch would only reach the dome
    s.sym("Bonus_Trefle_Anim", "Trefle2", 6, -30)
    T.add(s)

    # satellite: the clover hides behind its body, the wings fold
    sat = shaded(rrect_d(-26, -30, 52, 60, 8), "#f2c84a", "#d6a728", 0, 0, 0.92, -2, -2)
    sat += [circle(0, -6, 12, GLASS, OUTLINE, 2.5), line("M 0 -30 L 0 -52", OUTLINE, 3), circle(0, -56, 6, RED, OUTLINE,
                                                                                               2.5),
            path("M -14 30 L -20 44 L 20 44 L 14 30 Z", "#8a8fa3", OUTLINE, 2.5)]
    T.svg("satellite", (-30, -66, 60, 114), sat)
    wing = [rect(0, -20, 70, 40, 4, "#3b78d0", OUTLINE, 3), line("M 23 -20 L 23 20 M 46 -20 L 46 20 M 0 0 L 70 0",
                                                                  "#bfe6ff", 2)]
    T.svg("satellite_aile", (-4, -24, 78, 48), wing)
    w = Sym("Space_Satellite_Wings", 20, stops=[1, 10])
    for side in (-1, 1):
        w.svg("space/satellite_aile.svg", x=26 * side, sx=side,
              keys=[k(1, sx=side), k(2, sx=side), k(8, sx=side * 0.2, ease="out"), k(10, sx=side * 0.2),
                    k(11, sx=side * 0.2), k(18, sx=side * 1.1, ease="out"), k(20, sx=side)])
    T.add(w)
    s = Sym("Space_Satellite", 24, labels={"Dragging": 5, "Dropped": 12}, stops=[4, 11], cls="Meca_Space_Object")
    s.sym("Space_Satellite_Wings", "Wings")
    s.sym("Bonus_Trefle_Anim", "Trefle3", 18, 30)
    s.svg("space/satellite.svg", keys=grow)
    T.add(s)

    # the little round sputnik with its antennas
    sp = [line("M -10 10 L -50 50 M 10 10 L 50 50 M 0 14 L 0 60", OUTLINE, 3)]
    sp += shaded("M -26 0 A 26 26 0 1 1 26 0 A 26 26 0 1 1 -26 0 Z", STEEL, STEEL_S, 0, 0, 0.9, -2, -2)
    sp += [circle(-50, 50, 4, RED), circle(50, 50, 4, RED), circle(0, 60, 4, RED), line("M -24 4 L 24 4", STEEL_S, 3)]
    T.svg("spoutnik", (-56, -30, 112, 96), sp)
    drifter("Space_Spoutnik", [("space/spoutnik.svg", 0, 0)])


def comet():
    el = [path("M 0 0 C -40 -30 -110 -36 -150 -30 C -110 -16 -60 -6 -30 16 Z", "#bfe9ff", OUTLINE, 2.5, opacity=0.9),
          path("M -10 4 C -50 -14 -90 -18 -120 -18 C -90 -8 -60 0 -30 12 Z", "#ffffff", opacity=0.8)]
    el += [path(star_d(0, 0, 26, 12), STAR, OUTLINE, 3)] + eye(-6, -2, 4) + eye(6, -2, 4)
    T.svg("comete", (-154, -40, 186, 72), el)
    s = Sym("Space_EtoileFilante_A", 40, labels={"Dragging": 5, "Dragging_Loop": 13, "Dropped": 26}, stops=[4],
            cls="Meca_Space_Object")
    s.svg("space/comete.svg", keys=track([k(1, sx=0.9, sy=0.9), k(4, sx=1, sy=1)], ("pulse", 5, 13, 0.6),
                                         ("wobble", 13, 25, 0.5), ("squash", 26, 40, 0.6)))
    T.add(s)
    T.svg("trainee", (-12, -12, 24, 24), [path(star_d(0, 0, 9, 4), STAR, OUTLINE, 1.5)])
    t = Sym("FX_Comete_Trail", 21)
    t.svg("space/trainee.svg", keys=[k(1, sx=1, sy=1, a=1), k(21, x=-10, y=6, sx=0.2, sy=0.2, r=120, a=0)])
    T.add(t)


def asteroids():
    for nm, r, seed, typ in (("Space_Asteroide_A", 46, 71, "A"), ("Space_Asteroide_B", 30, 72, "B"),
                             ("Space_Asteroide_C", 18, 73, "C")):
        svg = nm.lower().replace("space_", "")
        d = blob_d(0, 0, r, r * 0.86, 9, 0.16, seed=seed)
        el = shaded(d, "#a6928a", "#85726a", 0, 0, 0.88, -r * 0.08, -r * 0.1)
        el += [circle(-r * 0.3, -r * 0.2, r * 0.2, "#85726a", OUTLINE, 2), circle(r * 0.35, r * 0.25, r * 0.14,
                                                                                  "#85726a", OUTLINE, 2)]
        T.svg(svg, (-r * 1.3, -r * 1.3, r * 2.6, r * 2.6), el)
        s = Sym(nm, 11, labels={"Destroy": 5}, stops=[4], cls="Meca_Space_Asteroid")
        s.svg("space/%s.svg" % svg, keys=[k(1), k(4), k(5, sx=1.15, sy=0.9), k(7, sx=1.3, sy=1.3, a=0.6),
                                          k(11, sx=1.5, sy=1.5, a=0)])
        T.add(s)
    T.svg("debris", (-10, -10, 20, 20), [path(blob_d(0, 0, 7, 6, 6, 0.25, seed=3), "#a6928a", OUTLINE, 2)])
    d = Sym("FX_Asteroide_Debris", 20)
    d.svg("space/debris.svg", keys=[k(1, a=1), k(20, x=0, y=30, r=180, sx=0.4, sy=0.4, a=0)])
    T.add(d)
    T.svg("eclat", (-4, -60, 8, 30), [line("M 0 -56 L 0 -34", STAR, 4)])
    g = Sym("Space_FX_Line_Grp", 11)
    for i in range(8):
        g.svg("space/eclat.svg", r=i * 45, keys=[k(1, r=i * 45, sx=0.5, sy=0.5, a=1),
                                                 k(11, r=i * 45, sx=1.4, sy=1.4, a=0)])
    T.add(g)


def stars():
    T.svg("etoile", (-24, -24, 48, 48), [path(star_d(0, 0, 20, 9), STAR, OUTLINE, 3)] + eye(-5, -1, 3) + eye(5, -1,
                                                                                                             3))
    s = Sym("Space_Star_A", 34, stops=[1, 12, 23])
    s.svg("space/etoile.svg", keys=track(("spin", 2, 12, 1), ("pulse", 13, 23, 1), ("wobble", 24, 34, 1.5)))
    T.add(s)


def space_friends():
    T.svg("casque", (-50, -52, 100, 100), [circle(0, -2, 46, GLASS, opacity=0.35), circle(0, -2, 46, "none", OUTLINE,
                                                                                           3),
                                            shine(-20, -26, 10, 5, opacity=0.7)])
    T.svg("casque_col", (-34, 30, 68, 22), [rect(-30, 34, 60, 14, 7, STEEL, OUTLINE, 3)])
    for nm, friend, off, drag_end in (("Ecureuil_Space_", "Ecureuil", 55, 87), ("Lapin_Space", "Lapin", 85, 100),
                                      ("Renard_Space", "Renard", 40, 54), ("Space_Cochon", "Cochon", 65, 80)):
        drag = off + 1
        loop = drag + 6
        frames = drag_end + 20
        s = Sym(nm, frames, labels={"OFF": 1, "Dragging": drag, "Dragging_Loop": loop, "Dropped": drag_end + 1},
                hit={"circle": [0, 0, 48]}, cls="Meca_Space_Object")
        s.sym(FRIEND[friend], None, sx=0.8, sy=0.8, keys=None, to=off)
        s.sym(FRIEND[friend] + "_Hello", None, sx=0.8, sy=0.8, keys=None, frm=drag)
        s.svg("space/casque_col.svg")
        s.svg("space/casque.svg", keys=track([k(1), k(off, sx=1, sy=1)], ("pulse", drag, loop, 0.5),
                                             ("squash", drag_end + 1, frames, 0.5)))
        T.add(s)


def scene():
    s = Sym("Level6", 1)
    s.svg("space/fond.svg")
    s.svg("space/sol.svg")
    s.sym("Bonus_Coeur_Anim", "Coeur1", 110, 650)  # behind a moon rock
    s.svg("space/rocher.svg", x=140, y=690)
    s.sym("Bonus_Coeur_Anim", "Coeur2", 640, 636)  # behind the flag's rock
    s.svg("space/rocher.svg", x=660, y=676, sx=0.8, sy=0.8)
    s.svg("space/drapeau.svg", x=700, y=672)
    s.sym("Bonus_Coeur_Anim", "Coeur3", 962, 696)
    s.svg("space/rocher.svg", x=930, y=736, sx=-1.1, sy=1.1)
    for nm, x, y in (("Star_1", 300, 90), ("Star_2", 560, 200), ("Star_3", 860, 180), ("Star_4", 90, 420),
                     ("Star_5", 480, 560)):
        s.sym("Space_Star_A", nm, x, y)
    s.sym("Space_Planet_A", "Planet_1", 720, 330)
    s.sym("Space_Planet_B", "Planet_2", 250, 300)
    s.sym("Space_Planet_C", "Planet_3", 600, 520)
    s.sym("Space_Planet_D", "Planet_4", 420, 150)
    s.sym("Space_Rocket", "Rocket_1", 150, 500, r=20)
    s.sym("Space_Ovni", "Rocket_2", 880, 440)
    s.sym("Space_Satellite", "Satellite", 380, 420, r=-12)
    s.sym("Space_Spoutnik", "Spoutnik", 660, 130)
    for i, (x, y) in enumerate(((90, 260), (820, 600), (500, 300), (950, 300), (300, 600))):
        s.sym("Space_Asteroide_A", "Asteroide_%d" % (i + 1), x, y, r=i * 50)
    s.sym("Ecureuil_Space_", None, 200, 140)
    s.sym("Lapin_Space", None, 850, 226)
    s.sym("Renard_Space", None, 560, 430)
    s.sym("Space_Cochon", None, 300, 470)
    s.sym("Zibou_Space", "Space_Zibou", 480, 420)
    s.sym("Space_EtoileFilante_A", "LaComete", 760, 130)
    T.add(s, "levels/Level6.json")


def build():
    background()
    planets()
    craft()
    comet()
    asteroids()
    stars()
    space_friends()
    scene()
    return T


if __name__ == "__main__":
    build().write()
