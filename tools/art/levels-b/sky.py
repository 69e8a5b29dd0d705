"""Level 9, the sky: a day sky over a green valley that the moon turns to night, drifting clouds,
birds, two aeroplanes, a helicopter, two hot-air balloons, four toy balloons rising with a heart,
and Zibou swinging under his parachute behind a cloud.

Writes assets/art/sky/ and assets/art/levels/Level9.json.
"""

import cameo
from cameo import Friend
from kit import (OUTLINE, Motion, Sym, body, circle, cloud, ellipse, puff_cloud, eye, line, path, rect, round_star_d,
                 rrect_d, scallop_d, shaded, shine, smile, tr, tree, bush, lingrad, write_svg, write_symbols, WHITE,
                 dot_eye, cheek)

D = "sky/"

# The friends in their flying caps, out on the hills and the meadow below the sky.
FRIENDS = [
    Friend("Cochon_Sky_A", "Cochon", 49, at=(340, 692)),
    Friend("Cochon_Sky_B", "Cochon", 54, at=(790, 702), mirror=True),
    Friend("Cochon_Sky_C", "Cochon", 60, at=(780, 606), scale=0.65),
    Friend("Ecureuil_Sky_A", "Ecureuil", 40, at=(420, 628), scale=0.65),
    Friend("Ecureuil_Sky_B", "Ecureuil", 101, at=(690, 700), mirror=True),
    Friend("Lapin_Sky_A", "Lapin", 49, 98, at=(600, 708)),
    Friend("Lapin_Sky_B", "Lapin", 79, 118, at=(300, 590), scale=0.65),
    Friend("Lapin_Sky_C", "Lapin", 37, at=(440, 712), mirror=True),
    Friend("Renard_Sky_A", "Renard", 128, at=(80, 612), scale=0.65),
    Friend("Renard_Sky_B", "Renard", 102, at=(560, 612), scale=0.6, mirror=True),
    Friend("Renard_Sky_C", "Renard", 120, at=(960, 724), scale=0.6, mirror=True),
]

SKY_TOP, SKY_LOW = "#6ec3f0", "#d4f1ff"
NIGHT_TOP, NIGHT_LOW = "#1f2a6b", "#5b4f9e"
HILL_FAR, HILL_FAR_N = "#a9df8e", "#3d4f86"
HILL, HILL_SH, HILL_N = "#7cc95a", "#5aa843", "#2f4176"
HILL_NEAR, HILL_NEAR_SH = "#8fd65f", "#68b443"
ROOF, ROOF_SH = "#e8633c", "#c04a27"
WALL, WALL_SH = "#fff3d6", "#e9d3a6"
LIT = "#ffe27a"


# --- the valley below ------------------------------------------------------------------------------

def house(x, base, w, h, roof=ROOF, roof_sh=ROOF_SH, wall=WALL, wall_sh=WALL_SH, night=False, sw=3, chimney=True):
    out = []
    if chimney:
        out.append(rect(x + w * 0.22, base - h - w * 0.42, w * 0.16, w * 0.3, "#b5654a" if not night else "#4a3f70", OUTLINE, sw))
    out.append(rect(x - w / 2, base - h, w, h, wall if not night else "#7c76b0", OUTLINE, sw))
    out.append(rect(x + w / 2 - w * 0.22, base - h + 2, w * 0.2, h - 4, wall_sh if not night else "#6a639e"))
    out.append(rect(x - w / 2, base - h, w, h, "none", OUTLINE, sw))
    out.append(path("M %g %g L %g %g L %g %g Z" % (x - w / 2 - 8, base - h + 2, x, base - h - w * 0.48, x + w / 2 + 8, base - h + 2),
                    roof if not night else "#54417e", OUTLINE, sw))
    win = LIT if night else "#9fdcff"
    out.append(rect(x - w * 0.3, base - h * 0.7, w * 0.22, w * 0.22, win, OUTLINE, sw * 0.8, rx=2))
    out.append(rect(x + w * 0.08, base - h * 0.42, w * 0.2, h * 0.42, "#a0603f" if not night else "#4a3f70", OUTLINE, sw * 0.8, rx=3))
    return out


