"""Level 11, the haunted manor: a friendly violet manor under a dusk sky, a smiling moon, pumpkins,
bats, a ghost, gravestones, a cauldron, two mice walking to and fro, and a thunder flash when a star
is touched.

Writes assets/art/halloween/ and assets/art/levels/Level11.json.
"""

import random

import cameo
from cameo import Friend
from kit import (OUTLINE, Motion, Sym, body, bush, circle, ellipse, eye, line, path, rect, round_star_d, rrect_d,
                 scallop_d, shaded, shine, smile, dot_eye, cheek, lingrad, write_svg, write_symbols, WHITE, follow)

D = "halloween/"

# The friends in witches' hats, about the graveyard and the yard; the second fox rides a broom across
# the sky, and the broom hangs still while the fox laughs.
FRIENDS = [
    Friend("Cochon_Halloween", "Cochon", 80, 120, at=(386, 698), scale=0.7),
    Friend("Ecureuil_Halloween", "Ecureuil", 100, at=(244, 540), scale=0.7, mirror=True),
    Friend("Lapin_Halloween", "Lapin", 129, at=(58, 664), scale=0.7),
    Friend("Renard_Halloween_A", "Renard", 100, 132, at=(990, 560), scale=0.65, mirror=True),
]
BROOM = [Friend("Renard_Halloween_B", "Renard", 6, 56, at=(4, -30), scale=0.7)]

SKY_TOP, SKY_LOW = "#2c2f78", "#7a62b0"
HILL_FAR, HILL = "#3f3f86", "#35356f"
GRASS, GRASS_SH = "#4f8f6e", "#3b7158"
WALL, WALL_SH = "#9a88d2", "#7866b8"
ROOF, ROOF_SH = "#3d4c8e", "#2d3a72"
LIT, LIT_SH = "#ffd966", "#f2b53a"
PUMP, PUMP_SH = "#ff9426", "#e06c0c"
STONE, STONE_SH = "#b7b3cf", "#918cb3"
WOOD, WOOD_SH = "#7a5238", "#5c3b27"


# --- sky, flash, moon, stars ----------------------------------------------------------------------

def write_fond():
    e = [lingrad("hsky", [(0, SKY_TOP), (0.7, SKY_LOW), (1, "#9a7cc0")]), rect(0, 0, 1024, 768, "url(#hsky)")]
    rnd = random.Random(11)
    for _ in range(40):
        e.append(circle(rnd.uniform(20, 1000), rnd.uniform(20, 380), rnd.choice([1.5, 2, 2.5]), "#fff6c8", opacity=0.85))
    for (cx, cy, rx, ry, s) in [(300, 250, 120, 26, 3), (760, 120, 110, 22, 4)]:
        e.append(path(scallop_d(cx, cy, rx, ry, n=8, bump=0.2, seed=s, flat=ry * 0.5), "#8f7cc4", OUTLINE, 2.5, opacity=0.9))
    e.append(path("M 0 470 C 140 420 260 430 380 455 C 520 410 700 415 820 450 C 900 430 980 432 1024 440 L 1024 768 L 0 768 Z",
                  HILL_FAR, OUTLINE, 3))
    # little far houses with lit windows
    for (x, y) in [(120, 452), (170, 446), (880, 440), (930, 446)]:
        e.append(rect(x - 14, y - 22, 28, 22, "#4a4a92", OUTLINE, 2.5))
        e.append(path("M %d %d L %d %d L %d %d Z" % (x - 18, y - 22, x, y - 38, x + 18, y - 22), "#2f3270", OUTLINE, 2.5))
        e.append(rect(x - 5, y - 16, 9, 9, LIT))
    e.append(path("M 0 560 C 200 530 380 545 520 560 C 700 540 880 535 1024 550 L 1024 768 L 0 768 Z", GRASS, OUTLINE, 4))
    e.append(path("M 0 640 C 260 615 520 632 760 620 C 880 615 960 618 1024 622 L 1024 768 L 0 768 Z", GRASS_SH))
    # the path up to the manor's door
    e.append(path("M 600 572 C 590 620 540 690 470 770 L 700 770 C 680 700 660 620 650 572 Z", "#c9b59a", OUTLINE, 3.5))
    for (x, y, r) in [(612, 600, 8), (628, 640, 10), (600, 690, 12), (640, 730, 13)]:
        e.append(ellipse(x, y, r * 1.6, r * 0.7, "#b09a7e"))
    write_svg(D + "fond.svg", (0, 0, 1024, 768), e)
    write_svg(D + "fond_flash.svg", (0, 0, 1024, 768), [rect(0, 0, 1024, 768, "#f0e8ff")])
    s = Sym("Halloween_Fond_Anim", frames=30, labels={"ON": 2}, stops=[1], hit={"rect": [0, 0, 0, 0]})
    s.svg(D + "fond.svg")
    s.svg(D + "fond_flash.svg", keys=Motion(a=0).at(1, a=0).at(2, a=0).at(3, a=0.55).at(7, a=0).at(9, a=0.35).at(16, a=0).at(30, a=0))
    bolt = [path("M 0 0 L -26 70 L -6 66 L -30 140 L 20 52 L 0 56 L 22 0 Z", "#fff6a8", OUTLINE, 3.5)]
    write_svg(D + "eclair.svg", (-36, -6, 64, 152), bolt)
    ec = Sym("Halloween_Eclair_Anim", frames=11, stops=[11])
    ec.svg(D + "eclair.svg", keys=Motion(y=30).at(1, ks=0.8).at(2, ks=1.05).at(5, a=1).at(6, a=0.3).at(7, a=1).at(10, a=0).at(11, a=0))
    fl = Sym("Halloween_Flash", frames=14, stops=[1], hit={"rect": [0, 0, 0, 0]})
    fl.sym("Halloween_Eclair_Anim", frm=2, to=13)
    return [s, ec, fl, write_rain()]


