"""Level 10, the road: a dual carriageway in the green outskirts of a small town, three rows of
traffic each way, two traffic lights with faces, and the hiding spots in the cars' windows.

Every car is drawn facing left (its default direction); the upper carriageway's cars are placed
mirrored. A car is built back to front: the dark inside, the sliding window panes, whatever hides
in a window, then the body with its windows cut out, then the wheels and the touchable parts, so
that a hidden thing looks out of a window and its lower half stays inside the car.

Writes assets/art/car/ and assets/art/levels/Level10.json.
"""

import cameo
from cameo import Friend
from kit import (OUTLINE, Motion, Sym, body, bush, circle, cloud, ellipse, eye, line, path, rect, rrect_d,
                 shaded, shine, tree, wheel, write_svg, write_symbols, WHITE, dot_eye, smile)

D = "car/"

# The friends in driving caps: on the verge behind the upper lane, and on the grass below the lower one.
FRIENDS_TOP = [
    Friend("Cochon_Car_A", "Cochon", 49, 96, at=(160, 210), scale=0.7),
    Friend("Ecureuil_Car_A", "Ecureuil", 95, at=(322, 208), scale=0.7, mirror=True),
    Friend("Lapin_Car_A", "Lapin", 133, 173, at=(500, 214), scale=0.7),
    Friend("Reanrd_Car_A", "Renard", 100, 140, at=(846, 206), scale=0.7, mirror=True),
]
FRIENDS_LOW = [
    Friend("Cochon_Car_B", "Cochon", 54, 101, at=(290, 716), scale=0.7),
    Friend("Ecureuil_Car_B", "Ecureuil", 81, at=(440, 720), scale=0.7),
    Friend("Ecureuil_Car_C", "Ecureuil", 101, at=(950, 716), scale=0.7, mirror=True),
    Friend("Lapin_Car_B", "Lapin", 79, 118, at=(600, 722), scale=0.7, mirror=True),
    Friend("Renard_Car_B", "Renard", 120, 155, at=(800, 718), scale=0.7),
]
INSIDE = "#4a4566"
GLASS = "#a9e2ff"
GLASS_SH = "#7cc6ee"


def fmt(v):
    v = round(float(v), 1)
    return str(int(v)) if v == int(v) else str(v)


def P(*pts):
    """A path from alternating commands and numbers, numbers rounded."""
    return " ".join(fmt(p) if isinstance(p, (int, float)) else p for p in pts)


# --- wheels and honk ----------------------------------------------------------------------------------

def write_wheels():
    syms = []
    for name, r in (("Car_Wheel", 16), ("Car_Wheel_Big", 20)):
        e = wheel(r, "#3a3550", "#e3e6ee", sw=3.5, spokes=False)
        for a in (0, 120, 240):
            import math
            x, y = r * 0.32 * math.cos(math.radians(a)), r * 0.32 * math.sin(math.radians(a))
            e.append(circle(x, y, r * 0.1, "#8b90a6"))
        e.append(rect(-r * 0.08, -r * 0.52, r * 0.16, r * 0.22, "#8b90a6"))
        f = "wheel_%d.svg" % r
        write_svg(D + f, (-r - 3, -r - 3, 2 * r + 6, 2 * r + 6), e)
        s = Sym(name, frames=8)
        s.svg(D + f, keys=Motion().at(1).at(8, dr=-315))
        syms.append(s)
    e = [line("M 0 -12 L -10 -20 M -2 0 L -14 0 M 0 12 L -10 20", OUTLINE, 4), line("M 0 -12 L -10 -20 M -2 0 L -14 0 M 0 12 L -10 20", "#ffe27a", 2)]
    write_svg(D + "klaxon.svg", (-18, -24, 22, 48), e)
    return syms


def honk(s, x, y, f0=2, f1=16):
    s.svg(D + "klaxon.svg", frm=f0, to=f1, keys=Motion(x=x, y=y).at(f0, "out", ks=0.5, a=0).at(f0 + 3, ks=1.1, dx=-4).at(
        f0 + 8, ks=1, dx=-6).at(f1, ks=1.2, dx=-10, a=0))


# --- window panes and car parts --------------------------------------------------------------------

def pane_svg(fname, d, w):
    e = [path(d, GLASS, OUTLINE, 2.5), path(d, "none", GLASS_SH, 0.1)]
    e.append(line("M %s L %s" % (fmt_pt(w[0]), fmt_pt(w[1])), WHITE, 4, opacity=0.8))
    xs = [float(t) for t in d.replace("M", " ").replace("L", " ").replace("C", " ").replace("Z", " ").replace("Q", " ").split()]
    X, Y = xs[0::2], xs[1::2]
    write_svg(D + fname, (min(X) - 4, min(Y) - 4, max(X) - min(X) + 8, max(Y) - min(Y) + 8), e)
    # the window's opening, which the pane leaves when it rolls down into the door
    PANE_HOLES[D + fname] = [round(min(X), 1), round(min(Y), 1), round(max(X) - min(X), 1), round(max(Y) - min(Y), 1)]
    return D + fname


PANE_HOLES = {}


def fmt_pt(p):
    return "%s %s" % (fmt(p[0]), fmt(p[1]))


