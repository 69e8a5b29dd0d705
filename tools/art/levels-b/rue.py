"""Level 14, the street: two rows of pastel brick houses along a pavement, each house its own
colour and shape, with doors, windows and roller blinds that open and close, aerials, a smoking
chimney, doormats, flowers, a dustbin and street lights.

A house is drawn back to front: the lit rooms, whatever hides in a window, the house with its
windows cut out, then its windows, blinds, door and aerial. Windows that hold a hiding spot have no
glass and no blind, so that the hidden thing always shows.

Writes assets/art/rue/ and assets/art/levels/Level14.json.
"""

import cameo
from cameo import Friend
from kit import (OUTLINE, Motion, Sym, bush, circle, cloud, ellipse, follow, line, path, rect, rrect_d, scallop_d, shaded,
                 shine, smile, dot_eye, tree, lingrad, write_svg, write_symbols, WHITE)

D = "rue/"

# The friends in bobble hats, on the pavement between the doors, the lamps and the flowers; one sits on
# the bin's lid.
FRIENDS = [
    Friend("Cochon_Rue_A", "Cochon", 61, at=(212, 664), scale=0.65),
    Friend("Cochon_Rue_B", "Cochon", 53, at=(752, 664), scale=0.65, mirror=True),
    Friend("Ecureuil_Rue_A", "Ecureuil", 101, 145, at=(450, 664), scale=0.65),
    Friend("Ecureuil_Rue_B", "Ecureuil", 105, last=112, at=(905, 664), scale=0.65, mirror=True),
    Friend("Lapin_Rue_A", "Lapin", 55, at=(300, 664), scale=0.65),
    Friend("Lapin_Rue_B", "Lapin", 141, at=(350, 596), scale=0.6, mirror=True),
    Friend("Renard_Rue_A", "Renard", 40, at=(615, 664), scale=0.65, mirror=True),
    Friend("Renard_Rue_B", "Renard", 100, 130, at=(80, 664), scale=0.65),
]

WIN_W, WIN_H = 40, 50
ROOM, CURTAIN = "#ffe6a6", "#ff9f6b"


