"""Level 12, the sheep meadow: a fresh green meadow with rolling hills, trees, a fence, rocks and
bushes, a windmill whose sails turn at a touch, woolly sheep that hop and can be carried, wolves that
peek out one at a time, and Zibou peeking from behind the same bushes, rocks and trees.

The level re-stacks its children by height, so every object stands on its origin (its foot on the
ground), every child of the scene has a name of its own, and the scene's layers are written in
height order, so that the picture looks the same before and after the sort.

Writes assets/art/sheep/ and assets/art/levels/Level12.json.
"""

from kit import (OUTLINE, Motion, Sym, body, bush, circle, cloud, ellipse, eye, follow, line, path, rect, scallop_d,
                 shaded, shine, smile, dot_eye, cheek, tree, lingrad, write_svg, write_symbols, WHITE)

D = "sheep/"

GRASS, GRASS_SH, GRASS_LT = "#86d65c", "#66b842", "#a6e47c"
LEAF, LEAF_SH = "#58bf4a", "#3d9a36"
WOOL, WOOL_SH = "#ffffff", "#dfe3ee"
FACE = "#5a5470"
WOOD, WOOD_SH = "#c98a55", "#a06a3c"
STONE, STONE_SH = "#b9bfd4", "#939ab5"
ROOF, ROOF_SH = "#e0604a", "#b8473a"
SAIL, SAIL_SH = "#fff6dc", "#ecdcb0"
WOLF, WOLF_SH, WOLF_LT = "#9aa0b8", "#7c8299", "#e6e8f0"


def write_background():
    e = [lingrad("shsky", [(0, "#7fcdf4"), (1, "#d8f3ff")]), rect(0, 0, 1024, 420, "url(#shsky)")]
    e.append(circle(130, 90, 44, "#fff3a8", OUTLINE, 3))
    e.append(circle(130, 90, 60, "#fff3a8", opacity=0.3))
    for (cx, cy, rx, ry, s) in [(360, 80, 80, 28, 1), (700, 60, 70, 24, 2), (930, 140, 60, 22, 3)]:
        e += cloud(cx, cy, rx, ry, seed=s, sw=3)
    e.append(path("M 0 300 C 160 240 300 250 420 290 C 560 230 760 240 880 280 C 940 262 990 262 1024 270 L 1024 500 L 0 500 Z",
                  "#b5e69a", OUTLINE, 3))
    for (x, y) in [(60, 292), (250, 262), (520, 262), (720, 252), (960, 268)]:
        e.append(ellipse(x, y - 12, 12, 16, "#79c865", OUTLINE, 2.5))
    e.append(path("M 0 380 C 200 350 400 360 560 376 C 760 350 900 356 1024 366 L 1024 768 L 0 768 Z", GRASS, OUTLINE, 4))
    for (cx, cy, rx, ry) in [(180, 560, 170, 40), (640, 470, 200, 36), (820, 690, 180, 44), (360, 720, 140, 30)]:
        e.append(ellipse(cx, cy, rx, ry, GRASS_LT, opacity=0.6))
    for i, (x, y) in enumerate([(80, 480), (140, 640), (300, 520), (470, 610), (560, 700), (700, 580), (760, 470), (900, 600),
                                (980, 520), (250, 740), (640, 760), (420, 450)]):
        c = ["#ffffff", "#ffd23f", "#ffffff"][i % 3]
        for (dx, dy) in [(-5, 0), (5, 0), (0, -5), (0, 5)]:
            e.append(circle(x + dx, y + dy, 3.5, c))
        e.append(circle(x, y, 2.8, "#ffb627"))
    write_svg(D + "fond.svg", (0, 0, 1024, 768), e)


# --- meadow pieces ----------------------------------------------------------------------------------