def write_rain():
    """A short shower of a few drops falling the height of the scene; its kind moves it to a new x on
    frame 2 of every pass, so "Loop" stands there and frame 1 only draws the random start."""
    drop = [path("M 0 -14 C 3 -6 5 -2 5 2 C 5 6 2 8 0 8 C -2 8 -5 6 -5 2 C -5 -2 -3 -6 0 -14 Z", "#a9c4ff", OUTLINE, 2, opacity=0.8)]
    write_svg(D + "goutte.svg", (-8, -18, 16, 30), drop)
    r = Sym("Halloween_FX_Pluie", frames=50, labels={"Loop": 2}, hit={"rect": [0, 0, 0, 0]})
    # Each drop is there on every frame and only shown on its fall, so a steady shower creates nothing.
    for (dx, f0) in [(0, 2), (-40, 10), (36, 18), (-14, 26)]:
        f1 = f0 + 24
        m = Motion(x=dx, y=-20).at(1, "hold", v=False, a=0.9).at(f0, v=True, a=0.9).at(f1, "in", v=True, dy=790, a=0.9)
        if f1 < 50:
            m.at(f1 + 1, v=False, a=0.9)
        r.svg(D + "goutte.svg", keys=m.done())
    return r


def write_moon():
    e = [circle(0, 0, 52, "#fff0b0", opacity=0.25)]
    e += shaded("M 0 -44 C 26 -44 44 -24 44 0 C 44 26 24 44 0 44 C -26 44 -44 24 -44 0 C -44 -24 -24 -44 0 -44 Z",
                "#fff0a8", "#f2cf62", 0, 0, k=0.9, dx=-3, dy=-3)
    for (x, y, r) in [(-20, -20, 7), (18, -26, 5), (22, 14, 8)]:
        e.append(circle(x, y, r, "#f2cf62"))
    e += dot_eye(-12, -2, 4) + dot_eye(12, -2, 4)
    e.append(smile(0, 12, 16, 8))
    e += [cheek(-22, 8, 5, "#ffb36b"), cheek(22, 8, 5, "#ffb36b")]
    write_svg(D + "lune.svg", (-56, -56, 112, 112), e)
    m = Sym("Halloween_Moon", frames=30, stops=[1, 10, 20])
    m.sym("Bonus_Clef_Anim", "Clef1", x=36, y=34, r=30)
    m.svg(D + "lune.svg", keys=Motion().wobble(2, 10, 8, 1).squash(11, 20, 0.1).at(21, "out").at(25, dy=-10).at(30))
    p = Sym("Halloween_Moon_Path", frames=600, hit={"rect": [0, 0, 0, 0]})
    mo = Motion()
    for f, dx, dy in [(1, 0, 0), (150, 60, -14), (300, 120, 0), (450, 60, -14), (600, 0, 0)]:
        mo.at(f, "inout", dx=dx, dy=dy)
    p.sym("Halloween_Moon", "Anim", keys=mo)
    st = shaded(round_star_d(0, 0, 15, 7), "#ffe45c", "#f2b52e", 0, 0, k=0.86, dx=-1, dy=-2, sw=3)
    write_svg(D + "star.svg", (-19, -19, 38, 38), st)
    s = Sym("Halloween_Star", frames=14, stops=[1])
    s.svg(D + "star.svg", keys=Motion().at(1).at(2, "out").at(5, ks=1.5, dr=60).at(14, dr=360))
    return [m, p, s]


# --- the manor ----------------------------------------------------------------------------------

def arch_d(x, y, w, h):
    """An arched window or door: (x, y) the middle of its sill."""
    return ("M %g %g L %g %g C %g %g %g %g %g %g L %g %g Z"
            % (x - w / 2, y, x - w / 2, y - h + w / 2, x - w / 2, y - h - w * 0.15, x + w / 2, y - h - w * 0.15,
               x + w / 2, y - h + w / 2, x + w / 2, y))


WINDOWS = [(-96, -214), (16, -214), (124, -214), (-96, -96), (124, -96)]