def pane_kind(name, svg_rel, drop, stop2):
    """A window that rolls down on a touch and up on the next. The opening stays touchable once the
    pane is down, so that the next touch can roll it up again."""
    s = Sym(name, frames=2 * stop2 - 2, stops=[1, stop2], hit={"rect": PANE_HOLES[svg_rel]})
    s.svg(svg_rel, keys=Motion().at(1).at(2, "inout").at(stop2, dy=drop).at(stop2 + 1, "inout", dy=drop).at(2 * stop2 - 2))
    return s


def write_panes():
    """Window panes, each drawn in its car's coordinates around (0, 0) at the window's middle."""
    syms = []
    a_av = pane_svg("vitre_a_av.svg", "M -15 13 L -15 -11 C -9 -15 -2 -16 12 -16 L 15 13 Z", ((-9, 6), (3, -10)))
    a_ar = pane_svg("vitre_a_ar.svg", "M -17 13 L -17 -16 L 6 -16 C 14 -16 18 -6 19 13 Z", ((-10, 6), (2, -10)))
    b = pane_svg("vitre_b.svg", "M -52 14 L -50 -12 C -46 -18 -38 -18 -30 -18 L 44 -18 C 52 -18 56 -10 56 14 Z", ((-36, 8), (-26, -12)))
    c_av = pane_svg("vitre_c_av.svg", "M -16 13 C -14 -6 -8 -16 4 -16 L 16 -16 L 16 13 Z", ((-8, 6), (2, -10)))
    c_ar = pane_svg("vitre_c_ar.svg", "M -18 13 L -18 -16 L 20 -16 L 20 13 Z", ((-10, 6), (0, -10)))
    bus = pane_svg("vitre_bus.svg", "M -16 16 L -16 -14 C -16 -17 -14 -18 -12 -18 L 12 -18 C 14 -18 16 -17 16 -14 L 16 16 Z", ((-9, 8), (1, -12)))
    bus_av = pane_svg("vitre_bus_av.svg", "M -18 18 L -14 -16 C -12 -20 -6 -20 0 -20 L 16 -20 L 16 18 Z", ((-10, 10), (0, -14)))
    porte = pane_svg("vitre_bus_porte.svg", "M -13 30 L -13 -26 L 13 -26 L 13 30 Z", ((-6, 20), (4, -18)))
    cam = pane_svg("vitre_camion.svg", "M -18 16 L -14 -14 C -12 -18 -6 -18 0 -18 L 18 -18 L 18 16 Z", ((-10, 8), (0, -12)))
    syms += [pane_kind("Car_A_Vitre_AV", a_av, 28, 14), pane_kind("Car_A_Vitre_AR", a_ar, 28, 15),
             pane_kind("Car_B_Vitre", b, 30, 15), pane_kind("Car_C_Vitre_AV", c_av, 28, 15),
             pane_kind("Car_C_Vitre_AR", c_ar, 28, 15), pane_kind("Car_Bus_Vitre_AR", bus, 32, 15),
             pane_kind("Car_Bus_Vitre_AV", bus_av, 34, 15), pane_kind("Camion_Vitre_AV", cam, 32, 15)]
    # the bus door folds aside and back
    s = Sym("Car_Bus_Vitre_Porte", frames=24, stops=[1])
    s.svg(porte, keys=Motion().at(1).at(2, "out").at(9, ksx=0.15, dx=-11).at(16, "inout", ksx=0.15, dx=-11).at(24))
    syms.append(s)
    return syms