def write_scenery():
    syms = []
    e = shaded("M -170 0 C -150 -80 -80 -120 0 -120 C 80 -120 150 -80 170 0 Z", "#8fd65f", "#68b443", 0, -50, k=0.92, dx=-6, dy=-6)
    for (x, y) in [(-80, -60), (-20, -90), (60, -70), (110, -30)]:
        e += [circle(x, y, 4, WHITE, OUTLINE, 1.8), circle(x, y, 1.6, "#ffb627")]
    write_svg(D + "colline.svg", (-176, -126, 352, 132), e)
    s = Sym("Sheep_Hill_A", frames=24, labels={"Touch": 5}, stops=[4])
    s.svg(D + "colline.svg", keys=Motion().at(1).at(4).squash(5, 24, 0.1))
    syms.append(s)

    e = tree(0, 0, 170, 72, LEAF, LEAF_SH, seed=4)
    for (x, y) in [(-34, -190), (20, -200), (40, -150), (-40, -140)]:
        e.append(circle(x, y, 6, "#ff5a3c", OUTLINE, 2.2))
    write_svg(D + "arbre.svg", (-90, -250, 180, 256), e)
    s = Sym("Sheep_Tree_A", frames=45, stops=[1, 16, 31])
    s.svg(D + "arbre.svg", keys=Motion().wobble(2, 16, 4, 2).squash(17, 31, 0.06).wobble(32, 45, 3, 1))
    syms.append(s)

    e = []
    for x in (-90, -30, 30, 90):
        e += [rect(x - 7, -66, 14, 68, WOOD, OUTLINE, 3.5, rx=3), path("M %d -66 L %d -74 L %d -66 Z" % (x - 7, x, x + 7), WOOD, OUTLINE, 3)]
    for y in (-54, -26):
        e += [rect(-106, y, 212, 12, WOOD, OUTLINE, 3.5, rx=4), rect(-104, y + 7, 208, 4, WOOD_SH)]
    write_svg(D + "barriere.svg", (-112, -80, 224, 86), e)
    s = Sym("Sheep_Fence_A", frames=36, labels={"Touch": 5}, stops=[4])
    s.svg(D + "barriere.svg", keys=Motion().at(1).at(4).wobble(5, 27, 4, 3).squash(28, 36, 0.08))
    syms.append(s)

    for k, d in (("A", "M -56 0 C -62 -30 -40 -62 -6 -64 C 30 -66 58 -44 56 -16 C 56 -6 52 0 46 0 Z"),
                 ("B", "M -40 0 C -46 -22 -30 -44 -4 -46 C 22 -48 42 -30 40 -10 C 40 -4 36 0 32 0 Z")):
        e = shaded(d, STONE, STONE_SH, 0, -30, k=0.9, dx=-4, dy=-4)
        e.append(path("M -30 -50 C -20 -60 0 -62 10 -58 C -2 -54 -14 -50 -24 -44 Z", "#7fcf5a", OUTLINE, 2.5))
        e.append(shine(-20, -36, 8, 4, -30, 0.5))
        write_svg(D + "rocher_%s.svg" % k.lower(), (-66, -72, 130, 78), e)
        s = Sym("Sheep_Rock_" + k, frames=60, labels={"Touch": 5}, stops=[4])
        s.svg(D + "rocher_%s.svg" % k.lower(), keys=Motion().at(1).at(4).wobble(5, 32, 6, 3).hop(32, 48, 26).squash(48, 60, 0.12))
        syms.append(s)

    e = bush(0, 0, 70, 42, "#5fc64a", "#41a338", seed=7)
    for (x, y) in [(-30, -50), (10, -64), (36, -40)]:
        e += [circle(x, y, 5, "#ffffff", OUTLINE, 2), circle(x, y, 2, "#ffb627")]
    write_svg(D + "buisson.svg", (-96, -84, 192, 90), e)
    s = Sym("Sheep_Bush_A", frames=34, labels={"OFF": 1, "Touch": 2, "Destroy": 14}, stops=[1, 13])
    s.svg(D + "buisson.svg", keys=Motion().wobble(2, 13, 6, 2).at(14, "out").at(18, ksx=1.25, ksy=0.7).at(24, ksx=0.9, ksy=1.15).wobble(24, 34, 5, 2))
    syms.append(s)
    return syms


# --- the windmill --------------------------------------------------------------------------------