def write_manor():
    syms = []
    e = []
    # tower at the left
    e += [path("M -250 0 L -250 -352 L -136 -352 L -136 0 Z", WALL, OUTLINE, 4), rect(-160, -348, 22, 346, WALL_SH)]
    e += [path("M -250 0 L -250 -352 L -136 -352 L -136 0 Z", "none", OUTLINE, 4)]
    # main block
    e += [rect(-150, -276, 330, 276, WALL, OUTLINE, 4), rect(146, -272, 32, 270, WALL_SH), rect(-150, -276, 330, 276, "none", OUTLINE, 4)]
    # stones on the walls
    rnd = random.Random(5)
    for _ in range(18):
        x, y = rnd.uniform(-140, 160), rnd.uniform(-260, -20)
        e.append(rrect_path(x, y, 18, 9, WALL_SH))
    # roofs
    e.append(path("M -268 -348 L -193 -500 L -118 -348 Z", ROOF, OUTLINE, 4))
    e.append(path("M -193 -500 L -150 -414 L -118 -348 L -160 -348 Z", ROOF_SH))
    e.append(path("M -268 -348 L -193 -500 L -118 -348 Z", "none", OUTLINE, 4))
    e.append(line("M -193 -500 L -193 -530", OUTLINE, 4))
    e.append(path("M -193 -534 C -180 -540 -176 -526 -186 -524 Z", LIT, OUTLINE, 2.5))
    e.append(path("M -172 -272 L 14 -400 L 202 -272 Z", ROOF, OUTLINE, 4))
    e.append(path("M 14 -400 L 202 -272 L 150 -272 Z", ROOF_SH))
    e.append(path("M -172 -272 L 14 -400 L 202 -272 Z", "none", OUTLINE, 4))
    for i in range(5):
        y = -300 + i * 6
    # attic round window, dark, for the bat's eyes
    e.append(circle(14, -318, 26, "#2b2a55", OUTLINE, 4))
    # tower windows
    e.append(circle(-193, -290, 28, LIT, OUTLINE, 4))
    e.append(path(arch_d(-193, -120, 44, 80), LIT, OUTLINE, 4))
    # main windows, lit
    for (x, y) in WINDOWS:
        e.append(path(arch_d(x, y, 50, 74), LIT, OUTLINE, 4))
        e.append(path(arch_d(x + 6, y, 18, 60), LIT_SH))
    # the doorway behind the door, and the porch
    e.append(path(arch_d(16, 0, 74, 116), "#2b2a55", OUTLINE, 4))
    e.append(rect(-40, -8, 112, 14, STONE, OUTLINE, 3.5, rx=3))
    write_svg(D + "manoir.svg", (-276, -544, 486, 556), e)

    # pieces in front of what hides in the manor: the chimney, the tower window's frame and the
    # lower-right window's bars and flower box
    f = [rect(88, -392, 40, 84, "#8a6f8f", OUTLINE, 4), rect(82, -400, 52, 14, "#6f5575", OUTLINE, 4, rx=3),
         rect(116, -386, 10, 76, "#6f5575")]
    f += [circle(-193, -290, 28, "none", OUTLINE, 8), circle(-193, -290, 28, "none", ROOF, 4),
          path("M -222 -282 C -210 -270 -176 -270 -164 -282 L -164 -262 L -222 -262 Z", WALL),
          line("M -222 -282 C -210 -270 -176 -270 -164 -282", OUTLINE, 3.5)]
    x, y = 124, -96
    f += [line("M %d %d L %d %d M %d %d L %d %d" % (x, y - 78, x, y, x - 25, y - 40, x + 25, y - 40), ROOF, 5),
          rect(x - 34, y - 4, 68, 18, WOOD, OUTLINE, 3.5, rx=3)]
    for i, c in enumerate(["#ff9426", "#ffd966", "#ff9426"]):
        f.append(circle(x - 20 + i * 20, y - 6, 7, c, OUTLINE, 2.5))
    x, y = 124, -214
    f += [rect(x - 34, y - 4, 68, 12, STONE, OUTLINE, 3.5, rx=3)]
    write_svg(D + "manoir_front.svg", (-228, -406, 370, 426), f)

    # window bars and sills of the other windows
    g = []
    for (x, y) in WINDOWS[:4]:
        g += [line("M %d %d L %d %d M %d %d L %d %d" % (x, y - 78, x, y, x - 25, y - 40, x + 25, y - 40), ROOF, 5)]
        if (x, y) != (124, -214):
            g.append(rect(x - 32, y - 4, 64, 10, STONE, OUTLINE, 3, rx=3))
    write_svg(D + "manoir_bars.svg", (-134, -300, 294, 216), g)

    # drawn from its hinge at x = 0, so that it turns open about it
    door = [path(arch_d(35, 0, 70, 112), "#b0673a", OUTLINE, 4), path(arch_d(49, 0, 20, 100), "#8e4f2a"),
            line("M 17 -86 L 17 -6 M 35 -100 L 35 -6 M 53 -86 L 53 -6", "#8e4f2a", 3), circle(59, -50, 5, LIT, OUTLINE, 2.5)]
    write_svg(D + "porte.svg", (-5, -120, 80, 126), door)
    d = Sym("Halloween_Manoir_Porte", frames=24, stops=[1])
    d.svg(D + "porte.svg", keys=Motion(x=-35).at(1).at(2, "out").at(8, ksx=0.2).at(16, "inout", ksx=0.2).at(24))
    syms.append(d)
    for k, c in (("A", "#4f9b78"), ("B", "#5a6fc4"), ("C", "#c9783c")):
        sh = [rect(0, -76, 24, 76, c, OUTLINE, 3.5, rx=3), line("M 4 -60 L 20 -60 M 4 -38 L 20 -38 M 4 -16 L 20 -16", OUTLINE, 2.5)]
        write_svg(D + "volet_%s.svg" % k.lower(), (-4, -80, 32, 84), sh)
        v = Sym("Halloween_Manoir_Volet_" + k, frames=20, stops=[1])
        v.svg(D + "volet_%s.svg" % k.lower(), keys=Motion().at(1).at(2, "out").at(7, ksx=-0.3).at(12, "inout", ksx=1.15).at(16, ksx=0.9).at(20))
        syms.append(v)
    # the bat face in the attic window: two blinking eyes
    bf = [ellipse(-9, 0, 6, 7, "#ffe27a", OUTLINE, 2.5), ellipse(9, 0, 6, 7, "#ffe27a", OUTLINE, 2.5),
          circle(-8, 1, 3, OUTLINE), circle(10, 1, 3, OUTLINE), path("M -20 -8 L -14 -14 L -12 -6 Z M 20 -8 L 14 -14 L 12 -6 Z", "#5c4a8c")]
    write_svg(D + "bat_visage.svg", (-24, -18, 48, 28), bf)
    bv = Sym("Halloween_Bat_Visage_Anim", frames=125)
    bv.svg(D + "bat_visage.svg", keys=Motion().at(1).at(40, ksy=1).at(42, ksy=0.1).at(44, ksy=1).at(90, dx=3).at(100, dx=-3).at(
        110, ksy=1).at(112, ksy=0.1).at(114, ksy=1).at(125))
    syms.append(bv)

    m = Sym("Halloween_Manoir", cls="Meca_Halloween_Manor")
    m.svg(D + "manoir.svg")
    m.sym("Halloween_Bat_Visage_Anim", x=14, y=-318)
    m.sym("Zibou_Halloween", "Halloween_Zibou_2", x=-193, y=-282, sx=0.72, sy=0.72)
    m.sym("Zibou_Halloween", "Halloween_Zibou_3", x=80, y=-382, sx=0.62, sy=0.62, r=-12)
    m.sym("Bonus_Clef_Anim", "Clef2", x=140, y=-226, r=-20, sx=0.85, sy=0.85)
    m.sym("Bonus_Clef_Anim", "Clef3", x=112, y=-128, r=10, sx=0.85, sy=0.85)
    m.svg(D + "manoir_bars.svg")
    m.svg(D + "manoir_front.svg")
    m.sym("Halloween_Manoir_Porte", "Porte", x=16, y=0)
    m.sym("Halloween_Manoir_Volet_A", "Volet_1", x=-147, y=-210)
    m.sym("Halloween_Manoir_Volet_B", "Volet_2", x=-45, y=-210, sx=-1)
    m.sym("Halloween_Manoir_Volet_C", "Volet_3", x=-147, y=-92)
    m.sym("Halloween_Manoir_Volet_A", "Volet_4", x=175, y=-92, sx=-1)
    syms.append(m)
    return syms


