"""Level 16, the bonus level under the sea: a tall scene that scrolls from the surface down to the
sea floor, in three planes that move at different rates.

- `Mer_Plan1` (front, 5768 high): the sky and the waves, the rowing boat, the liner, the island and
  a bottle at the surface; the whale, the fish, the sunfish, the turtle, the shark, the submarine,
  the jellyfish and the octopus below; the sandy floor with corals, seaweed, shells, an oyster, a
  lobster and starfish at the bottom.
- `Mer_Plan2` (middle, 4101 high): the friends and Zibou swimming freely, with kelp and rock arches
  to swim behind.
- `Mer_Plan3` (back, 3268 high): the water from turquoise to deep blue, light rays and far rocks.

Each plane starts at (0, 0); the front plane's surface is at y = 345. Writes assets/art/mer/ and
assets/art/levels/Level16.json.
"""

import math
import random

from kit import (OUTLINE, Motion, Sym, circle, ellipse, puff_cloud, eye, follow, line, moved, path, rect, rrect_d, round_star_d, scallop_d,
                 shaded, shine, smile, dot_eye, cheek, lingrad, write_svg, write_symbols, WHITE)

D = "mer/"
SURFACE = 345
H1, H2, H3 = 5768, 4101, 3268
FLOOR = 5480

SEA, SEA_SH, SEA_LT = "#3cc6d6", "#1f9fb8", "#8fe6ee"
SAND, SAND_SH = "#f4d79a", "#e2bd78"


# --- effects ----------------------------------------------------------------------------------------

def write_fx():
    syms = []
    write_svg(D + "bulle.svg", (-12, -12, 24, 24), [circle(0, 0, 9, "#d8f8ff", OUTLINE, 2.5, fill_opacity=0.55), shine(-3, -3, 3, 2, -30, 0.9)])
    s = Sym("Mer_FX_Bubble", frames=61)
    s.svg(D + "bulle.svg", keys=Motion().at(1, "out", ks=0.3).at(10, "inout", ks=1, dx=4, dy=-20).at(25, "inout", dx=-4, dy=-60).at(
        40, "inout", dx=5, dy=-100).at(55, dx=-3, dy=-140).at(61, dy=-156, ks=1.3, a=0))
    syms.append(s)
    write_svg(D + "fumee.svg", (-40, -34, 80, 64), [path(scallop_d(0, 0, 30, 22, n=6, bump=0.3, seed=9), "#f2f2f8", OUTLINE, 3)])
    # The liner puts each puff 80 behind and 400 above its own origin; the drawing sits below and
    # ahead of that point, so that the puff comes out of the funnel's top.
    s = Sym("Mer_FX_Fumee", frames=206)
    s.svg(D + "fumee.svg", keys=Motion(x=110, y=124).at(1, "out", ks=0.3, a=0).at(20, ks=0.9, a=1, dy=-20).at(120, "inout", dy=-110, dx=-30, ks=1.4, a=0.8).at(
        206, dy=-200, dx=-60, ks=1.8, a=0))
    syms.append(s)
    write_svg(D + "goutte.svg", (-8, -10, 16, 20), [path("M 0 -8 C 4 -2 6 2 6 4 C 6 8 -6 8 -6 4 C -6 2 -4 -2 0 -8 Z", "#bdf3ff", OUTLINE, 2)])
    s = Sym("Mer_FX_Plouf", frames=16)
    for dx, r in ((-30, -30), (-10, -10), (12, 10), (32, 30)):
        s.svg(D + "goutte.svg", keys=Motion(r=r).at(1, "out", ks=0.4).at(7, "in", dx=dx, dy=-44, ks=1).at(16, dx=dx * 1.5, dy=0, a=0))
    write_svg(D + "plouf_anneau.svg", (-40, -14, 80, 28), [ellipse(0, 0, 34, 9, "none", WHITE, 4, opacity=0.9)])
    s.svg(D + "plouf_anneau.svg", keys=Motion().at(1, ks=0.3).at(16, ks=1.4, a=0))
    syms.append(s)
    write_svg(D + "encre.svg", (-28, -28, 56, 56), [path(scallop_d(0, 0, 20, 18, n=7, bump=0.25, seed=4), "#3a2f5e", opacity=0.8)])
    s = Sym("Mer_Poulpe_FX_Encre", frames=30)
    s.svg(D + "encre.svg", keys=Motion().at(1, "out", ks=0.3).at(10, ks=1.1, a=0.8).at(30, ks=1.8, dy=20, a=0))
    syms.append(s)
    return syms


# --- the surface ------------------------------------------------------------------------------------