def write_loads():
    """Boot lids, the fire ladder and the loads of the pick-ups."""
    syms = []
    for k, (col, sh) in {"C1": ("#ff9f1c", "#e07b00"), "C2": ("#2bb5a8", "#1d8c82"), "C3": ("#ffd23f", "#e6a81e")}.items():
        e = [path("M 0 0 L 0 44 C 10 44 16 40 18 30 L 20 8 C 20 2 14 0 10 0 Z", col, OUTLINE, 3.5),
             path("M 14 4 L 17 8 L 15 30 C 14 36 12 40 6 42 C 10 34 12 20 14 4 Z", sh),
             rect(8, 20, 8, 5, "#e8333c", OUTLINE, 2, rx=2)]
        write_svg(D + "coffre_%s.svg" % k.lower(), (-4, -4, 28, 52), e)
        s = Sym("Car_%s_Coffre" % k, frames=28, stops=[3, 15])
        s.svg(D + "coffre_%s.svg" % k.lower(), keys=Motion().at(1).at(3).at(4, "out").at(12, "out", dr=-62).at(15, dr=-55).at(
            16, "in", dr=-55).at(24, "out", dr=3).at(28))
        syms.append(s)
    lad = [rect(-120, -6, 120, 12, "#e3e6ee", OUTLINE, 3.5, rx=4)]
    for x in range(-110, 0, 16):
        lad.append(line("M %d -5 L %d 5" % (x, x), "#8b90a6", 3))
    write_svg(D + "echelle.svg", (-126, -10, 130, 20), lad)
    s = Sym("Camion_Echelle", frames=20, stops=[1, 10])
    s.svg(D + "echelle.svg", keys=Motion().at(1).at(2, "out").at(10, dr=24).at(11, "inout", dr=24).at(20))
    syms.append(s)

    def loadkind(name, elems, view, gesture="hop"):
        f = name.lower() + ".svg"
        write_svg(D + f, view, elems)
        k = Sym(name, frames=16, stops=[1])
        m = Motion().hop(2, 16, 14) if gesture == "hop" else Motion().wobble(2, 16, 14, 2)
        k.svg(D + f, keys=m)
        syms.append(k)

    box = lambda c, sh, w, h: [rect(-w / 2, -h, w, h, c, OUTLINE, 3, rx=3), rect(w / 2 - w * 0.3, -h + 2, w * 0.28, h - 4, sh),
                              line("M %s %s L %s %s" % (fmt(-w / 2), fmt(-h * 0.62), fmt(w / 2), fmt(-h * 0.62)), "#b88a52", 3),
                              rect(-w / 2, -h, w, h, "none", OUTLINE, 3, rx=3)]
    loadkind("Car_Carton_A", box("#d9a566", "#b88a52", 30, 26), (-19, -30, 38, 34))
    loadkind("Car_Carton_B", box("#e6bb7c", "#c69a5a", 24, 20), (-16, -24, 32, 28))
    loadkind("Car_Carton_C", box("#d9a566", "#b88a52", 34, 22), (-21, -26, 42, 30))
    loadkind("Car_Carton_D", box("#e6bb7c", "#c69a5a", 22, 30), (-15, -34, 30, 38))
    ball = [circle(0, -14, 14, "#3d8ff0", OUTLINE, 3), path("M -14 -14 C -6 -20 6 -20 14 -14 C 6 -8 -6 -8 -14 -14 Z", "#ffd23f"),
            circle(0, -14, 14, "none", OUTLINE, 3), circle(-5, -20, 3, WHITE, opacity=0.8)]
    loadkind("Car_Divers_A", ball, (-18, -32, 36, 36))
    bucket = [path("M -12 -24 L 12 -24 L 9 0 L -9 0 Z", "#e3e6ee", OUTLINE, 3), path("M 4 -22 L 10 -22 L 8 -2 L 3 -2 Z", "#b5bccb"),
              path("M -12 -24 C -12 -36 12 -36 12 -24", "none", OUTLINE, 2.5)]
    loadkind("Car_Divers_B", bucket, (-16, -38, 32, 42))
    duck = [ellipse(0, -10, 14, 10, "#ffd23f", OUTLINE, 3), circle(-8, -22, 8, "#ffd23f", OUTLINE, 3),
            path("M -15 -23 L -22 -20 L -15 -18 Z", "#ff8a2b", OUTLINE, 2), circle(-10, -24, 1.8, OUTLINE)]
    loadkind("Car_Divers_C", duck, (-26, -34, 44, 38))
    can = [path("M -12 -22 L 10 -22 L 10 0 L -12 0 Z", "#54c45e", OUTLINE, 3), path("M 10 -16 L 24 -26 L 26 -22 L 10 -8 Z", "#54c45e", OUTLINE, 2.5),
           path("M -10 -22 C -10 -32 8 -32 8 -22", "none", OUTLINE, 3), rect(4, -20, 5, 18, "#34a03f")]
    loadkind("Car_Jardinage_A", can, (-16, -36, 46, 40), "wobble")
    rake = [line("M 0 0 L 0 -44", "#a0603f", 5), line("M 0 0 L 0 -44", "#c98a55", 2),
            path("M -12 -44 L 12 -44 L 12 -40 L -12 -40 Z", "#8b90a6", OUTLINE, 2.5),
            line("M -10 -40 L -10 -34 M -4 -40 L -4 -34 M 2 -40 L 2 -34 M 8 -40 L 8 -34", OUTLINE, 2.5)]
    loadkind("Car_Jardinage_B", rake, (-16, -50, 32, 54), "wobble")
    pot = [path("M -12 -14 L 12 -14 L 9 0 L -9 0 Z", "#e8633c", OUTLINE, 3), rect(-14, -18, 28, 6, "#c04a27", OUTLINE, 2.5, rx=2),
           path("M 0 -18 C -4 -28 -14 -32 -16 -30 C -14 -24 -8 -20 0 -18 Z M 0 -18 C 4 -30 14 -34 16 -32 C 14 -24 8 -20 0 -18 Z",
                "#54c45e", OUTLINE, 2.5), circle(0, -30, 5, "#ffd23f", OUTLINE, 2.5)]
    loadkind("Car_Jardinage_C", pot, (-20, -38, 40, 42), "wobble")
    return syms


# --- car bodies --------------------------------------------------------------------------------------

def body_with_holes(fname, outer, holes, col, shade_d, extra, view):
    d = outer + " " + " ".join(holes)
    e = [path(d, col, fill_rule="evenodd"), path(shade_d, shade_of(col))]
    e += extra
    e.append(path(d, "none", OUTLINE, 4))
    write_svg(D + fname, view, e)
    return D + fname


SHADES = {}


def shade_of(c):
    return SHADES.get(c, OUTLINE)


def inside_svg(fname, holes, view):
    e = [path(" ".join(holes), INSIDE)]
    write_svg(D + fname, view, e)
    return D + fname


def lights(front_x, rear_x, y, tail="#e8333c"):
    return [ellipse(front_x, y, 5, 6, "#fff2a8", OUTLINE, 2.5), rect(rear_x - 4, y - 6, 7, 12, tail, OUTLINE, 2.5, rx=2)]