def valley(night=False):
    """Far hills, near hills and the village; `night` draws the same shapes in the night palette."""
    e = []
    far = HILL_FAR if not night else HILL_FAR_N
    e.append(path("M 0 600 C 120 540 230 560 330 585 C 430 520 560 530 650 575 C 760 520 900 530 1024 570 L 1024 768 L 0 768 Z",
                  far, OUTLINE, 3))
    # little far trees
    for i, (x, y) in enumerate([(90, 585), (260, 578), (470, 558), (610, 566), (830, 553), (960, 566)]):
        c = "#6fbf5a" if not night else "#34477a"
        e.append(ellipse(x, y - 14, 11, 16, c, OUTLINE, 2.5))
    mid = HILL if not night else HILL_N
    e.append(path("M 0 660 C 140 610 300 615 420 650 C 540 600 700 600 800 640 C 880 615 960 615 1024 630 L 1024 768 L 0 768 Z",
                  mid, OUTLINE, 4))
    e.append(path("M 430 652 C 540 606 690 606 790 642 C 700 626 560 624 430 652 Z", HILL_SH if not night else "#26376a"))
    # the village on the middle hill
    for (x, b, w, h, rf) in [(505, 636, 46, 34, ROOF), (560, 628, 52, 40, "#4a8fe0"), (620, 632, 44, 32, "#f2a93b"),
                             (670, 638, 48, 36, ROOF)]:
        e += house(x, b, w, h, roof=rf, night=night, chimney=(x != 670))
    # steeple
    st = "#fff3d6" if not night else "#7c76b0"
    e.append(rect(712, 580, 26, 62, st, OUTLINE, 3))
    e.append(path("M 708 582 L 725 540 L 742 582 Z", "#4a8fe0" if not night else "#54417e", OUTLINE, 3))
    e.append(circle(725, 598, 7, LIT if night else "#9fdcff", OUTLINE, 2.5))
    near = HILL_NEAR if not night else "#2b3a6e"
    e.append(path("M 0 715 C 160 680 320 690 470 712 C 620 690 820 684 1024 706 L 1024 768 L 0 768 Z", near, OUTLINE, 4))
    e.append(path("M 480 714 C 640 694 820 690 1024 708 L 1024 726 C 820 708 640 712 480 714 Z",
                  HILL_NEAR_SH if not night else "#22305d"))
    # fences and flowers on the near hill
    for x in range(60, 300, 34):
        y = 712 - (x - 60) * 0.08
        e.append(rect(x, y - 26, 8, 30, "#fff3d6" if not night else "#7c76b0", OUTLINE, 2.5, rx=2))
    e.append(line("M 56 %g L 300 %g" % (700, 682), OUTLINE, 3))
    if not night:
        for i, x in enumerate(range(340, 990, 57)):
            y = 722 + (i % 3) * 10
            c = ["#ffd23f", "#ffffff", "#ff8a2b"][i % 3]
            e.append(circle(x, y, 5, c, OUTLINE, 2))
    return e


def write_fond():
    day = [lingrad("skyday", [(0, SKY_TOP), (0.75, SKY_LOW), (1, SKY_LOW)]),
           rect(0, 0, 1024, 768, "url(#skyday)")]
    # a soft sun glow and far, flat clouds
    day.append(circle(880, 120, 150, "#fff7c2", opacity=0.35))
    day.append(circle(880, 120, 90, "#fff7c2", opacity=0.45))
    for (cx, cy, rx, ry, s) in [(140, 430, 120, 40, 3), (420, 470, 150, 44, 4), (760, 450, 140, 40, 5), (980, 480, 90, 34, 6)]:
        day.append(path(scallop_d(cx, cy, rx, ry, n=8, bump=0.22, seed=s, flat=ry * 0.5), "#f2fbff", "#a9cde6", 2.5))
    day += valley(False)
    write_svg(D + "fond_day.svg", (0, 0, 1024, 768), day)

    night = [lingrad("skynight", [(0, NIGHT_TOP), (0.8, NIGHT_LOW), (1, NIGHT_LOW)]),
             rect(0, 0, 1024, 768, "url(#skynight)")]
    import random
    rnd = random.Random(9)
    for i in range(60):
        x, y = rnd.uniform(20, 1004), rnd.uniform(20, 520)
        r = rnd.choice([1.5, 2, 2.5, 3])
        night.append(circle(x, y, r, "#fff6c8", opacity=0.9))
    for (cx, cy) in [(300, 200), (610, 120), (520, 330), (860, 260)]:
        night.append(path(round_star_d(cx, cy, 9, 4), "#fff0a0", OUTLINE, 2))
    for (cx, cy, rx, ry, s) in [(140, 430, 120, 40, 3), (420, 470, 150, 44, 4), (760, 450, 140, 40, 5), (980, 480, 90, 34, 6)]:
        night.append(path(scallop_d(cx, cy, rx, ry, n=8, bump=0.22, seed=s, flat=ry * 0.5), "#6c63ad", "#2b2140", 2.5))
    night += valley(True)
    write_svg(D + "fond_night.svg", (0, 0, 1024, 768), night)

    s = Sym("Sky_Fond", frames=31, labels={"toNight": 2, "toDay": 17}, stops=[1, 16, 31], hit={"rect": [0, 0, 0, 0]})
    s.svg(D + "fond_day.svg")
    # named, since the scene under the sky follows this layer's alpha into the night and back
    s.svg(D + "fond_night.svg", "Nuit", keys=Motion(a=0).at(1, a=0).at(2, "inout", a=0).at(16, a=1).at(17, "inout", a=1).at(31, a=0))
    return [s]


