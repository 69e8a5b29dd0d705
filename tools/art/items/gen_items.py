"""Writes the art of the collectible heart, clover and key, their ornaments, the glint, the loader that
flies up from a collected item and the two heads-up displays.

    python3 tools/art/items/gen_items.py

Output: assets/art/items/*.svg, assets/art/items/items.json, assets/art/items/hud.json. The friend
faces of the bonus display come from gen_friends.py (assets/art/friends/).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (GREY_FILL, GREY_RIM, OUTLINE, circle, ellipse, group, key, line, outlined, path, silhouette,  # noqa: E402
                    star4, write_json, write_svg)

RED, RED_SHADE, RED_LIGHT = "#e8333c", "#b5212b", "#ff7a7f"
GREEN, GREEN_SHADE, GREEN_LIGHT = "#3dbb4a", "#268a34", "#8fe39a"
GOLD, GOLD_SHADE, GOLD_LIGHT = "#f5c518", "#c49300", "#fff0a0"
GLINT, GLINT_EDGE = "#fffbe6", "#f5c518"

VB = (-32, -32, 64, 64)  # every item drawing: 64 x 64 around its centre

# --- the three items -------------------------------------------------------------------------------

HEART = ("M 0 19 C -3 16 -23 4 -23 -8 C -23 -17 -16 -22 -10 -22 C -5 -22 -2 -19 0 -15 "
         "C 2 -19 5 -22 10 -22 C 16 -22 23 -17 23 -8 C 23 4 3 16 0 19 Z")


def heart(outline_w=3.5):
    shade = ("M 15 -20 C 20 -17 23 -13 23 -8 C 23 4 3 16 0 19 C 6 11 17 2 17 -7 C 17 -12 16.5 -16 15 -20 Z")
    return [
        path(HEART, fill=RED),
        path(shade, fill=RED_SHADE),
        ellipse(-12, -11, 5.5, 3.4, fill=RED_LIGHT, transform="rotate(-40 -12 -11)"),
        circle(-5.5, -16.5, 1.8, fill="#ffffff"),
        ellipse(-12.5, -11.5, 3, 1.6, fill="#ffffff", transform="rotate(-40 -12.5 -11.5)"),
        path(HEART, fill="none", stroke=OUTLINE, stroke_width=outline_w, stroke_linejoin="round"),
    ]


def heart_outer():
    return [path(HEART, fill=RED, stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round")]


LEAF = ("M 0 -1 C -4 -4 -12 -9 -12 -15 C -12 -20 -8 -23 -4.5 -23 C -2 -23 -0.5 -21 0 -19 "
        "C 0.5 -21 2 -23 4.5 -23 C 8 -23 12 -20 12 -15 C 12 -9 4 -4 0 -1 Z")
STEM = "M 1 3 C 4 12 7 20 15 27"


def clover(outline_w=3.5):
    leaves, shades, veins = [], [], []
    for ang in (-45, 45, 135, 225):
        t = "rotate(%d)" % ang
        leaves.append(path(LEAF, fill=GREEN, stroke=OUTLINE, stroke_width=outline_w, stroke_linejoin="round",
                           transform=t))
        shades.append(path("M 12 -15 C 12 -9 4 -4 0 -1 C 3 -6 8.5 -10 9 -16 C 9.3 -19 8.5 -21 7 -22.5 "
                           "C 10 -21.5 12 -18.5 12 -15 Z", fill=GREEN_SHADE, transform=t))
        veins.append(line("M 0 -4 L 0 -15", color=GREEN_SHADE, width=2.2, transform=t))
        veins.append(ellipse(-6, -16, 2.6, 1.6, fill=GREEN_LIGHT, transform=t + " rotate(-30 -6 -16)"))
    return ([line(STEM, width=outline_w + 4.5), line(STEM, color=GREEN_SHADE, width=4.5)]
            + leaves + shades + veins + [circle(0, 0, 3, fill=GREEN_SHADE, stroke=OUTLINE, stroke_width=2)])


def clover_outer():
    return ([line(STEM, width=8), line(STEM, color=GREEN, width=4)]
            + [path(LEAF, fill=GREEN, stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round",
                    transform="rotate(%d)" % a) for a in (-45, 45, 135, 225)])


BLADE = "M -3 -4.5 L 24 -4.5 Q 26 -4.5 26 -2.5 L 26 3 Q 26 4.5 24.5 4.5 L 23 4.5 L 23 11 L 17.5 11 L 17.5 4.5 L 14 4.5 L 14 9 L 9.5 9 L 9.5 4.5 L -3 4.5 Z"


def key_drawing(outline_w=3.5):
    """A golden key, bow lower left and teeth upper right, its bow ring open so the scene shows through."""
    t = "rotate(-40) translate(-1 0)"
    return [group([
        path(BLADE, fill=GOLD, stroke=OUTLINE, stroke_width=outline_w, stroke_linejoin="round"),
        path("M 0 1.5 L 24.5 1.5 L 24.5 3 L 23 3 L 23 1.5 Z", fill=GOLD_SHADE),
        path("M 0 -2.5 L 22 -2.5", fill="none", stroke=GOLD_LIGHT, stroke_width=1.8, stroke_linecap="round"),
        # the bow: a thick dark ring with a gold ring on it gives an outline on both edges
        circle(-13, 0, 9.5, fill="none", stroke=OUTLINE, stroke_width=4.5 + 2 * outline_w),
        circle(-13, 0, 9.5, fill="none", stroke=GOLD, stroke_width=5.5),
        path("M -6.5 4 A 8 8 0 0 1 -15 9.5", fill="none", stroke=GOLD_SHADE, stroke_width=2.6,
             stroke_linecap="round"),
        path("M -19.5 -3 A 7.5 7.5 0 0 1 -13 -7.5", fill="none", stroke=GOLD_LIGHT, stroke_width=1.8,
             stroke_linecap="round"),
    ], transform=t)]


def key_grey():
    """The key's silhouette, drawn by hand: its bow is made of strokes, which a plain recolouring
    would turn all rim-grey."""
    t = "rotate(-40) translate(-1 0)"
    return [group([
        path(BLADE, fill=GREY_FILL, stroke=GREY_RIM, stroke_width=3.5, stroke_linejoin="round"),
        circle(-13, 0, 9.5, fill="none", stroke=GREY_RIM, stroke_width=11.5),
        circle(-13, 0, 9.5, fill="none", stroke=GREY_FILL, stroke_width=5.5),
    ], transform=t)]


def glow():
    """Soft white halo behind a hidden item: visible on any scenery, never loud."""
    rings = [circle(0, 0, r, fill="#ffffff", opacity=0.14) for r in (31, 28, 25, 22, 19)]
    return rings + [circle(0, 0, 29.5, fill="none", stroke="#ffffff", stroke_width=1.5, opacity=0.55)]


def glint(r=10):
    return [path(star4(r, 0.16), fill=GLINT, stroke=GLINT_EDGE, stroke_width=1.2, stroke_linejoin="round"),
            circle(0, 0, r * 0.22, fill="#ffffff")]


def big_glint():
    return ([circle(0, 0, 13, fill="#ffffff", opacity=0.25), circle(0, 0, 8, fill="#ffffff", opacity=0.35)]
            + [path(star4(22, 0.12), fill="#ffffff", stroke="#ffe27a", stroke_width=1.2, stroke_linejoin="round"),
               path(star4(10, 0.2), fill="#fff6c2", transform="rotate(45)"),
               circle(0, 0, 3, fill="#ffffff")])


def halo():
    """Sunburst behind the item that flies up: twelve soft rays and a warm glow."""
    rays = []
    for i in range(12):
        rays.append(path("M -5 -20 L 0 -48 L 5 -20 Z", fill="#fff3b0", opacity=0.75,
                         transform="rotate(%d)" % (i * 30)))
    return ([circle(0, 0, r, fill="#fffbe6", opacity=0.22) for r in (40, 34, 28)] + rays
            + [circle(0, 0, 24, fill="#ffffff", opacity=0.5)])


# --- heads-up panels -------------------------------------------------------------------------------

def panel(w, h):
    """A cream rounded tray with a ribbon of dots: the place where found things gather."""
    r = h / 2
    d = ("M %s 0 H %s A %s %s 0 0 1 %s %s H %s A %s %s 0 0 1 %s 0 Z"
         % (r, w - r, r, r, w - r, h, r, r, r, r))
    inner = ("M %s 6 H %s A %s %s 0 0 1 %s %s H %s A %s %s 0 0 1 %s 6 Z"
             % (r, w - r, r - 6, r - 6, w - r, h - 6, r, r - 6, r - 6, r))
    return [path(d, fill="#fff6dc", opacity=0.92, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"),
            path(inner, fill="none", stroke="#f3d38a", stroke_width=2.5, opacity=0.9),
            path("M %s %s H %s" % (r, h - 11, w - r), fill="none", stroke="#f0dfb0", stroke_width=3,
                 stroke_linecap="round")]


def slot():
    """The dimple each icon sits in."""
    return [circle(0, 0, 27, fill="#f6e6bd", stroke="#e9cf8f", stroke_width=2)]


# ----------------------------------------------------------------------------------------------------

HOME_STEPS = 10  # the ring round the home button fills in this many steps while it is held


def home_button():
    """A small round button with a house: the grown-ups' way back to the level selection."""
    house = [
        outlined("M -14 -1 L 0 -14 L 14 -1 Z", "#e8574b", width=3),
        outlined("M -10 -2 H 10 V 13 H -10 Z", "#fff0c8", width=3),
        outlined("M -3 13 V 5 H 3 V 13", "#7a4a2a", width=2.5),
        outlined("M 6 -11 V -5 L 9 -7.5 V -11 Z", "#b5b0c4", width=2),
    ]
    return [circle(0, 0, 27, fill="#fff6dc", opacity=0.92, stroke=OUTLINE, stroke_width=3.5),
            circle(0, 0, 21, fill="none", stroke="#f3d38a", stroke_width=2.5, opacity=0.9)] + house