def bumper(x0, x1, y):
    return [rect(x0, y - 4, x1 - x0, 8, "#c9ceda", OUTLINE, 3, rx=4)]


def finish(kind_name, inside_rel, panes, hidden, body_rel, wheels, big, horn, parts=()):
    s = Sym(kind_name, frames=16, stops=[1], cls="Meca_Car_Object")
    s.svg(inside_rel)
    for (pk, pname, x, y) in panes:
        s.sym(pk, pname, x=x, y=y)
    for (sym, name, x, y, sc) in hidden:
        s.sym(sym, name, x=x, y=y, sx=sc, sy=sc)
    s.svg(body_rel)
    w = "Car_Wheel_Big" if big else "Car_Wheel"
    s.sym(w, "Wheel_AV", x=wheels[0], y=wheels[2])
    s.sym(w, "Wheel_AR", x=wheels[1], y=wheels[2])
    for (sym, name, x, y) in parts:
        s.sym(sym, name, x=x, y=y)
    honk(s, horn[0], horn[1])
    return s


ZIB = 0.58  # Zibou in a car window
ITEM = 0.68  # a heart or clover in a car window


def car_a(letter, col, sh, hidden):
    SHADES[col] = sh
    outer = ("M -70 -26 C -70 -44 -62 -50 -46 -52 C -38 -78 -24 -84 4 -84 L 38 -84 C 56 -84 64 -70 68 -52 "
             "C 71 -48 72 -40 72 -26 C 72 -17 66 -12 58 -12 L -58 -12 C -67 -12 -70 -17 -70 -26 Z")
    hav = "M -40 -52 C -34 -72 -24 -78 -8 -78 L -4 -52 Z"
    har = "M 2 -78 L 36 -78 C 50 -78 58 -68 60 -52 L 2 -52 Z"
    shade_d = "M -70 -28 L 72 -28 L 72 -26 C 72 -17 66 -12 58 -12 L -58 -12 C -67 -12 -70 -17 -70 -26 Z"
    extra = [circle(-44, -16, 21, sh), circle(44, -16, 21, sh)]
    extra += lights(-66, 69, -38) + bumper(-74, -50, -16) + bumper(52, 76, -16)
    extra += [line("M -2 -50 L -2 -18", OUTLINE, 2.5), rect(8, -46, 10, 4, OUTLINE, rx=2), shine(-30, -64, 7, 3, -30, 0.5)]
    view = (-80, -90, 160, 84)
    ins = inside_svg("car_a_inside.svg", [hav, har], view)
    bod = body_with_holes("car_%s.svg" % letter.lower(), outer, [hav, har], col, shade_d, extra, view)
    panes = [("Car_A_Vitre_AV", "Vitre_AV", -19, -65), ("Car_A_Vitre_AR", "Vitre_AR", 29, -65)]
    return finish("Car_" + letter, ins, panes, hidden, bod, (-44, 44, -16), False, (-80, -40))


def car_b(letter, col, sh, hidden):
    SHADES[col] = sh
    outer = ("M -84 -28 C -84 -50 -76 -56 -62 -58 C -54 -84 -44 -94 -22 -94 L 62 -94 C 78 -94 84 -84 84 -66 "
             "L 84 -28 C 84 -18 78 -12 70 -12 L -70 -12 C -80 -12 -84 -18 -84 -28 Z")
    win = "M -56 -58 C -50 -78 -40 -86 -26 -86 L 62 -86 C 72 -86 76 -80 76 -68 L 76 -58 Z"
    shade_d = "M -84 -30 L 84 -30 L 84 -28 C 84 -18 78 -12 70 -12 L -70 -12 C -80 -12 -84 -18 -84 -28 Z"
    extra = [circle(-52, -16, 21, sh), circle(52, -16, 21, sh)]
    extra += lights(-80, 81, -40) + bumper(-88, -62, -16) + bumper(62, 88, -16)
    extra += [line("M -8 -56 L -8 -20 M 34 -56 L 34 -20", OUTLINE, 2.5), rect(-2, -50, 10, 4, OUTLINE, rx=2),
              rect(40, -50, 10, 4, OUTLINE, rx=2), line("M -22 -96 L 62 -96", "#8b90a6", 4)]
    view = (-92, -102, 184, 96)
    ins = inside_svg("car_b_inside.svg", [win], view)
    bod = body_with_holes("car_%s.svg" % letter.lower(), outer, [win], col, shade_d, extra, view)
    panes = [("Car_B_Vitre", "Vitre", 0, -72)]
    return finish("Car_" + letter, ins, panes, hidden, bod, (-52, 52, -16), False, (-94, -42))