# --- moon and stars -------------------------------------------------------------------------------

def write_moon_stars():
    syms = []
    moon = "M 28 -52 C -10 -58 -50 -28 -50 8 C -50 42 -18 64 16 58 C -8 46 -20 24 -18 2 C -16 -26 0 -44 28 -52 Z"
    e = shaded(moon, "#ffe88a", "#f2c14e", -20, 2, k=0.9, dx=-3, dy=-2)
    e += dot_eye(-28, -6, 3.8)
    e.append(smile(-30, 14, 12, 6))
    e.append(cheek(-36, 6, 4.5, "#ffb36b"))
    for (x, y, r) in [(-38, -30, 4), (-10, 40, 3)]:
        e.append(circle(x, y, r, "#f2c14e"))
    write_svg(D + "lune.svg", (-58, -66, 96, 132), e)
    s = Sym("Sky_Lune", frames=32, stops=[1, 18])
    m = Motion().wobble(2, 18, 10, 2).squash(19, 32, 0.12)
    s.svg(D + "lune.svg", keys=m)
    syms.append(s)

    st = shaded(round_star_d(0, 0, 17, 8), "#ffe45c", "#f2b52e", 0, 0, k=0.86, dx=-1, dy=-2, sw=3)
    st.append(shine(-4, -6, 3, 1.8))
    write_svg(D + "star.svg", (-21, -21, 42, 42), st)
    s = Sym("Sky_Star", frames=16, labels={"Touch": 2}, stops=[1])
    s.svg(D + "star.svg", keys=Motion().at(1).at(2, "out").at(6, "inout", ks=1.5, dr=90).at(16, dr=360))
    syms.append(s)
    return syms


# --- clouds ---------------------------------------------------------------------------------------

def write_clouds():
    syms = []
    # They turn as they drift, so they are drawn round and puffy all the way round, with no top.
    for letter, (rx, ry, seed, n) in zip("ABC", [(60, 50, 11, 9), (47, 40, 12, 8), (70, 60, 13, 10)]):
        e, view = puff_cloud(rx, ry, seed=seed, n=n)
        write_svg(D + "cloud_%s.svg" % letter.lower(), view, e)
        s = Sym("Sky_Cloud_" + letter, frames=15, labels={"OFF": 4, "Touch": 5}, stops=[4], cls="Meca_Sky_Cloud")
        m = Motion().at(1, "out", ks=0.6, a=0).at(4).at(5, "out").at(8, "out", ks=1.15, ksy=0.9).at(15, ks=1.5, a=0)
        s.svg(D + "cloud_%s.svg" % letter.lower(), keys=m)
        syms.append(s)
    # a cloud that stays where it is, in front of Zibou's parachute
    e = cloud(0, 0, 110, 56, seed=21, n=9)
    e.append(shine(-50, -22, 20, 8, -15, 0.8))
    write_svg(D + "cloud_still.svg", (-160, -92, 320, 150), e)
    return syms


# --- birds ----------------------------------------------------------------------------------------

BIRDS = {"A": ("#4aa3df", "#2f7fbf", "#ffd23f"), "B": ("#ffd23f", "#e6a81e", "#ff8a2b"), "C": ("#ff7b39", "#d85a1c", "#ffd23f")}