def rrect_path(x, y, w, h, c):
    return path(rrect_d(x, y, w, h, 4), c)


# --- trees, lamps, bats, spider ---------------------------------------------------------------------

def twisted_tree(hollow=False):
    t = ("M -34 0 C -22 -40 -30 -100 -20 -150 C -50 -180 -90 -190 -110 -230 C -86 -214 -60 -200 -30 -180 "
         "C -34 -220 -60 -250 -56 -290 C -40 -260 -18 -230 -6 -190 C 10 -230 36 -260 70 -270 C 50 -240 24 -210 14 -170 "
         "C 40 -190 80 -196 104 -226 C 94 -190 60 -160 22 -140 C 28 -90 24 -40 36 0 Z")
    # the hollow is a hole through the trunk, so that whatever hides in it shows
    hole = " M -22 -96 A 22 28 0 1 0 22 -96 A 22 28 0 1 0 -22 -96 Z" if hollow else ""
    e = [path(t + hole, WOOD, fill_rule="evenodd")]
    if not hollow:
        e.append(path("M 10 -6 C 18 -50 16 -100 14 -150 C 22 -110 28 -50 30 -6 Z", WOOD_SH))
        e += [line("M -12 -40 C -8 -60 -12 -80 -6 -100", WOOD_SH, 3), line("M 14 -130 C 8 -110 10 -90 6 -70", WOOD_SH, 3)]
    else:
        e.append(path("M 22 -6 C 26 -40 26 -54 24 -70 C 30 -50 32 -30 34 -6 Z M 14 -150 C 20 -140 22 -130 22 -124 C 18 -132 14 -140 10 -146 Z", WOOD_SH))
        e += [line("M -12 -30 C -8 -44 -12 -56 -10 -64", WOOD_SH, 3)]
    e.append(path(t + hole, "none", OUTLINE, 4))
    return e