def car_c(letter, col, sh, hidden):
    SHADES[col] = sh
    outer = ("M -78 -26 C -78 -46 -70 -52 -54 -54 C -46 -76 -34 -84 -14 -84 L 58 -84 C 64 -84 66 -80 66 -74 "
             "L 66 -12 L -66 -12 C -75 -12 -78 -17 -78 -26 Z")
    hav = "M -48 -54 C -42 -72 -32 -78 -18 -78 L -6 -78 L -6 -54 Z"
    har = "M 2 -78 L 40 -78 L 40 -54 L 2 -54 Z"
    shade_d = "M -78 -28 L 66 -28 L 66 -12 L -66 -12 C -75 -12 -78 -17 -78 -26 Z"
    extra = [circle(-48, -16, 21, sh), circle(40, -16, 21, sh)]
    extra += [ellipse(-74, -38, 5, 6, "#fff2a8", OUTLINE, 2.5)] + bumper(-82, -58, -16)
    extra += [line("M -2 -52 L -2 -18", OUTLINE, 2.5), rect(8, -48, 10, 4, OUTLINE, rx=2), rect(-40, -90, 90, 6, "#8b90a6", OUTLINE, 2.5, rx=3)]
    view = (-86, -96, 158, 90)
    ins = inside_svg("car_c_inside.svg", [hav, har], view)
    bod = body_with_holes("car_%s.svg" % letter.lower(), outer, [hav, har], col, shade_d, extra, view)
    panes = [("Car_C_Vitre_AV", "Vitre_AV", -25, -66), ("Car_C_Vitre_AR", "Vitre_AR", 20, -66)]
    parts = [("Car_%s_Coffre" % letter, "Coffre", 64, -80)]
    return finish("Car_" + letter, ins, panes, hidden, bod, (-48, 40, -16), False, (-88, -40), parts)


def car_d(letter, col, sh, loads):
    SHADES[col] = sh
    outer = ("M -82 -26 C -82 -46 -74 -52 -58 -54 C -52 -78 -40 -86 -22 -86 L 0 -86 C 8 -86 10 -82 10 -76 L 10 -54 "
             "L 84 -54 L 84 -26 C 84 -17 78 -12 70 -12 L -70 -12 C -79 -12 -82 -17 -82 -26 Z")
    win = "M -50 -54 C -44 -72 -36 -78 -22 -78 L 2 -78 L 2 -54 Z"
    shade_d = "M -82 -28 L 84 -28 L 84 -26 C 84 -17 78 -12 70 -12 L -70 -12 C -79 -12 -82 -17 -82 -26 Z"
    extra = [circle(-50, -16, 21, sh), circle(52, -16, 21, sh)]
    extra += lights(-78, 81, -40) + bumper(-86, -60, -16) + bumper(64, 88, -16)
    extra += [rect(12, -62, 72, 8, sh, OUTLINE, 3, rx=2), line("M -18 -52 L -18 -18", OUTLINE, 2.5),
              rect(-12, -48, 10, 4, OUTLINE, rx=2)]
    view = (-90, -92, 180, 86)
    ins = inside_svg("car_d_inside.svg", [win], view)
    bod = body_with_holes("car_%s.svg" % letter.lower(), outer, [win], col, shade_d, extra, view)
    panes = [("Car_A_Vitre_AV", "Vitre_AV", -22, -66)]
    return finish("Car_" + letter, ins, panes, [], bod, (-50, 52, -16), False, (-92, -40), loads)


def bus(hidden):
    col, sh = "#ffb627", "#e08e00"
    SHADES[col] = sh
    outer = ("M -122 -28 L -122 -104 C -122 -118 -114 -126 -100 -126 L 110 -126 C 120 -126 124 -120 124 -110 "
             "L 124 -28 C 124 -18 118 -12 108 -12 L -108 -12 C -118 -12 -122 -18 -122 -28 Z")
    xs = [-48, -10, 28, 66, 100]
    wins = ["M %s -110 L %s -76 L %s -76 L %s -110 Z" % (fmt(x - 16), fmt(x - 16), fmt(x + 16), fmt(x + 16)) for x in xs]
    wav = "M -116 -76 L -112 -108 C -110 -112 -104 -112 -98 -112 L -84 -112 L -84 -76 Z"
    door = "M -78 -108 L -52 -108 L -52 -24 L -78 -24 Z"
    holes = [wav, door] + wins
    shade_d = "M -122 -40 L 124 -40 L 124 -28 C 124 -18 118 -12 108 -12 L -108 -12 C -118 -12 -122 -18 -122 -28 Z"
    extra = [circle(-92, -16, 25, sh), circle(80, -16, 25, sh), rect(-122, -66, 246, 10, "#fff3d6"),
             line("M -122 -66 L 124 -66 M -122 -56 L 124 -56", OUTLINE, 2.5)]
    extra += lights(-118, 121, -44) + bumper(-126, -100, -16) + bumper(100, 128, -16)
    extra += [rect(-70, -138, 60, 12, "#e3e6ee", OUTLINE, 3, rx=4), rect(20, -138, 60, 12, "#e3e6ee", OUTLINE, 3, rx=4)]
    view = (-132, -144, 264, 138)
    ins = inside_svg("bus_inside.svg", holes, view)
    bod = body_with_holes("bus.svg", outer, holes, col, shade_d, extra, view)
    panes = [("Car_Bus_Vitre_AV", "Vitre_AV", -100, -94), ("Car_Bus_Vitre_Porte", "Porte", -65, -80)]
    panes += [("Car_Bus_Vitre_AR", "Vitre_AR%d" % (i + 1), x, -93) for i, x in enumerate(xs)]
    return finish("Car_Bus", ins, panes, hidden, bod, (-92, 80, -20), True, (-132, -44))


