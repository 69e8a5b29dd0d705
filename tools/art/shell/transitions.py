"""The five screen transitions. Each one hides the whole stage around the frame on which the game
swaps the screen beneath it, then uncovers the new screen.

The two that start on a pressed button (MainTransition, LevelTransition) are drawn around their
origin, which stands on that button; the stage may then lie anywhere up to 1280 px from the
origin (a corner-to-corner diagonal), so their covering pieces reach 1300 px and more. The other
three stand at the stage origin and are drawn in stage coordinates.

None of their drawings takes a tap: the screen beneath keeps its input while they play."""

import math

from svg import (CREAM, LEAF, LEAF_DARK, ORANGE, ORANGE_DARK, OUTLINE, SKY, SKY_DARK,
                 SKY_LIGHT, SUN, SUN_DARK, SUN_LIGHT, WHITE, circle, key, path, rect,
                 round_rect_path, star, write_svg)

NO_HIT = {"rect": [0, 0, 0, 0]}
REACH = 1300     # how far from a button the stage can reach


def main_transition():
    """A sunburst of twelve wedges closes in on the play button, a star pops on it, and the wedges
    fly apart again over the level selection screen."""
    n, radius, scale = 12, 700, 2.0
    half = math.radians(180.0 / n + 0.8)   # a little overlap so no seam shows between wedges
    wedges = {}
    for colour, shade, name in ((SKY, SKY_DARK, "sky"), (SUN, SUN_DARK, "sun"), (LEAF, LEAF_DARK, "leaf")):
        x1, y1 = radius * math.cos(half), radius * math.sin(half)
        d = "M 0 0 L %.1f %.1f A %d %d 0 0 1 %.1f %.1f Z" % (x1, -y1, radius, radius, x1, y1)
        stripe = ("M 0 0 L %.1f %.1f A %d %d 0 0 1 %.1f %.1f Z"
                  % (x1, y1 * 0.45, radius, radius, x1, y1))
        elems = [path(d, fill=colour), path(stripe, fill=shade),
                 path(d, fill="none", stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round")]
        for r, size in ((260, 15), (430, 17), (600, 19)):
            elems.append("<g transform=\"translate(%d 0) rotate(90)\">%s</g>" % (r, star(size, size * 0.48, CREAM, 2)))
        wedges[name] = write_svg("shell/tr_main_wedge_%s.svg" % name,
                                 (-3, -math.ceil(y1) - 3, radius + 6, 2 * math.ceil(y1) + 6), elems)
    names = ["sky", "sun", "leaf"]
    far, cover, hold, gone = 1150, 13, 16, 26
    layers = []
    for i in range(n):
        ang = i * 360.0 / n
        c, s = math.cos(math.radians(ang)), math.sin(math.radians(ang))
        layers.append({"svg": wedges[names[i % 3]], "keys": [
            key(1, x=far * c, y=far * s, sx=scale, sy=scale, r=ang, ease="out"),
            key(cover, x=0, y=0),
            key(hold, ease="in"),
            key(gone, x=(far + 100) * c, y=(far + 100) * s)]})
    pop = write_svg("shell/tr_main_star.svg", (-100, -100, 200, 200),
                    [star(92, 46, SUN, 5), star(60, 30, SUN_LIGHT, 0, roundness=8, opacity=0.8),
                     circle(-22, -10, 7, fill=OUTLINE), circle(22, -10, 7, fill=OUTLINE),
                     path("M -18 14 Q 0 30 18 14", fill="none", stroke=OUTLINE, stroke_width=5,
                          stroke_linecap="round")])
    layers.append({"svg": pop, "from": 9, "to": 21, "keys": [
        key(9, sx=0, sy=0, r=-40, ease="out"), key(13, sx=1.25, sy=1.25, r=8, ease="inout"),
        key(15, sx=1, sy=1, r=0), key(16, ease="in"), key(21, sx=0, sy=0, r=180)]})
    return {"MainTransition": {"frames": 27, "hit": NO_HIT, "layers": layers}}


def back_to_main_transition():
    """Coloured bubbles blow up all over the stage from left to right and pop away again."""
    spacing, radius = 160, 122
    bubbles = {}
    for colour, shade, name in ((SKY, SKY_DARK, "sky"), (SUN, SUN_DARK, "sun"), (LEAF, LEAF_DARK, "leaf")):
        e = radius + 4
        bubbles[name] = write_svg("shell/tr_bubble_%s.svg" % name, (-e, -e, 2 * e, 2 * e), [
            circle(0, 0, radius, fill=shade),
            circle(-8, -10, radius - 12, fill=colour),
            path("M -78 -30 A 84 84 0 0 1 -30 -78", fill="none", stroke=WHITE, stroke_width=14,
                 stroke_linecap="round", opacity=0.7),
            circle(-88, -6, 7, fill=WHITE, opacity=0.7),
            circle(0, 0, radius, fill="none", stroke=OUTLINE, stroke_width=4)])
    backing = write_svg("shell/tr_fill_sky.svg", (0, 0, 1024, 768), [rect(0, 0, 1024, 768, fill=SKY_LIGHT)])
    layers = [{"svg": backing, "from": 7, "to": 12, "keys": [key(7, a=0), key(9, a=1)]}]
    names = ["sky", "sun", "leaf"]
    for row in range(6):
        for col in range(8):
            x = col * spacing + (spacing / 2 if row % 2 else 0) - 20
            y = row * spacing - 20
            grow = 2 + int(col * 0.45 + row * 0.2)
            shrink = 12 + int(col * 0.35 + row * 0.1)
            layers.append({"svg": bubbles[names[(col + 2 * row) % 3]], "keys": [
                key(1, x=x, y=y, sx=0, sy=0),
                key(grow, ease="out"),
                key(grow + 4, sx=1.12, sy=1.12, ease="inout"),
                key(grow + 6, sx=1.02, sy=1.02),
                key(shrink, ease="in"),
                key(shrink + 3, sx=0, sy=0)]})
    return {"BackToMainTransition": {"frames": 18, "hit": NO_HIT, "layers": layers}}


def level_transition():
    """A big spinning star grows out of the pressed level button until it fills the stage, then
    bursts: its five points fly away and open the level from the button outwards."""
    outer, inner = 500.0, 275.0
    half = math.radians(36)
    tip = (outer, 0.0)
    up = (inner * math.cos(-half), inner * math.sin(-half))
    down = (inner * math.cos(half), inner * math.sin(half))
    kite = write_svg("shell/tr_level_point.svg", (-4, up[1] - 4, outer + 14, -2 * up[1] + 8), [
        path("M 0 0 L %.1f %.1f L %.1f %.1f Z" % (up[0], up[1], tip[0], tip[1]), fill=SUN),
        path("M 0 0 L %.1f %.1f L %.1f %.1f Z" % (tip[0], tip[1], down[0], down[1]), fill=SUN_DARK),
        path("M 60 -8 L %.1f %.1f" % (up[0] * 0.8 + tip[0] * 0.2 - 20, up[1] * 0.8 + 14), fill="none",
             stroke=SUN_LIGHT, stroke_width=10, stroke_linecap="round", opacity=0.9),
        path("M 0 0 L %.1f %.1f L %.1f %.1f L %.1f %.1f Z" % (up[0], up[1], tip[0], tip[1], down[0], down[1]),
             fill="none", stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"),
        path("M 0 0 L %.1f 0" % outer, fill="none", stroke=OUTLINE, stroke_width=1.5, opacity=0.5)])
    full = REACH / inner + 0.1          # the scale at which the star's inner corners pass the stage
    cover, hold, gone = 10, 13, 30
    spin_cover, spin_hold = 144.0, 156.0
    layers = []
    for i in range(5):
        base = i * 72.0
        ang = math.radians(base + spin_hold)
        layers.append({"svg": kite, "keys": [
            key(1, sx=0.06, sy=0.06, r=base, ease="in"),
            key(cover, sx=full, sy=full, r=base + spin_cover),
            key(hold, sx=full + 0.15, sy=full + 0.15, r=base + spin_hold, ease="in"),
            key(gone, x=(REACH + 200) * math.cos(ang), y=(REACH + 200) * math.sin(ang))]})
    sparkle = write_svg("shell/tr_level_sparkle.svg", (-30, -30, 60, 60), [star(26, 12, WHITE, 3)])
    for i in range(8):
        ang = math.radians(i * 45 + 22.5)
        dist = 260 + 60 * (i % 2)
        layers.append({"svg": sparkle, "from": hold, "to": hold + 16, "keys": [
            key(hold, sx=0.3, sy=0.3, r=0, ease="out"),
            key(hold + 10, x=dist * math.cos(ang), y=dist * math.sin(ang), sx=1.1, sy=1.1, r=120, ease="in"),
            key(hold + 16, x=dist * 1.2 * math.cos(ang), y=dist * 1.2 * math.sin(ang), sx=0.2, sy=0.2, r=200, a=0)]})
    return {"LevelTransition": {"frames": 36, "hit": NO_HIT, "layers": layers}}


def _wave_edge(x0, amp, top, bottom, period, downward):
    """Points along a wavy vertical edge around x0, every 8 px, going down or up."""
    ys = list(range(top, bottom + 1, 8))
    if not downward:
        ys.reverse()
    return [(x0 + amp * math.sin(2 * math.pi * (y - top) / period), y) for y in ys]


def next_level_transition():
    """A wide striped wave sweeps in from the right, covers the stage, and rolls on out to the left."""
    top, bottom, amp, period = -24, 792, 22, 136
    stripes = [(0, LEAF), (70, SUN), (140, SKY), (1360, SUN), (1430, LEAF)]
    width = 1500
    elems = []
    for i, (x0, colour) in enumerate(stripes):
        x1 = stripes[i + 1][0] if i + 1 < len(stripes) else width
        left = _wave_edge(x0 + amp, amp, top, bottom, period, True)
        right = _wave_edge(x1 - amp if i + 1 == len(stripes) else x1 + amp, amp, top, bottom, period, False)
        pts = left + right
        d = "M " + " L ".join("%.1f %.1f" % p for p in pts) + " Z"
        elems.append(path(d, fill=colour, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"))
    # Polka dots and stars on the wide sky stripe, so the sweep reads as a playful curtain.
    for j, (x, y) in enumerate(((330, 140), (560, 420), (820, 190), (1060, 520), (1240, 250),
                                (420, 640), (720, 660), (980, 80), (1200, 700), (280, 420))):
        if j % 2 == 0:
            elems.append("<g transform=\"translate(%d %d) rotate(%d)\">%s</g>" % (x, y, j * 17, star(46, 22, SUN_LIGHT, 4)))
        else:
            elems.append(circle(x, y, 24, fill=SKY_LIGHT, stroke=OUTLINE, stroke_width=3.5))
    band = write_svg("shell/tr_next_wave.svg", (-4, top - 4, width + 8, bottom - top + 8), elems)
    return {"NextLevelTransition": {"frames": 36, "hit": NO_HIT, "layers": [
        {"svg": band, "keys": [key(1, x=1050, y=0, ease="out"), key(9, x=-180),
                               key(12, x=-290, ease="in"), key(30, x=-1560)]}]}}


def menu_selection_transition():
    """Rounded coloured bars drop like a curtain, one after the other, then fall on through."""
    bw, length, step = 134, 1000, 128
    r = bw / 2
    bars = {}
    for colour, shade, name in ((SKY, SKY_DARK, "sky"), (SUN, SUN_DARK, "sun"), (LEAF, LEAF_DARK, "leaf"),
                                (ORANGE, ORANGE_DARK, "orange")):
        body = round_rect_path(-r, -length, bw, length, r)
        # A band of shade down the right side, following the round ends, like a lit cylinder.
        cap = math.sqrt(r * r - (r - 24) ** 2)
        elems = [path(body, fill=colour),
                 path("M %.1f %.1f A %.1f %.1f 0 0 1 %.1f %.1f V %.1f A %.1f %.1f 0 0 1 %.1f %.1f Z"
                      % (r - 24, -length + r - cap, r, r, r, -length + r, -r, r, r, r - 24, -r + cap),
                      fill=shade),
                 path("M %.1f %.1f V %.1f" % (-r + 24, -length + r + 10, -r - 120), fill="none",
                      stroke=WHITE, stroke_width=10, stroke_linecap="round", opacity=0.45),
                 "<g transform=\"translate(-4 -90)\">%s</g>" % star(36, 17, CREAM, 4),
                 path(body, fill="none", stroke=OUTLINE, stroke_width=4)]
        bars[name] = write_svg("shell/tr_bar_%s.svg" % name, (-r - 3, -length - 3, bw + 6, length + 6), elems)
    order = ["sky", "sun", "leaf", "orange"]
    cover_y, out_y = 880, 1820
    layers = []
    for i in range(8):
        x = step / 2 + i * step
        start = 2 + int(i * 0.35)
        leave = 13 + int(i * 0.5)
        layers.append({"svg": bars[order[i % 4]], "keys": [
            key(1, x=x, y=-10),
            key(start, ease="in"),
            key(start + 6, y=cover_y + 20, ease="out"),
            key(start + 8, y=cover_y - 12, ease="inout"),
            key(start + 10, y=cover_y),
            key(leave, ease="in"),
            key(leave + 8, y=out_y)]})
    return {"MenuSelectionTransition": {"frames": 31, "hit": NO_HIT, "layers": layers}}


def build():
    out = {}
    for part in (main_transition, back_to_main_transition, level_transition, next_level_transition,
                 menu_selection_transition):
        out.update(part())
    return out
