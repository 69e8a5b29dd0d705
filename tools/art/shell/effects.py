"""The two celebration bursts: a big one where Zibou was found and a smaller sparkle where a heart,
clover or key was picked up. Both are drawn around their origin (the code turns them by a random
angle, so nothing in them has an up or down)."""

import math

from svg import (CORAL, LEAF, ORANGE, OUTLINE, SKY, SUN, SUN_DARK, SUN_LIGHT, WHITE, circle, glint,
                 key, outlined, rect, star, write_svg)


def _rays(rel, n, r0, r1, colours, width):
    """A ring of pointed diamond rays, long and short in turn."""
    elems = []
    step = 360.0 / n
    for i in range(n):
        tip = r1 if i % 2 == 0 else r1 * 0.74
        mid = r0 + (tip - r0) * 0.42
        half = math.radians(step * (0.36 if i % 2 == 0 else 0.3))
        am = math.radians(i * step)
        pts = [(r0, am), (mid, am - half), (tip, am), (mid, am + half)]
        d = "M " + " L ".join("%.1f %.1f" % (r * math.cos(t), r * math.sin(t)) for r, t in pts) + " Z"
        elems.append(outlined(d, colours[i % len(colours)], width))
    edge = r1 + 6
    return write_svg(rel, (-edge, -edge, 2 * edge, 2 * edge), elems)


def _fly(svg, angle, dist, f0, f1, spin, s0=0.3, s1=1.0, fade_from=None, drop=0.0, r0=0.0):
    """A piece thrown from the origin along `angle` to `dist`, spinning, fading at its end."""
    a = math.radians(angle)
    x1, y1 = dist * math.cos(a), dist * math.sin(a) + drop
    xm, ym = dist * 0.7 * math.cos(a), dist * 0.7 * math.sin(a)
    fm = f0 + (f1 - f0) * 0.35
    fade_from = fade_from or f1 - 4
    return {"svg": svg, "from": f0, "to": f1, "keys": [
        key(f0, x=r0 * math.cos(a), y=r0 * math.sin(a), sx=s0, sy=s0, r=0, ease="out"),
        key(int(round(fm)), x=xm, y=ym, sx=s1, sy=s1, r=spin * 0.5),
        key(fade_from, x=x1 * 0.95, y=y1 * 0.95 - drop * 0.3, r=spin * 0.85, a=1, ease="in"),
        key(f1, x=x1, y=y1, sx=s1 * 0.6, sy=s1 * 0.6, r=spin, a=0)]}


def zibou_complete():
    frames = 16
    flash = write_svg("shell/fx_flash.svg", (-64, -64, 128, 128),
                      [circle(0, 0, 60, fill=SUN_LIGHT), circle(0, 0, 40, fill=WHITE)])
    rays = _rays("shell/fx_rays.svg", 16, 30, 140, [SUN, ORANGE], 3)
    ring = write_svg("shell/fx_ring.svg", (-104, -104, 208, 208),
                     [circle(0, 0, 96, fill="none", stroke=SUN, stroke_width=9),
                      circle(0, 0, 96, fill="none", stroke=WHITE, stroke_width=3)])
    big_star = write_svg("shell/fx_star.svg", (-22, -22, 44, 44), [star(19, 9, SUN, 3)])
    white_star = write_svg("shell/fx_star_white.svg", (-16, -16, 32, 32), [star(13, 6.2, WHITE, 2.5)])
    bits = []
    for i, col in enumerate((SKY, LEAF, CORAL, SUN, ORANGE, WHITE)):
        if i % 2 == 0:
            bits.append(write_svg("shell/fx_confetti_%d.svg" % (i + 1), (-12, -8, 24, 16),
                                  [rect(-10, -5.5, 20, 11, rx=4, fill=col, stroke=OUTLINE, stroke_width=2.5)]))
        else:
            bits.append(write_svg("shell/fx_confetti_%d.svg" % (i + 1), (-9, -9, 18, 18),
                                  [circle(0, 0, 7, fill=col, stroke=OUTLINE, stroke_width=2.5)]))

    layers = [
        {"svg": rays, "keys": [key(1, sx=0.15, sy=0.15, r=0, a=1, ease="out"),
                               key(6, sx=1.05, sy=1.05, r=18),
                               key(11, sx=1.12, sy=1.12, r=32, a=0.9, ease="in"),
                               key(16, sx=1.2, sy=1.2, r=45, a=0)]},
        {"svg": ring, "from": 2, "keys": [key(2, sx=0.2, sy=0.2, a=1, ease="out"),
                                          key(10, sx=1.4, sy=1.4, a=0.6, ease="in"),
                                          key(14, sx=1.55, sy=1.55, a=0)]},
        {"svg": flash, "to": 7, "keys": [key(1, sx=0.3, sy=0.3, a=1, ease="out"),
                                         key(4, sx=1.3, sy=1.3, a=0.9, ease="in"),
                                         key(7, sx=0.6, sy=0.6, a=0)]},
    ]
    for i in range(8):
        ang = i * 45 + 22
        layers.append(_fly(bits[i % len(bits)], ang + 10, 150 + (i % 3) * 8, 1, 16, 300 + 60 * (i % 2),
                           0.5, 1.2, 12, drop=24))
    for i in range(6):
        ang = i * 60
        layers.append(_fly(big_star, ang, 140, 1, 16, 160 if i % 2 else -160, 0.3, 1.2, 12))
    for i in range(6):
        ang = i * 60 + 30
        layers.append(_fly(white_star, ang, 95, 2, 15, -200 if i % 2 else 200, 0.2, 1.0, 11))
    return {"FX_Zibou_Complete": {"frames": frames, "hit": {"rect": [0, 0, 0, 0]}, "layers": layers}}