def camion(hidden):
    col, sh = "#e8333c", "#b5212b"
    SHADES[col] = sh
    outer = ("M -112 -28 C -112 -52 -104 -58 -92 -60 L -86 -100 C -84 -108 -78 -112 -70 -112 L -40 -112 C -34 -112 -32 -108 -32 -102 "
             "L -32 -80 L 112 -80 L 112 -28 C 112 -18 106 -12 96 -12 L -96 -12 C -108 -12 -112 -18 -112 -28 Z")
    wav = "M -82 -64 L -78 -96 C -76 -100 -72 -102 -64 -102 L -44 -102 L -44 -64 Z"
    shade_d = "M -112 -32 L 112 -32 L 112 -28 C 112 -18 106 -12 96 -12 L -96 -12 C -108 -12 -112 -18 -112 -28 Z"
    extra = [circle(-78, -18, 25, sh), circle(70, -18, 25, sh)]
    extra += lights(-108, 109, -44) + bumper(-116, -90, -16) + bumper(90, 116, -16)
    for x in (-20, 24, 68):
        extra += [rect(x - 18, -72, 36, 36, "#c9ceda", OUTLINE, 3, rx=4), line("M %s -60 L %s -48" % (fmt(x + 10), fmt(x + 10)), OUTLINE, 3)]
    extra += [rect(-30, -30, 142, 6, "#fff3d6"), rect(-72, -120, 22, 10, "#3d8ff0", OUTLINE, 3, rx=4),
              circle(0, -88, 10, "#c9ceda", OUTLINE, 3), circle(0, -88, 4, OUTLINE)]
    view = (-122, -128, 244, 122)
    ins = inside_svg("camion_inside.svg", [wav], view)
    bod = body_with_holes("camion.svg", outer, [wav], col, shade_d, extra, view)
    panes = [("Camion_Vitre_AV", "Vitre_AV", -62, -84)]
    parts = [("Camion_Echelle", "Echelle", 100, -86)]
    return finish("Car_Camion", ins, panes, hidden, bod, (-78, 70, -20), True, (-122, -44), parts)


def write_cars():
    Z = lambda n, x, y: ("Zibou_Car", n, x, y, ZIB)
    H = lambda n, x, y: ("Bonus_Coeur_Anim", n, x, y, ITEM)
    T = lambda n, x, y: ("Bonus_Trefle_Anim", n, x, y, ITEM)
    syms = [
        car_a("A1", "#e8473c", "#b82f26", []),
        car_a("A2", "#ffd23f", "#e6a81e", []),
        car_a("A3", "#2bb5a8", "#1d8c82", []),
        car_a("A4", "#ff8a2b", "#db6610", [Z("Zibou4", 30, -60)]),
        car_a("A5", "#8ad65a", "#62b03c", [T("Trefle1", -18, -60)]),
        car_b("B1", "#3d7fe0", "#2a5fb0", [Z("Zibou1", 44, -66)]),
        car_b("B2", "#8a6ad8", "#6a4cb5", []),
        car_b("B3", "#4cbf56", "#2f9a3d", [H("Coeur2", -6, -66)]),
        car_b("B4", "#5fc8f0", "#3aa0cc", [H("Coeur1", 40, -66)]),
        car_c("C1", "#ff9f1c", "#e07b00", []),
        car_c("C2", "#2bb5a8", "#1d8c82", [H("Coeur3", -24, -60), Z("Zibou2", 22, -60)]),
        car_c("C3", "#ffd23f", "#e6a81e", []),
        car_d("D1", "#e8473c", "#b82f26", [("Car_Carton_A", "Carton_1", 34, -54), ("Car_Carton_B", "Carton_2", 62, -54),
                                          ("Car_Carton_D", "Carton_3", 48, -80)]),
        car_d("D2", "#3d7fe0", "#2a5fb0", [("Car_Jardinage_B", "Jardinage_1", 26, -54), ("Car_Jardinage_A", "Jardinage_2", 46, -54),
                                          ("Car_Jardinage_C", "Jardinage_3", 70, -54)]),
        car_d("D3", "#4cbf56", "#2f9a3d", [("Car_Divers_B", "Divers_1", 28, -54), ("Car_Divers_A", "Divers_2", 52, -54),
                                          ("Car_Divers_C", "Divers_3", 74, -54), ("Car_Carton_C", "Carton_1", 40, -76)]),
        bus([T("Trefle2", -10, -88), Z("Zibou3", 66, -88)]),
        camion([T("Trefle3", -62, -78)]),
    ]
    return syms


# --- traffic light -----------------------------------------------------------------------------------