def write_trees():
    syms = []
    e = twisted_tree(hollow=True)
    write_svg(D + "arbre.svg", (-116, -296, 226, 302), e)
    write_svg(D + "arbre_creux.svg", (-26, -128, 52, 64), [ellipse(0, -96, 22, 28, "#2b2a55")])
    lip = [path("M -22 -90 C -20 -70 20 -70 22 -90 C 22 -74 12 -66 0 -66 C -12 -66 -22 -74 -22 -90 Z", WOOD, OUTLINE, 3.5)]
    write_svg(D + "arbre_levre.svg", (-28, -96, 56, 36), lip)
    s = Sym("Halloween_Tree", frames=24, labels={"Touch": 2}, stops=[1])
    s.svg(D + "arbre.svg", keys=Motion().wobble(2, 24, 3, 2))
    syms.append(s)

    e = twisted_tree()
    write_svg(D + "arbre_b.svg", (-116, -296, 226, 302), e)
    lamp = [line("M 0 -30 L 0 -16", OUTLINE, 2.5), path("M -10 -16 L 10 -16 L 14 14 L -14 14 Z", "#3d4c8e", OUTLINE, 3),
            path("M -7 -12 L 7 -12 L 10 10 L -10 10 Z", "#4a4a7a"), rect(-16, 12, 32, 6, "#3d4c8e", OUTLINE, 2.5, rx=2)]
    write_svg(D + "lampe.svg", (-20, -34, 40, 56), lamp)
    write_svg(D + "lampe_on.svg", (-30, -30, 60, 56), [circle(0, -2, 26, LIT, opacity=0.3),
                                                      path("M -7 -12 L 7 -12 L 10 10 L -10 10 Z", LIT),
                                                      ellipse(0, 0, 3, 6, "#ff9426")])
    l = Sym("Halloween_Lampe", frames=28, labels={"ON": 15}, stops=[1, 15])
    l.svg(D + "lampe.svg", keys=Motion().wobble(2, 15, 10, 1).wobble(16, 28, 8, 1))
    l.svg(D + "lampe_on.svg", frm=4, to=17, keys=Motion(a=0).at(4, a=0).at(8, a=1).at(16, a=1).at(17, a=0))
    syms.append(l)
    tm = Sym("Halloween_Tree_Mesh", hit={"rect": [0, 0, 0, 0]})
    tm.svg(D + "arbre_b.svg")
    tm.sym("Halloween_Lampe", "Lamp2", x=92, y=-196)
    syms.append(tm)

    # street lamp: it rests lit, a touch puts it out ("OFF"), the next lights it again
    sl = [rect(-6, -180, 12, 180, "#3d4c8e", OUTLINE, 3.5, rx=3), rect(-14, -10, 28, 12, "#2d3a72", OUTLINE, 3, rx=3),
          path("M -18 -190 L 18 -190 L 12 -226 L -12 -226 Z", "#4a4a7a", OUTLINE, 3.5),
          path("M -22 -226 L 22 -226 L 0 -246 Z", "#3d4c8e", OUTLINE, 3.5), rect(-22, -192, 44, 8, "#3d4c8e", OUTLINE, 3, rx=3)]
    write_svg(D + "lampadaire.svg", (-28, -252, 56, 258), sl)
    write_svg(D + "lampadaire_on.svg", (-60, -270, 120, 120), [circle(0, -208, 50, LIT, opacity=0.22), circle(0, -208, 30, LIT, opacity=0.3),
                                                               path("M -14 -192 L 14 -192 L 9 -222 L -9 -222 Z", LIT)])
    lp = Sym("Halloween_Lampadaire", frames=26, labels={"OFF": 13}, stops=[1, 13])
    lp.svg(D + "lampadaire.svg", keys=Motion().wobble(2, 13, 3, 1).wobble(14, 26, 3, 1))
    lp.svg(D + "lampadaire_on.svg", frm=1, to=6)
    lp.svg(D + "lampadaire_on.svg", frm=8, to=9)
    lp.svg(D + "lampadaire_on.svg", frm=17, to=18)
    lp.svg(D + "lampadaire_on.svg", frm=21, to=26)
    syms.append(lp)

    # bats
    bat = [path("M 0 -4 C -10 -20 -30 -22 -44 -10 C -36 -8 -32 -2 -30 4 C -24 0 -18 2 -14 8 C -10 2 -4 2 0 6 "
                "C 4 2 10 2 14 8 C 18 2 24 0 30 4 C 32 -2 36 -8 44 -10 C 30 -22 10 -20 0 -4 Z", "#5c4a8c", OUTLINE, 3),
           ellipse(0, 2, 12, 14, "#6e5aa3", OUTLINE, 3), path("M -9 -9 L -8 -20 L -2 -12 Z M 9 -9 L 8 -20 L 2 -12 Z", "#6e5aa3", OUTLINE, 2.5)]
    bat += eye(-5, 0, 4, (0, 0.2), 2) + eye(5, 0, 4, (0, 0.2), 2) + [smile(0, 8, 6, 3, 2)]
    write_svg(D + "bat.svg", (-48, -26, 96, 44), bat)
    b = Sym("Halloween_Bat_Flying_2_Anim", frames=11, labels={"Loop": 1})
    b.svg(D + "bat.svg", keys=Motion().at(1, "inout").at(4, "inout", ksx=0.55, dy=-4).at(7, "inout", ksx=1.05, dy=3).at(11))
    syms.append(b)
    hb = Sym("Halloween_Bat", frames=74, stops=[1, 25, 50])
    hb.svg(D + "bat.svg", keys=Motion(r=180, sx=0.8, sy=0.8).at(1).at(2, "out").at(5, ksx=1.2, dr=-10).at(8, ksx=0.5).at(
        11, ksx=1.2).at(14, ksx=0.5).at(17, ksx=1.2).at(25).wobble(26, 50, 18, 2).at(51, "out").at(56, dy=-6, ksx=1.3).at(62, ksx=0.6).at(74))
    syms.append(hb)
    # spider on its thread
    sp = [line("M 0 -110 L 0 -18", "#d9d4f0", 2), circle(0, 0, 15, "#3a2f5e", OUTLINE, 3)]
    for s_ in (-1, 1):
        for i, a in enumerate((-20, 0, 20)):
            sp.append(line("M %d %d Q %d %d %d %d" % (s_ * 12, a * 0.3, s_ * 26, a * 0.3 - 10, s_ * 28, a * 0.5 + 8), OUTLINE, 3))
    sp += eye(-5, -3, 5, (0, 0.2), 2) + eye(5, -3, 5, (0, 0.2), 2) + [smile(0, 7, 7, 3, 2)]
    write_svg(D + "araignee.svg", (-32, -114, 64, 134), sp)
    spi = Sym("Halloween_Spider", frames=34, stops=[1, 17])
    spi.svg(D + "araignee.svg", keys=Motion().at(1).at(2, "in").at(9, dy=70).at(12, "out", dy=60).at(17, dy=66).at(18, "inout", dy=66).at(34))
    syms.append(spi)
    return syms


# --- yard pieces -------------------------------------------------------------------------------

