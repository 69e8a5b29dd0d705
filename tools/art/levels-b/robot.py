"""Level 15, the robot factory: five conveyor belts carry crates and robots to the left, between
two big machines, under three warning lamps and arrow signs. Zibou rides in five of the robots'
glass domes, three more robots carry a heart in their belly window; the friends' robots, the crates
and the screws can be picked up and dropped on another belt.

The belts' heights are the bands in which the objects ride: each object stands on its origin (its
foot on the belt), 165, 295, 425, 555 and 685 from the top.

Writes assets/art/robot/ and assets/art/levels/Level15.json.
"""

import math

from kit import (OUTLINE, Motion, Sym, circle, ellipse, eye, follow, line, path, rect, rrect_d, scallop_d, shaded, shine, smile,
                 dot_eye, cheek, lingrad, round_star_d, write_svg, write_symbols, WHITE)

D = "robot/"
BELTS = (165, 295, 425, 555, 685)

STEEL, STEEL_SH, STEEL_LT = "#a9b8d3", "#8394b5", "#cfd9ea"
WALL, WALL_SH = "#7f93b5", "#6a7ea2"
HAZ = "#ffd23f"
DARK = "#3a3f5c"
SCREEN = "#5fe0d0"


def hazard_band(x, y, w, h, step=24):
    e = [rect(x, y, w, h, HAZ)]
    i = 0
    xx = x - h
    while xx < x + w:
        e.append(path("M %g %g L %g %g L %g %g L %g %g Z" % (max(x, xx), y + h if xx < x else y + h, xx + h, y, xx + h + step / 2, y,
                                                             xx + step / 2, y + h), DARK))
        xx += step
        i += 1
    e.append(rect(x, y, w, h, "none", OUTLINE, 3))
    return e


# --- background, belts, machines ------------------------------------------------------------------

def gear(cx, cy, r, teeth, c, sh):
    pts = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        rr = r if i % 2 == 0 else r * 0.82
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = "M " + " L ".join("%g %g" % p for p in pts) + " Z"
    return [path(d, c, OUTLINE, 3.5), circle(cx, cy, r * 0.5, sh, OUTLINE, 3), circle(cx, cy, r * 0.18, c, OUTLINE, 2.5)]