def write_birds():
    syms = []
    for k, (col, sh, beak) in BIRDS.items():
        lk = k.lower()
        bd = "M -26 -4 C -26 -20 -8 -22 4 -14 C 16 -8 26 -10 34 -16 C 32 -2 24 10 4 12 C -14 14 -26 8 -26 -4 Z"
        e = [path("M 30 -12 L 44 -22 L 42 -6 Z", sh, OUTLINE, 3)]
        e += shaded(bd, col, sh, 0, 0, k=0.9, dx=-2, dy=-3, sw=3)
        e.append(path("M -26 -6 L -40 -2 L -26 2 Z", beak, OUTLINE, 2.5))
        e += eye(-16, -8, 5)
        write_svg(D + "bird_%s_body.svg" % lk, (-46, -28, 96, 46), e)
        w = [path("M 0 0 C -6 -26 8 -40 22 -38 C 18 -24 14 -10 6 0 Z", col, OUTLINE, 3),
             path("M 6 0 C 12 -12 16 -24 19 -34 C 20 -22 16 -8 6 0 Z", sh)]
        write_svg(D + "bird_%s_wing.svg" % lk, (-12, -44, 40, 50), w)
        s = Sym("Sky_Bird_" + k, frames=12, cls="Meca_Sky_Bird")
        s.svg(D + "bird_%s_body.svg" % lk, keys=Motion().at(1, "inout").at(4, "inout", dy=-3).at(10, "inout", dy=2).at(12))
        wing = Motion(x=2, y=-6)
        wing.at(1, "inout", ksy=1).at(4, "inout", ksy=-0.7, dy=-3).at(10, "inout", ksy=0.9, dy=2).at(12, ksy=1)
        s.svg(D + "bird_%s_wing.svg" % lk, keys=wing)
        syms.append(s)
        # feathers of a touched bird: one drifts down and fades
        f = [path("M 0 -14 C 8 -8 8 6 0 14 C -8 6 -8 -8 0 -14 Z", col, OUTLINE, 2.5), line("M 0 -12 L 0 16", sh, 2)]
        write_svg(D + "feather_%s.svg" % lk, (-10, -18, 20, 38), f)
        fx = Sym("Sky_Bird_%s_FX" % k, frames=15)
        fx.svg(D + "feather_%s.svg" % lk, keys=Motion().at(1, "out", ks=0.4).at(5, "inout", dy=6, dr=30, dx=8).at(
            10, "inout", dy=16, dr=-20, dx=-6).at(15, dy=26, dr=20, a=0))
        syms.append(fx)
    return syms


# --- aircraft -------------------------------------------------------------------------------------

def write_props():
    # a propeller seen from the side: a blade whose length flickers as it turns
    e = [ellipse(0, 0, 5, 26, "#d9dde8", OUTLINE, 2.5), ellipse(0, 0, 2, 22, "#ffffff", opacity=0.7)]
    write_svg(D + "helice.svg", (-8, -30, 16, 60), e)
    s = Sym("Sky_Helice", frames=4)
    s.svg(D + "helice.svg", keys=Motion().at(1).at(2, ksy=0.35).at(3, ksy=-1).at(4, ksy=0.35))
    # the helicopter's rotor seen from the side
    r = [rrect_d(-90, -4, 180, 8, 4)]
    write_svg(D + "rotor.svg", (-94, -8, 188, 16), [path(r[0], "#5b6275", OUTLINE, 2.5)])
    s2 = Sym("Sky_Helico_Rotor", frames=4)
    s2.svg(D + "rotor.svg", keys=Motion().at(1).at(2, ksx=0.3).at(3, ksx=-1).at(4, ksx=0.3))
    write_svg(D + "rotor_tail.svg", (-22, -22, 44, 44), [circle(0, 0, 18, "#e8eef8", OUTLINE, 2.5, opacity=0.8),
                                                          line("M -16 0 L 16 0", OUTLINE, 4), circle(0, 0, 4, "#5b6275", OUTLINE, 2)])
    s3 = Sym("Sky_Helico_Rotor_AR", frames=6)
    s3.svg(D + "rotor_tail.svg", keys=Motion().at(1).at(6, dr=-300))
    return [s, s2, s3]


def plane_a():
    """Plane_1, white and blue, flying to the left: its nose points left."""
    fus = "M -100 -2 C -100 -26 -78 -32 -56 -32 L 76 -22 C 92 -21 102 -14 102 -4 L 102 4 C 100 12 90 16 74 16 L -56 22 C -84 24 -100 18 -100 -2 Z"
    back = [path("M 62 -20 L 88 -68 C 94 -74 104 -72 104 -62 L 100 -10 Z", "#3d7fe0", OUTLINE, 4),
            path("M 10 -10 L 52 -44 C 58 -48 66 -44 62 -38 L 40 -8 Z", "#2d63b8", OUTLINE, 3.5)]
    back += shaded(fus, "#f6f8ff", "#c9d6ee", 0, -5, k=0.94, dx=-2, dy=-4)
    back.append(path("M -82 -26 C -76 -32 -58 -32 -42 -30 L -44 -8 L -84 -8 C -86 -16 -86 -22 -82 -26 Z", "#bfe8ff", OUTLINE, 3))
    for x in (-10, 16, 42):
        back.append(circle(x, -12, 7, "#bfe8ff", OUTLINE, 3))
    write_svg(D + "plane_a_back.svg", (-108, -80, 218, 110), back)
    front = [path("M -84 -9 L -42 -9 L -40 18 L -86 18 Z", "#f6f8ff"),
             path("M -98 4 C -90 10 -60 12 -40 10 L 96 4 C 92 12 86 16 74 16 L -56 22 C -84 24 -98 16 -98 4 Z", "#3d7fe0"),
             path("M -100 -2 C -100 -26 -78 -32 -56 -32", "none", OUTLINE, 4),
             path("M -82 -26 C -76 -32 -58 -32 -42 -30 L -44 -8 L -84 -8 C -86 -16 -86 -22 -82 -26 Z", "none", OUTLINE, 3.5),
             path("M -100 -2 C -100 18 -84 24 -56 22 L 74 16 C 90 16 100 12 102 4", "none", OUTLINE, 4),
             path("M -30 6 L 44 6 L 64 46 C 66 52 60 54 54 52 L -6 38 Z", "#3d7fe0", OUTLINE, 4),
             path("M 20 14 L 44 8 L 60 42 Z", "#2d63b8"),
             shine(-70, -22, 8, 3, -10, 0.9)]
    write_svg(D + "plane_a_front.svg", (-108, -40, 180, 100), front)
    s = Sym("Sky_Plane_A", frames=14, stops=[1], cls="Meca_Sky_Plane", hit={"rect": [-108, -76, 214, 130]})
    s.svg(D + "plane_a_back.svg", keys=Motion().wobble(2, 14, 5, 2))
    s.sym("Bonus_Trefle_Anim", "Trefle2", x=-63, y=-17, sx=0.72, sy=0.72)
    s.svg(D + "plane_a_front.svg", keys=Motion().wobble(2, 14, 5, 2))
    s.sym("Sky_Helice", x=-104, y=-4)
    return s