def pumpkin(w, h, face=1):
    e = [path("M -4 %g C -6 %g 0 %g 8 %g" % (-h + 6, -h - 4, -h - 12, -h - 14), "none", "#3f7a3c", 6),
         path("M -4 %g C -6 %g 0 %g 8 %g" % (-h + 6, -h - 4, -h - 12, -h - 14), "none", "#5fae4a", 3)]
    bodyd = ("M 0 %g C %g %g %g %g %g %g C %g %g %g 0 0 0 C %g 0 %g %g %g %g C %g %g %g %g 0 %g Z"
             % (-h, w * 0.6, -h - 2, w, -h * 0.7, w, -h * 0.45, w, -h * 0.1, w * 0.6, -w * 0.6, -w, -h * 0.1, -w, -h * 0.45,
                -w, -h * 0.7, -w * 0.6, -h - 2, -h))
    e += shaded(bodyd, PUMP, PUMP_SH, 0, -h / 2, k=0.9, dx=-3, dy=-2)
    e += [line("M 0 %g C -8 %g -8 -6 0 -2" % (-h + 2, -h * 0.6), PUMP_SH, 3),
          line("M %g %g C %g %g %g -10 %g -4" % (-w * 0.45, -h + 6, -w * 0.7, -h * 0.6, -w * 0.66, -w * 0.45), PUMP_SH, 3),
          line("M %g %g C %g %g %g -10 %g -4" % (w * 0.45, -h + 6, w * 0.7, -h * 0.6, w * 0.66, w * 0.45), PUMP_SH, 3)]
    ey = -h * 0.58
    e += [path("M %g %g L %g %g L %g %g Z" % (-w * 0.42, ey + 6, -w * 0.28, ey - 8, -w * 0.14, ey + 6), LIT, OUTLINE, 2.5),
          path("M %g %g L %g %g L %g %g Z" % (w * 0.14, ey + 6, w * 0.28, ey - 8, w * 0.42, ey + 6), LIT, OUTLINE, 2.5)]
    my = -h * 0.3
    if face == 1:
        e.append(path("M %g %g Q 0 %g %g %g Q 0 %g %g %g Z" % (-w * 0.45, my - 4, my + h * 0.26, w * 0.45, my - 4, my + 6, -w * 0.45, my - 4),
                      LIT, OUTLINE, 2.5))
    else:
        e.append(path("M %g %g Q 0 %g %g %g Q 0 %g %g %g Z" % (-w * 0.3, my, my + h * 0.2, w * 0.3, my, my + 4, -w * 0.3, my), LIT, OUTLINE, 2.5))
    return e