def write_background():
    e = [lingrad("rwall", [(0, "#8ea2c4"), (1, "#6f83a8")]), rect(0, 0, 1024, 768, "url(#rwall)")]
    # high windows with a blue sky
    for x in (120, 340, 560, 780):
        e += [rect(x, 14, 150, 70, "#bfe8ff", OUTLINE, 4, rx=6), line("M %d 14 L %d 84 M %d 49 L %d 49" % (x + 75, x + 75, x, x + 150), WALL_SH, 5),
              line("M %d 24 L %d 50" % (x + 16, x + 40), WHITE, 5, opacity=0.7)]
    # wall panels and rivets
    for y in (100, 230, 360, 490, 620):
        e.append(line("M 0 %d L 1024 %d" % (y, y), WALL_SH, 3))
    for x in range(30, 1024, 80):
        for y in (108, 238, 368, 498, 628):
            e.append(circle(x, y, 3, WALL_SH))
    # pipes
    e += [path("M -10 96 L 1034 96", "none", OUTLINE, 16), path("M -10 96 L 1034 96", "none", "#e8633c", 10)]
    for x in (200, 470, 740):
        e.append(rect(x - 8, 88, 16, 16, "#c04a27", OUTLINE, 3, rx=3))
    e += gear(930, 220, 46, 10, "#c9d3e6", "#9aa8c4") + gear(870, 270, 28, 8, HAZ, "#e6a81e")
    e += gear(70, 230, 36, 9, "#c9d3e6", "#9aa8c4")
    # floor at the front
    e.append(rect(0, 712, 1024, 60, "#5c6d8f", OUTLINE, 4))
    e += hazard_band(0, 712, 1024, 14)
    write_svg(D + "fond.svg", (0, 0, 1024, 768), e)

    # the five belts: frame, rollers and legs; their moving marks are a separate clip
    b = []
    for y in BELTS:
        b += [rect(-10, y, 1044, 22, DARK, OUTLINE, 4, rx=10)]
        for x in range(10, 1024, 46):
            b += [circle(x, y + 11, 7, "#6b7190", OUTLINE, 2.5), circle(x, y + 11, 2.5, STEEL_LT)]
        b += [rect(-10, y + 22, 1044, 8, STEEL_SH, OUTLINE, 3)]
        for x in (90, 360, 640, 910):
            b += [rect(x - 6, y + 30, 12, 30 if y < 685 else 20, STEEL, OUTLINE, 3)]
    write_svg(D + "tapis.svg", (-16, 150, 1056, 570), b)
    marks = []
    for y in BELTS:
        for x in range(-40, 1080, 40):
            marks.append(path("M %d %d L %d %d L %d %d" % (x + 8, y + 3, x, y + 1, x + 8, y - 1), "none", HAZ, 3, opacity=0.9))
    write_svg(D + "tapis_marques.svg", (-50, 150, 1140, 560), marks)
    s = Sym("Robot_Tapis", frames=10, hit={"rect": [0, 0, 0, 0]})
    s.svg(D + "tapis_marques.svg", keys=Motion().at(1).at(10, dx=-36))
    # the two machines at the ends of the belts
    m = [path(rrect_d(-20, 120, 120, 600, 16), STEEL, OUTLINE, 5), rect(60, 124, 36, 592, STEEL_SH)]
    m.append(path(rrect_d(-20, 120, 120, 600, 16), "none", OUTLINE, 5))
    for y in BELTS:
        m += [path(rrect_d(60, y - 100, 44, 112, 10), DARK, OUTLINE, 4), rect(96, y - 96, 8, 104, "#2a2e45")]
    m += hazard_band(-20, 120, 120, 18) + [rect(10, 150, 40, 26, SCREEN, OUTLINE, 3, rx=4)]
    write_svg(D + "machine_gauche.svg", (-26, 114, 136, 612), m)
    m2 = [path(rrect_d(924, 120, 120, 600, 16), STEEL, OUTLINE, 5), rect(928, 124, 30, 592, STEEL_LT)]
    m2.append(path(rrect_d(924, 120, 120, 600, 16), "none", OUTLINE, 5))
    for y in BELTS:
        m2 += [path(rrect_d(920, y - 100, 44, 112, 10), DARK, OUTLINE, 4)]
    m2 += hazard_band(924, 120, 120, 18) + [circle(985, 170, 14, "#ff5a3c", OUTLINE, 3), circle(985, 170, 5, "#ffd0c0")]
    write_svg(D + "machine_droite.svg", (914, 114, 136, 612), m2)
    return [s]


# --- lamps, signs, screws ---------------------------------------------------------------------------