def plane_b():
    """The second aeroplane, yellow and green, flying to the right; its cockpit and windows open."""
    fus = "M 100 -2 C 100 -26 78 -32 56 -32 L -76 -22 C -92 -21 -102 -14 -102 -4 L -102 4 C -100 12 -90 16 -74 16 L 56 22 C 84 24 100 18 100 -2 Z"
    e = [path("M -62 -20 L -88 -66 C -94 -72 -104 -70 -104 -60 L -100 -10 Z", "#4cbf56", OUTLINE, 4)]
    e += shaded(fus, "#ffd23f", "#e6a81e", 0, -5, k=0.94, dx=2, dy=-4)
    e.append(path("M 98 4 C 90 10 60 12 40 10 L -96 4 C -92 12 -86 16 -74 16 L 56 22 C 84 24 98 16 98 4 Z", "#4cbf56"))
    e.append(path(fus, "none", OUTLINE, 4))
    e.append(path("M 30 6 L -44 6 L -64 46 C -66 52 -60 54 -54 52 L 6 38 Z", "#4cbf56", OUTLINE, 4))
    e.append(path("M -20 14 L -44 8 L -60 42 Z", "#2f9a3d"))
    write_svg(D + "plane_b.svg", (-108, -78, 216, 136), e)
    c = [path("M -4 0 C -2 -20 14 -24 34 -20 C 40 -14 42 -6 40 0 Z", "#bfe8ff", OUTLINE, 3.5), shine(12, -14, 8, 3, -10, 0.9)]
    write_svg(D + "plane_b_cockpit.svg", (-8, -28, 54, 32), c)
    hub = [circle(0, 0, 8, "#bfe8ff", OUTLINE, 3), shine(-2, -3, 3, 1.6, -30, 0.9)]
    write_svg(D + "plane_b_hublot.svg", (-11, -11, 22, 22), hub)
    ck = Sym("Sky_Plane_B_Cockpit", frames=20, stops=[1])
    ck.svg(D + "plane_b_cockpit.svg", keys=Motion().at(1).at(2, "out").at(7, "inout", dr=-35, dy=-4).at(14, "in", dr=-35, dy=-4).at(20))
    hb = Sym("Sky_Plane_B_Hublot", frames=12, stops=[1])
    hb.svg(D + "plane_b_hublot.svg", keys=Motion().at(1).at(2, "out").at(5, ksx=0.1).at(8, ksx=1.1).at(12))
    s = Sym("Sky_Plane_B", frames=14, stops=[1], cls="Meca_Sky_Plane", hit={"rect": [-108, -74, 214, 128]})
    s.svg(D + "plane_b.svg", keys=Motion().wobble(2, 14, 5, 2))
    s.sym("Sky_Plane_B_Cockpit", "Cockpit", x=44, y=-10)
    for i, x in enumerate((-44, -18, 8)):
        s.sym("Sky_Plane_B_Hublot", "Hublot_%d" % (i + 1), x=x, y=-10)
    s.sym("Sky_Helice", x=104, y=-4)
    return [ck, hb, s]