def write_yard():
    syms = []
    sizes = {"A": (46, 56, 1, 138, 160), "B": (34, 42, 2, 133, 155), "C": (56, 50, 1, 143, 165)}
    for k, (w, h, face, destroy, frames) in sizes.items():
        f = "citrouille_%s.svg" % k.lower()
        write_svg(D + f, (-w - 6, -h - 22, 2 * w + 12, h + 28), pumpkin(w, h, face))
        s = Sym("Halloween_Citrouille_" + k, frames=frames, labels={"Loop": 1, "Touch": 102, "Destroy": destroy})
        m = Motion().at(1, "inout").at(50, "inout", ksy=1.04, ksx=0.98).at(101).squash(102, 116, 0.16).hop(116, destroy - 1, 14)
        m.at(destroy, "out").at(destroy + 4, "out", ksx=1.45, ksy=0.45).at(destroy + 14, "inout", ksx=1.45, ksy=0.45).at(
            destroy + 20, "out", ksx=0.9, ksy=1.15).at(frames)
        s.svg(D + f, keys=m)
        syms.append(s)
    for k, (w, h, shape) in {"A": (70, 84, "round"), "B": (60, 96, "cross"), "C": (84, 64, "flat")}.items():
        if shape == "round":
            d = "M -35 0 L -35 -50 C -35 -96 35 -96 35 -50 L 35 0 Z"
        elif shape == "cross":
            d = "M -12 0 L -12 -56 L -34 -56 L -34 -76 L -12 -76 L -12 -98 L 12 -98 L 12 -76 L 34 -76 L 34 -56 L 12 -56 L 12 0 Z"
        else:
            d = "M -42 0 L -42 -48 C -42 -66 -20 -66 0 -60 C 20 -66 42 -66 42 -48 L 42 0 Z"
        e = shaded(d, STONE, STONE_SH, 0, -44, k=0.9, dx=-3, dy=-3)
        e += [line("M -14 -40 L 14 -40 M -10 -28 L 10 -28", STONE_SH, 4)] if shape != "cross" else []
        e += [path("M -40 2 C -30 -10 -18 -4 -10 2 Z M 10 2 C 22 -8 32 -6 40 2 Z", "#5fae4a", OUTLINE, 2.5)]
        f = "tombe_%s.svg" % k.lower()
        write_svg(D + f, (-48, -104, 96, 110), e)
        s = Sym("Halloween_Tombe_" + k, frames=16, stops=[1])
        s.svg(D + f, keys=Motion().wobble(2, 16, 5, 2))
        syms.append(s)
    # fence
    e = [rect(-80, -60, 160, 8, "#3a3560", OUTLINE, 3, rx=3), rect(-80, -22, 160, 8, "#3a3560", OUTLINE, 3, rx=3)]
    for x in range(-72, 80, 24):
        e += [rect(x - 4, -78, 8, 78, "#3a3560", OUTLINE, 3, rx=2), path("M %d -78 L %d -92 L %d -78 Z" % (x - 7, x, x + 7), "#3a3560", OUTLINE, 3)]
    write_svg(D + "fence.svg", (-86, -98, 172, 104), e)
    s = Sym("Halloween_Fence", frames=14, stops=[1])
    s.svg(D + "fence.svg", keys=Motion().wobble(2, 14, 3, 3))
    syms.append(s)
    # signpost
    e = [rect(-6, -120, 12, 120, WOOD, OUTLINE, 3.5), path("M -50 -116 L 36 -116 L 52 -100 L 36 -84 L -50 -84 Z", "#c9783c", OUTLINE, 3.5),
         line("M -40 -100 L 24 -100", "#8e4f2a", 3)]
    write_svg(D + "poteau.svg", (-56, -124, 114, 130), e)
    s = Sym("Halloween_Poteau", frames=40, labels={"Touch": 2}, stops=[1])
    s.svg(D + "poteau.svg", keys=Motion().wobble(2, 24, 6, 2).wobble(25, 40, 4, 1))
    syms.append(s)
    # cauldron with a friendly brew
    e = [rect(-40, -6, 80, 8, "#3a3560", rx=4), line("M -30 -4 L -36 10 M 30 -4 L 36 10", OUTLINE, 5)]
    e += shaded("M -50 -64 C -56 -20 -34 0 0 0 C 34 0 56 -20 50 -64 Z", "#4a4a7a", "#36365c", 0, -30, k=0.9, dx=-3, dy=-2)
    e += [ellipse(0, -64, 54, 12, "#3a3560", OUTLINE, 4), ellipse(0, -66, 46, 8, "#7fdc8a", OUTLINE, 3)]
    for (x, y, r) in [(-18, -70, 6), (10, -74, 8), (26, -68, 5)]:
        e.append(circle(x, y, r, "#a8f0b0", OUTLINE, 2.5))
    write_svg(D + "marmite.svg", (-62, -86, 124, 100), e)
    brew = [circle(0, 0, 7, "#a8f0b0", OUTLINE, 2.5)]
    write_svg(D + "bulle.svg", (-10, -10, 20, 20), brew)
    s = Sym("Halloween_Marmite", frames=24, stops=[1])
    s.svg(D + "marmite.svg", keys=Motion().squash(2, 24, 0.08))
    s.svg(D + "bulle.svg", frm=2, to=24, keys=Motion(x=-6, y=-74).at(2, ks=0.3).at(12, dy=-40, ks=1).at(24, dy=-70, ks=1.3, a=0))
    s.svg(D + "bulle.svg", frm=6, to=24, keys=Motion(x=14, y=-74).at(6, ks=0.3).at(16, dy=-36, ks=0.9).at(24, dy=-56, ks=1.1, a=0))
    syms.append(s)
    # grass tufts
    e = [path("M -30 0 C -30 -18 -24 -30 -18 -36 C -16 -22 -12 -14 -8 -8 C -6 -24 0 -36 6 -44 C 8 -28 8 -16 10 -8 "
              "C 14 -22 20 -30 28 -34 C 24 -20 24 -10 30 0 Z", GRASS, OUTLINE, 3), path("M 0 -2 C 4 -14 6 -24 6 -36 C 8 -22 10 -12 10 -2 Z", GRASS_SH)]
    write_svg(D + "herbe.svg", (-34, -48, 68, 52), e)
    s = Sym("Halloween_Herb", frames=14, stops=[1])
    s.svg(D + "herbe.svg", keys=Motion().wobble(2, 14, 10, 2))
    syms.append(s)
    # the ghost
    e = shaded("M -34 10 C -34 -30 -24 -56 0 -56 C 24 -56 34 -30 34 10 C 26 4 20 16 12 8 C 6 16 -2 16 -8 8 C -16 16 -24 4 -34 10 Z",
               "#f6f4ff", "#cfc8ee", 0, -20, k=0.92, dx=-2, dy=-3)
    e += [path("M -34 -14 C -46 -18 -50 -8 -46 -2 C -42 -6 -38 -8 -33 -6 Z", "#f6f4ff", OUTLINE, 3)]
    e += dot_eye(-11, -28, 5) + dot_eye(11, -28, 5) + [ellipse(0, -12, 6, 7, "#3a2f5e"), cheek(-20, -18, 5, "#ffb3c9"), cheek(20, -18, 5, "#ffb3c9")]
    write_svg(D + "fantome.svg", (-52, -62, 92, 82), e)
    s = Sym("Halloween_Fantome", frames=130, labels={"Loop": 2, "Touch": 91})
    m = Motion().at(1, a=0, ks=0.6).at(2, "inout", a=0.95)
    m.at(45, "inout", dy=-12, dr=4, a=0.95).at(90, a=0.95).at(91, "out", a=0.95).at(97, ks=1.3, dy=-10, a=1).at(104, "inout", ksx=0.8, dr=-12).at(
        112, "inout", ksx=1.1, dr=12).at(120, "in", dr=0, a=1).at(130, dy=-40, a=0, ks=0.6)
    s.svg(D + "fantome.svg", keys=m)
    syms.append(s)
    # the mouse and its walk
    e = [ellipse(0, -12, 20, 13, "#b7b3cf", OUTLINE, 3), path("M 20 -10 C 34 -10 38 -24 30 -30", "none", OUTLINE, 3),
         circle(-14, -22, 7, "#d9d4f0", OUTLINE, 3), circle(-14, -22, 3.5, "#ffb3c9"), ellipse(-20, -12, 8, 7, "#b7b3cf", OUTLINE, 3),
         circle(-28, -12, 2.5, "#3a2f5e")]
    e += dot_eye(-18, -16, 2.2)
    write_svg(D + "souris.svg", (-32, -34, 72, 38), e)
    write_svg(D + "souris_pattes.svg", (-16, -4, 32, 8), [line("M -10 -2 L -12 2 M 8 -2 L 10 2", OUTLINE, 3)])
    s = Sym("Halloween_Souris", frames=88, labels={"Loop": 1, "Touch": 8})
    s.svg(D + "souris_pattes.svg", keys=Motion().at(1).at(4, ksx=-1).at(7).at(8).at(88))
    s.svg(D + "souris.svg", keys=Motion().at(1).at(4, dy=-2).at(7).hop(8, 30, 24).wobble(30, 60, 10, 2).at(88))
    syms.append(s)
    path_ = Sym("Halloween_Souris_Path", frames=200, hit={"rect": [0, 0, 0, 0]})
    mm = Motion().at(1).at(96, dx=-120).at(100, dx=-120, ksx=-1).at(196, ksx=-1).at(200)
    path_.sym("Halloween_Souris", "Souris", keys=mm)
    syms.append(path_)
    return syms


def write_front():
    e = []
    for (x, base, rx, ry, s) in [(60, 780, 90, 44, 1), (980, 786, 100, 50, 2)]:
        e += bush(x, base, rx, ry, "#3f7f63", "#2f644e", seed=s)
    write_svg(D + "buissons.svg", (-40, 700, 1104, 90), e)