def write_wall_things():
    syms = []
    for name, col, goloop, stopf in (("Robot_Lampe_Rouge_Anim", "#ff4a3d", 45, 57), ("Robot_Lampe_Jaune", "#ffc21f", 47, 59),
                                      ("Robot_Lampe_Vert", "#43d35a", 50, 62)):
        lk = name.split("_")[2].lower()
        e = [rect(-22, -8, 44, 14, DARK, OUTLINE, 3.5, rx=4), path("M -16 -8 C -16 -44 16 -44 16 -8 Z", "#d9e2f0", OUTLINE, 3.5),
             line("M -8 -12 L -8 -32 M 8 -12 L 8 -32", "#aab6cc", 3)]
        write_svg(D + "lampe.svg", (-26, -42, 52, 52), e)
        g = [circle(0, -22, 34, col, opacity=0.3), path("M -14 -9 C -14 -40 14 -40 14 -9 Z", col), ellipse(-5, -26, 4, 7, WHITE, opacity=0.8)]
        write_svg(D + "lampe_%s_on.svg" % lk, (-36, -58, 72, 72), g)
        frames = stopf + 1
        s = Sym(name, frames=frames, labels={"ON": 2, "ON_Loop": 9, "OFF": goloop + 1, "STOP": stopf, "Touch": frames},
                stops=[stopf])
        s.svg(D + "lampe.svg", keys=Motion().squash(2, 9, 0.1).at(goloop + 1, "out").squash(goloop + 1, stopf, 0.08))
        gm = Motion(a=0).at(2, a=0).at(5, a=1)
        for f in range(9, goloop, 12):
            gm.at(f, "inout", a=1).at(min(goloop, f + 6), "inout", a=0.55)
        gm.at(goloop, a=1).at(goloop + 1, a=1).at(goloop + 6, a=0)
        s.svg(D + "lampe_%s_on.svg" % lk, frm=2, to=goloop + 6, keys=gm)
        syms.append(s)
    e = [rect(-4, 0, 8, 26, STEEL_SH, OUTLINE, 3), path(rrect_d(-40, -30, 80, 32, 8), HAZ, OUTLINE, 4),
         path("M -28 -14 L -10 -26 L -10 -19 L 26 -19 L 26 -9 L -10 -9 L -10 -2 Z", DARK)]
    write_svg(D + "fleche.svg", (-44, -34, 88, 64), e)
    s = Sym("Robot_Fleche", frames=60, labels={"Loop": 1, "Touch": 42})
    s.svg(D + "fleche.svg", keys=Motion().at(1, "inout").at(20, "inout", dx=-6).at(41).at(42, "out").at(56, ksx=-1).at(60, ksx=1))
    syms.append(s)
    for k, (c, sh) in {"A": (STEEL_LT, STEEL), "B": (HAZ, "#e6a81e"), "C": ("#ff9f6b", "#e07b4a")}.items():
        e = [rect(-5, -6, 10, 30, c, OUTLINE, 3), line("M -5 2 L 5 -2 M -5 10 L 5 6 M -5 18 L 5 14", sh, 2.5),
             path(rrect_d(-16, -16, 32, 12, 5), c, OUTLINE, 3.5), line("M -8 -10 L 8 -10", sh, 3)]
        write_svg(D + "vis_%s.svg" % k.lower(), (-20, -20, 40, 48), e)
        s = Sym("Robot_Vis_" + k, frames=15, labels={"Touch": 2}, stops=[1])
        s.svg(D + "vis_%s.svg" % k.lower(), keys=Motion(r=80).at(1).at(2, "out").at(6, dy=-40, dr=200).at(12, dy=-50, dr=360, ks=1.2).at(15, dy=-50, a=0))
        syms.append(s)
    return syms


# --- crates and robots ------------------------------------------------------------------------------