def write_feu():
    e = [rect(-6, -160, 12, 160, "#6f7385", OUTLINE, 3.5, rx=3), rect(-16, -6, 32, 10, "#5a5e70", OUTLINE, 3, rx=3),
         path(rrect_d(-24, -250, 48, 98, 14), "#3a3550", OUTLINE, 4), path(rrect_d(-18, -244, 20, 86, 8), "#4a4566")]
    for y in (-226, -201, -176):
        e.append(circle(0, y, 10, "#5a5570", OUTLINE, 2.5))
    e += [path("M -24 -236 C -24 -262 24 -262 24 -236", "#3a3550", OUTLINE, 4)]
    e += [circle(-9, -252, 5, WHITE, OUTLINE, 2), circle(9, -252, 5, WHITE, OUTLINE, 2), circle(-8, -251, 2.5, OUTLINE), circle(10, -251, 2.5, OUTLINE)]
    write_svg(D + "feu.svg", (-30, -266, 60, 272), e)
    for name, c, y in (("red", "#ff4a3d", -226), ("amber", "#ffb627", -201), ("green", "#43d35a", -176)):
        write_svg(D + "feu_%s.svg" % name, (-20, -20, 40, 40),
                  [circle(0, 0, 17, c, opacity=0.35), circle(0, 0, 10, c, OUTLINE, 2.5), shine(-3, -4, 3.5, 2, -30, 0.8)])
    s = Sym("Car_Feu_Tricolore", frames=42, labels={"Green": 1}, stops=[5, 25], hit={"rect": [-28, -262, 56, 262]})
    s.svg(D + "feu.svg")
    s.svg(D + "feu_green.svg", frm=1, to=5, x=0, y=-176)
    s.svg(D + "feu_amber.svg", frm=6, to=11, x=0, y=-201)
    s.svg(D + "feu_red.svg", frm=12, to=25, x=0, y=-226)
    s.svg(D + "feu_amber.svg", frm=26, to=30, x=0, y=-201)
    s.svg(D + "feu_green.svg", frm=31, to=42, x=0, y=-176)
    return [s]


# --- the scene --------------------------------------------------------------------------------------

UP_ROWS = (335, 380, 425)
LOW_ROWS = (545, 600, 655)


def write_background():
    e = [rect(0, 0, 1024, 300, "#8fd3f5")]
    e.append(path("M 0 0 H 1024 V 120 H 0 Z", "#74c6f0"))
    for (cx, cy, rx, ry, s) in [(150, 70, 70, 26, 1), (520, 50, 90, 28, 2), (860, 150, 60, 22, 3)]:
        e += cloud(cx, cy, rx, ry, seed=s, sw=3)
    # far hills and the town
    e.append(path("M 0 210 C 120 160 260 170 360 200 C 480 150 640 160 720 195 C 820 160 940 165 1024 190 L 1024 300 L 0 300 Z",
                  "#a9df8e", OUTLINE, 3))
    blocks = [(380, 150, 40, "#ffd8a8"), (424, 120, 34, "#b7d7ff"), (462, 140, 44, "#ffe7a1"), (510, 110, 30, "#c9f0d4"),
              (544, 135, 46, "#ffc9b0"), (594, 155, 36, "#d7ccff")]
    for (x, top, w, c) in blocks:
        e.append(rect(x, top, w, 240 - top, c, OUTLINE, 3))
        for yy in range(top + 10, 225, 18):
            for xx in range(x + 7, x + w - 8, 12):
                e.append(rect(xx, yy, 6, 8, "#7cb8e0"))
    e.append(path("M 0 250 C 160 225 320 232 520 248 C 700 230 880 228 1024 244 L 1024 300 L 0 300 Z", "#7cc95a", OUTLINE, 3.5))
    # upper verge and pavement
    e.append(rect(0, 262, 1024, 30, "#e3ddd0", OUTLINE, 3))
    for x in range(0, 1024, 48):
        e.append(line("M %d 262 L %d 292" % (x, x - 6), "#c9c2b2", 2))
    # upper carriageway
    e.append(rect(-4, 292, 1032, 160, "#6f7385", OUTLINE, 3))
    e.append(rect(-4, 292, 1032, 8, "#5e6273"))
    for y in (358, 403):
        for x in range(10, 1024, 90):
            e.append(rect(x, y - 3, 46, 6, "#f4f1e6", rx=3))
    # median
    e.append(rect(-4, 452, 1032, 40, "#7cc95a", OUTLINE, 3))
    e.append(rect(-4, 452, 1032, 6, "#c9ceda"))
    e.append(rect(-4, 486, 1032, 6, "#c9ceda"))
    # lower carriageway
    e.append(rect(-4, 492, 1032, 196, "#6f7385", OUTLINE, 3))
    e.append(rect(-4, 492, 1032, 8, "#5e6273"))
    for y in (572, 627):
        for x in range(40, 1024, 90):
            e.append(rect(x, y - 3, 46, 6, "#f4f1e6", rx=3))
    # pedestrian crossing on the lower carriageway, far right
    # lower pavement and grass
    e.append(rect(-4, 688, 1032, 24, "#e3ddd0", OUTLINE, 3))
    e.append(rect(-4, 712, 1032, 60, "#8fd65f", OUTLINE, 3))
    for i, x in enumerate(range(30, 1000, 46)):
        e.append(circle(x, 740 + (i % 3) * 8, 5, ["#ffd23f", WHITE, "#ff8a2b"][i % 3], OUTLINE, 2))
    write_svg(D + "fond.svg", (0, 0, 1024, 768), e)

    # the upper verge's trees, bus shelter and lamp posts stand behind the upper carriageway
    v = []
    for (x, h, r, s) in [(70, 110, 48, 1), (250, 96, 42, 2), (760, 104, 46, 3)]:
        v += tree(x, 282, h, r, "#5fbf4a", "#3f9a34", seed=s)
    v += [rect(380, 200, 110, 8, "#3d8ff0", OUTLINE, 3.5, rx=3), rect(386, 208, 6, 76, "#8b90a6", OUTLINE, 2.5),
          rect(478, 208, 6, 76, "#8b90a6", OUTLINE, 2.5), rect(392, 214, 86, 52, "#bfe8ff", OUTLINE, 3, opacity=0.7),
          rect(400, 252, 70, 8, "#a0603f", OUTLINE, 2.5, rx=2)]
    v += [rect(640, 170, 8, 116, "#8b90a6", OUTLINE, 3), path("M 644 172 C 644 150 676 150 682 160", "none", OUTLINE, 7),
          path("M 644 172 C 644 150 676 150 682 160", "none", "#8b90a6", 3), ellipse(684, 164, 12, 6, "#ffe27a", OUTLINE, 3)]
    v += [rect(900, 190, 8, 96, "#8b90a6", OUTLINE, 3), circle(904, 182, 22, "#3d8ff0", OUTLINE, 4),
          path("M 894 192 L 904 170 L 914 192 Z", WHITE)]
    write_svg(D + "bord_haut.svg", (0, 100, 1024, 196), v)
    # the median's bushes, drawn in front of the upper lane's cars' wheels
    m = []
    for i, x in enumerate(range(40, 1024, 150)):
        m += bush(x, 486, 40, 22, "#6fcf4f", "#4aa93b", seed=10 + i, sw=3.5)
        m.append(circle(x - 10, 470, 4, "#ffd23f", OUTLINE, 2))
        m.append(circle(x + 14, 474, 4, WHITE, OUTLINE, 2))
    write_svg(D + "terre_plein.svg", (0, 420, 1024, 72), m)
    # the lower verge: bushes and a letter box in front of the lower lane
    b = []
    for i, x in enumerate([180, 560, 860]):
        b += bush(x, 776, 64, 32, "#6fcf4f", "#4aa93b", seed=30 + i)
    b += [rect(696, 690, 8, 70, "#8b90a6", OUTLINE, 3), path(rrect_d(676, 650, 48, 44, 12), "#ffd23f", OUTLINE, 4),
          rect(684, 664, 32, 6, OUTLINE, rx=3)]
    write_svg(D + "bord_bas.svg", (0, 640, 1024, 136), b)