def write_level():
    S = Sym("Level11")
    S.sym("Halloween_Fond_Anim", "fond")
    S.sym("Halloween_Flash", "halloween_flash", x=0, y=20)
    for i, (x, y) in enumerate([(430, 70), (620, 40), (330, 180)]):
        S.sym("Halloween_Star", "Star_%d" % (i + 1), x=x, y=y)
    S.sym("Halloween_Moon_Path", "Moon", x=120, y=110)
    for i, (x, y, sc) in enumerate([(300, 110, 0.8), (890, 200, 0.7), (520, 140, 0.6)]):
        S.sym("Halloween_Bat_Flying_2_Anim", "Bat_Flying_%d" % (i + 1), x=x, y=y, sx=sc, sy=sc)
    S.sym("Halloween_Tree_Mesh", "Arbre_Lanterne", x=180, y=560)
    S.sym("Halloween_Bat", "Bat_1", x=118, y=350)
    S.sym("Bonus_Trefle_Anim", "Trefle1", x=212, y=378, r=-15)
    S.sym("Halloween_Manoir", "Manor", x=640, y=572)
    S.sym("Halloween_Fence", "Fence_1", x=360, y=600)
    S.sym("Halloween_Fence", "Fence_2", x=880, y=600)
    S.sym("Halloween_Spider", "Spider", x=828, y=496)
    S.sym("Bonus_Coeur_Anim", "Coeur1", x=430, y=560, r=-10)
    S.sym("Halloween_Lampadaire", "Halloween_Lampadaire_01", x=300, y=640)
    S.svg(D + "arbre_creux.svg", x=930, y=622)
    S.sym("Zibou_Halloween", "Halloween_Zibou_4", x=930, y=532, sx=0.8, sy=0.8)
    S.sym("Halloween_Tree", "Arbre_Creux", x=930, y=622)
    S.svg(D + "arbre_levre.svg", x=930, y=622)
    S.sym("Halloween_Souris_Path", "Souris_1", x=520, y=652)
    S.sym("Zibou_Halloween", "Halloween_Zibou_1", x=98, y=612, r=-10)
    S.sym("Halloween_Tombe_B", "Tombe_1", x=120, y=660)
    S.sym("Bonus_Trefle_Anim", "Trefle2", x=252, y=626, r=10)
    S.sym("Halloween_Tombe_A", "Tombe_2", x=212, y=676)
    S.sym("Halloween_Poteau", "Poteau", x=420, y=700)
    S.sym("Bonus_Coeur_Anim", "Coeur2", x=766, y=640, r=10)
    S.sym("Halloween_Citrouille_A", "Citrouille_3", x=740, y=684)
    S.sym("Halloween_Citrouille_B", "Citrouille_2", x=540, y=600)
    S.sym("Zibou_Halloween", "Halloween_Zibou_5", x=848, y=652, sx=0.85, sy=0.85)
    S.sym("Halloween_Marmite", "Marmite", x=860, y=728)
    S.sym("Halloween_Tombe_C", "Tombe_3", x=320, y=736)
    S.sym("Bonus_Trefle_Anim", "Trefle3", x=966, y=704, r=-20)
    S.sym("Bonus_Coeur_Anim", "Coeur3", x=598, y=698, r=-15)
    S.sym("Halloween_Citrouille_C", "Citrouille_1", x=640, y=744)
    S.sym("Halloween_Citrouille_B", "Citrouille_4", x=470, y=744)
    S.sym("Halloween_Souris_Path", "Souris_2", x=230, y=748)
    for i, (x, y) in enumerate([(20, 720), (370, 760), (560, 770), (700, 620), (1000, 650)]):
        S.sym("Halloween_Herb", "Herb_%d" % (i + 1), x=x, y=y)
    # the shower: each one takes a new x of its own on every pass, so where they stand here is only their start
    for i in range(6):
        S.sym("Halloween_FX_Pluie", "Pluie_%d" % (i + 1), x=90 + 170 * i, y=0)
    S.svg(D + "buissons.svg")
    S.sym("Halloween_Fantome", "Fantome", x=420, y=420)
    cameo.place(S, FRIENDS)
    S.sym("Halloween_Balai_Renard", "Balai", x=262, y=236)
    write_symbols("levels/Level11.json", [S])


def write_broom():
    """The broom the second fox rides: it glides to and fro across the sky, and carries the fox."""
    e = [line("M -52 6 L 40 -4", OUTLINE, 8), line("M -52 6 L 40 -4", "#a0703f", 4.5),
         path("M 38 -12 C 58 -16 78 -14 90 -22 C 86 -6 88 8 94 18 C 80 12 60 10 38 6 Z", "#e8b44a", OUTLINE, 3.5),
         line("M 48 -6 L 84 -10 M 48 0 L 88 4", "#b9822c", 2.5), rect(32, -12, 10, 18, "#7a4d2a", OUTLINE, 3, rx=3)]
    write_svg(D + "balai.svg", (-60, -30, 160, 56), e)
    s = Sym("Halloween_Balai_Renard", 120)
    glide = Motion().at(1, "inout", dr=-4).at(30, "inout", dx=24, dy=-10, dr=3).at(60, "inout", dx=48, dr=-2) \
        .at(90, "inout", dx=24, dy=8, dr=4).at(120, dr=-4)
    s.svg(D + "balai.svg", keys=glide.keys)
    s.sym("Renard_Halloween_B", "Renard", keys=follow(glide.keys, *BROOM[0].at))
    return s


def main():
    syms = write_fond() + write_moon() + write_manor() + write_trees() + write_yard()
    write_front()
    write_symbols(D + "halloween.json", syms)
    cameo.write(D, "Halloween", FRIENDS + BROOM, [write_broom()])
    write_level()


if __name__ == "__main__":
    main()