def helico():
    """Helico_1, orange, flying to the right, a clover looking out of its cabin window."""
    bodyd = "M -60 -20 C -56 -50 -20 -58 20 -56 C 56 -54 76 -30 76 -6 C 76 18 54 26 20 26 L -40 26 C -58 26 -64 6 -60 -20 Z"
    e = [path("M -60 -8 L -150 -16 C -158 -16 -160 -4 -152 -2 L -60 10 Z", "#ff9f1c", OUTLINE, 4),
         path("M -150 -16 L -162 -44 C -164 -50 -154 -52 -150 -46 L -136 -14 Z", "#e07b00", OUTLINE, 3.5),
         rect(-4, -74, 10, 20, "#5b6275", OUTLINE, 3)]
    e += shaded(bodyd, "#ff9f1c", "#e07b00", 5, -15, k=0.92, dx=-3, dy=-4)
    e.append(path("M -40 -36 C -36 -46 -14 -46 -6 -40 L -6 -10 L -42 -10 Z", "#bfe8ff", OUTLINE, 3))
    write_svg(D + "helico_back.svg", (-168, -80, 252, 112), e)
    f = [path("M -44 -12 L -4 -12 L -4 22 L -44 22 Z", "#ff9f1c"),
         path("M -62 -12 L -62 -10 M -40 -36 C -36 -46 -14 -46 -6 -40 L -6 -10 L -42 -10 Z", "none", OUTLINE, 3.5),
         path("M -60 -20 C -64 6 -58 26 -40 26 L 20 26 C 54 26 76 18 76 -6", "none", OUTLINE, 4),
         rect(-46, 8, 44, 6, "#ffffff", rx=3),
         line("M -44 40 L 48 40 M -26 26 L -30 40 M 30 26 L 34 40", OUTLINE, 5),
         line("M -44 40 L 48 40", "#5b6275", 2.5)]
    write_svg(D + "helico_front.svg", (-68, -50, 150, 96), f)
    ck = [path("M 0 -44 C 26 -40 42 -22 44 -4 L 0 -4 Z", "#bfe8ff", OUTLINE, 3.5), shine(18, -30, 9, 3.5, 35, 0.9)]
    write_svg(D + "helico_cockpit.svg", (-4, -48, 52, 48), ck)
    cs = Sym("Sky_Helico_A_Cockpit", frames=20, stops=[1, 10])
    cs.svg(D + "helico_cockpit.svg", keys=Motion().at(1).at(2, "out").at(10, dr=-40, dy=-6, dx=-2).at(11, "out", dr=-40, dy=-6, dx=-2).at(20))
    s = Sym("Sky_Helico_A", frames=14, stops=[1], cls="Meca_Sky_Plane", hit={"rect": [-168, -92, 260, 140]})
    s.svg(D + "helico_back.svg", keys=Motion().wobble(2, 14, 4, 2))
    s.sym("Bonus_Trefle_Anim", "Trefle1", x=-24, y=-20, sx=0.72, sy=0.72)
    s.svg(D + "helico_front.svg", keys=Motion().wobble(2, 14, 4, 2))
    s.sym("Sky_Helico_A_Cockpit", "Cockpit", x=30, y=-10)
    s.sym("Sky_Helico_Rotor", x=1, y=-76)
    s.sym("Sky_Helico_Rotor_AR", x=-156, y=-30)
    return [cs, s]


# --- hot-air balloons -----------------------------------------------------------------------------

def montgolfiere(letter, main, main_sh, stripe, band, clover):
    env = "M 0 -76 C 64 -76 78 -14 44 32 L 18 64 L -18 64 L -44 32 C -78 -14 -64 -76 0 -76 Z"
    mid = "M 0 -76 C 26 -76 32 -14 18 32 L 8 64 L -8 64 L -18 32 C -32 -14 -26 -76 0 -76 Z"
    e = [line("M -16 64 L -18 86 M 16 64 L 18 86 M -4 64 L -6 86 M 4 64 L 6 86", OUTLINE, 2.5)]
    e += shaded(env, main, main_sh, 0, -10, k=0.93, dx=-4, dy=-3)
    e.append(path(mid, stripe, OUTLINE, 3))
    e.append(path("M -44 32 C -20 40 20 40 44 32 L 36 42 C 14 48 -14 48 -36 42 Z", band, OUTLINE, 3))
    e.append(shine(-30, -40, 9, 20, 20, 0.5))
    e.append(rect(-20, 82, 40, 8, "#a0603f", OUTLINE, 3, rx=3))
    write_svg(D + "montgolfiere_%s_back.svg" % letter.lower(), (-70, -84, 140, 182), e)
    f = [path("M -18 88 L 18 88 L 16 112 C 14 116 -14 116 -16 112 Z", "#c98a55", OUTLINE, 3.5),
         line("M -17 98 L 17 98 M -6 90 L -6 114 M 6 90 L 6 114", "#a0603f", 2.5),
         rect(-21, 84, 42, 8, "#a0603f", OUTLINE, 3, rx=3)]
    write_svg(D + "montgolfiere_%s_front.svg" % letter.lower(), (-25, 80, 50, 40), f)
    s = Sym("Sky_Montgolfiere_" + letter, frames=100, cls="Meca_Sky_Montgolfiere", hit={"rect": [-70, -80, 140, 198]})
    sway = Motion().at(1, "inout").at(50, "inout", dr=3).at(100, dr=0)
    s.svg(D + "montgolfiere_%s_back.svg" % letter.lower(), keys=sway)
    if clover:
        s.sym("Bonus_Trefle_Anim", "Trefle3", keys=Motion(x=5, y=84, sx=0.7, sy=0.7).at(1, "inout").at(50, "inout", dx=-4, dr=3).at(100))
    s.svg(D + "montgolfiere_%s_front.svg" % letter.lower(), keys=Motion().at(1, "inout").at(50, "inout", dx=-5, dr=3).at(100))
    return s