def bonus_complete():
    frames = 20
    ring = write_svg("shell/fx_bonus_ring.svg", (-68, -68, 136, 136),
                     [circle(0, 0, 62, fill="none", stroke=SUN_LIGHT, stroke_width=7),
                      circle(0, 0, 62, fill="none", stroke=WHITE, stroke_width=2.5)])
    glow = write_svg("shell/fx_bonus_glow.svg", (-44, -44, 88, 88),
                     [circle(0, 0, 42, fill=SUN_LIGHT, opacity=0.7), circle(0, 0, 26, fill=WHITE, opacity=0.9)])
    spark = write_svg("shell/fx_sparkle.svg", (-18, -18, 36, 36), [outlined(glint(15, 0.24), SUN_LIGHT, 2.5)])
    spark_w = write_svg("shell/fx_sparkle_white.svg", (-12, -12, 24, 24), [outlined(glint(10, 0.26), WHITE, 2)])
    dot = write_svg("shell/fx_dot.svg", (-6, -6, 12, 12), [circle(0, 0, 4, fill=SUN, stroke=SUN_DARK, stroke_width=1.5)])
    last = frames - 1  # the final frame is left empty: the clip rests there, invisible
    layers = [
        {"svg": glow, "to": 8, "keys": [key(1, sx=0.3, sy=0.3, a=1, ease="out"), key(4, sx=1.1, sy=1.1, a=0.9, ease="in"),
                                        key(8, sx=0.7, sy=0.7, a=0)]},
        {"svg": ring, "from": 2, "to": 14, "keys": [key(2, sx=0.2, sy=0.2, a=1, ease="out"),
                                                    key(10, sx=1.4, sy=1.4, a=0.5, ease="in"),
                                                    key(14, sx=1.55, sy=1.55, a=0)]},
    ]
    for i in range(8):
        layers.append(_fly(spark if i % 2 == 0 else spark_w, i * 45, 92 if i % 2 == 0 else 70, 1 + i % 2,
                           last - (i % 3), 180 if i % 2 else -180, 0.3, 1.15, last - 6 - (i % 3)))
    for i in range(6):
        layers.append(_fly(dot, i * 60 + 25, 60, 2, 14, 0, 0.5, 1.0, 10))
    return {"FX_Bonus_Complete": {"frames": frames, "stops": [frames], "hit": {"rect": [0, 0, 0, 0]},
                                  "layers": layers}}


def build():
    out = {}
    out.update(zibou_complete())
    out.update(bonus_complete())
    return out