def write_level(syms):
    S = Sym("Level10")
    S.svg(D + "fond.svg")
    S.svg(D + "bord_haut.svg")
    S.sym("Bonus_Clef_Anim", "Clef1", x=262, y=240, r=25)
    cameo.place(S, FRIENDS_TOP)
    S.sym("Car_Feu_Tricolore", "Traffic_Light_Top", x=560, y=300)
    top = [  # name, kind, row
        # Cars that carry a hidden thing start on screen, so it can be found before the traffic moves.
        ("Car_14", "Car_D3", 0), ("Car_13", "Car_B3", 0), ("Car_16", "Car_C2", 0), ("Car_15", "Car_A2", 0),
        ("Car_18", "Car_C1", 1), ("Car_17", "Car_A4", 1), ("Car_19", "Car_Bus", 1), ("Car_20", "Car_A1", 1),
        ("Car_21", "Car_D2", 2), ("Car_22", "Car_C3", 2), ("Car_23", "Car_A3", 2), ("Car_24", "Car_B2", 2)]
    low = [
        ("Car_1", "Car_C1", 0), ("Car_2", "Car_C3", 0), ("Car_3", "Car_A1", 0), ("Car_4", "Car_B1", 0),
        ("Car_7", "Car_Camion", 1), ("Car_5", "Car_B2", 1), ("Car_6", "Car_A2", 1), ("Car_8", "Car_A5", 1),
        ("Car_10", "Car_B4", 2), ("Car_9", "Car_A1", 2), ("Car_11", "Car_A3", 2), ("Car_12", "Car_D1", 2)]
    starts = {0: [-300, 150, 600, 1050], 1: [-80, 370, 820, 1270], 2: [-200, 250, 700, 1150]}
    for row in range(3):
        for i, (n, k, r) in enumerate([c for c in top if c[2] == row]):
            S.sym(k, n, x=starts[row][i], y=UP_ROWS[row], sx=-1)
    S.svg(D + "terre_plein.svg")
    S.sym("Bonus_Clef_Anim", "Clef2", x=356, y=462, r=-20)
    for row in range(3):
        for i, (n, k, r) in enumerate([c for c in low if c[2] == row]):
            S.sym(k, n, x=starts[row][(i + 2) % 4], y=LOW_ROWS[row])
    S.sym("Bonus_Clef_Anim", "Clef3", x=712, y=646, r=15)
    S.svg(D + "bord_bas.svg")
    cameo.place(S, FRIENDS_LOW)
    S.sym("Car_Feu_Tricolore", "Traffic_Light_Bottom", x=70, y=748)
    write_symbols("levels/Level10.json", [S])


def main():
    syms = write_wheels() + write_panes() + write_loads() + write_cars() + write_feu()
    write_background()
    write_symbols(D + "car.json", syms)
    cameo.write(D, "Car", FRIENDS_TOP + FRIENDS_LOW)
    write_level(syms)


if __name__ == "__main__":
    main()