def write_windmill():
    """A round little mill on the far hill. It stands still until touched (Meca_Touch_Play_Stop); while
    it runs, its sails turn a quarter turn every pass of its frames, so the loop has no seam."""
    e = shaded("M -44 0 L -30 -150 C -28 -160 28 -160 30 -150 L 44 0 Z", WOOD, WOOD_SH, 0, -75, k=0.92, dx=-4, dy=-3)
    for y in (-40, -82, -122):
        w = 44 - 14 * (-y / 150.0)
        e.append(line("M %g %g L %g %g" % (-w + 4, y, w - 4, y), WOOD_SH, 3))
    e.append(path("M -14 0 L -14 -30 C -14 -44 14 -44 14 -30 L 14 0 Z", "#8a5a3b", OUTLINE, 3.5))
    e.append(circle(6, -16, 2.5, "#ffd23f"))
    e.append(path("M -12 -96 C -12 -108 12 -108 12 -96 L 12 -82 L -12 -82 Z", "#bfe8ff", OUTLINE, 3))
    e.append(line("M 0 -106 L 0 -82 M -12 -92 L 12 -92", OUTLINE, 2))
    e += shaded("M -42 -146 C -36 -188 -14 -206 0 -210 C 14 -206 36 -188 42 -146 C 20 -140 -20 -140 -42 -146 Z",
                ROOF, ROOF_SH, 0, -170, k=0.9, dx=-3, dy=-3)
    e.append(shine(-16, -180, 8, 4, -40, 0.5))
    write_svg(D + "moulin.svg", (-50, -216, 100, 222), e)
    sails = []
    for a in (0, 90, 180, 270):
        t = "rotate(%d)" % a
        sails.append(rect(-5, -96, 10, 92, "#8a5a3b", OUTLINE, 3, rx=3, transform=t))
        sails.append(path("M 6 -92 L 34 -86 L 30 -20 L 6 -18 Z", SAIL, OUTLINE, 3.5, transform=t))
        sails.append(line("M 6 -70 L 32 -66 M 6 -46 L 31 -43", SAIL_SH, 2.5, transform=t))
    sails += [circle(0, 0, 11, ROOF, OUTLINE, 3.5), circle(0, 0, 4, OUTLINE)]
    write_svg(D + "moulin_ailes.svg", (-104, -104, 208, 208), sails)
    s = Sym("Sheep_WindMill", frames=36, cls="Meca_Touch_Play_Stop", hit={"rect": [-60, -250, 120, 256]})
    s.svg(D + "moulin.svg")
    s.svg(D + "moulin_ailes.svg", "Ailes", keys=Motion(y=-150).at(1).at(36, dr=87.5).done())
    return [s]


# --- sheep ----------------------------------------------------------------------------------------

def write_eyes():
    e = eye(-7, 0, 5.5, (0.2, 0.1), 2) + eye(7, 0, 5.5, (0.2, 0.1), 2)
    write_svg(D + "yeux.svg", (-15, -8, 30, 16), e)
    s = Sym("Sheep_Oeil_Anim", frames=200, labels={"Loop": 2})
    s.svg(D + "yeux.svg", keys=Motion().at(1).at(60).at(62, ksy=0.1).at(64).at(150).at(152, ksy=0.1).at(154).at(200))
    return [s]


def sheep_svg(fname, w, h, face_col, horns=False, ears="#5a5470"):
    e = []
    for x in (-w * 0.45, -w * 0.15, w * 0.2, w * 0.48):
        e += [rect(x - 5, -h * 0.32, 10, h * 0.32, FACE, OUTLINE, 3, rx=4)]
    wool = scallop_d(0, -h * 0.6, w * 0.62, h * 0.38, n=11, bump=0.32, seed=int(w))
    e += shaded(wool, WOOL, WOOL_SH, 0, -h * 0.6, k=0.9, dx=-3, dy=-4)
    e.append(path("M %g %g C %g %g %g %g %g %g" % (w * 0.6, -h * 0.72, w * 0.74, -h * 0.8, w * 0.78, -h * 0.64, w * 0.66, -h * 0.6),
                  WOOL, OUTLINE, 3))
    hx, hy = -w * 0.62, -h * 0.66
    e.append(ellipse(hx - 8, hy - 12, 12, 6, ears, OUTLINE, 3, transform="rotate(30 %g %g)" % (hx - 8, hy - 12)))
    e.append(ellipse(hx + 16, hy - 12, 12, 6, ears, OUTLINE, 3, transform="rotate(-30 %g %g)" % (hx + 16, hy - 12)))
    e.append(ellipse(hx + 4, hy + 2, h * 0.2, h * 0.24, face_col, OUTLINE, 3.5))
    e.append(path(scallop_d(hx + 4, hy - h * 0.2, h * 0.16, h * 0.09, n=5, bump=0.3, seed=3), WOOL, OUTLINE, 3))
    if horns:
        for s_ in (-1, 1):
            cx = hx + 4 + s_ * h * 0.2
            e.append(path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g" % (
                cx, hy - 8, cx + s_ * 16, hy - 16, cx + s_ * 22, hy + 6, cx + s_ * 10, hy + 10,
                cx + s_ * 2, hy + 12, cx + s_ * 4, hy, cx + s_ * 10, hy + 2), "#e8c07a", OUTLINE, 3))
    e.append(ellipse(hx + 4, hy + h * 0.12, h * 0.09, h * 0.05, "#ff9aa8", OUTLINE, 2))
    e.append(cheek(hx - 8, hy + 6, 3.5, "#ff9aa8"))
    e.append(cheek(hx + 16, hy + 6, 3.5, "#ff9aa8"))
    write_svg(D + fname, (-w - 14, -h - 20, 2 * w + 26, h + 26), e)
    return (hx + 4, hy - h * 0.04)