# --- toy balloons and their flight ---------------------------------------------------------------

TOY = {"A": ("#3d8ff0", "#2a6cc4"), "B": ("#ffd23f", "#e6a81e"), "C": ("#54c45e", "#34a03f"), "D": ("#ff8a2b", "#db6610")}


def write_toy_balloons():
    syms = []
    write_svg(D + "balloon_string.svg", (-12, 30, 24, 90), [line("M 0 34 C 8 54 -8 74 2 112", OUTLINE, 2.5)])
    for k, (c, sh) in TOY.items():
        lk = k.lower()
        e = shaded("M 0 -36 C 22 -36 32 -18 30 0 C 28 20 12 34 0 34 C -12 34 -28 20 -30 0 C -32 -18 -22 -36 0 -36 Z",
                   c, sh, 0, 0, k=0.9, dx=-3, dy=-3, sw=3.5)
        e.append(path("M -5 33 L 5 33 L 3 40 L -3 40 Z", sh, OUTLINE, 2.5))
        e.append(shine(-12, -16, 6, 11, 25, 0.7))
        write_svg(D + "balloon_%s.svg" % lk, (-36, -42, 72, 86), e)
        s = Sym("Sky_Balloon_" + k, frames=40, labels={"Loop": 1, "Touch": 34}, hit={"circle": [0, 0, 36]})
        s.svg(D + "balloon_string.svg", to=33, keys=Motion().at(1, "inout").at(17, "inout", dr=6).at(33))
        s.sym("Bonus_Coeur_Anim", "Coeur", keys=Motion(x=2, y=44, sx=0.72, sy=0.72).at(1, "inout").at(17, "inout", dx=3).at(33))
        s.svg(D + "balloon_%s.svg" % lk, keys=Motion().at(1, "inout").at(17, "inout", dr=-4, dy=-3).at(33, "out").at(34, "out").at(
            36, "in", ks=1.3).at(38, ks=1.8, a=0).at(40, ks=1.8, a=0))
        syms.append(s)
        # every flight clip is built on the first one's behaviour (a random x on its frame 1)
        fl = Sym("Sky_Balloon_%s_Move" % k, frames=300, cls=None if k == "A" else "Sky_Balloon_A_Move")
        fl.sym("Sky_Balloon_" + k, "Move", keys=Motion(y=860).at(1, "inout").at(75, "inout", dx=26, dy=-265).at(
            150, "inout", dx=0, dy=-530).at(225, "inout", dx=-26, dy=-795).at(300, dy=-1060))
        syms.append(fl)
    return syms


# --- Zibou's parachute ----------------------------------------------------------------------------

def write_parachute():
    can = "M -82 0 C -82 -62 -44 -84 0 -84 C 44 -84 82 -62 82 0 Q 62 -14 41 0 Q 20 -14 0 0 Q -20 -14 -41 0 Q -62 -14 -82 0 Z"
    e = [line("M -80 -2 L -14 96 M -41 0 L -8 96 M 0 0 L 0 94 M 41 0 L 8 96 M 80 -2 L 14 96", OUTLINE, 2.2)]
    e += shaded(can, "#ffd23f", "#e6a81e", 0, -30, k=0.93, dx=-3, dy=-3)
    e.append(path("M -41 0 C -40 -50 -24 -82 0 -84 C -14 -60 -18 -30 -20 -8 Q -30 -14 -41 0 Z", "#3cc9c4", OUTLINE, 3))
    e.append(path("M 41 0 C 40 -50 24 -82 0 -84 C 14 -60 18 -30 20 -8 Q 30 -14 41 0 Z", "#3cc9c4", OUTLINE, 3))
    e.append(shine(-52, -44, 8, 16, 30, 0.6))
    e.append(rect(-18, 92, 36, 8, "#a0603f", OUTLINE, 3, rx=4))
    write_svg(D + "parachute.svg", (-88, -90, 176, 196), e)
    body_ = Sym("Sky_Parachute_Corps")
    body_.svg(D + "parachute.svg")
    body_.sym("Zibou_Sky", "Zibou", x=0, y=128)
    s = Sym("Sky_Parachute", frames=240)
    m = Motion(y=-60)
    for f, dx, dy, dr in [(1, 0, 0, 0), (40, -30, 10, 9), (80, -56, 26, 0), (120, -30, 36, -9), (160, 0, 26, 0),
                          (200, 24, 10, 8), (240, 0, 0, 0)]:
        m.at(f, "inout", dx=dx, dy=dy, dr=dr)
    s.sym("Sky_Parachute_Corps", "Anim", keys=m)
    return [body_, s]