def home_ring(step):
    """The part of the ring filled after `step` of HOME_STEPS steps, clockwise from the top."""
    r = 27
    a = 2 * math.pi * step / HOME_STEPS
    x, y = r * math.sin(a), -r * math.cos(a)
    if step >= HOME_STEPS:
        return [circle(0, 0, r, fill="none", stroke="#3dbb4a", stroke_width=6)]
    large = 1 if a > math.pi else 0
    return [path("M 0 %s A %s %s 0 %d 1 %.2f %.2f" % (-r, r, r, large, x, y), fill="none", stroke="#3dbb4a",
                 stroke_width=6, stroke_linecap="round")]


def write_drawings():
    write_svg("items/home.svg", (-32, -32, 64, 64), home_button())
    for step in range(1, HOME_STEPS + 1):
        write_svg("items/home_ring_%02d.svg" % step, (-32, -32, 64, 64), home_ring(step))
    write_svg("items/coeur.svg", VB, heart())
    write_svg("items/trefle.svg", VB, clover())
    write_svg("items/clef.svg", VB, key_drawing())
    write_svg("items/coeur_grey.svg", VB, silhouette(heart_outer()))
    write_svg("items/trefle_grey.svg", VB, silhouette(clover_outer()))
    write_svg("items/clef_grey.svg", VB, key_grey())
    write_svg("items/glow.svg", VB, glow())
    write_svg("items/glint.svg", (-12, -12, 24, 24), glint())
    write_svg("items/shiny.svg", (-24, -24, 48, 48), big_glint())
    write_svg("items/halo.svg", (-50, -50, 100, 100), halo())
    write_svg("items/hud_slot.svg", (-30, -30, 60, 60), slot())