def write_sheep():
    syms = []
    for name, w, h, face, horns, sc in (("Sheep_Horn_C", 62, 92, "#5a5470", True, 1), ("Sheep_Small_A", 46, 70, "#5a5470", False, 0.9),
                                          ("Sheep_Small_B", 44, 66, "#f2e2c8", False, 0.85)):
        f = name.lower() + ".svg"
        ex, ey = sheep_svg(f, w, h, face, horns)
        s = Sym(name, frames=50, labels={"OFF": 4, "Dragging": 5, "Dropped": 20, "Jump": 34}, stops=[4, 19], cls="Meca_Sheep")
        m = Motion().at(1).at(4).at(5, "out").at(8, dy=-8, dr=-6).at(11, dy=-6, dr=5).at(14, dy=-8, dr=-5).at(17, dy=-6, dr=4).at(19, dy=-6)
        m.at(20, "in", dy=-6).at(23, "out", ksx=1.15, ksy=0.85).at(28, ksx=0.95, ksy=1.05).at(33)
        m.hop(34, 50, 34, 0.14)
        keys = m.done()
        s.svg(D + f, keys=keys)
        s.sym("Sheep_Oeil_Anim", "Yeux", keys=follow(keys, ex, ey, 0.9 * h / 92 + 0.1, 0.9 * h / 92 + 0.1))
        syms.append(s)
    return syms


# --- the wolf -------------------------------------------------------------------------------------

def write_wolf():
    head = [path("M -34 -40 L -30 -84 L -8 -56 Z", WOLF, OUTLINE, 3.5), path("M 34 -40 L 30 -84 L 8 -56 Z", WOLF, OUTLINE, 3.5),
            path("M -28 -48 L -27 -72 L -14 -56 Z M 28 -48 L 27 -72 L 14 -56 Z", "#ffb3c2")]
    head += shaded("M 0 -66 C 30 -66 44 -44 44 -20 C 44 4 24 14 0 14 C -24 14 -44 4 -44 -20 C -44 -44 -30 -66 0 -66 Z",
                   WOLF, WOLF_SH, 0, -26, k=0.92, dx=-3, dy=-3)
    head += [path("M -20 -8 C -20 -22 20 -22 20 -8 C 20 8 10 14 0 14 C -10 14 -20 8 -20 -8 Z", WOLF_LT, OUTLINE, 3)]
    head += eye(-14, -32, 8, (0.15, 0.2), 2.5) + eye(14, -32, 8, (-0.15, 0.2), 2.5)
    head += [ellipse(0, -14, 7, 5, OUTLINE), smile(0, -2, 14, 6, 2.5), cheek(-26, -14, 5, "#ffb3c2"), cheek(26, -14, 5, "#ffb3c2")]
    write_svg(D + "loup.svg", (-50, -90, 100, 108), head)
    paw = [ellipse(0, 0, 12, 9, WOLF_LT, OUTLINE, 3), line("M -4 -6 L -4 0 M 4 -6 L 4 0", WOLF_SH, 2)]
    write_svg(D + "loup_patte.svg", (-15, -12, 30, 24), paw)
    s = Sym("Sheep_Wolf", frames=156, labels={"Loop": 41, "Touch": 106, "Waiting": 152}, stops=[156], cls="Meca_Sheep_Wolf")
    # rises from behind its cover, peeks looking about, jumps on a touch and runs off to the right
    hm = Motion(y=60).at(1, a=1, v=True).at(16, "out").at(34, "inout", dy=-62).at(40, dy=-60)
    hm.at(41, "inout", dy=-60).at(62, "inout", dy=-58, dr=-8).at(84, "inout", dy=-60, dr=8).at(105, dy=-60)
    hm.at(106, "out", dy=-60).at(112, "in", dy=-110, ks=1.1).at(118, "out", dy=-60, dx=40).at(150, dy=-40, dx=420).at(
        151, dy=60, dx=0, a=0).at(156, dy=60, a=0)
    s.svg(D + "loup.svg", keys=hm)
    for i, ox in enumerate((-26, 26)):
        pm = Motion(x=ox, y=40).at(1, a=0).at(30, a=0).at(34, "out", dy=-42, a=1).at(105, dy=-42).at(106, dy=-42).at(112, dy=-80).at(
            118, dy=-40, dx=40).at(150, dy=-20, dx=420).at(151, dy=40, dx=0, a=0).at(156, a=0, dy=40)
        s.svg(D + "loup_patte.svg", keys=pm)
    s.hit = {"rect": [-50, -120, 100, 110]}
    return [s]