# --- the scene's foreground pieces ----------------------------------------------------------------

def write_front():
    # a farmhouse chimney that a key hides behind, and an apple tree at the right edge
    e = house(190, 760, 120, 70, roof="#4a8fe0", roof_sh="#2f6cb8", chimney=False, sw=4)
    e.append(rect(220, 620, 26, 50, "#b5654a", OUTLINE, 4))
    e.append(rect(216, 614, 34, 12, "#8c4a34", OUTLINE, 4, rx=3))
    write_svg(D + "ferme.svg", (110, 604, 160, 170), e)
    t = tree(930, 770, 150, 80, "#5fbf4a", "#3f9a34", seed=31)
    for (x, y) in [(896, 610), (958, 588), (936, 650), (978, 640)]:
        t.append(circle(x, y, 7, "#ff5a3c", OUTLINE, 2.5))
    write_svg(D + "pommier.svg", (840, 530, 184, 244), t)
    b = bush(120, 768, 80, 40, "#6fcf4f", "#4aa93b", seed=41) + bush(520, 772, 70, 34, "#6fcf4f", "#4aa93b", seed=42)
    write_svg(D + "buissons.svg", (30, 690, 580, 86), b)


def write_level():
    S = Sym("Level9")
    S.sym("Sky_Fond", "fond")
    S.sym("Bonus_Clef_Anim", "Clef1", x=164, y=140, r=-30)
    S.sym("Sky_Lune", "Lune", x=150, y=120)
    for i, (x, y) in enumerate([(330, 90), (560, 60), (470, 250), (660, 190)]):
        S.sym("Sky_Star", "Star_%d" % (i + 1), x=x, y=y)
    S.sym("Sky_Montgolfiere_B", "Montgolfiere_2", x=600, y=330, sx=0.8, sy=0.8)
    S.sym("Sky_Cloud_B", x=380, y=180)
    for i, x in enumerate([210, 450, 650, 900]):
        S.sym("Sky_Balloon_%s_Move" % "ABCD"[i], "Balloon_%d" % (i + 1), x=x)
    S.sym("Sky_Parachute", "Parachute_Zibou", x=840, y=300)
    S.svg(D + "cloud_still.svg", x=872, y=444)
    S.sym("Sky_Plane_B", "Plane_2", x=300, y=420)
    S.sym("Sky_Montgolfiere_A", "Montgolfiere_1", x=140, y=390)
    S.sym("Sky_Helico_A", "Helico_1", x=520, y=520)
    S.sym("Sky_Plane_A", "Plane_1", x=720, y=160)
    S.sym("Sky_Bird_A", "Bird_1", x=600, y=260)
    S.sym("Sky_Bird_B", "Bird_2", x=260, y=300, sx=-1)
    S.sym("Sky_Bird_C", "Bird_3", x=820, y=470)
    S.sym("Sky_Cloud_A", x=120, y=250)
    S.sym("Sky_Cloud_C", x=640, y=390)
    S.sym("Bonus_Clef_Anim", "Clef2", x=254, y=634, r=20)
    S.svg(D + "ferme.svg")
    S.sym("Bonus_Clef_Anim", "Clef3", x=880, y=676, r=-10)
    S.svg(D + "pommier.svg")
    S.svg(D + "buissons.svg")
    cameo.place(S, FRIENDS)
    write_symbols("levels/Level9.json", [S])


def main():
    syms = write_fond() + write_moon_stars() + write_clouds() + write_birds() + write_props()
    syms += [plane_a()] + plane_b() + helico()
    syms += [montgolfiere("A", "#e8633c", "#c04a27", "#ffd23f", "#3d8ff0", True),
             montgolfiere("B", "#4cbf56", "#2f9a3d", "#ffffff", "#ff8a2b", False)]
    syms += write_toy_balloons() + write_parachute()
    write_front()
    write_symbols(D + "sky.json", syms)
    cameo.write(D, "Sky", FRIENDS)
    write_level()


if __name__ == "__main__":
    main()