SPARKS = [(-26, -22), (26, -24), (-22, 20), (24, 18)]


def item_symbol(svg, end):
    """A bonus item: pops in over frames 1-4 and rests there; "Found" at 5 starts a jump, a spin that
    shows its back, a swell with sparkles and a vanishing that ends at `end` (the item has been taken)."""
    s = 1.0 if end == 20 else end / 20.0  # the key's stretch is one frame shorter: squeeze the timing

    def F(f):
        return 5 + int(round((f - 5) * s)) if f > 5 else f

    item = [key(1, sx=0.25, sy=0.25, a=0.5, ease="out"), key(3, sx=1.18, sy=1.18, a=1, ease="inout"),
            key(4, sx=1, sy=1),
            key(5, sx=1.25, sy=0.78, ease="out"),          # squash before the jump
            key(F(8), y=-30, sx=0.92, sy=1.12, ease="inout"),
            key(F(10), sx=-1.1, sy=1.1, ease="inout"),     # half a turn: the back shows
            key(F(12), sx=1.3, sy=1.3, ease="out"),
            key(F(15), y=-36, sx=1.5, sy=1.5, ease="in"),
            key(end, y=-44, sx=0.1, sy=0.1, a=0)]
    halo_keys = [key(1, sx=0.2, sy=0.2, a=0, ease="out"), key(4, sx=1, sy=1, a=1),
                 key(5, ease="out"), key(F(8), y=-30, sx=1.2, sy=1.2, ease="out"),
                 key(F(14), y=-36, sx=1.8, sy=1.8, a=0.7, ease="in"),
                 key(end, y=-40, sx=2.2, sy=2.2, a=0)]
    layers = [{"svg": "items/glow.svg", "keys": halo_keys},
              {"svg": svg, "keys": item},
              {"svg": "items/glint.svg", "from": 2, "to": 4,
               "keys": [key(2, x=13, y=-14, sx=0.2, sy=0.2, r=0, ease="out"), key(3, sx=1.1, sy=1.1, r=45),
                        key(4, sx=0.75, sy=0.75, r=80)]}]
    for i, (dx, dy) in enumerate(SPARKS):
        a0 = F(10 + (i % 2))
        layers.append({"svg": "items/glint.svg", "from": a0, "to": end,
                       "keys": [key(a0, x=dx * 0.3, y=-32 + dy * 0.3, sx=0.3, sy=0.3, r=0, ease="out"),
                                key(F(16), x=dx * 1.4, y=-32 + dy * 1.4, sx=1.2, sy=1.2, r=90, ease="in"),
                                key(end, x=dx * 1.7, y=-32 + dy * 1.7, sx=0.3, sy=0.3, r=160, a=0)]})
    return {"frames": end, "labels": {"Found": 5}, "stops": [4, end],
            "hit": {"circle": [0, 0, 27]}, "layers": layers}