def write_surface():
    syms = []
    sky = [lingrad("msky", [(0, "#7fd0f7"), (1, "#d7f5ff")]), rect(0, 0, 1024, SURFACE + 12, "url(#msky)"),
           # the sun on the left, clear of the friends' panel in the top right corner
           circle(106, 196, 48, "#fff3a8", OUTLINE, 3.5), circle(106, 196, 66, "#fff3a8", opacity=0.35),
           path("M 0 300 C 40 280 80 282 120 296 C 150 270 210 268 240 290 L 240 %d L 0 %d Z" % (SURFACE + 4, SURFACE + 4), "#9fd3e8", OUTLINE, 2.5)]
    write_svg(D + "ciel.svg", (0, 0, 1024, SURFACE + 14), sky)
    # the waves: a strip along the surface, touchable
    d = "M -20 0"
    for i in range(22):
        x0 = -20 + i * 50
        d += " Q %d -14 %d 0" % (x0 + 25, x0 + 50)
    d += " L 1080 26 L -20 26 Z"
    e = [path(d, SEA, OUTLINE, 3.5)]
    for i in range(0, 22, 2):
        e.append(line("M %d 8 Q %d 4 %d 8" % (-5 + i * 50, 5 + i * 50, 15 + i * 50), WHITE, 3, opacity=0.8))
    write_svg(D + "vagues.svg", (-24, -18, 1108, 48), e)
    s = Sym("Mer_Vagues", frames=14, stops=[1], hit={"rect": [-20, -16, 1100, 40]})
    s.svg(D + "vagues.svg", keys=Motion().at(1).at(2, "inout").at(6, dx=-12, dy=3).at(10, dx=6, dy=-2).at(14))
    syms.append(s)
    # the clouds turn as they drift: round and puffy, with no top
    e, view = puff_cloud(50, 43, seed=34, n=9)
    write_svg(D + "nuage.svg", view, e)
    s = Sym("Mer_Nuage", frames=15, labels={"OFF": 4, "Touch": 5}, stops=[4], cls="Meca_Sky_Cloud")
    s.svg(D + "nuage.svg", keys=Motion().at(1, "out", ks=0.6, a=0).at(4).at(5, "out").at(8, "out", ks=1.15, ksy=0.9).at(15, ks=1.5, a=0))
    syms.append(s)

    # rowing boat with Zibou aboard
    hull_back = [path("M -70 -30 L 70 -30 L 60 -24 L -60 -24 Z", "#8c5a36", OUTLINE, 3)]
    write_svg(D + "barque_dedans.svg", (-76, -36, 152, 18), hull_back)
    hull = [path("M -80 -32 C -60 -28 60 -28 84 -36 C 76 -6 50 8 0 8 C -50 8 -72 -6 -80 -32 Z", "#c98a55", OUTLINE, 4),
            path("M -74 -18 C -50 -14 50 -14 78 -22", "none", "#a06a3c", 4), path("M 20 6 C 50 4 70 -8 80 -30 C 70 -10 50 0 20 6 Z", "#a06a3c"),
            path("M -80 -32 C -60 -28 60 -28 84 -36 C 76 -6 50 8 0 8 C -50 8 -72 -6 -80 -32 Z", "none", OUTLINE, 4),
            line("M -40 -34 L -96 10", OUTLINE, 7), line("M -40 -34 L -96 10", "#e6bb7c", 3), ellipse(-96, 12, 12, 5, "#e6bb7c", OUTLINE, 2.5,
                                                                                                         transform="rotate(-38 -96 12)")]
    write_svg(D + "barque.svg", (-112, -42, 202, 58), hull)
    s = Sym("Mer_Barque", frames=20, stops=[1], cls="Meca_Mer_Barque")
    rock = Motion().at(1).at(2, "inout").at(7, dr=4).at(13, dr=-3).at(20)
    keys = rock.done()
    s.svg(D + "barque_dedans.svg", keys=keys)
    s.sym("Mer_Zibou_A", "Zibou_1", keys=follow(keys, 8, -52, 0.82, 0.82))
    s.svg(D + "barque.svg", keys=keys)
    syms.append(s)

    # the liner, heading right, with the pig and the rabbit leaning on its rail
    back = [rect(-110, -150, 210, 40, WHITE, OUTLINE, 4, rx=6), rect(-70, -186, 130, 38, WHITE, OUTLINE, 4, rx=6)]
    for x in (-52, -20, 12, 44):
        back.append(rect(x - 8, -178, 16, 18, "#a9e2ff", OUTLINE, 2.5, rx=3))
    write_svg(D + "paquebot_pont.svg", (-116, -192, 222, 90), back)
    hull = [path("M -170 -110 L 176 -110 C 170 -60 150 -10 130 0 L -140 0 C -156 -20 -166 -60 -170 -110 Z", "#2f4f9e", OUTLINE, 5),
            path("M -160 -50 L 160 -50 C 150 -24 140 -8 130 0 L -140 0 C -150 -14 -156 -30 -160 -50 Z", "#e8473c"),
            path("M -170 -110 L 176 -110 C 170 -60 150 -10 130 0 L -140 0 C -156 -20 -166 -60 -170 -110 Z", "none", OUTLINE, 5),
            rect(-176, -118, 358, 12, WHITE, OUTLINE, 3.5, rx=4)]
    for x in range(-130, 150, 36):
        hull.append(circle(x, -80, 9, "#a9e2ff", OUTLINE, 3))
    hull += [line("M -170 -146 L 100 -146", OUTLINE, 3)]
    for x in range(-160, 104, 16):
        hull.append(line("M %d -146 L %d -118" % (x, x), OUTLINE, 2.5))
    write_svg(D + "paquebot.svg", (-182, -152, 366, 158), hull)
    fun = [path("M -18 0 L -22 -80 L 22 -80 L 18 0 Z", "#ff8a2b", OUTLINE, 4), rect(-24, -92, 48, 16, "#2b2140", rx=3),
           rect(-21, -56, 42, 10, WHITE)]
    write_svg(D + "cheminee.svg", (-28, -96, 56, 100), fun)
    sm = [path(scallop_d(0, 0, 22, 16, n=6, bump=0.3, seed=8), "#f2f2f8", OUTLINE, 3)]
    write_svg(D + "cheminee_fumee.svg", (-32, -26, 64, 52), sm)
    c = Sym("Mer_Cheminée_FX_Cloud", frames=17, labels={"Touch": 2}, stops=[1])
    c.svg(D + "cheminee_fumee.svg", keys=Motion().at(1).at(2, "out").at(6, ks=1.4).at(17, ks=2, a=0))
    syms.append(c)
    f = Sym("Mer_Paquebot_Fumee", frames=60)
    f.sym("Mer_Cheminée_FX_Cloud", "Nuage", keys=Motion().at(1, ks=0.5, a=0.2).at(10, a=1, ks=0.8, dy=-14).at(50, "inout", dy=-70, dx=-20, ks=1.2).at(
        60, dy=-84, dx=-26, ks=1.3, a=0))
    syms.append(f)
    # the chain and the anchor apart, so that the chain pays out while the anchor goes down
    write_svg(D + "ancre_chaine.svg", (-4, -4, 8, 48), [line("M 0 0 L 0 40", OUTLINE, 3)])
    anc = [path("M 0 40 L 0 70 M -18 58 C -16 72 16 72 18 58", "none", OUTLINE, 7),
           path("M 0 40 L 0 70 M -18 58 C -16 72 16 72 18 58", "none", "#8b90a6", 3.5), circle(0, 38, 5, "#8b90a6", OUTLINE, 2.5),
           line("M -10 48 L 10 48", OUTLINE, 4)]
    write_svg(D + "ancre.svg", (-24, 30, 48, 46), anc)
    a = Sym("Mer_Paquebot_Ancre", frames=36, stops=[1, 19])
    drop = 60
    # down on frames 2 to 19 (a small bounce where it stops), up again on frames 20 to 36
    a.svg(D + "ancre_chaine.svg", keys=Motion().at(1).at(2, "inout").at(16, ksy=1 + (drop + 6) / 40.0).at(19, ksy=1 + drop / 40.0).at(
        20, "inout", ksy=1 + drop / 40.0).at(36))
    a.svg(D + "ancre.svg", keys=Motion().at(1).at(2, "inout").at(16, "inout", dy=drop + 6).at(19, dy=drop).at(
        20, "inout", dy=drop).at(33, "out", dy=-4).at(36))
    syms.append(a)
    rail = [line("M -100 -126 L 100 -126", OUTLINE, 4), line("M -100 -126 L 100 -126", WHITE, 2)]
    for x in range(-96, 104, 14):
        rail.append(line("M %d -126 L %d -112" % (x, x), OUTLINE, 2.5))
    write_svg(D + "paquebot_rambarde.svg", (-106, -132, 212, 24), rail)
    s = Sym("Mer_Paquebot", frames=20, stops=[1], cls="Meca_Mer_Paquebot")
    keys = Motion().at(1).at(2, "inout").at(8, dr=-2).at(14, dr=1.5).at(20).done()
    s.sym("Mer_Paquebot_Fumee", "Fumee", keys=follow(keys, 30, -270))
    s.svg(D + "cheminee.svg", keys=follow(keys, 30, -184))
    s.svg(D + "paquebot_pont.svg", keys=keys)
    s.sym("Mer_Cochon_A", "Cochon_1", keys=follow(keys, -70, -146, 0.7, 0.7))
    s.sym("Mer_Lapin_A", "Lapin_1", keys=follow(keys, 74, -146, 0.7, 0.7))
    s.svg(D + "paquebot_rambarde.svg", keys=keys)
    s.svg(D + "paquebot.svg", keys=keys)
    s.sym("Mer_Paquebot_Ancre", "Ancre", keys=follow(keys, 150, -96))
    syms.append(s)

    # the island: a sand bank with a palm, the squirrel behind its trunk
    isl = [ellipse(0, 6, 170, 16, SEA_LT, opacity=0.8),
           path("M -160 10 C -130 -40 -60 -64 0 -64 C 70 -64 140 -40 164 10 Z", SAND, OUTLINE, 4),
           path("M 40 -60 C 100 -50 140 -30 164 10 L 120 10 C 110 -20 80 -44 40 -60 Z", SAND_SH),
           path("M -160 10 C -130 -40 -60 -64 0 -64 C 70 -64 140 -40 164 10 Z", "none", OUTLINE, 4)]
    for (x, y) in [(-90, -20), (-40, -40), (70, -30)]:
        isl.append(ellipse(x, y, 8, 4, SAND_SH))
    isl += [path(round_star_d(-100, -14, 12, 6), "#ff8a2b", OUTLINE, 2.5), ellipse(110, -12, 14, 8, "#f2e2c8", OUTLINE, 2.5)]
    write_svg(D + "ile.svg", (-176, -72, 352, 96), isl)
    an = Sym("Mer_Ile_Anim", frames=51, hit={"rect": [0, 0, 0, 0]})
    an.svg(D + "ile.svg", keys=Motion().at(1, "inout").at(26, "inout", dy=3).at(51))
    an.hit = None
    syms.append(an)
    palm = [path("M -10 0 C -6 -60 4 -120 24 -170 L 40 -166 C 22 -120 12 -60 14 0 Z", "#b5784a", OUTLINE, 4)]
    for y in (-30, -60, -90, -120, -148):
        palm.append(line("M %g %g L %g %g" % (-6 + (-y) * 0.12, y, 12 + (-y) * 0.15, y - 4), "#8c5a36", 3))
    for ang in (-160, -120, -60, -20, 20, 200):
        a = math.radians(ang)
        x2, y2 = 32 + 90 * math.cos(a), -170 + 60 * math.sin(a) + 30
        palm.append(path("M 32 -170 Q %g %g %g %g Q %g %g 32 -166 Z" % ((32 + x2) / 2, min(-200, (-170 + y2) / 2 - 30), x2, y2,
                                                                        (32 + x2) / 2, (-170 + y2) / 2 - 6), "#4cbf56", OUTLINE, 3.5))
    palm += [circle(24, -162, 10, "#8c5a36", OUTLINE, 3), circle(42, -158, 10, "#8c5a36", OUTLINE, 3)]
    write_svg(D + "palmier.svg", (-100, -260, 240, 266), palm)
    p = Sym("Mer_Palmier", frames=30, stops=[1, 10, 20])
    p.svg(D + "palmier.svg", keys=Motion().wobble(2, 10, 5, 1).wobble(11, 20, 5, 1).wobble(21, 30, 6, 2))
    syms.append(p)
    s = Sym("Mer_Ile", frames=20, stops=[1], cls="Meca_Mer_Bouee")
    s.sym("Mer_Ile_Anim", "Anim")
    s.sym("Mer_Ecureuil_A", "Ecureuil_1", x=-30, y=-84, sx=0.85, sy=0.85)
    s.sym("Mer_Palmier", "Palmier", x=-40, y=-52)
    syms.append(s)
    # a bottle with a message, bobbing
    bt = [path(rrect_d(-14, -30, 28, 52, 10), "#8fe0b0", OUTLINE, 3.5, fill_opacity=0.9), rect(-7, -44, 14, 16, "#8fe0b0", OUTLINE, 3),
          rect(-8, -52, 16, 10, "#b5784a", OUTLINE, 3, rx=2), path(rrect_d(-8, -14, 16, 26, 3), "#fff3d6", OUTLINE, 2),
          shine(-7, -10, 3, 10, 0, 0.7)]
    write_svg(D + "bouteille.svg", (-18, -56, 36, 82), bt)
    ba = Sym("Mer_Bouteille_Anim", frames=51)
    ba.svg(D + "bouteille.svg", keys=Motion(r=-20).at(1, "inout").at(26, "inout", dy=6, dr=14).at(51))
    syms.append(ba)
    s = Sym("Mer_Bouteille", frames=20, stops=[1], cls="Meca_Mer_Bouee")
    s.sym("Mer_Bouteille_Anim", "Anim")
    syms.append(s)
    return syms