# --- the scene ------------------------------------------------------------------------------------

def write_level():
    items = []  # (y, kind, symbol or svg, name, x, extra)

    def add(kind, ref, name, x, y, **kw):
        items.append((y, len(items), kind, ref, name, x, kw))

    add("sym", "Sheep_Hill_A", "Hill_1", 210, 430)
    add("sym", "Sheep_Hill_A", "Hill_2", 760, 446, sx=1.2)
    add("sym", "Sheep_Tree_A", "Tree_1", 520, 432)
    add("sym", "Sheep_WindMill", "Wind_Mill", 396, 404, sx=0.85, sy=0.85)
    add("sym", "Sheep_Tree_A", "Tree_2", 90, 470, sx=0.9, sy=0.9)
    add("sym", "Sheep_Tree_A", "Tree_3", 930, 500)
    add("sym", "Sheep_Fence_A", "Fence_1", 330, 500)
    add("sym", "Sheep_Fence_A", "Fence_2", 660, 512)
    add("sym", "Sheep_Rock_A", "Rock_1", 260, 632)
    add("sym", "Sheep_Rock_B", "Rock_2", 820, 690)
    add("sym", "Sheep_Bush_A", "Bush_1", 120, 590)
    add("sym", "Sheep_Bush_A", "Bush_2", 600, 600, sx=0.9, sy=0.9)
    add("sym", "Sheep_Bush_A", "Bush_3", 440, 730, sx=1.1, sy=1.1)
    add("sym", "Sheep_Bush_A", "Bush_4", 960, 620, sx=0.85, sy=0.85)
    # Zibou peeks from behind five covers
    add("sym", "Zibou_Sheep", "Sheep_Zibou_01", 150, 556)
    add("sym", "Zibou_Sheep", "Sheep_Zibou_02", 290, 600)
    add("sym", "Zibou_Sheep", "Sheep_Zibou_03", 770, 400)
    add("sym", "Zibou_Sheep", "Sheep_Zibou_04", 580, 570)
    add("sym", "Zibou_Sheep", "Sheep_Zibou_05", 400, 692)
    # the wolves peek from behind others
    add("sym", "Sheep_Wolf", "Wolf_1", 962, 612)
    add("sym", "Sheep_Wolf", "Wolf_2", 250, 424)
    add("sym", "Sheep_Wolf", "Wolf_3", 700, 506)
    add("sym", "Sheep_Wolf", "Wolf_4", 816, 684)
    add("sym", "Sheep_Wolf", "Wolf_5", 84, 584)
    # sheep about the meadow
    for i, (k, x, y, sx) in enumerate([("Sheep_Horn_C", 420, 560, 1), ("Sheep_Small_A", 690, 640, -1), ("Sheep_Small_B", 300, 700, 1),
                                       ("Sheep_Horn_C", 880, 560, -1), ("Sheep_Small_A", 160, 690, 1), ("Sheep_Small_B", 560, 480, -1),
                                       ("Sheep_Small_A", 730, 740, 1)]):
        add("sym", k, "Sheep_%d" % (i + 1), x, y, sx=sx)
    # hidden items, each half behind a cover that stands lower on the meadow
    add("sym", "Bonus_Clef_Anim", "Clef1", 575, 318, r=-20)
    add("sym", "Bonus_Clef_Anim", "Clef2", 866, 670, r=15)
    add("sym", "Bonus_Clef_Anim", "Clef3", 262, 468, r=10)
    add("sym", "Bonus_Coeur_Anim", "Coeur1", 800, 520, r=-10)
    add("sym", "Bonus_Coeur_Anim", "Coeur2", 986, 628, r=10)
    add("sym", "Bonus_Coeur_Anim", "Coeur3", 146, 484, r=-8)
    add("sym", "Bonus_Trefle_Anim", "Trefle1", 992, 508, r=15)
    add("sym", "Bonus_Trefle_Anim", "Trefle2", 646, 604, r=-15)
    add("sym", "Bonus_Trefle_Anim", "Trefle3", 508, 700, r=10)
    S = Sym("Level12")
    S.svg(D + "fond.svg", "Fond")
    for (y, _, kind, ref, name, x, kw) in sorted(items):
        S.sym(ref, name, x=x, y=y, **kw)
    write_symbols("levels/Level12.json", [S])


def main():
    write_background()
    syms = write_scenery() + write_windmill() + write_eyes() + write_sheep() + write_wolf()
    write_symbols(D + "sheep.json", syms)
    write_level()


if __name__ == "__main__":
    main()