def ornament(svg):
    """A heart, clover or key that wobbles and shines once when touched."""
    return {"frames": 12, "stops": [1, 12],
            "hit": {"circle": [0, 0, 27]},
            "layers": [
                {"svg": svg, "keys": [key(1), key(2, sx=1, sy=1, r=0, ease="out"),
                                      key(3, sx=1.22, sy=0.84, r=-6, ease="out"),
                                      key(5, sx=0.9, sy=1.14, r=-16, ease="inout"),
                                      key(7, sx=1.08, sy=0.95, r=12, ease="inout"),
                                      key(9, sx=0.97, sy=1.03, r=-6, ease="inout"),
                                      key(11, sx=1.02, sy=1, r=2, ease="out"),
                                      key(12, sx=1, sy=1, r=0)]},
                {"svg": "items/glint.svg", "from": 3, "to": 11,
                 "keys": [key(3, x=-14, y=-12, sx=0.2, sy=0.2, r=0, ease="out"),
                          key(6, x=2, y=-8, sx=1.3, sy=1.3, r=60),
                          key(9, x=12, y=-2, sx=0.9, sy=0.9, r=110, ease="in"),
                          key(11, x=16, y=2, sx=0.1, sy=0.1, r=150)]},
                {"svg": "items/glint.svg", "from": 6, "to": 12,
                 "keys": [key(6, x=-10, y=12, sx=0.1, sy=0.1, ease="out"), key(8, sx=0.8, sy=0.8, r=45),
                          key(12, x=-14, y=16, sx=0.1, sy=0.1, r=90)]}]}


def shiny():
    """A lone glint: empty for most of its long loop so that several of them twinkle now and then.
    It flashes just after frame 6, where it has been moved to a new spot."""
    return {"frames": 151, "hit": {"rect": [0, 0, 0, 0]},
            "layers": [{"svg": "items/shiny.svg", "from": 7, "to": 17,
                        "keys": [key(7, sx=0.1, sy=0.1, r=0, a=0.6, ease="out"),
                                 key(10, sx=1.1, sy=1.1, r=35, a=1, ease="inout"),
                                 key(12, sx=0.8, sy=0.8, r=55),
                                 key(14, sx=1, sy=1, r=75, ease="in"),
                                 key(17, sx=0.05, sy=0.05, r=110, a=0.4)]}]}


def loader():
    return {"frames": 38, "hit": {"rect": [0, 0, 0, 0]},
            "layers": [
                {"svg": "items/halo.svg",
                 "keys": [key(1, y=-4, sx=0.5, sy=0.5, r=0, ease="out"), key(10, y=-22, sx=1.1, sy=1.1, r=40),
                          key(38, y=-46, sx=1.25, sy=1.25, r=150, a=0.6)]},
                {"symbol": "Bonus_Complete_Icon", "name": "Bonus",
                 "keys": [key(1, y=0, sx=0.8, sy=0.8, ease="out"), key(8, y=-22, sx=1.15, sy=1.15, ease="inout"),
                          key(14, y=-28, sx=1, sy=1), key(38, y=-48)]},
                {"svg": "items/glint.svg", "from": 6, "to": 20,
                 "keys": [key(6, x=24, y=-40, sx=0.2, sy=0.2, ease="out"), key(12, sx=1.2, sy=1.2, r=60),
                          key(20, x=30, y=-50, sx=0.1, sy=0.1, r=120)]},
                {"svg": "items/glint.svg", "from": 12, "to": 28,
                 "keys": [key(12, x=-26, y=-20, sx=0.2, sy=0.2, ease="out"), key(19, sx=1, sy=1, r=50),
                          key(28, x=-32, y=-34, sx=0.1, sy=0.1, r=100)]},
                {"svg": "items/glint.svg", "from": 20, "to": 36,
                 "keys": [key(20, x=18, y=-70, sx=0.2, sy=0.2, ease="out"), key(27, sx=0.9, sy=0.9, r=50),
                          key(36, x=20, y=-80, sx=0.1, sy=0.1, r=100)]}]}