def dragging(m, f0, f1, amp=8):
    """A carried object dangles: it swings a little from side to side."""
    n = f1 - f0
    m.at(f0, "inout", dy=-6)
    m.at(f0 + n // 3, "inout", dy=-8, dr=amp)
    m.at(f0 + 2 * n // 3, "inout", dy=-8, dr=-amp)
    return m.at(f1, dy=-6)


def dropped(m, f0, f1):
    n = f1 - f0
    m.at(f0, "in", dy=-6).at(f0 + max(1, n // 4), "out", ksx=1.15, ksy=0.85).at(f0 + max(2, 2 * n // 3), ksx=0.95, ksy=1.05)
    return m.at(f1)


def write_crates():
    syms = []
    for k, (w, h, c, sh, rest, loop_end, frames) in {"A": (70, 60, "#d9a566", "#b88a52", 1, 17, 28),
                                                      "B": (90, 50, "#8ab4ff", "#5f8fe0", 1, 49, 60),
                                                      "C": (60, 76, "#ffb627", "#e08e00", 4, 35, 46)}.items():
        e = [rect(-w / 2, -h, w, h, c, OUTLINE, 4, rx=4), rect(w / 2 - 14, -h + 3, 11, h - 6, sh),
             line("M %g %g L %g %g M %g %g L %g %g" % (-w / 2 + 6, -h + 6, w / 2 - 6, -6, -w / 2 + 6, -6, w / 2 - 6, -h + 6), sh, 4),
             rect(-w / 2, -h, w, h, "none", OUTLINE, 4, rx=4), rect(-w / 2 + 4, -h - 4, w - 8, 8, sh, OUTLINE, 3, rx=3)]
        if k == "C":
            e += hazard_band(-w / 2, -h / 2 - 8, w, 16, 16)
        write_svg(D + "caisse_%s.svg" % k.lower(), (-w / 2 - 6, -h - 10, w + 12, h + 14), e)
        s = Sym("Robot_Caisse_" + k, frames=frames, labels={"Dragging": rest + 1, "Dropped": loop_end + 1}, stops=[rest],
                cls="Meca_Robot_Object")
        m = Motion().at(1)
        if rest > 1:
            m.at(rest)
        dragging(m, rest + 1, loop_end)
        dropped(m, loop_end + 1, frames)
        s.svg(D + "caisse_%s.svg" % k.lower(), keys=m)
        syms.append(s)
    return syms


def eyes_kind(name, last, col):
    e = [ellipse(-12, 0, 9, 10, col, OUTLINE, 3), ellipse(12, 0, 9, 10, col, OUTLINE, 3), circle(-11, 1, 4, DARK), circle(13, 1, 4, DARK),
         circle(-13, -2, 1.5, WHITE), circle(11, -2, 1.5, WHITE)]
    f = name.lower() + ".svg"
    write_svg(D + f, (-24, -13, 48, 26), e)
    s = Sym(name, frames=last, labels={"Loop": 2})
    m = Motion().at(1).at(2)
    blink = [int(last * 0.4), int(last * 0.8)]
    for b in blink:
        m.at(b).at(b + 2, ksy=0.1).at(b + 4)
    m.at(last)
    s.svg(D + f, keys=m)
    return s


def robot_body(c, sh, w=64, h=60, legs=True):
    """A robot's trunk on two short legs; (0, 0) is between its feet."""
    e = []
    if legs:
        e += [rect(-w * 0.32 - 7, -22, 14, 22, STEEL_SH, OUTLINE, 3), rect(w * 0.32 - 7, -22, 14, 22, STEEL_SH, OUTLINE, 3),
              path(rrect_d(-w * 0.32 - 12, -6, 24, 8, 4), DARK, OUTLINE, 2.5), path(rrect_d(w * 0.32 - 12, -6, 24, 8, 4), DARK, OUTLINE, 2.5)]
    e += shaded(rrect_d(-w / 2, -22 - h, w, h, 12), c, sh, 0, -22 - h / 2, k=0.92, dx=-3, dy=-3)
    return e


FRIENDS = {
    "Cochon": ("#f6b39c", "#e0917a", 18, 30, 121),
    "Ecureuil": ("#d9863f", "#b3652a", 26, 40, 120),
    "Lapin": ("#dfe2ea", "#b9bfcf", 25, 38, 155),
    "Renard": ("#d9562b", "#b23f1c", 16, 28, 175),
}


def friend_head(kind, c, sh):
    """The head of a friend's robot, centred on (0, 0), with room for its eyes."""
    e = []
    if kind == "Cochon":
        e += [path("M -26 -16 L -30 -34 L -14 -26 Z M 26 -16 L 30 -34 L 14 -26 Z", c, OUTLINE, 3)]
        e += shaded(rrect_d(-30, -26, 60, 50, 14), c, sh, 0, 0, k=0.92, dx=-2, dy=-2)
        e += [ellipse(0, 12, 12, 8, "#f08f7a", OUTLINE, 3), circle(-4, 12, 2.2, OUTLINE), circle(4, 12, 2.2, OUTLINE)]
    elif kind == "Ecureuil":
        e += [path("M -22 -20 L -26 -40 L -10 -26 Z M 22 -20 L 26 -40 L 10 -26 Z", c, OUTLINE, 3)]
        e += shaded(rrect_d(-28, -26, 56, 50, 16), c, sh, 0, 0, k=0.92, dx=-2, dy=-2)
        e += [ellipse(0, 14, 14, 8, "#f6d8b0", OUTLINE, 2.5), circle(0, 10, 3, OUTLINE)]
    elif kind == "Lapin":
        e += [path(rrect_d(-20, -66, 14, 46, 7), c, OUTLINE, 3), path(rrect_d(6, -66, 14, 46, 7), c, OUTLINE, 3),
              path(rrect_d(-16, -60, 6, 34, 3), "#ffc0cc"), path(rrect_d(10, -60, 6, 34, 3), "#ffc0cc")]
        e += shaded(rrect_d(-28, -26, 56, 50, 14), c, sh, 0, 0, k=0.92, dx=-2, dy=-2)
        e += [ellipse(0, 12, 6, 4, "#ff9aa8", OUTLINE, 2)]
    else:
        e += [path("M -28 -14 L -26 -44 L -8 -24 Z M 28 -14 L 26 -44 L 8 -24 Z", c, OUTLINE, 3)]
        e += shaded(rrect_d(-30, -26, 60, 50, 14), c, sh, 0, 0, k=0.92, dx=-2, dy=-2)
        e += [path("M -14 8 L 0 22 L 14 8 Z", "#fff3e8", OUTLINE, 2.5), circle(0, 18, 3, OUTLINE)]
    e += [rect(-4, -40, 8, 14, STEEL_SH, OUTLINE, 2.5), circle(0, -44, 5, HAZ, OUTLINE, 2.5)] if kind != "Lapin" else []
    return e


def write_friend_robots():
    syms = []
    for kind, (c, sh, loop_end, frames, eye_last) in FRIENDS.items():
        eyes = eyes_kind("Robot_Robot_%s_Yeux_Anim" % kind, eye_last, "#fffbe0")
        syms.append(eyes)
        b = robot_body(c, sh)
        b += [path(rrect_d(-18, -68, 36, 26, 6), DARK, OUTLINE, 3), rect(-12, -62, 8, 6, SCREEN), rect(2, -62, 10, 6, HAZ),
              rect(-12, -52, 24, 4, SCREEN)]
        b += [path("M -32 -66 C -48 -60 -50 -44 -44 -34", "none", OUTLINE, 8), path("M -32 -66 C -48 -60 -50 -44 -44 -34", "none", STEEL, 4),
              path("M 32 -66 C 48 -60 50 -44 44 -34", "none", OUTLINE, 8), path("M 32 -66 C 48 -60 50 -44 44 -34", "none", STEEL, 4),
              circle(-44, -32, 6, STEEL_SH, OUTLINE, 2.5), circle(44, -32, 6, STEEL_SH, OUTLINE, 2.5)]
        if kind == "Ecureuil":
            b = [path("M 30 -40 C 60 -50 70 -90 50 -110 C 44 -90 40 -70 26 -60 Z", c, OUTLINE, 3.5),
                 line("M 36 -52 L 54 -66 M 44 -76 L 58 -88", sh, 3)] + b
        if kind == "Renard":
            b = [path("M 30 -36 C 56 -40 70 -60 64 -80 C 54 -66 44 -58 28 -54 Z", c, OUTLINE, 3.5),
                 path("M 64 -80 C 66 -70 62 -62 56 -62 C 58 -70 60 -74 64 -80 Z", "#fff3e8", OUTLINE, 2)] + b
        f = "robot_%s.svg" % kind.lower()
        write_svg(D + f, (-58, -112, 132, 120), b)
        hf = "robot_%s_tete.svg" % kind.lower()
        write_svg(D + hf, (-40, -72, 80, 104), friend_head(kind, c, sh))
        s = Sym("Robot_Robot_" + kind, frames=frames, labels={"Dragging": 2, "Dropped": loop_end + 1}, stops=[1], cls="Meca_Robot_Object")
        m = dragging(Motion().at(1), 2, loop_end, 7)
        dropped(m, loop_end + 1, frames)
        keys = m.done()
        s.svg(D + f, keys=keys)
        head = Motion(y=-112).at(1).at(2, "inout", dy=-6).at(loop_end // 2 + 1, "inout", dy=-10, dr=-10).at(loop_end, dy=-6).at(
            loop_end + 1, "in", dy=-6).at(loop_end + 4, "out", dy=6).at(frames)
        s.svg(D + hf, keys=head)
        s.sym("Robot_Robot_%s_Yeux_Anim" % kind, "Yeux", keys=[dict(k, y=k.get("y", 0) - 4) for k in head.done()])
        syms.append(s)
    return syms


def write_zibou_robot():
    """A round steel robot shaped like Zibou, in four poses (it is not Zibou: no magenta)."""
    c, sh = "#b8c6de", "#8f9fbf"
    eyes = eyes_kind("Robot_Robot_Zibou_Yeux_Anim", 250, "#ffffff")
    b = [rect(-22, -22, 14, 22, STEEL_SH, OUTLINE, 3), rect(8, -22, 14, 22, STEEL_SH, OUTLINE, 3),
         path(rrect_d(-26, -6, 22, 8, 4), DARK, OUTLINE, 2.5), path(rrect_d(4, -6, 22, 8, 4), DARK, OUTLINE, 2.5),
         path("M -30 -96 L -40 -120 L -16 -104 Z M 30 -96 L 40 -120 L 16 -104 Z", c, OUTLINE, 3)]
    b += shaded("M 0 -118 C 34 -118 46 -90 46 -62 C 46 -34 28 -18 0 -18 C -28 -18 -46 -34 -46 -62 C -46 -90 -34 -118 0 -118 Z",
                c, sh, 0, -66, k=0.92, dx=-3, dy=-3)
    b += [ellipse(0, -44, 24, 16, "#dfe6f2", OUTLINE, 3), rect(-10, -50, 20, 4, SCREEN), line("M -40 -80 L -30 -80 M 30 -80 L 40 -80", DARK, 3),
          rect(-4, -130, 8, 14, STEEL_SH, OUTLINE, 2.5), circle(0, -134, 6, SCREEN, OUTLINE, 2.5)]
    write_svg(D + "robot_zibou.svg", (-52, -144, 104, 150), b)
    arm = [path(rrect_d(-6, 0, 12, 34, 6), STEEL, OUTLINE, 3), circle(0, 38, 7, STEEL_SH, OUTLINE, 3)]
    write_svg(D + "robot_zibou_bras.svg", (-10, -4, 20, 52), arm)
    labels = {"Dragging": 2, "Dropped": 14, "goto_Pos1": 21, "Pos1": 35, "goto_Pos2": 36, "Pos2": 50, "goto_Pos3": 51,
              "Pos3": 65, "goto_Pos4": 66, "Pos4": 79}
    s = Sym("Robot_Robot_Zibou", frames=79, labels=labels, stops=[1, 35, 50, 65, 79], cls="Meca_Robot_Object")
    bm = dragging(Motion().at(1), 2, 13, 7)
    dropped(bm, 14, 20)
    bm.at(21).bob(21, 35, -4).at(36).at(50).at(51).wobble(51, 65, 5, 1).at(66).at(79, dr=-6)
    keys = bm.done()
    s.svg(D + "robot_zibou.svg", keys=keys)
    s.sym("Robot_Robot_Zibou_Yeux_Anim", "Yeux", keys=follow(keys, 0, -74))
    # arms: the poses are 1 arms down, 2 arms up, 3 waving with one arm, 4 arms out
    poses = {"L": [0, 150, 20, 80], "R": [0, -150, -150, -80]}
    for side, ox in (("L", -44), ("R", 44)):
        am = Motion(x=ox, y=-74)
        am.at(1).at(2, "inout", dr=25 if side == "L" else -25).at(8, "inout", dr=-25 if side == "L" else 25).at(13, dr=0)
        am.at(14).at(20)
        for n, (f0, f1) in enumerate(((21, 35), (36, 50), (51, 65), (66, 79))):
            am.at(f0, "out")
            if n == 2 and side == "R":  # a wave
                am.at(f0 + 5, "inout", dr=-150).at(f0 + 8, "inout", dr=-120).at(f0 + 11, "inout", dr=-165)
            else:
                am.at(f1 - 4, "inout", dr=poses[side][n])
            am.at(f1, dr=poses[side][n])
        s.svg(D + "robot_zibou_bras.svg", keys=am)
    return [eyes, s]


def write_shells():
    syms = []
    # the Zibou shell: a robot with a glass dome for a head, Zibou sitting inside
    c, sh = "#9fd3c9", "#74b3a8"
    dome_hole = " M -34 -112 C -34 -150 34 -150 34 -112 L 34 -96 L -34 -96 Z"
    outer = ("M -40 -22 L -40 -96 L -46 -96 L -46 -112 C -46 -160 46 -160 46 -112 L 46 -96 L 40 -96 L 40 -22 Z")
    back = [path("M -34 -112 C -34 -150 34 -150 34 -112 L 34 -96 L -34 -96 Z", "#3f5a6e")]
    write_svg(D + "coque_zibou_dedans.svg", (-40, -150, 80, 58), back)
    e = [rect(-30, -22, 16, 22, STEEL_SH, OUTLINE, 3), rect(14, -22, 16, 22, STEEL_SH, OUTLINE, 3),
         path(rrect_d(-36, -6, 26, 8, 4), DARK, OUTLINE, 2.5), path(rrect_d(10, -6, 26, 8, 4), DARK, OUTLINE, 2.5)]
    e.append(path(outer + dome_hole, c, fill_rule="evenodd"))
    e.append(rect(20, -94, 16, 70, sh))
    e.append(path(outer + dome_hole, "none", OUTLINE, 4))
    e += [path("M -34 -112 C -34 -150 34 -150 34 -112", "none", "#d6f4ff", 3, opacity=0.8),
          path("M -20 -134 C -14 -142 -4 -144 4 -144", "none", WHITE, 4, opacity=0.8),
          rect(-46, -100, 92, 8, STEEL_SH, OUTLINE, 3, rx=3), path(rrect_d(-24, -80, 48, 30, 6), DARK, OUTLINE, 3),
          rect(-16, -72, 10, 6, SCREEN), rect(2, -72, 14, 6, HAZ), rect(-16, -62, 32, 4, SCREEN)]
    e += hazard_band(-40, -44, 80, 12, 16)
    write_svg(D + "coque_zibou.svg", (-52, -166, 104, 172), e)
    s = Sym("Robot_Zibou_Vide", cls="Meca_Robot_Object")
    s.svg(D + "coque_zibou_dedans.svg")
    s.sym("Zibou_Robot", "Zibou", x=0, y=-110, sx=0.62, sy=0.62)
    s.svg(D + "coque_zibou.svg")
    syms.append(s)
    # the heart shell: a robot with a round belly window and a heart behind it
    c, sh = "#ffcf8a", "#f0ae5a"
    hole = " M -20 -62 A 20 20 0 1 0 20 -62 A 20 20 0 1 0 -20 -62 Z"
    outer = "M -38 -22 L -38 -100 C -38 -112 -30 -118 -20 -118 L 20 -118 C 30 -118 38 -112 38 -100 L 38 -22 Z"
    write_svg(D + "coque_coeur_dedans.svg", (-24, -86, 48, 48), [circle(0, -62, 21, "#3f5a6e")])
    e = [rect(-28, -22, 16, 22, STEEL_SH, OUTLINE, 3), rect(12, -22, 16, 22, STEEL_SH, OUTLINE, 3),
         path(rrect_d(-34, -6, 26, 8, 4), DARK, OUTLINE, 2.5), path(rrect_d(8, -6, 26, 8, 4), DARK, OUTLINE, 2.5)]
    e.append(path(outer + hole, c, fill_rule="evenodd"))
    e.append(rect(22, -112, 14, 88, sh))
    e.append(path(outer + hole, "none", OUTLINE, 4))
    e += [circle(0, -62, 20, "none", STEEL_SH, 6), circle(0, -62, 23, "none", OUTLINE, 2.5),
          ellipse(-14, -102, 8, 7, "#fffbe0", OUTLINE, 3), ellipse(14, -102, 8, 7, "#fffbe0", OUTLINE, 3),
          circle(-13, -101, 3.5, DARK), circle(15, -101, 3.5, DARK), rect(-4, -134, 8, 16, STEEL_SH, OUTLINE, 2.5),
          circle(0, -138, 6, "#ff5a3c", OUTLINE, 2.5)]
    write_svg(D + "coque_coeur.svg", (-44, -150, 88, 156), e)
    s = Sym("Robot_Bonus_Coeur_Vide", cls="Meca_Robot_Object")
    s.svg(D + "coque_coeur_dedans.svg")
    s.sym("Bonus_Coeur_Anim", "Coeur", x=0, y=-62, sx=0.78, sy=0.78)
    s.svg(D + "coque_coeur.svg")
    syms.append(s)
    return syms


# --- the scene --------------------------------------------------------------------------------------

def write_level():
    C = Sym("Robot_Container")
    children = []

    def add(ref, name, x, y, **kw):
        children.append((y, len(children), ref, name, x, kw))

    add("Robot_Lampe_Rouge_Anim", "Lamp_1", 330, 128)
    add("Robot_Lampe_Jaune", "Lamp_2", 512, 128)
    add("Robot_Lampe_Vert", "Lamp_3", 694, 128)
    add("Robot_Fleche", "Panneau_1", 860, 236)
    add("Robot_Fleche", "Panneau_2", 200, 366)
    add("Robot_Fleche", "Panneau_3", 760, 496)
    # Robots that carry a hidden thing start on screen, so it can be found before the belts move.
    rows = [
        [("Robot_Zibou_Vide", "Robot_Zibou_1"), ("Robot_Bonus_Coeur_Vide", "Robot_Bonus_1"), ("Robot_Caisse_A", "Caisse_1"),
         ("Robot_Robot_Cochon", "Robot_Cochon")],
        [("Robot_Caisse_B", "Caisse_2"), ("Robot_Zibou_Vide", "Robot_Zibou_2"), ("Robot_Robot_Lapin", "Robot_Lapin"),
         ("Robot_Caisse_C", "Caisse_3")],
        [("Robot_Bonus_Coeur_Vide", "Robot_Bonus_2"), ("Robot_Zibou_Vide", "Robot_Zibou_3"), ("Robot_Robot_Renard", "Robot_Renard"),
         ("Robot_Caisse_A", "Caisse_4")],
        [("Robot_Zibou_Vide", "Robot_Zibou_4"), ("Robot_Bonus_Coeur_Vide", "Robot_Bonus_3"), ("Robot_Robot_Ecureuil", "Robot_Ecureuil"),
         ("Robot_Caisse_C", "Caisse_5")],
        [("Robot_Zibou_Vide", "Robot_Zibou_5"), ("Robot_Caisse_B", "Caisse_6"), ("Robot_Robot_Zibou", "Robot_Zibou_Copie"),
         ("Robot_Caisse_A", "Caisse_7")],
    ]
    offsets = [0, 140, 60, 220, 110]
    for r, row in enumerate(rows):
        for i, (ref, name) in enumerate(row):
            # four to a belt, 400 apart around the 1600 wide loop of the belts
            add(ref, name, (180 + offsets[r] + i * 400 + 300) % 1600 - 300, BELTS[r])
    for i, (k, x) in enumerate((("A", 300), ("B", 560), ("C", 840))):
        add("Robot_Vis_" + k, "Vis_%d" % (i + 1), x, 734)
    for (y, _, ref, name, x, kw) in sorted(children):
        C.sym(ref, name, x=x, y=y, **kw)

    # a pipe clamp and a toolbox drawn over the things that hide behind them
    write_svg(D + "collier.svg", (446, 80, 48, 32), [rect(450, 84, 40, 24, "#c04a27", OUTLINE, 3.5, rx=4), line("M 458 96 L 482 96", OUTLINE, 3)])
    box = [path("M -56 0 L -50 -44 L 50 -44 L 56 0 Z", "#e8633c", OUTLINE, 4), rect(-50, -50, 100, 10, "#c04a27", OUTLINE, 3.5, rx=3),
           rect(-14, -32, 28, 10, "#c04a27", OUTLINE, 3, rx=3), rect(30, -40, 20, 38, "#c04a27")]
    box.append(path("M -56 0 L -50 -44 L 50 -44 L 56 0 Z", "none", OUTLINE, 4))
    write_svg(D + "caisse_outils.svg", (-62, -56, 124, 62), box)

    S = Sym("Level15")
    S.svg(D + "fond.svg")
    S.sym("Bonus_Clef_Anim", "Clef1", x=470, y=118, r=15)
    S.svg(D + "collier.svg")
    S.svg(D + "tapis.svg")
    S.sym("Robot_Tapis", "Tapis_Marques")
    S.sym("Robot_Container", "Robots")
    S.sym("Bonus_Clef_Anim", "Clef2", x=104, y=478, r=-25)
    S.sym("Bonus_Trefle_Anim", "Trefle1", x=918, y=248, r=-10)
    S.sym("Bonus_Clef_Anim", "Clef3", x=916, y=632, r=15)
    S.svg(D + "machine_gauche.svg")
    S.svg(D + "machine_droite.svg")
    S.sym("Bonus_Trefle_Anim", "Trefle2", x=112, y=230, r=10)
    S.sym("Bonus_Trefle_Anim", "Trefle3", x=430, y=722, r=-15)
    S.svg(D + "caisse_outils.svg", x=420, y=764)
    write_symbols("levels/Level15.json", [S])
    return C


def main():
    syms = write_background() + write_wall_things() + write_crates() + write_friend_robots() + write_zibou_robot() + write_shells()
    C = write_level()
    write_symbols(D + "robot.json", syms + [C])


if __name__ == "__main__":
    main()