# --- creatures under water ----------------------------------------------------------------------------

def fish_svg(fname, c, sh, stripe):
    e = [path("M 22 0 L 40 -16 L 38 16 Z", sh, OUTLINE, 3)]
    e += shaded("M -30 0 C -26 -18 -6 -22 12 -16 C 20 -12 24 -6 26 0 C 24 6 20 12 12 16 C -6 22 -26 18 -30 0 Z", c, sh, -2, 0, k=0.9,
                dx=-2, dy=-2, sw=3)
    e += [path("M 0 -18 C 4 -8 4 8 0 18", "none", stripe, 4)] + eye(-16, -4, 5, (-0.3, 0), 2) + [smile(-24, 6, 6, 2, 2)]
    write_svg(D + fname, (-34, -24, 78, 48), e)


FISH = {"Jaune": ("#ffd23f", "#e6a81e", "#ff8a2b", 25), "Rouge": ("#ff7a3d", "#d85a1c", "#ffd23f", 22), "Vert": ("#6fd36a", "#45ad42", "#ffffff", 28)}


def write_fish():
    syms = []
    for name, (c, sh, st, loop_end) in FISH.items():
        f = "poisson_%s.svg" % name.lower()
        fish_svg(f, c, sh, st)
        n = Sym("Mer_Poisson_%s_Nage" % name, frames=loop_end + 1 if name != "Rouge" else 26, labels={"Loop": 2})
        n.frames = max(loop_end, 26)
        n.svg(D + f, keys=Motion().at(1).at(2, "inout").at(2 + (loop_end - 2) // 2, "inout", ksx=0.94, dr=4, dy=-2).at(loop_end, dr=0))
        syms.append(n)
        group_name = {"Jaune": "Mer_Poisson_Jaune_Group_Anim", "Rouge": "Mer_Poisson_Rouge_Group", "Vert": "Mer_Poisson_Vert_Group"}[name]
        g = Sym(group_name, frames=24, labels={"Touch": 2}, stops=[1], cls="Meca_Mer_Poisson")
        for i, (x, y) in enumerate([(-50, -30), (10, -44), (-10, 6), (50, -4), (-60, 30), (20, 40)]):
            g.sym("Mer_Poisson_%s_Nage" % name, "Poisson_%d" % (i + 1), keys=Motion(x=x, y=y).at(1).at(2, "out").at(8, dx=x * 0.5, dy=y * 0.5).at(24))
        syms.append(g)
    # sunfish
    e = [path("M 30 -40 L 44 -80 L 58 -40 Z M 30 40 L 44 80 L 58 40 Z", "#9c97c0", OUTLINE, 3.5)]
    e += shaded("M -60 0 C -60 -44 -20 -56 20 -50 C 50 -44 64 -20 64 0 C 64 20 50 44 20 50 C -20 56 -60 44 -60 0 Z", "#c9c4e6", "#a7a1cc",
                0, 0, k=0.92, dx=-3, dy=-3)
    e += [path("M 60 -30 C 74 -20 74 20 60 30 Z", "#a7a1cc", OUTLINE, 3)] + eye(-30, -10, 9, (-0.3, 0), 2.5)
    e += [ellipse(-50, 14, 7, 5, "#8a84b3", OUTLINE, 2.5), cheek(-20, 10, 6, "#ffb3c9"), circle(10, -30, 5, "#a7a1cc"), circle(30, 10, 7, "#a7a1cc")]
    write_svg(D + "poisson_lune.svg", (-66, -86, 144, 172), e)
    s = Sym("Mer_Poisson_Lune", frames=140, labels={"Loop": 2, "Touch": 22}, cls="Meca_Mer_Poisson")
    m = Motion().at(1).at(2, "inout").at(11, "inout", dy=-6, dr=3).at(21, dr=0)
    m.at(22, "out").squash(22, 40, 0.15).wobble(40, 90, 6, 3).at(129).at(140)
    s.svg(D + "poisson_lune.svg", keys=m)
    syms.append(s)
    # turtle
    e = [ellipse(-70, -6, 18, 14, "#8fd36a", OUTLINE, 3.5), path("M -30 18 L -50 38 L -20 30 Z M 30 18 L 50 38 L 20 30 Z", "#8fd36a", OUTLINE, 3),
         path("M -34 -18 L -54 -40 L -20 -28 Z", "#8fd36a", OUTLINE, 3)]
    e += shaded("M -56 10 C -56 -30 -20 -46 10 -44 C 44 -42 60 -20 60 10 Z", "#4a9e4a", "#367a38", 0, -14, k=0.92, dx=-3, dy=-3)
    e += [path("M -40 -4 L -20 -26 L 6 -28 L 26 -10 L 10 10 L -22 10 Z", "none", "#8fd36a", 3.5)]
    e += [rect(-58, 6, 120, 10, "#c9e69a", OUTLINE, 3, rx=5)] + eye(-76, -10, 5, (-0.3, 0), 2) + [smile(-78, 0, 6, 2, 2)]
    write_svg(D + "tortue.svg", (-92, -50, 158, 94), e)
    s = Sym("Mer_Turtle", frames=145, labels={"Loop": 2, "Touch": 32}, cls="Meca_Mer_Poisson")
    m = Motion().at(1).at(2, "inout").at(16, "inout", dy=-5, dr=-3).at(31, dr=0)
    m.at(32, "out").at(40, ksx=0.9, ksy=1.1).spin(44, 90, 1).squash(90, 110, 0.1).at(135).at(145)
    s.svg(D + "tortue.svg", keys=m)
    syms.append(s)
    # shark, friendly
    e = [path("M 96 0 L 140 -40 L 130 0 L 140 40 Z", "#7f95b8", OUTLINE, 4), path("M 0 -40 L 24 -86 L 44 -36 Z", "#7f95b8", OUTLINE, 4)]
    e += shaded("M -120 6 C -110 -30 -40 -46 20 -42 C 70 -38 100 -16 110 0 C 100 16 70 34 20 38 C -40 42 -110 32 -120 6 Z", "#9fb3d3",
                "#7f95b8", 0, 0, k=0.93, dx=-3, dy=-3)
    e += [path("M -110 14 C -80 30 -20 34 40 28 C 10 38 -70 40 -110 14 Z", "#f2f6ff", OUTLINE, 3)]
    e += [path("M -20 14 L -4 40 L 10 16 Z", "#7f95b8", OUTLINE, 3)] + eye(-76, -10, 8, (-0.3, 0), 2.5)
    e += [path("M -112 14 C -100 22 -84 22 -72 16", "none", OUTLINE, 3), cheek(-62, 4, 6, "#ffb3c9"),
          line("M -40 -10 L -36 4 M -30 -12 L -26 2 M -20 -12 L -16 2", "#7f95b8", 3)]
    write_svg(D + "requin.svg", (-126, -92, 272, 140), e)
    s = Sym("Mer_Requin", frames=40, stops=[1], cls="Meca_Mer_Shark")
    s.svg(D + "requin.svg", keys=Motion().at(1).at(2, "out").at(6, ksx=1.06, ksy=0.92, dr=-6).at(12, dr=5).at(20, dr=-3).at(27).at(40))
    syms.append(s)
    # whale
    eye_e = [circle(0, 0, 11, WHITE, OUTLINE, 3), circle(-3, 1, 6, OUTLINE), circle(-5, -2, 2, WHITE)]
    write_svg(D + "baleine_oeil.svg", (-14, -14, 28, 28), eye_e)
    eo = Sym("Mer_Baleine_Oeil_Anim", frames=131, labels={"Loop": 2})
    eo.svg(D + "baleine_oeil.svg", keys=Motion().at(1).at(60).at(63, ksy=0.1).at(66).at(120).at(123, ksy=0.1).at(126).at(131))
    syms.append(eo)
    e = [path("M 150 -10 C 180 -40 210 -50 226 -40 C 210 -26 200 -10 196 0 C 200 10 210 26 226 40 C 210 50 180 40 150 10 Z", "#4f82d0",
              OUTLINE, 4)]
    e += shaded("M -180 10 C -180 -70 -90 -96 0 -90 C 90 -84 160 -40 170 0 C 160 40 100 64 0 66 C -110 68 -180 50 -180 10 Z",
                "#5f97e6", "#4f82d0", 0, -10, k=0.94, dx=-4, dy=-4)
    e += [path("M -176 24 C -120 60 0 70 100 44 C 40 66 -120 72 -176 24 Z", "#cfe3ff", OUTLINE, 3)]
    for x in range(-150, 80, 26):
        e.append(line("M %d %d L %d %d" % (x, 36 + abs(x) * 0.04, x + 6, 56 - abs(x + 40) * 0.06), "#9dbff0", 3))
    e += [path("M -176 18 C -150 34 -110 34 -80 24", "none", OUTLINE, 3.5), cheek(-110, 6, 10, "#ffb3c9"),
          path("M -20 30 C 0 60 30 70 50 66 C 30 56 14 44 6 30 Z", "#4f82d0", OUTLINE, 3.5),
          path("M -40 -90 C -44 -120 -60 -130 -70 -128 M -40 -90 C -36 -120 -20 -130 -10 -128", "none", "#bdf3ff", 5)]
    write_svg(D + "baleine.svg", (-186, -134, 418, 208), e)
    s = Sym("Mer_Baleine", frames=30, cls="Meca_Mer_Baleine")
    s.svg(D + "baleine.svg", keys=Motion().at(1).squash(2, 30, 0.04))
    s.sym("Mer_Baleine_Oeil_Anim", "Oeil", x=-120, y=-14)
    s.stops = [1]
    syms.append(s)
    # jellyfish
    arms = [path("M -24 0 C -28 20 -18 40 -26 60 M -8 0 C -12 24 -2 44 -8 70 M 8 0 C 4 24 14 44 8 70 M 24 0 C 20 20 30 40 24 60",
                 "none", OUTLINE, 6), path("M -24 0 C -28 20 -18 40 -26 60 M -8 0 C -12 24 -2 44 -8 70 M 8 0 C 4 24 14 44 8 70 M 24 0 C 20 20 30 40 24 60",
                                           "none", "#d6c8ff", 3)]
    write_svg(D + "meduse_bras.svg", (-34, -4, 68, 80), arms)
    mb = Sym("Mer_Meduse_Bras", frames=61, labels={"Loop": 2})
    mb.svg(D + "meduse_bras.svg", keys=Motion().at(1).at(2, "inout").at(31, "inout", ksy=0.86, ksx=1.1).at(61))
    syms.append(mb)
    e = shaded("M -40 10 C -40 -30 -20 -44 0 -44 C 20 -44 40 -30 40 10 C 30 4 20 14 10 8 C 0 14 -10 4 -20 10 C -28 4 -34 14 -40 10 Z",
               "#b9a8ff", "#9683e6", 0, -14, k=0.92, dx=-2, dy=-3)
    e += dot_eye(-12, -14, 4) + dot_eye(12, -14, 4) + [smile(0, -4, 10, 5), cheek(-22, -6, 5, "#ffb3c9"), cheek(22, -6, 5, "#ffb3c9"),
                                                        shine(-20, -28, 7, 4, -30, 0.7)]
    write_svg(D + "meduse.svg", (-46, -50, 92, 68), e)
    s = Sym("Mer_Meduse", frames=60, labels={"Touch": 36}, cls="Meca_Mer_Meduse")
    s.sym("Mer_Meduse_Bras", "Bras", x=0, y=6)
    s.svg(D + "meduse.svg", keys=Motion().at(1, "inout").at(18, "inout", ksx=0.88, ksy=1.1).at(35).at(36, "out").at(40, ksx=0.7, ksy=1.3).at(
        48, ksx=1.1, ksy=0.9).at(60))
    syms.append(s)
    # octopus
    e = []
    for i, a in enumerate((-70, -40, -15, 15, 40, 70)):
        x = a * 0.7
        e.append(path("M %g 10 C %g 40 %g 50 %g 66" % (x, x + (a / 3), x - a / 4, x + a / 5), "none", OUTLINE, 12))
        e.append(path("M %g 10 C %g 40 %g 50 %g 66" % (x, x + (a / 3), x - a / 4, x + a / 5), "none", "#ff7a4a", 7))
    e += shaded("M -44 14 C -50 -30 -26 -60 0 -60 C 26 -60 50 -30 44 14 C 30 22 -30 22 -44 14 Z", "#ff7a4a", "#e05a2c", 0, -20, k=0.92,
                dx=-3, dy=-3)
    e += eye(-14, -18, 10, (0, 0.2), 2.5) + eye(14, -18, 10, (0, 0.2), 2.5) + [smile(0, 2, 12, 6), circle(-24, -42, 5, "#e05a2c"),
                                                                               circle(20, -46, 4, "#e05a2c")]
    write_svg(D + "poulpe.svg", (-70, -66, 140, 140), e)
    s = Sym("Mer_Poulpe", frames=49, labels={"Touch": 31}, cls="Meca_Mer_Poulpe")
    s.svg(D + "poulpe.svg", keys=Motion().at(1, "inout").at(15, "inout", ksx=1.06, ksy=0.94).at(30).at(31, "out").at(34, ksx=0.8, ksy=1.25).at(
        42, ksx=1.1, ksy=0.9).at(49))
    syms.append(s)
    return syms


def write_submarine():
    syms = []
    w = [circle(0, 0, 22, "#a9e2ff", OUTLINE, 3), shine(-7, -8, 6, 3, -30, 0.9), circle(0, 0, 22, "none", "#e6a81e", 5),
         circle(0, 0, 25, "none", OUTLINE, 2.5)]
    write_svg(D + "sous_marin_hublot.svg", (-28, -28, 56, 56), w)
    h = Sym("Mer_Submarin_Fenetre", frames=14, stops=[1])
    h.svg(D + "sous_marin_hublot.svg", keys=Motion().at(1).at(2, "out").at(6, ksx=0.1).at(10, ksx=1.1).at(14))
    syms.append(h)
    per = [rect(-6, -70, 12, 70, "#8b90a6", OUTLINE, 3), path("M -6 -70 L -6 -84 L -30 -84 L -30 -70 Z", "#8b90a6", OUTLINE, 3),
           rect(-36, -84, 8, 14, "#3a3550", OUTLINE, 2.5)]
    write_svg(D + "periscope.svg", (-40, -88, 50, 92), per)
    p = Sym("Mer_Submarine_Periscope", frames=28, stops=[1, 15])
    # up on frames 2 to 15; then a look the other way and back down on frames 16 to 28
    p.svg(D + "periscope.svg", keys=Motion().at(1).at(2, "inout").at(15, dy=-30).at(16, "inout", dy=-30).at(19, dy=-30, ksx=-1).at(
        22, "inout", dy=-30, ksx=-1).at(25, "inout", dy=-30).at(28))
    syms.append(p)
    inside = [circle(-70, -10, 24, "#3f5a6e"), circle(0, -10, 24, "#3f5a6e")]
    write_svg(D + "sous_marin_dedans.svg", (-98, -38, 126, 56), inside)
    outer = "M -140 0 C -140 -50 -90 -60 0 -60 C 90 -60 130 -40 140 0 C 130 40 90 56 0 56 C -90 56 -140 50 -140 0 Z"
    holes = " M -92 -10 A 22 22 0 1 0 -48 -10 A 22 22 0 1 0 -92 -10 Z M -22 -10 A 22 22 0 1 0 22 -10 A 22 22 0 1 0 -22 -10 Z"
    e = [path("M 130 0 L 166 -34 L 170 34 Z", "#e6a81e", OUTLINE, 4), path(rrect_d(-40, -96, 70, 40, 12), "#ffd23f", OUTLINE, 4)]
    e.append(path(outer + holes, "#ffd23f", fill_rule="evenodd"))
    e.append(path("M 60 40 C 100 30 130 16 140 0 C 130 40 90 56 0 56 C 30 54 50 48 60 40 Z", "#e6a81e"))
    e.append(path(outer + holes, "none", OUTLINE, 4.5))
    for (x,) in ((-70,), (0,)):
        e += [circle(x, -10, 22, "none", "#e6a81e", 5), circle(x, -10, 25, "none", OUTLINE, 2.5)]
    e += [rect(-130, 20, 260, 8, "#ff8a2b", rx=4), circle(100, 30, 4, OUTLINE), circle(116, 18, 4, OUTLINE)]
    write_svg(D + "sous_marin.svg", (-146, -102, 322, 164), e)
    hel = [ellipse(0, -16, 8, 16, "#8b90a6", OUTLINE, 3), ellipse(0, 16, 8, 16, "#8b90a6", OUTLINE, 3), circle(0, 0, 6, "#3a3550", OUTLINE, 2.5)]
    write_svg(D + "helice.svg", (-12, -36, 24, 72), hel)
    he = Sym("Mer_Submarine_Helice", frames=6)
    he.svg(D + "helice.svg", keys=Motion().at(1).at(3, ksy=0.3).at(4, ksy=-1).at(6, ksy=0.3))
    syms.append(he)
    s = Sym("Mer_Submarine", frames=20, stops=[1], cls="Meca_Mer_Submarine")
    keys = Motion().at(1).at(2, "out").at(5, ksx=1.04, ksy=0.95).at(10, ksx=0.98, ksy=1.02).at(20).done()
    s.svg(D + "sous_marin_dedans.svg", keys=keys)
    s.sym("Mer_Zibou_A", "Zibou_5", keys=follow(keys, -70, -2, 0.6, 0.6))
    s.sym("Mer_Renard_A", "Renard_1", keys=follow(keys, 0, -2, 0.6, 0.6))
    s.svg(D + "sous_marin.svg", keys=keys)
    s.sym("Mer_Submarin_Fenetre", "Fenetre", keys=follow(keys, 70, -10))
    s.sym("Mer_Submarine_Periscope", "Periscope", keys=follow(keys, 10, -96))
    s.sym("Mer_Submarine_Helice", "Helice", keys=follow(keys, 172, 0))
    syms.append(s)
    return syms


# --- the sea floor ----------------------------------------------------------------------------------

CORAL = [("#ff8a3d", "#db6610"), ("#ffd23f", "#e6a81e"), ("#8a6ad8", "#6a4cb5"), ("#2bc4c0", "#1c9a97"), ("#ff6b5a", "#d84a3a")]


def coral_shape(c, sh, kind):
    if kind == 0:  # branching
        d = ("M -8 0 L -8 -40 C -30 -50 -36 -70 -30 -90 C -22 -76 -14 -66 -6 -60 L -6 -90 C -6 -110 8 -110 8 -90 L 8 -56 "
             "C 18 -66 24 -80 26 -96 C 38 -80 34 -56 10 -40 L 10 0 Z")
    elif kind == 1:  # fan
        d = "M -4 0 L -4 -20 C -50 -30 -60 -80 -40 -100 C -10 -116 30 -110 44 -90 C 60 -66 40 -30 4 -20 L 4 0 Z"
    elif kind == 2:  # brain
        d = "M -44 0 C -50 -40 -20 -56 0 -56 C 24 -56 50 -40 44 0 Z"
    elif kind == 3:  # tubes
        d = "M -30 0 L -30 -50 C -30 -58 -18 -58 -18 -50 L -18 -20 L -6 -20 L -6 -76 C -6 -84 8 -84 8 -76 L 8 -30 L 20 -30 L 20 -60 C 20 -68 32 -68 32 -60 L 32 0 Z"
    else:  # knobbly
        d = "M -34 0 C -40 -20 -30 -40 -12 -44 C -10 -60 10 -64 18 -50 C 34 -50 40 -30 34 0 Z"
    e = shaded(d, c, sh, 0, -40, k=0.9, dx=-3, dy=-3)
    if kind == 2:
        e += [path("M -30 -14 C -20 -30 -6 -20 0 -34 C 8 -20 20 -34 30 -16", "none", sh, 3.5)]
    if kind == 1:
        for a in (-60, -30, 0, 30, 60):
            e.append(line("M 0 -22 L %g %g" % (40 * math.sin(math.radians(a)), -22 - 70 * math.cos(math.radians(a))), sh, 2.5))
    return e


def hinged(hx, hy, deg):
    """The offsets that turn a layer by deg about the point (hx, hy) of its own drawing."""
    a = math.radians(deg)
    return {"dr": deg, "dx": hx - (hx * math.cos(a) - hy * math.sin(a)), "dy": hy - (hx * math.sin(a) + hy * math.cos(a))}


def write_floor():
    syms = []
    # corals: a touch changes to the next look (four looks), and the random look kind (five)
    for i in range(5):
        write_svg(D + "corail_%d.svg" % (i + 1), (-66, -122, 132, 128), coral_shape(CORAL[i][0], CORAL[i][1], i))
    s = Sym("Mer_Corail", frames=4, stops=[1, 2, 3, 4], cls="Meca_Mer_Corail")
    for i in range(4):
        s.svg(D + "corail_%d.svg" % (i + 1), frm=i + 1, to=i + 1)
    syms.append(s)
    s = Sym("Mer_Corail_Coque_Random", frames=5, stops=[1, 2, 3, 4, 5])
    for i in range(5):
        s.svg(D + "corail_%d.svg" % ((i + 2) % 5 + 1), frm=i + 1, to=i + 1)
    syms.append(s)
    # living coral: an anemone that flinches
    e = [path("M -30 0 C -34 -16 -24 -24 0 -24 C 24 -24 34 -16 30 0 Z", "#ff8a3d", OUTLINE, 3.5)]
    for i, x in enumerate(range(-24, 28, 8)):
        e.append(path("M %d -22 C %d -40 %d -50 %d -60" % (x, x - 6, x + 6, x + (i % 2) * 4 - 2), "none", OUTLINE, 9))
        e.append(path("M %d -22 C %d -40 %d -50 %d -60" % (x, x - 6, x + 6, x + (i % 2) * 4 - 2), "none", "#b6e36a", 5))
    write_svg(D + "anemone.svg", (-40, -68, 80, 72), e)
    s = Sym("Mer_Corail_Vivant", frames=24, labels={"Touch": 2}, stops=[1])
    s.svg(D + "anemone.svg", keys=Motion().at(1).at(2, "out").at(5, ksy=0.55, ksx=1.15).at(14, "inout", ksy=0.6, ksx=1.1).at(24))
    syms.append(s)
    # seaweed
    for i in range(4):
        rnd = random.Random(40 + i)
        h = 130 + i * 25
        e = []
        for j in range(3):
            x0 = -16 + j * 16
            d = "M %d 0 C %d %d %d %d %d %d C %d %d %d %d %d %d" % (
                x0, x0 - 20, -h * 0.3, x0 + 20, -h * 0.6, x0 - 4 + rnd.randint(-6, 6), -h * (0.8 + 0.1 * j),
                x0 - 10, -h * 0.9, x0 + 6, -h, x0 + 2, -h * (1.0 + 0.05 * j))
            e += [path(d, "none", OUTLINE, 14), path(d, "none", ["#4cbf56", "#3fae8a", "#7fd35a", "#2f9a6a"][i], 9)]
        write_svg(D + "algue_%d.svg" % (i + 1), (-44, -h * 1.15 - 8, 100, h * 1.15 + 14), e)
        s = Sym("Mer_Algue_%d" % (i + 1), frames=220, labels={"Loop": 2, "Touch": 101})
        m = Motion().at(1).at(2, "inout").at(51, "inout", dr=5, ksx=0.96).at(100, dr=0).at(101, "out").wobble(101, 170, 14, 3).at(220)
        s.svg(D + "algue_%d.svg" % (i + 1), keys=m)
        syms.append(s)
    # shells
    shell_looks = []
    for i in range(8):
        c, sh = [("#ffe0c0", "#f0b48a"), ("#fff3d6", "#e6cfa0"), ("#ffd0a8", "#f0a070"), ("#e8e0ff", "#bfb0f0"), ("#d8f0ff", "#a0cce6"),
                 ("#fff0a8", "#e6cf60"), ("#ffc9a0", "#e89a68"), ("#f2e6d8", "#d6c0a4")][i]
        if i % 2 == 0:
            d = "M -22 4 C -26 -14 -14 -26 0 -26 C 14 -26 26 -14 22 4 L 8 8 L -8 8 Z"
            e = shaded(d, c, sh, 0, -8, k=0.9, dx=-2, dy=-2, sw=3)
            for a in (-50, -25, 0, 25, 50):
                e.append(line("M 0 6 L %g %g" % (24 * math.sin(math.radians(a)), 4 - 28 * math.cos(math.radians(a))), sh, 2.5))
        else:
            d = "M -20 6 C -20 -14 -4 -24 10 -18 C 22 -12 22 4 10 6 Z"
            e = shaded(d, c, sh, 0, -6, k=0.9, dx=-2, dy=-2, sw=3) + [path("M -12 2 C -10 -10 2 -14 10 -8", "none", sh, 2.5)]
        f = "coquillage_%d.svg" % (i + 1)
        write_svg(D + f, (-30, -32, 60, 44), e)
        shell_looks.append(f)
    s = Sym("Mer_Coquillage_Random", frames=8, stops=list(range(1, 9)))
    for i, f in enumerate(shell_looks):
        s.svg(D + f, frm=i + 1, to=i + 1)
    syms.append(s)
    s = Sym("Mer_Coquillage", frames=10, labels={"Touch": 2}, stops=[1])
    s.svg(D + shell_looks[0], keys=Motion().at(1).at(2, "out").at(5, ks=1.3).at(9, ks=0.4, a=0.5).at(10, ks=0.2, a=0))
    syms.append(s)
    # bubbles' looks: frame 1 empty, three looks after it
    s = Sym("Mer_Bubble_Random", frames=4, stops=[1, 2, 3, 4])
    for i, (n, r) in enumerate([(3, 8), (2, 12), (4, 6)]):
        for j in range(n):
            s.svg(D + "bulle.svg", frm=i + 2, to=i + 2, x=(j % 2) * 14 - 7, y=-j * 26, sx=r / 9.0, sy=r / 9.0)
    syms.append(s)
    # the oyster and its pearl
    top = [path("M -40 0 C -40 -30 40 -30 40 0 Z", "#a7a1cc", OUTLINE, 4), path("M -30 -6 C -20 -20 20 -20 30 -6", "none", "#8a84b3", 3)]
    write_svg(D + "huitre_haut.svg", (-46, -30, 92, 36), top)
    bot = [path("M -40 0 C -40 22 40 22 40 0 Z", "#8a84b3", OUTLINE, 4), ellipse(0, 2, 30, 8, "#ffd8e8")]
    write_svg(D + "huitre_bas.svg", (-46, -6, 92, 30), bot)
    write_svg(D + "perle.svg", (-14, -14, 28, 28), [circle(0, 0, 10, "#fffbf0", OUTLINE, 3), shine(-3, -4, 3, 2, -30, 0.9)])
    pe = Sym("Mer_Huitre_Perle", frames=17, labels={"Touch": 2}, stops=[1, 17])
    pe.svg(D + "perle.svg", keys=Motion().at(1).at(2, "out").at(6, ks=1.6, dy=-20).at(12, ks=1.2, dy=-10).at(17))
    syms.append(pe)
    oy = Sym("Mer_Huitre", frames=120, stops=[1])
    oy.svg(D + "huitre_bas.svg")
    oy.sym("Mer_Huitre_Perle", "Perle", x=0, y=-2)
    # the lid turns about its hinge at the back (-40, 0), so that the open oyster shows its pearl whole
    lid = hinged(-40, 0, -45)
    oy.svg(D + "huitre_haut.svg", keys=Motion().at(1).at(10, "out").at(20, **lid).at(100, "inout", **lid).at(120))
    oy.stops = []
    syms.append(oy)
    s = Sym("Mer_Perle_Anim", frames=20, labels={"Touch": 2}, stops=[1])
    s.svg(D + "perle.svg", keys=Motion().hop(2, 20, 24))
    syms.append(s)
    # lobster
    le = [circle(-5, 0, 5, WHITE, OUTLINE, 2), circle(5, 0, 5, WHITE, OUTLINE, 2), circle(-5, 1, 2.5, OUTLINE), circle(5, 1, 2.5, OUTLINE)]
    write_svg(D + "homard_oeil.svg", (-12, -8, 24, 16), le)
    lo = Sym("Mer_Homar_Oeil_Anim", frames=109, labels={"Loop": 2})
    lo.svg(D + "homard_oeil.svg", keys=Motion().at(1).at(50).at(52, ksy=0.1).at(54).at(109))
    syms.append(lo)
    # Seen from the side, walking left on the floor (its origin): feelers as long as itself, a big claw
    # on each side (the far one raised and darker), a shell, a tail of four rings and a fan at its end.
    red, red_s, far, far_s = "#ff5a3c", "#d63d22", "#d9452c", "#b8331f"

    def claw(dx, dy, fill, shade):
        # the pincer: a fat hand whose two fingers open towards the front
        d = ("M -60 -16 C -64 -30 -84 -36 -100 -30 C -102 -25 -96 -22 -84 -21 C -94 -18 -100 -14 -100 -9"
             " C -86 -2 -64 -4 -60 -16 Z")
        return moved(shaded(d, fill, shade, -78, -18, k=0.86, dx=-1, dy=-2, sw=3.5), dx, dy)

    e = [line("M -46 -40 C -70 -86 -10 -108 64 -98", OUTLINE, 3.5), line("M -50 -36 C -84 -70 -40 -96 30 -104", OUTLINE, 3.5)]
    # the far claw and legs, behind the body
    e += [line("M -26 -30 L -40 -44 L -52 -46", OUTLINE, 10), line("M -26 -30 L -40 -44 L -52 -46", far, 5)]
    e += claw(8, -28, far, far_s)
    for x in (-22, -8, 6):
        e.append(line("M %d -12 L %d -4 L %d 0" % (x + 4, x - 2, x - 6), far_s, 3.5))
    # the tail fan, then the tail's rings from its end to the shell
    e.append(path("M 62 -22 C 66 -38 78 -48 88 -44 C 96 -42 99 -34 94 -29 C 101 -25 101 -15 94 -12 C 99 -7 96 2 88 0"
                  " C 78 4 66 -6 62 -16 Z", red, OUTLINE, 3.5))
    e.append(line("M 64 -20 L 90 -36 M 64 -19 L 96 -22 M 64 -18 L 92 -8", red_s, 2.5))
    for x0, x1, top, bot in ((50, 68, -32, -12), (36, 56, -36, -10), (22, 42, -39, -9), (8, 28, -41, -8)):
        e += shaded(rrect_d(x0, top, x1 - x0, bot - top, 7), red, red_s, (x0 + x1) / 2, (top + bot) / 2, k=0.8, dx=0, dy=-2, sw=3.5)
    # the shell, with its pointed nose and the groove behind the head
    shell = ("M -52 -30 L -64 -34 L -50 -38 C -46 -46 -30 -50 -8 -48 C 8 -47 18 -40 18 -26 C 18 -12 8 -8 -10 -8"
             " C -32 -8 -50 -14 -52 -30 Z")
    e += shaded(shell, red, red_s, -16, -28, k=0.86, dx=-2, dy=-3, sw=4)
    e += [line("M -12 -47 C -17 -34 -17 -20 -11 -9", red_s, 2.5), shine(-30, -40, 8, 3, -10), smile(-44, -24, 8, 3)]
    # the near legs and claw, in front of the body
    for x in (-26, -12, 2, 14):
        e.append(line("M %d -10 L %d -3 L %d 0" % (x, x - 5, x - 10), OUTLINE, 3.5))
    e += [line("M -34 -16 L -48 -10 L -60 -14", OUTLINE, 11), line("M -34 -16 L -48 -10 L -60 -14", red, 6)]
    e += claw(0, 0, red, red_s)
    # the eyes' stalks; the eyes themselves are the blinking child on top
    e.append(line("M -36 -44 L -38 -52 M -30 -45 L -28 -52", OUTLINE, 3))
    write_svg(D + "homard.svg", (-106, -112, 208, 118), e)
    s = Sym("Mer_Homar_Anim", frames=24, labels={"Touch": 2}, stops=[1])
    body_keys = Motion().at(1).squash(2, 24, 0.12).done()
    s.svg(D + "homard.svg", keys=body_keys)
    s.sym("Mer_Homar_Oeil_Anim", "Oeil", keys=follow(body_keys, -33, -55))
    syms.append(s)
    # starfish
    for name, (c, sh, r) in {"Mer_Etoile_Grosse_Anim": ("#ff8a3d", "#db6610", 34), "Mer_Etoile_Petite": ("#ffd23f", "#e6a81e", 22)}.items():
        e = shaded(round_star_d(0, 0, r, r * 0.5), c, sh, 0, 0, k=0.88, dx=-2, dy=-2, sw=3.5)
        e += dot_eye(-r * 0.18, -r * 0.1, r * 0.09 + 1.5) + dot_eye(r * 0.18, -r * 0.1, r * 0.09 + 1.5) + [smile(0, r * 0.16, r * 0.3, r * 0.12, 2)]
        f = name.lower() + ".svg"
        write_svg(D + f, (-r - 6, -r - 6, 2 * r + 12, 2 * r + 12), e)
        # three gestures, each back on the rest pose at its stop: a whole turn, a squash, a hop
        s = Sym(name, frames=22, stops=[1, 8, 15])
        s.svg(D + f, keys=Motion().at(1).at(2, "inout").at(8, dr=360).squash(9, 15, 0.14).hop(16, 22, r * 0.8))
        syms.append(s)
    return syms


# --- the planes ---------------------------------------------------------------------------------

def write_plane_drawings():
    # the front plane's sea floor
    e = [path("M 0 %d C 120 %d 260 %d 400 %d C 560 %d 760 %d 1024 %d L 1024 %d L 0 %d Z" % (
        FLOOR, FLOOR - 30, FLOOR - 10, FLOOR - 20, FLOOR - 40, FLOOR - 10, FLOOR - 26, H1, H1), SAND, OUTLINE, 4)]
    rnd = random.Random(16)
    for _ in range(40):
        x, y = rnd.uniform(10, 1010), rnd.uniform(FLOOR + 20, H1 - 20)
        e.append(ellipse(x, y, rnd.uniform(4, 10), rnd.uniform(2, 4), SAND_SH))
    for (x, w, h) in [(90, 150, 110), (610, 120, 80), (930, 170, 140)]:
        e += shaded("M %d %d C %d %d %d %d %d %d C %d %d %d %d %d %d Z" % (x - w / 2, FLOOR + 20, x - w / 2, FLOOR - h * 0.6, x - w * 0.2,
                                                                         FLOOR - h, x, FLOOR - h, x + w * 0.3, FLOOR - h, x + w / 2,
                                                                         FLOOR - h * 0.5, x + w / 2, FLOOR + 20),
                    "#8b90b6", "#6f749a", x, FLOOR - h / 2, k=0.9, dx=-4, dy=-4)
    write_svg(D + "plan1_sol.svg", (0, FLOOR - 160, 1024, H1 - FLOOR + 160), e)

    # the back plane: the water getting deeper, light rays, far rocks and kelp
    b = [lingrad("mwater", [(0, "#5fd8e6"), (0.12, "#3cc0d6"), (0.45, "#2688c0"), (0.8, "#1f4f9e"), (1, "#1c3a82")], 0, 0, 0, H3, user=True),
         rect(0, 0, 1024, H3, "url(#mwater)")]
    for (x, w) in [(120, 80), (380, 120), (640, 70), (860, 110)]:
        b.append(path("M %d %d L %d %d L %d 1300 L %d 1300 Z" % (x, SURFACE, x + w, SURFACE, x + w + 200, x + 140), "#ffffff", opacity=0.08))
    rnd = random.Random(3)
    for _ in range(50):
        x, y = rnd.uniform(0, 1024), rnd.uniform(SURFACE + 60, H3 - 300)
        b.append(circle(x, y, rnd.uniform(2, 5), "#bdf3ff", opacity=0.25))
    # far rock stacks, bumpy and wide, a shade darker the deeper they stand
    for i, (x, y, w, h) in enumerate([(40, 1250, 180, 300), (990, 1550, 200, 360), (120, 2150, 240, 420), (930, 2550, 220, 380),
                                      (520, 2860, 260, 260)]):
        c = ["#2a7fb0", "#2672aa", "#22609e", "#205596", "#1f4a8c"][i]
        pts = []
        n = 9
        for k in range(n + 1):
            t = k / float(n)
            px = x - w / 2 + w * t
            bump = math.sin(t * math.pi) * h * (0.75 + 0.25 * math.sin(t * 17 + i))
            pts.append((px, y - bump))
        d = "M %g %g " % (x - w / 2, y) + " ".join("L %g %g" % p for p in pts) + " L %g %g Z" % (x + w / 2, y)
        b.append(path(d, c, "#1c3a70", 2.5, stroke_linejoin="round"))
        b.append(path("M %g %g C %g %g %g %g %g %g" % (x - w * 0.2, y - h * 0.5, x - w * 0.1, y - h * 0.7, x + w * 0.1, y - h * 0.72,
                                                     x + w * 0.2, y - h * 0.6), "none", "#3a8fc0", 4, opacity=0.6))
    b.append(path("M 0 2960 C 160 2900 340 2920 500 2950 C 660 2900 860 2910 1024 2940 L 1024 %d L 0 %d Z" % (H3, H3), "#2a4a8a", "#1c3a70", 3))
    b.append(path("M 0 3060 C 220 3020 420 3040 620 3070 C 800 3040 920 3040 1024 3060 L 1024 %d L 0 %d Z" % (H3, H3), "#34579a", "#1c3a70", 3))
    for x in range(30, 1024, 90):
        b.append(path("M %d 3000 C %d 2940 %d 2900 %d 2840" % (x, x - 14, x + 14, x), "none", "#2f6aa0", 8))
    write_svg(D + "plan3.svg", (0, 0, 1024, H3), b)

    # kelp and rock arches of the middle plane, to swim behind
    for i, (h, c) in enumerate([(420, "#3fae8a"), (520, "#2f9a6a"), (360, "#4cbf56")]):
        e = []
        for j in range(3):
            x0 = -30 + j * 30
            d = "M %d 0 C %d %d %d %d %d %d C %d %d %d %d %d %d" % (x0, x0 - 30, -h * 0.3, x0 + 30, -h * 0.55, x0, -h * 0.7,
                                                               x0 - 20, -h * 0.85, x0 + 14, -h * 0.95, x0 + 4, -h * (1 - 0.05 * j))
            e += [path(d, "none", OUTLINE, 20), path(d, "none", c, 14)]
            for k in range(4):
                y = -h * (0.2 + 0.2 * k)
                e.append(ellipse(x0 + 14 * (1 if k % 2 else -1), y, 16, 7, c, OUTLINE, 2.5,
                                 transform="rotate(%d %d %d)" % (30 if k % 2 else -30, x0 + 14 * (1 if k % 2 else -1), y)))
        write_svg(D + "varech_%d.svg" % (i + 1), (-80, -h - 20, 160, h + 26), e)
    arch = shaded("M -150 0 C -160 -120 -90 -200 0 -200 C 90 -200 160 -120 150 0 L 90 0 C 96 -80 50 -130 0 -130 C -50 -130 -96 -80 -90 0 Z",
                  "#7f86b0", "#646b96", 0, -100, k=0.94, dx=-4, dy=-4)
    arch += [path("M -120 -130 C -100 -150 -80 -156 -60 -160", "none", "#4cbf56", 8)]
    write_svg(D + "arche.svg", (-160, -206, 320, 212), arch)


def write_planes():
    syms = []
    P1 = Sym("Mer_Plan1", hit=None)
    P1.svg(D + "ciel.svg")
    for i, (x, y) in enumerate([(140, 90), (470, 60), (700, 170)]):
        P1.sym("Mer_Nuage", "Nuage_%d" % (i + 1), x=x, y=y)
    P1.sym("Mer_Ile", "Island", x=830, y=SURFACE + 6)
    P1.sym("Mer_Paquebot", "Boat", x=470, y=SURFACE + 14)
    P1.sym("Mer_Barque", "Barque", x=190, y=SURFACE + 6)
    P1.sym("Mer_Bouteille", "Bouteille", x=640, y=SURFACE + 12)
    P1.sym("Mer_Vagues", "Vagues", x=0, y=SURFACE)
    # under water, from the shallows down
    P1.sym("Mer_Poisson_Jaune_Group_Anim", "Poissons_Jaunes", x=300, y=700)
    P1.sym("Mer_Poisson_Lune", "PoissonLune_1", x=760, y=980)
    P1.sym("Mer_Meduse", "Meduse_1", x=180, y=1300)
    P1.sym("Mer_Baleine", "Baleine", x=560, y=1800)
    P1.sym("Mer_Turtle", "Tortue", x=300, y=2250)
    P1.sym("Mer_Poisson_Rouge_Group", "Poissons_Rouges", x=800, y=2550)
    P1.sym("Mer_Submarine", "Submarine", x=480, y=2950)
    P1.sym("Mer_Requin", "Requin", x=720, y=3400)
    P1.sym("Mer_Meduse", "Meduse_2", x=860, y=3600)
    P1.sym("Mer_Poisson_Lune", "PoissonLune_2", x=240, y=3800)
    P1.sym("Mer_Poisson_Vert_Group", "Poissons_Verts", x=680, y=4200)
    P1.sym("Mer_Poulpe", "Poulpe", x=420, y=4600)
    # the floor
    P1.svg(D + "plan1_sol.svg")
    fl = FLOOR
    for i, (k, x, y, sc) in enumerate([("Mer_Algue_1", 40, fl + 40, 1), ("Mer_Algue_3", 250, fl + 20, 1.1), ("Mer_Algue_2", 470, fl + 60, 1),
                                       ("Mer_Algue_4", 720, fl + 10, 1.2), ("Mer_Algue_1", 1000, fl + 50, 1)]):
        P1.sym(k, "Algue_%d" % (i + 1), x=x, y=y, sx=sc, sy=sc)
    for i, (x, y) in enumerate([(150, fl + 70), (560, fl + 40), (840, fl + 90)]):
        P1.sym("Mer_Corail", "Corail_%d" % (i + 1), x=x, y=y)
    for i, (x, y) in enumerate([(360, fl + 110), (900, fl + 160)]):
        P1.sym("Mer_Corail_Coque_Random", "Corail_Deco_%d" % (i + 1), x=x, y=y, sx=0.8, sy=0.8)
    P1.sym("Mer_Corail_Vivant", "Anemone", x=660, y=fl + 120)
    P1.sym("Mer_Huitre", "Huitre", x=300, y=fl + 200)
    P1.sym("Mer_Homar_Anim", "Homard", x=780, y=fl + 210)
    P1.sym("Mer_Etoile_Grosse_Anim", "Etoile_1", x=120, y=fl + 200)
    P1.sym("Mer_Etoile_Petite", "Etoile_2", x=520, y=fl + 230)
    P1.sym("Mer_Perle_Anim", "Perle", x=960, y=fl + 230)
    for i, (x, y) in enumerate([(60, fl + 250), (420, fl + 170), (620, fl + 240), (880, fl + 250)]):
        P1.sym("Mer_Coquillage", "Coquillage_%d" % (i + 1), x=x, y=y)
    for i, (x, y) in enumerate([(200, fl + 150), (740, fl + 250), (980, fl + 140)]):
        P1.sym("Mer_Coquillage_Random", "Coquillage_Deco_%d" % (i + 1), x=x, y=y)
    for i, (x, y) in enumerate([(90, 1600), (940, 2300), (200, 4000), (620, 5000)]):
        P1.sym("Mer_Bubble_Random", "Bulles_%d" % (i + 1), x=x, y=y)
    syms.append(P1)

    P2 = Sym("Mer_Plan2")
    swimmers = [("Mer_Zibou_B", "Zibou_2", 720, 700), ("Mer_Cochon_B", "Cochon_2", 260, 900), ("Mer_Lapin_B", "Lapin_2", 820, 1150),
                ("Mer_Renard_B", "Renard_2", 160, 1400), ("Mer_Ecureuil_B", "Ecureuil_2", 600, 1600), ("Mer_Zibou_B", "Zibou_3", 300, 1900),
                ("Mer_Cochon_B", "Cochon_3", 880, 2100), ("Mer_Lapin_B", "Lapin_3", 460, 2350), ("Mer_Renard_B", "Renard_3", 780, 2600),
                ("Mer_Ecureuil_B", "Ecureuil_3", 140, 2750), ("Mer_Zibou_B", "Zibou_4", 620, 2950)]
    for (k, n, x, y) in swimmers:
        P2.sym(k, n, x=x, y=y)
    for i, (f, x, y) in enumerate([("varech_1.svg", 70, 1250), ("varech_2.svg", 960, 1900), ("varech_3.svg", 100, 2900), ("arche.svg", 850, 2700),
                                   ("varech_1.svg", 940, 3400), ("arche.svg", 260, 3700)]):
        P2.svg(D + f, x=x, y=y)
    syms.append(P2)

    P3 = Sym("Mer_Plan3", hit={"rect": [0, 0, 0, 0]})
    P3.svg(D + "plan3.svg")
    syms.append(P3)
    return syms


def write_level():
    S = Sym("Level16")
    S.sym("Mer_Plan3", "Plan3")
    S.sym("Mer_Plan2", "Plan2")
    S.sym("Mer_Plan1", "Plan1")
    write_symbols("levels/Level16.json", [S])


def main():
    write_plane_drawings()
    syms = write_fx() + write_surface() + write_fish() + write_submarine() + write_floor() + write_planes()
    write_symbols(D + "mer.json", syms)
    write_level()


if __name__ == "__main__":
    main()