def icon(grey, colour):
    return {"frames": 2, "stops": [1, 2], "hit": {"rect": [0, 0, 0, 0]},
            "layers": [{"svg": grey, "from": 1, "to": 1}, {"svg": colour, "from": 2, "to": 2}]}


def hud(icons, spacing):
    """A full-stage display, empty but for a tray in the top right corner holding the icons."""
    n = len(icons)
    w, h = spacing * n + 18, 84
    write_svg("items/hud_panel_%d.svg" % n, (0, 0, w, h), panel(w, h))
    x0, y0 = 1024 - 36 - w, 28  # clear of the frame mask round the stage
    layers = [{"svg": "items/hud_panel_%d.svg" % n, "keys": [key(1, x=x0, y=y0)]},
              {"symbol": "GUI_Bt_Home", "name": "Bt_Home", "keys": [key(1, x=64, y=68)]}]
    for i, (name, sym) in enumerate(icons):
        cx, cy = x0 + 9 + spacing * (i + 0.5), y0 + h / 2 - 1
        layers.append({"svg": "items/hud_slot.svg", "keys": [key(1, x=cx, y=cy + 1)]})
        layers.append({"symbol": sym, "name": name, "keys": [key(1, x=cx, y=cy)]})
    return {"frames": 1, "hit": {"rect": [0, 0, 0, 0]}, "layers": layers}


def main():
    write_drawings()
    write_json("items/items.json", {
        "Bonus_Coeur_Anim": item_symbol("items/coeur.svg", 20),
        "Bonus_Trefle_Anim": item_symbol("items/trefle.svg", 20),
        "Bonus_Clef_Anim": item_symbol("items/clef.svg", 19),
        "Main_Bonus_Coeur": ornament("items/coeur.svg"),
        "Main_Bonus_Trefle": ornament("items/trefle.svg"),
        "Main_Bonus_Clef": ornament("items/clef.svg"),
        "Main_Diams_FX_Shiny": shiny(),
        "Bonus_Complete_Icon": {"frames": 3, "stops": [1, 2, 3], "hit": {"rect": [0, 0, 0, 0]},
                                "layers": [{"svg": "items/coeur.svg", "from": 1, "to": 1},
                                           {"svg": "items/trefle.svg", "from": 2, "to": 2},
                                           {"svg": "items/clef.svg", "from": 3, "to": 3}]},
        "Bonus_Complete_Loader": loader(),
    })
    write_json("items/hud.json", {
        "GUI_Icon_Coeur": icon("items/coeur_grey.svg", "items/coeur.svg"),
        "GUI_Icon_Trefle": icon("items/trefle_grey.svg", "items/trefle.svg"),
        "GUI_Icon_Clef": icon("items/clef_grey.svg", "items/clef.svg"),
        "GUI_Bt_Home": {"frames": 1, "hit": {"circle": [0, 0, 30]},
                        "layers": [{"svg": "items/home.svg"}, {"symbol": "GUI_Bt_Home_Ring", "name": "Ring"}]},
        "GUI_Bt_Home_Ring": {"frames": HOME_STEPS + 1, "stops": [1],
                             "layers": [{"svg": "items/home_ring_%02d.svg" % k, "from": k + 1, "to": k + 1}
                                        for k in range(1, HOME_STEPS + 1)]},
        "GUI_Level": hud([("BonusCoeur", "GUI_Icon_Coeur"), ("BonusTrefle", "GUI_Icon_Trefle"),
                          ("BonusClef", "GUI_Icon_Clef")], 78),
        "GUI_Icon_Cochon": icon("friends/cochon_icon_grey.svg", "friends/cochon_icon.svg"),
        "GUI_Icon_Ecureuil": icon("friends/ecureuil_icon_grey.svg", "friends/ecureuil_icon.svg"),
        "GUI_Icon_Lapin": icon("friends/lapin_icon_grey.svg", "friends/lapin_icon.svg"),
        "GUI_Icon_Renard": icon("friends/renard_icon_grey.svg", "friends/renard_icon.svg"),
        "GUI_Level_Bonus": hud([("BonusCochon", "GUI_Icon_Cochon"), ("BonusEcureuil", "GUI_Icon_Ecureuil"),
                                ("BonusLapin", "GUI_Icon_Lapin"), ("BonusRenard", "GUI_Icon_Renard")], 70),
    })


if __name__ == "__main__":
    main()