def fm(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


# --- parts: windows, blinds, doors, aerial, smoke ---------------------------------------------------

WINDOW_COLS = {"A": "#ffffff", "B": "#3d8ff0", "C": "#4cc25a", "D": "#ffd23f"}
STORE_COLS = {"A": ("#ff8a5c", "#e0663a"), "B": ("#4cc2b8", "#2f9a91"), "C": ("#ffd23f", "#e6a81e"),
              "D": ("#8ab4ff", "#5f8fe0"), "E": ("#b6e36a", "#8cc240"), "F": ("#ffb0a0", "#e88a78")}
DOOR_COLS = {"A": "#c0553a", "B": "#3d7fe0", "C": "#4cae5a", "D": "#8a6ad8", "F": "#e8a13c", "G": "#2bb5a8",
             "H": "#b5654a", "I": "#e85a4a"}


def write_parts():
    syms = []
    hw, hh = WIN_W / 2, WIN_H / 2
    for k, c in WINDOW_COLS.items():
        # two panes hinged at the window's sides; each opens by folding towards its hinge
        pane = [rect(0, -hh, hw, WIN_H, "#a9e2ff", OUTLINE, 3), line("M 4 %s L %s %s" % (fm(hh - 8), fm(hw - 6), fm(-hh + 10)), WHITE, 3, opacity=0.8),
                rect(0, -hh, hw, WIN_H, "none", c, 3)]
        write_svg(D + "fenetre_%s_vitre.svg" % k.lower(), (-2, -hh - 2, hw + 4, WIN_H + 4), pane)
        frame = [rect(-hw - 3, -hh - 3, WIN_W + 6, WIN_H + 6, "none", c, 5), rect(-hw - 3, -hh - 3, WIN_W + 6, WIN_H + 6, "none", OUTLINE, 2),
                 rect(-hw - 7, hh + 2, WIN_W + 14, 8, c, OUTLINE, 2.5, rx=2)]
        write_svg(D + "fenetre_%s_cadre.svg" % k.lower(), (-hw - 10, -hh - 8, WIN_W + 20, WIN_H + 22), frame)
        s = Sym("Rue_Window_" + k, frames=24, stops=[1])
        s.svg(D + "fenetre_%s_vitre.svg" % k.lower(), keys=Motion(x=-hw).at(1).at(2, "out").at(8, ksx=0.15).at(16, "inout", ksx=0.15).at(24))
        s.svg(D + "fenetre_%s_vitre.svg" % k.lower(), keys=Motion(x=hw, sx=-1).at(1).at(2, "out").at(8, ksx=0.15).at(16, "inout", ksx=0.15).at(24))
        s.svg(D + "fenetre_%s_cadre.svg" % k.lower())
        syms.append(s)
    for k, (c, sh) in STORE_COLS.items():
        # a roller blind: rolled up under the window's lintel, it comes down over the glass
        bl = [rect(-hw - 2, 0, WIN_W + 4, WIN_H + 2, c, OUTLINE, 3)]
        for y in range(8, WIN_H, 9):
            bl.append(line("M %s %d L %s %d" % (fm(-hw + 1), y, fm(hw - 1), y), sh, 2.5))
        bl.append(rect(-hw - 2, 0, WIN_W + 4, WIN_H + 2, "none", OUTLINE, 3))
        bl.append(rect(-5, WIN_H - 6, 10, 6, sh, OUTLINE, 2, rx=2))
        write_svg(D + "store_%s.svg" % k.lower(), (-hw - 5, -3, WIN_W + 10, WIN_H + 8), bl)
        write_svg(D + "store_%s_rouleau.svg" % k.lower(), (-hw - 6, -7, WIN_W + 12, 14), [rect(-hw - 4, -5, WIN_W + 8, 10, sh, OUTLINE, 3, rx=5)])
        s = Sym("Rue_Store_" + k, frames=20, labels={"Closing": 10}, stops=[1, 10])
        s.svg(D + "store_%s.svg" % k.lower(), keys=Motion(y=-hh - 1, sy=0.08).at(1).at(2, "in").at(9, "out", ksy=12.8).at(10, ksy=12.5).at(
            11, "in", ksy=12.5).at(20))
        s.svg(D + "store_%s_rouleau.svg" % k.lower(), x=0, y=-hh - 2)
        syms.append(s)
    for k, c in DOOR_COLS.items():
        d = [path("M 0 0 L 0 -72 C 0 -84 44 -84 44 -72 L 44 0 Z", c, OUTLINE, 3.5), rect(6, -62, 32, 22, "#a9e2ff", OUTLINE, 2.5, rx=3),
             rect(8, -30, 28, 20, "none", OUTLINE, 2, rx=2), circle(36, -34, 3.5, "#ffd23f", OUTLINE, 2)]
        write_svg(D + "porte_%s.svg" % k.lower(), (-4, -88, 52, 92), d)
        s = Sym("Rue_Door_" + k, frames=22, stops=[1])
        s.svg(D + "porte_%s.svg" % k.lower(), keys=Motion(x=-22).at(1).at(2, "out").at(7, ksx=0.2).at(15, "inout", ksx=0.2).at(22))
        syms.append(s)
    e = [line("M 0 0 L 0 -46", OUTLINE, 4), line("M -22 -30 L 22 -30 M -16 -40 L 16 -40 M -10 -48 L 10 -48", OUTLINE, 3.5),
         circle(0, -50, 4, "#ffd23f", OUTLINE, 2)]
    write_svg(D + "antenne.svg", (-26, -58, 52, 62), e)
    s = Sym("Rue_Antenne_A", frames=26, stops=[1, 9, 17])
    s.svg(D + "antenne.svg", keys=Motion().wobble(2, 9, 14, 1).wobble(10, 17, 14, 1).wobble(18, 26, 14, 1))
    syms.append(s)
    e = [path(scallop_d(0, 0, 24, 18, n=6, bump=0.3, seed=5), "#f4f4fa", OUTLINE, 3)]
    write_svg(D + "fumee.svg", (-36, -30, 72, 56), e)
    s = Sym("Rue_Cheminée_FX_Cloud", frames=80, stops=[1])
    s.svg(D + "fumee.svg", keys=Motion().at(1).at(2, "out").at(6, ks=1.4).at(12, ks=1.8, a=0).at(74, ks=0.4, a=0).at(80, ks=1, a=1))
    syms.append(s)
    sm = Sym("Rue_Cheminee", frames=90, hit={"rect": [0, 0, 0, 0]})
    sm.sym("Rue_Cheminée_FX_Cloud", "Fumee", keys=Motion().at(1, ks=0.5, a=0).at(10, ks=0.8, a=1, dy=-10).at(60, "inout", dy=-60, dx=12, ks=1.1).at(
        90, dy=-90, dx=20, ks=1.3, a=0))
    sm.hit = None
    syms.append(sm)
    return syms


# --- houses ---------------------------------------------------------------------------------------

def window_holes(wins):
    return " ".join("M %s %s L %s %s L %s %s L %s %s Z" % (fm(x - WIN_W / 2), fm(y - WIN_H / 2), fm(x + WIN_W / 2), fm(y - WIN_H / 2),
                                                       fm(x + WIN_W / 2), fm(y + WIN_H / 2), fm(x - WIN_W / 2), fm(y + WIN_H / 2))
                    for (x, y) in wins)


class House:
    def __init__(self, letter, w, h, wall, wall_sh, roof, roof_col, floors, cols, door, door_at, note_frames=16):
        self.letter, self.w, self.h = letter, w, h
        self.wall, self.wall_sh, self.roof, self.roof_col = wall, wall_sh, roof, roof_col
        self.floors, self.cols, self.door, self.door_at = floors, cols, door, door_at
        self.second_door = None  # (door kind, column) of a second door on the ground floor, or None
        self.hidden = {}   # window index -> list of (symbol, name, dx, dy, scale)
        self.blinds = {}   # window index -> (store kind, shutter name)
        self.window_kind = "A"
        self.aerial = None
        self.smoke = False

    def windows(self):
        out = []
        fh = self.h / self.floors
        for k in range(self.floors):
            y = -self.h + fh * (k + 0.5) - 2
            for j in range(self.cols):
                if k == self.floors - 1 and j in self.door_cols():
                    continue
                x = -self.w / 2 + self.w * (j + 0.5) / self.cols
                out.append((x, y))
        return out

    def door_cols(self):
        return [self.door_at] + ([self.second_door[1]] if self.second_door else [])

    def col_x(self, j):
        return -self.w / 2 + self.w * (j + 0.5) / self.cols

    def door_pos(self):
        return (self.col_x(self.door_at), 0)

    def doors(self):
        """(kind, instance name, x) of each door, the main one first."""
        out = [(self.door, "Porte", self.col_x(self.door_at))]
        if self.second_door:
            out.append((self.second_door[0], "Porte_2", self.col_x(self.second_door[1])))
        return out


def roof_shape(hs):
    w, h = hs.w, hs.h
    if hs.roof == "gable":
        return "M %s %s L 0 %s L %s %s Z" % (fm(-w / 2 - 14), fm(-h + 2), fm(-h - w * 0.46), fm(w / 2 + 14), fm(-h + 2)), -h - w * 0.46
    if hs.roof == "flat":
        return "M %s %s L %s %s L %s %s L %s %s Z" % (fm(-w / 2 - 10), fm(-h + 2), fm(-w / 2 - 10), fm(-h - 18), fm(w / 2 + 10), fm(-h - 18),
                                                     fm(w / 2 + 10), fm(-h + 2)), -h - 18
    if hs.roof == "mansard":
        return ("M %s %s L %s %s L %s %s L %s %s Z" % (fm(-w / 2 - 10), fm(-h + 2), fm(-w / 2 + 14), fm(-h - 56), fm(w / 2 - 14), fm(-h - 56),
                                                       fm(w / 2 + 10), fm(-h + 2)), -h - 56)
    # "step": a stepped gable of a town house
    s = w / 8
    pts = [(-w / 2 - 4, -h + 2)]
    y = -h
    for i in range(3):
        pts += [(-w / 2 + s * i, y - 20 * i - 20), (-w / 2 + s * (i + 1), y - 20 * i - 20)]
    pts += [(-s * 0.6, -h - 80), (s * 0.6, -h - 80)]
    for i in reversed(range(3)):
        pts += [(w / 2 - s * (i + 1), y - 20 * i - 20), (w / 2 - s * i, y - 20 * i - 20)]
    pts.append((w / 2 + 4, -h + 2))
    return "M " + " L ".join("%s %s" % (fm(x), fm(y)) for x, y in pts) + " Z", -h - 80


def build_house(hs):
    name = "Rue_Maison_" + hs.letter
    lk = hs.letter.lower()
    w, h = hs.w, hs.h
    wins = hs.windows()
    roof_d, top = roof_shape(hs)
    # rooms behind the windows and the doorways
    rooms = []
    for (x, y) in wins:
        rooms += [rect(x - WIN_W / 2, y - WIN_H / 2, WIN_W, WIN_H, ROOM),
                  path("M %s %s L %s %s Q %s %s %s %s Z" % (fm(x - WIN_W / 2), fm(y - WIN_H / 2), fm(x - WIN_W / 2 + 12), fm(y - WIN_H / 2),
                                                           fm(x - WIN_W / 2 + 6), fm(y), fm(x - WIN_W / 2), fm(y + WIN_H / 2)), CURTAIN),
                  path("M %s %s L %s %s Q %s %s %s %s Z" % (fm(x + WIN_W / 2), fm(y - WIN_H / 2), fm(x + WIN_W / 2 - 12), fm(y - WIN_H / 2),
                                                           fm(x + WIN_W / 2 - 6), fm(y), fm(x + WIN_W / 2), fm(y + WIN_H / 2)), CURTAIN)]
    door_xs = [x for (_, _, x) in hs.doors()]
    rooms += [rect(x - 24, -90, 48, 90, "#5a4a6e") for x in door_xs]
    view = (-w / 2 - 20, top - 70, w + 40, -top + 80)
    write_svg(D + "maison_%s_dedans.svg" % lk, view, rooms)
    # the house with its windows and doorway cut out
    door_hole = " ".join("M %s 0 L %s -74 C %s -86 %s -86 %s -74 L %s 0 Z" % (fm(x - 24), fm(x - 24), fm(x - 24), fm(x + 24), fm(x + 24), fm(x + 24))
                         for x in door_xs)
    wall_d = "M %s 0 L %s %s L %s %s L %s 0 Z" % (fm(-w / 2), fm(-w / 2), fm(-h), fm(w / 2), fm(-h), fm(w / 2))
    e = []
    if hs.smoke or hs.roof in ("gable", "mansard"):
        cx = w * 0.26
        e += [rect(cx - 12, top * 0.5 + (-h) * 0.5 - 40, 24, 60, "#b5654a", OUTLINE, 3.5), rect(cx - 16, top * 0.5 + (-h) * 0.5 - 48, 32, 10, "#8c4a34", OUTLINE, 3, rx=2)]
    e.append(path(wall_d + " " + window_holes(wins) + " " + door_hole, hs.wall, fill_rule="evenodd"))
    # bricks in the wall's darker tone
    import random
    rnd = random.Random(ord(hs.letter))
    for _ in range(int(w * h / 2200)):
        bx, by = rnd.uniform(-w / 2 + 6, w / 2 - 22), rnd.uniform(-h + 6, -10)
        if any(abs(bx + 8 - x) < WIN_W / 2 + 12 and abs(by + 4 - y) < WIN_H / 2 + 10 for (x, y) in wins) or any(abs(bx + 8 - x) < 34 for x in door_xs):
            continue
        e.append(rect(bx, by, 16, 8, hs.wall_sh, rx=2))
    e.append(path("M %s 0 L %s %s L %s %s L %s 0 Z" % (fm(w / 2 - 12), fm(w / 2 - 12), fm(-h), fm(w / 2), fm(-h), fm(w / 2)), hs.wall_sh))
    e.append(path(wall_d + " " + window_holes(wins) + " " + door_hole, "none", OUTLINE, 4))
    e.append(path(roof_d, hs.roof_col, OUTLINE, 4))
    if hs.roof == "gable":
        e.append(circle(0, -h - w * 0.2, 12, "#a9e2ff", OUTLINE, 3.5))
    # lintels and sills of every window, the step of the door
    for (x, y) in wins:
        e.append(rect(x - WIN_W / 2 - 6, y - WIN_H / 2 - 10, WIN_W + 12, 8, hs.wall_sh, OUTLINE, 2.5, rx=2))
    e += [rect(x - 32, -6, 64, 8, "#c9ceda", OUTLINE, 3, rx=2) for x in door_xs]
    write_svg(D + "maison_%s.svg" % lk, view, e)
    # sills drawn over the hidden things: a flower box on the windows that hold one
    front = []
    for i, (x, y) in enumerate(wins):
        if i in hs.hidden:
            front += [rect(x - WIN_W / 2 - 6, y + WIN_H / 2 - 6, WIN_W + 12, 14, "#a0603f", OUTLINE, 3, rx=3)]
            for j, c in enumerate(("#ff6b5a", "#ffd23f", "#ffffff")):
                front.append(circle(x - 12 + j * 12, y + WIN_H / 2 - 8, 5, c, OUTLINE, 2))
    write_svg(D + "maison_%s_appuis.svg" % lk, view, front)

    s = Sym(name, frames=16, stops=[1], cls="Meca_Rue_Maison")
    body_keys = Motion().at(1).at(2, "out").at(5, ksx=1.02, ksy=0.97).at(9, ksx=0.99, ksy=1.02).at(13).at(16).done()
    s.svg(D + "maison_%s_dedans.svg" % lk, keys=body_keys)
    for i, items in hs.hidden.items():
        x, y = wins[i]
        for (sym, nm, ox, oy, sc) in items:
            s.sym(sym, nm, keys=follow(body_keys, x + ox, y + oy, sc, sc))
    s.svg(D + "maison_%s.svg" % lk, keys=body_keys)
    s.svg(D + "maison_%s_appuis.svg" % lk, keys=body_keys)
    for i, (x, y) in enumerate(wins):
        if i in hs.hidden:
            continue
        s.sym("Rue_Window_" + hs.window_kind, "Fenetre_%d" % (i + 1), keys=follow(body_keys, x, y))
        if i in hs.blinds:
            k, vname = hs.blinds[i]
            s.sym("Rue_Store_" + k, vname, keys=follow(body_keys, x, y))
    for (kind, nm, x) in hs.doors():
        s.sym("Rue_Door_" + kind, nm, keys=follow(body_keys, x, 0))
    if hs.aerial is not None:
        s.sym("Rue_Antenne_A", "Antenne", keys=follow(body_keys, hs.aerial, top + (18 if hs.roof == "gable" else 2)))
    if hs.smoke:
        s.sym("Rue_Cheminee", "Cheminee", keys=follow(body_keys, w * 0.26, top * 0.5 + (-h) * 0.5 - 56))
    return s


Z = lambda: ("Zibou_Rue", "Zibou", 0, 4, 0.6)
H = lambda n: ("Bonus_Coeur_Anim", n, 0, 6, 0.72)
T = lambda n: ("Bonus_Trefle_Anim", n, 0, 6, 0.72)
K = lambda n: ("Bonus_Clef_Anim", n, 0, 6, 0.72)


def houses():
    hs = {}

    def mk(letter, *a, **kw):
        x = House(letter, *a, **kw)
        hs[letter] = x
        return x

    # front row (Home_1 to Home_6)
    k = mk("K", 166, 236, "#ffd1a8", "#f0b483", "gable", "#e8633c", 2, 2, "H", 1)
    k.hidden = {0: [Z()], 2: [T("Trefle2")]}
    k.blinds = {1: ("A", "Volet_1")}
    k.window_kind = "A"
    k.aerial = -10
    # the two flat roofs of the front row stand tall enough to hide the doors of the back row
    j = mk("J", 170, 238, "#bfe3ff", "#93c6ee", "flat", "#3d7fe0", 2, 3, "I", 1)
    j.hidden = {1: [H("Coeur1")], 3: [K("Clef2")]}
    j.blinds = {0: ("D", "Volet_11"), 2: ("D", "Volet_12"), 4: ("D", "Volet_13")}
    j.window_kind = "B"
    c = mk("C", 160, 250, "#d9f2c4", "#b5dd98", "mansard", "#4a8f5a", 2, 2, "C", 0)
    c.hidden = {1: [K("Clef3")]}
    c.blinds = {0: ("E", "Volet_41")}
    c.window_kind = "C"
    c.smoke = True
    # two front doors, so that the red door of two houses of the back row, hidden there behind the
    # front row, shows in the street too
    c.second_door = ("A", 1)
    l = mk("L", 170, 228, "#fff0a8", "#eed46c", "gable", "#c0553a", 2, 2, "D", 0)
    l.hidden = {0: [Z()]}
    l.blinds = {1: ("B", "Volet_31"), 2: ("B", "Volet_32")}
    l.window_kind = "D"
    hh = mk("H", 170, 238, "#e3d4ff", "#c5b0f0", "flat", "#8a6ad8", 2, 3, "F", 2)
    hh.hidden = {0: [H("Coeur2")], 2: [T("Trefle3")]}
    hh.blinds = {1: ("F", "Volet_51"), 3: ("F", "Volet_52")}
    # a blue door beside the window between the doors: the back row's blue doors stand hidden
    hh.second_door = ("B", 0)
    hh.window_kind = "A"
    hh.aerial = 40
    d = mk("D", 164, 244, "#ffc9c0", "#f0a398", "step", "#e8633c", 2, 2, "G", 1)
    d.hidden = {1: [Z()]}
    d.blinds = {0: ("C", "Volet_21"), 2: ("C", "Volet_22")}
    d.window_kind = "B"
    # back row (Home_7 to Home_12), three floors, drawn smaller in the scene
    i = mk("I", 176, 300, "#c9f0e8", "#9fdccf", "gable", "#2bb5a8", 3, 2, "A", 0)
    i.hidden = {0: [Z()], 1: [K("Clef1")]}
    i.blinds = {2: ("C", "Volet_23")}
    i.window_kind = "A"
    b = mk("B", 170, 320, "#ffe0b8", "#f2c088", "flat", "#b5654a", 3, 3, "B", 1)
    b.blinds = {0: ("A", "Volet_2"), 4: ("A", "Volet_3"), 2: ("C", "Volet_24")}
    b.window_kind = "D"
    b.aerial = -30
    ee = mk("E", 172, 290, "#d4e4ff", "#adc6f2", "mansard", "#3d5fb0", 3, 2, "A", 1)
    ee.hidden = {0: [T("Trefle1")]}
    ee.blinds = {2: ("C", "Volet_25")}
    ee.window_kind = "C"
    m = mk("M", 168, 310, "#ffd8e0", "#f2b3c0", "step", "#c0553a", 3, 2, "B", 0)
    m.window_kind = "B"
    g = mk("G", 174, 296, "#e9f7b8", "#cfe38a", "gable", "#4cae5a", 3, 2, "C", 1)
    g.hidden = {1: [Z()], 2: [H("Coeur3")]}
    g.window_kind = "D"
    g.smoke = True
    a = mk("A", 170, 320, "#f2e6d8", "#dccab4", "flat", "#8a6ad8", 3, 3, "D", 1)
    a.window_kind = "C"
    a.aerial = 20
    return hs


# --- street furniture ---------------------------------------------------------------------------

def write_furniture():
    syms = []
    for k, (petal, centre) in {"A": ("#ff6b5a", "#ffd23f"), "B": ("#ffd23f", "#ff8a2b")}.items():
        e = [path("M -16 0 L 16 0 L 12 -24 L -12 -24 Z", "#e8633c", OUTLINE, 3), rect(-18, -30, 36, 8, "#c04a27", OUTLINE, 2.5, rx=2),
             line("M 0 -30 L 0 -54", "#3d9a36", 3.5)]
        e.append(path("M 0 -46 C -10 -50 -16 -40 -4 -38 Z", "#54c45e", OUTLINE, 2))
        for a_ in range(0, 360, 60):
            import math
            e.append(circle(10 * math.cos(math.radians(a_)), -62 + 10 * math.sin(math.radians(a_)), 7, petal, OUTLINE, 2.5))
        e.append(circle(0, -62, 6, centre, OUTLINE, 2.5))
        write_svg(D + "fleur_%s.svg" % k.lower(), (-22, -80, 44, 84), e)
        s = Sym("Rue_Fleur_" + k, frames=16, stops=[1])
        s.svg(D + "fleur_%s.svg" % k.lower(), keys=Motion().wobble(2, 16, 12, 2))
        syms.append(s)
    e = [path("M -24 0 L 24 0 L 28 -58 L -28 -58 Z", "#4cae5a", OUTLINE, 4), rect(8, -54, 12, 52, "#3d8f4a"),
         line("M -12 -50 L -10 -8 M 0 -50 L 0 -8", "#3d8f4a", 3)]
    write_svg(D + "poubelle.svg", (-32, -62, 64, 66), e)
    lid = [path("M -32 0 L 32 0 C 30 -14 -30 -14 -32 0 Z", "#3d8f4a", OUTLINE, 3.5), rect(-6, -16, 12, 6, "#3d8f4a", OUTLINE, 2.5, rx=2)]
    write_svg(D + "poubelle_couvercle.svg", (-36, -20, 72, 24), lid)
    s = Sym("Rue_Poubelle", frames=26, stops=[1])
    s.svg(D + "poubelle.svg", keys=Motion().squash(2, 26, 0.08))
    s.svg(D + "poubelle_couvercle.svg", keys=Motion(y=-58).at(1).at(2, "out").at(8, dy=-30, dr=-20).at(18, "in", dy=-30, dr=-20).at(19, "out").at(
        22, dy=-4).at(26))
    syms.append(s)
    e = [rect(-6, -200, 12, 200, "#4a5a8a", OUTLINE, 3.5, rx=3), rect(-14, -10, 28, 12, "#3a4a78", OUTLINE, 3, rx=3),
         path("M 0 -196 C 0 -220 34 -224 40 -206", "none", OUTLINE, 8), path("M 0 -196 C 0 -220 34 -224 40 -206", "none", "#4a5a8a", 4),
         path("M 24 -206 L 56 -206 L 48 -190 L 32 -190 Z", "#4a5a8a", OUTLINE, 3.5)]
    write_svg(D + "reverbere.svg", (-20, -230, 82, 236), e)
    write_svg(D + "reverbere_on.svg", (4, -216, 72, 72), [circle(40, -182, 32, "#ffe27a", opacity=0.3), ellipse(40, -190, 9, 5, "#ffe27a")])
    s = Sym("Rue_Street_Light", frames=36, stops=[1, 10, 20, 30])
    s.svg(D + "reverbere.svg", keys=Motion().wobble(2, 10, 2, 1).wobble(11, 20, 2, 1).wobble(21, 30, 2, 1))
    s.svg(D + "reverbere_on.svg", frm=4, to=13)
    s.svg(D + "reverbere_on.svg", frm=24, to=33)
    syms.append(s)
    # doormats: six looks in turn
    looks = []
    base = "M -34 0 L 34 0 L 30 -14 L -30 -14 Z"
    pats = [("#c98a55", None), ("#3d8ff0", "stripes"), ("#4cc25a", "dots"), ("#ffd23f", "heartless"), ("#ff8a5c", "zigzag"), ("#8a6ad8", "border")]
    for i, (c, p) in enumerate(pats):
        e = [path(base, c, OUTLINE, 3)]
        if p == "stripes":
            e += [line("M -20 -2 L -18 -12 M -6 -2 L -5 -12 M 8 -2 L 7 -12 M 22 -2 L 20 -12", WHITE, 3)]
        elif p == "dots":
            e += [circle(x, -7, 3, WHITE) for x in (-20, -7, 7, 20)]
        elif p == "heartless":
            e += [line("M -24 -7 L 24 -7", "#ff8a2b", 4)]
        elif p == "zigzag":
            e += [line("M -26 -4 L -18 -10 L -10 -4 L -2 -10 L 6 -4 L 14 -10 L 22 -4", WHITE, 2.5)]
        elif p == "border":
            e += [path("M -26 -3 L 26 -3 L 24 -11 L -24 -11 Z", "none", "#ffd23f", 2.5)]
        f = "paillasson_%d.svg" % (i + 1)
        write_svg(D + f, (-38, -18, 76, 22), e)
        looks.append(f)
    s = Sym("Rue_Paillasson", frames=7, stops=[1, 2, 3, 4, 5, 6])
    for i, f in enumerate(looks):
        s.svg(D + f, frm=i + 1, to=i + 1)
    s.svg(D + looks[0], frm=7, to=7)
    syms.append(s)
    return syms


def write_background():
    e = [lingrad("rsky", [(0, "#8fd3f5"), (1, "#e2f6ff")]), rect(0, 0, 1024, 480, "url(#rsky)")]
    for (cx, cy, rx, ry, s) in [(170, 70, 70, 24, 1), (520, 50, 80, 26, 2), (880, 150, 60, 22, 3)]:
        e += cloud(cx, cy, rx, ry, seed=s, sw=3)
    for (x, w, h, c) in [(0, 90, 300, "#cfd8ef"), (90, 70, 340, "#d9e0f2"), (400, 80, 320, "#cfd8ef"), (620, 90, 360, "#d9e0f2"),
                         (880, 100, 330, "#cfd8ef")]:
        e.append(rect(x, 480 - h, w, h, c, OUTLINE, 2.5))
    e.append(rect(0, 440, 1024, 60, "#9fd67a", OUTLINE, 3))
    for (x, r) in [(60, 40), (330, 36), (560, 42), (820, 38), (1000, 40)]:
        e.append(path(scallop_d(x, 420, r, r * 0.8, n=8, bump=0.25, seed=x), "#6fbf5a", OUTLINE, 3))
    e.append(rect(0, 640, 1024, 60, "#e3ddd0", OUTLINE, 4))
    for x in range(0, 1024, 64):
        e.append(line("M %d 640 L %d 700" % (x, x - 8), "#c9c2b2", 2.5))
    e.append(rect(-4, 700, 1032, 12, "#c9ceda", OUTLINE, 3))
    e.append(rect(-4, 712, 1032, 60, "#6f7385", OUTLINE, 3))
    for x in range(20, 1024, 120):
        e.append(rect(x, 738, 60, 6, "#f4f1e6", rx=3))
    write_svg(D + "fond.svg", (0, 0, 1024, 768), e)


def write_level(hs):
    S = Sym("Level14")
    S.svg(D + "fond.svg")
    back = ["I", "B", "E", "M", "G", "A"]
    front = ["K", "J", "C", "L", "H", "D"]
    xs = [88, 258, 430, 596, 766, 936]
    for n, (letter, x) in enumerate(zip(back, xs)):
        S.sym("Rue_Maison_" + letter, "Home_%d" % (n + 7), x=x - 20 if n % 2 else x + 10, y=470, sx=0.8, sy=0.8)
    for n, (letter, x) in enumerate(zip(front, xs)):
        S.sym("Rue_Maison_" + letter, "Home_%d" % (n + 1), x=x, y=650)
    for n, x in enumerate([0, 1, 2, 3, 4]):
        h = hs[front[x]]
        dx, _ = h.door_pos()
        S.sym("Rue_Paillasson", "Paillasson_%d" % (n + 1), x=xs[x] + dx, y=664)
    S.sym("Rue_Street_Light", "Street_Light_1", x=172, y=690)
    S.sym("Rue_Street_Light", "Street_Light_2", x=680, y=690)
    S.sym("Rue_Poubelle", "Poubelle", x=350, y=692)
    S.sym("Rue_Fleur_A", "Fleur_1", x=40, y=688)
    S.sym("Rue_Fleur_B", "Fleur_2", x=512, y=688)
    S.sym("Rue_Fleur_A", "Fleur_3", x=850, y=688)
    S.sym("Rue_Fleur_B", "Fleur_4", x=990, y=688)
    cameo.place(S, FRIENDS)
    write_symbols("levels/Level14.json", [S])


def main():
    write_background()
    hs = houses()
    syms = write_parts() + write_furniture() + [build_house(h) for h in hs.values()]
    write_symbols(D + "rue.json", syms)
    cameo.write(D, "Rue", FRIENDS)
    write_level(hs)


if __name__ == "__main__":
    main()
