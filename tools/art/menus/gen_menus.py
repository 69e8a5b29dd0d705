"""Writes the art of the menu screens and the level-complete screens to assets/art/menus/.

    python3 tools/art/menus/gen_menus.py

Deterministic: the same sources give byte-identical files. The drawings come from drawings.py,
parts.py, minis.py and glyphs.py; this file lays them out as symbols (timelines) and writes the
JSON. The heart, clover and key icons and the friends' faces are the ones of the heads-up display
(items/ and friends/), so a child meets the same pictures everywhere; the level-complete screens
show them three times their size, so big copies are made here from those drawings.
"""

import json
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import drawings as D  # noqa: E402
import glyphs  # noqa: E402
import minis  # noqa: E402
import parts as P  # noqa: E402
import texts as T  # noqa: E402
from svg import ART, OUT, OUTLINE, circle, doc, shade, write  # noqa: E402

FILES = {}  # json file name -> {symbol name: definition}


def put(rel, drawing):
    vb, els, defs = drawing
    return write(rel, doc(vb, els, defs))


def sym(file, name, layers, frames=1, labels=None, stops=None, hit=None, cls=None):
    s = {}
    if cls:
        s["class"] = cls
    s["frames"] = frames
    if labels:
        s["labels"] = labels
    if stops:
        s["stops"] = stops
    if hit is not None:
        s["hit"] = hit
    s["layers"] = layers
    FILES.setdefault(file, {})[name] = s


def layer(kind, value, name=None, keys=None, frm=None, to=None):
    L = {kind: value}
    if name:
        L["name"] = name
    if frm is not None:
        L["from"] = frm
    if to is not None:
        L["to"] = to
    if keys:
        # A key may not stand before the layer exists: a one-frame layer takes its placing key there.
        if frm is not None and keys[0].get("f", 1) < frm:
            keys = [dict(keys[0], f=frm)] + keys[1:]
        L["keys"] = keys
    return L


def svg(rel, **kw):
    return layer("svg", rel, **kw)


def child(symbol, **kw):
    return layer("symbol", symbol, **kw)


def text(fields, **kw):
    return layer("text", fields, **kw)


def at(x, y, f=1, **more):
    k = {"f": f, "x": x, "y": y}
    k.update(more)
    return [k]


def pop(f0, x, y, s=1.0, length=8, over=1.12):
    """Keys that keep an object at scale 0 until f0, then pop it in with a little overshoot."""
    keys = [{"f": 1, "x": x, "y": y, "sx": 0, "sy": 0, "ease": "hold"}] if f0 > 1 else []
    keys += [{"f": f0, "x": x, "y": y, "sx": 0, "sy": 0, "ease": "out"},
             {"f": f0 + length * 5 // 8, "sx": s * over, "sy": s * over, "ease": "inout"},
             {"f": f0 + length, "sx": s, "sy": s}]
    return keys


NO_HIT = {"rect": [0, 0, 0, 0]}


def derive_big(src_rel, dst_rel, factor=3):
    """A copy of another drawing drawn `factor` times bigger, so that an icon shown at that scale stays
    sharp (drawings are rasterised at their own size)."""
    with open(os.path.join(ART, src_rel), encoding="utf-8") as f:
        text_ = f.read()
    vb = [float(v) for v in re.search(r'viewBox="([^"]+)"', text_).group(1).replace(",", " ").split()]
    inner = re.sub(r"^.*?<svg[^>]*>", "", text_, flags=re.S)
    inner = re.sub(r"</svg>\s*$", "", inner).strip()
    big = [v * factor for v in vb]
    out = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%g %g %g %g" width="%g" height="%g">\n'
           '  <!-- %s, %g times bigger -->\n  <g transform="scale(%g)">%s</g>\n</svg>\n'
           % (big[0], big[1], big[2], big[3], big[2], big[3], src_rel, factor, factor, inner))
    return write(dst_rel, out)


def zibou_face_from_intro(grey):
    """Zibou's head for the markers and the counter, put together from the greeting clip's own parts
    as they stand on its first frame (ears, body, eyes, grin; no arms or feet), so that the marker
    is the same Zibou the child meets on the main menu. Outlines are made heavier, because the icon
    is shown at a tenth of the greeting's size. Returns None when that art is not there."""
    src = os.path.join(ART, "zibou", "intro.json")
    if not os.path.exists(src):
        return None
    with open(src, encoding="utf-8") as f:
        layers = json.load(f)["symbols"]["Zibou_Intro"]["layers"]
    wanted = ("ear", "body") if grey else ("ear", "body", "eyes_white", "pupils", "mouth_grin")
    parts = []
    for L in layers:
        rel = L.get("svg", "")
        base = os.path.splitext(os.path.basename(rel))[0]
        k = (L.get("keys") or [{}])[0]
        if base not in wanted or k.get("v", True) is False:
            continue
        with open(os.path.join(ART, rel), encoding="utf-8") as f:
            inner = re.sub(r"^.*?<svg[^>]*>", "", f.read(), flags=re.S)
        inner = re.sub(r"</svg>\s*$", "", inner).strip()
        inner = re.sub(r'stroke-width="([0-9.]+)"', lambda m: 'stroke-width="%g"' % round(float(m.group(1)) * 1.7, 2), inner)
        if grey:
            inner = re.sub(r'fill="#[0-9a-fA-F]{6}"', 'fill="#d3cedd"', inner)
            inner = re.sub(r'stroke="#[0-9a-fA-F]{6}"', 'stroke="#9b94ae"', inner)
        mirror = -1 if k.get("sx", 1) < 0 else 1
        parts.append('<g transform="translate(%g %g) rotate(%g) scale(%d 1)">%s</g>'
                     % (k.get("x", 0), k.get("y", 0), k.get("r", 0), mirror, inner))
    # the head spans about x -100..100, y -218..-18 around the feet: fit it into 64 x 64
    body = '<g transform="scale(0.28) translate(0 120)">%s</g>' % "".join(parts)
    return ((-32, -32, 64, 64), [body], [])


# ---- buttons ---------------------------------------------------------------------------------------

def buttons():
    F = "buttons.json"
    halo = put("buttons/play_halo.svg", ((-100, -100, 200, 200), [
        '<circle cx="0" cy="0" r="88" fill="none" stroke="#ffffff" stroke-width="12" opacity="0.7"/>'], []))
    play = put("buttons/play.svg", ((-92, -92, 184, 200), P.round_body(80, "#3dbb4a", rim=6) + P.icon_play(2.1), []))
    sym(F, "Bt_Jouer", frames=40, hit={"circle": [0, 0, 84]}, layers=[
        svg(halo, keys=[{"f": 1, "sx": 0.9, "sy": 0.9, "a": 0.9}, {"f": 28, "sx": 1.22, "sy": 1.22, "a": 0}, {"f": 40, "a": 0}]),
        svg(play),
    ])

    body = put("buttons/options_body.svg", ((-48, -48, 96, 104), P.round_body(40, "#3aa7ff"), []))
    gear = put("buttons/options_gear.svg", ((-36, -36, 72, 72), P.icon_gear(1.3, None), []))
    sym(F, "Bt_Options", frames=90, hit={"circle": [0, 0, 44]}, layers=[
        svg(body), svg(gear, keys=[{"f": 1, "r": 0}, {"f": 90, "r": 44.5}])])

    home = put("buttons/back_to_menu_main.svg", ((-48, -48, 96, 104), P.round_body(40, "#ff9a2a") + P.icon_house(1.3, "#ff9a2a"), []))
    sym(F, "Bt_BackToMenuMain", hit={"circle": [0, 0, 44]}, layers=[svg(home)])

    # Two-step button: the grid of levels turns into a "go" arrow on the first press.
    idle = put("buttons/menu_selection_idle.svg", ((-50, -50, 100, 108), P.round_body(42, "#ffc93c"), []))
    grid = put("buttons/menu_selection_grid.svg", ((-30, -30, 60, 60), P.icon_grid(1.3, "#ffc93c"), []))
    ready = put("buttons/menu_selection_ready.svg", ((-50, -50, 100, 108), P.round_body(42, "#3dbb4a"), []))
    arrow = put("buttons/menu_selection_arrow.svg", ((-34, -30, 68, 60), P.icon_arrow_right(1.3), []))
    ring = put("buttons/ready_ring.svg", ((-60, -60, 120, 120), [
        '<circle cx="0" cy="0" r="50" fill="none" stroke="#fff6a0" stroke-width="9" opacity="0.9"/>'], []))
    sym(F, "Menu_Ready_Pulse", frames=30, hit=NO_HIT, layers=[
        svg(ring, keys=[{"f": 1, "sx": 0.95, "sy": 0.95, "a": 1, "ease": "out"}, {"f": 30, "sx": 1.4, "sy": 1.4, "a": 0}])])
    sym(F, "Bt_MenuSelection", frames=15, labels={"toReady": 2, "Ready": 15}, stops=[1, 15], hit={"circle": [0, 0, 46]}, layers=[
        svg(idle, frm=1, to=9, keys=[{"f": 1}, {"f": 2, "ease": "out"}, {"f": 5, "sx": 1.16, "sy": 0.86, "ease": "in"},
                                     {"f": 9, "sx": 0.5, "sy": 0.5, "a": 0}]),
        svg(grid, frm=1, to=9, keys=[{"f": 1}, {"f": 2, "ease": "in"}, {"f": 8, "sx": 0, "sy": 0, "r": 200}]),
        child("Menu_Ready_Pulse", frm=15, to=15),
        svg(ready, frm=6, to=15, keys=[{"f": 6, "sx": 0.3, "sy": 0.3, "a": 0, "ease": "out"},
                                       {"f": 10, "sx": 1.16, "sy": 1.16, "a": 1, "ease": "inout"},
                                       {"f": 13, "sx": 0.94, "sy": 0.94}, {"f": 15, "sx": 1, "sy": 1}]),
        svg(arrow, frm=8, to=15, keys=[{"f": 8, "sx": 0, "sy": 0, "ease": "out"}, {"f": 12, "sx": 1.25, "sy": 1.25},
                                       {"f": 15, "sx": 1, "sy": 1}]),
    ])

    # A toy letter block that lights up: OFF is pale and still, ON is sunny with sparkles.
    def block(face, side, letter, glow):
        e = []
        if glow:
            e.append('<circle cx="0" cy="0" r="62" fill="#fff1a8" opacity="0.8"/>')
        e += [
            P.path("M -38 -30 L -26 -44 L 46 -44 L 46 30 L 34 44 L -38 44 Z", fill=OUTLINE, opacity="0.25", transform="translate(2 6)"),
            P.path("M 34 -30 L 46 -44 L 46 30 L 34 44 Z", fill=shade(side, 0.8), stroke=OUTLINE, stroke_width=4.5, stroke_linejoin="round"),
            P.path("M -38 -30 L -26 -44 L 46 -44 L 34 -30 Z", fill=shade(side, 1.25), stroke=OUTLINE, stroke_width=4.5, stroke_linejoin="round"),
            P.path(D.rrect_d(-38, -30, 72, 74, 10), fill=face, stroke=OUTLINE, stroke_width=4.5),
        ]
        e += glyphs.word("Z", -22, -20, 54, [letter], shade_colors=[shade(letter, 0.78)], shine=glow, shadow=False)
        return e
    off = put("buttons/logo_letter_off.svg", ((-70, -70, 140, 140), block("#cfe0f0", "#aac4de", "#eef3f8", False), []))
    on = put("buttons/logo_letter_on.svg", ((-70, -70, 140, 140), block("#ffd23a", "#f5b21c", "#ff7a2f", True), []))
    spark = put("shared/sparkle.svg", D.sparkle_svg())
    sym(F, "Bt_Logo_Letter", frames=2, labels={"OFF": 1, "ON": 2}, stops=[1, 2], hit={"rect": [-44, -48, 94, 96]}, layers=[
        svg(off, frm=1, to=1), svg(on, frm=2, to=2),
        svg(spark, frm=2, to=2, keys=at(-40, -46, sx=0.8, sy=0.8)), svg(spark, frm=2, to=2, keys=at(50, 36, sx=0.6, sy=0.6)),
    ])

    # level-complete buttons
    nxt = put("buttons/next_level.svg", ((-64, -64, 128, 138), P.round_body(56, "#3dbb4a", rim=5.5) + P.icon_arrow_right(1.75), []))
    sym(F, "Bt_NextLevel", frames=36, hit={"circle": [0, 0, 60]}, layers=[
        svg(halo, keys=[{"f": 1, "sx": 0.62, "sy": 0.62, "a": 0.9}, {"f": 26, "sx": 0.86, "sy": 0.86, "a": 0}, {"f": 36, "a": 0}]),
        svg(nxt)])
    rel = put("buttons/reload_level.svg", ((-52, -52, 104, 114), P.round_body(44, "#ff9a2a") + P.icon_replay(1.35), []))
    sym(F, "Bt_ReloadCurrentLevel", hit={"circle": [0, 0, 48]}, layers=[svg(rel)])
    tosel = put("buttons/to_menu_selection.svg", ((-52, -52, 104, 114), P.round_body(44, "#ffc93c") + P.icon_grid(1.4, "#ffc93c"), []))
    sym(F, "Bt_ToMenuSelection2", hit={"circle": [0, 0, 48]}, layers=[svg(tosel)])

    # options buttons
    erase = put("buttons/erase_datas.svg", ((-58, -58, 116, 126), P.round_body(50, "#e8533c", rim=5) + P.icon_trash(1.45), []))
    sym(F, "Bt_Options_EraseDatas", hit={"circle": [0, 0, 54]}, layers=[svg(erase)])
    news = put("buttons/options_newsletter.svg", ((-48, -48, 96, 104), P.round_body(40, "#3dbb4a") + P.icon_envelope(1.3, "#3dbb4a"), []))
    sym(F, "Bt_Options_Newsletter", hit={"circle": [0, 0, 44]}, layers=[svg(news)])
    for n, name in ((1, "Bt_Low"), (2, "Bt_Medium"), (3, "Bt_High")):
        q = put("buttons/quality_%d.svg" % n, ((-44, -44, 88, 96), P.round_body(37, "#3aa7ff") + P.icon_bars(n, 1.15, "#3aa7ff"), []))
        sym(F, name, hit={"circle": [0, 0, 40]}, layers=[svg(q)])


# ---- main menu -------------------------------------------------------------------------------------

def main_menu():
    F = "main.json"
    bg = put("main/background.svg", D.main_bg())
    rays = put("main/sun_rays.svg", D.sun())
    face = put("main/sun_face.svg", D.sun_face())
    sym(F, "Menu_Sun", frames=120, hit=NO_HIT, layers=[
        svg(rays, keys=[{"f": 1, "r": 0}, {"f": 120, "r": 29.75}]),
        svg(face, keys=[{"f": 1, "y": 0, "ease": "inout"}, {"f": 60, "y": -4, "ease": "inout"}, {"f": 120, "y": 0}]),
    ])
    cloud = put("shared/cloud.svg", D.big_cloud())
    for name, dx, n in (("Menu_Cloud_Drift", 46, 300), ("Menu_Cloud_Drift_Slow", -30, 400)):
        sym(F, name, frames=n, hit=NO_HIT, layers=[
            svg(cloud, keys=[{"f": 1, "x": 0, "ease": "inout"}, {"f": n // 2, "x": dx, "ease": "inout"}, {"f": n, "x": 0}])])
    for tag, c in (("A", "#ffc93c"), ("B", "#3aa7ff")):
        wing = put("main/butterfly_%s.svg" % tag.lower(), D.butterfly_wing(c))
        sym(F, "Menu_Butterfly_Flap_" + tag, frames=8, hit=NO_HIT, layers=[
            svg(wing, keys=[{"f": 1, "sx": 1, "ease": "inout"}, {"f": 4, "sx": 0.25, "ease": "inout"}, {"f": 8, "sx": 0.95}])])
    # two butterflies wandering over the meadow on their own loops
    path_a = [(0, 0), (60, -40), (130, -10), (90, 40), (20, 30), (0, 0)]
    path_b = [(0, 0), (-50, -30), (-110, 0), (-70, 40), (-20, 20), (0, 0)]
    for tag, pts in (("A", path_a), ("B", path_b)):
        n = 200
        keys = []
        for i, (x, y) in enumerate(pts):
            keys.append({"f": 1 + i * (n - 1) // (len(pts) - 1), "x": x, "y": y, "r": -12 if i % 2 else 10, "ease": "inout"})
        sym(F, "Menu_Butterfly_" + tag, frames=n, hit=NO_HIT, layers=[child("Menu_Butterfly_Flap_" + tag, keys=keys)])

    title = put("main/title.svg", D.title())
    sym(F, "Menu_Title", frames=90, hit={"rect": [-250, -90, 500, 180]}, layers=[
        svg(title),
        svg(spark, keys=twinkle(1, -190, -70, 0.9)),
        svg(spark, keys=twinkle(31, 215, -10, 0.8)),
        svg(spark, keys=twinkle(61, 40, -85, 0.7)),
    ])

    gold = put("main/cadre_gold.svg", D.gold_frame())
    sym(F, "Menu_Cadre_Gold", frames=90, hit=NO_HIT, layers=[
        svg(gold),
        svg(spark, keys=twinkle(1, 60, 36, 0.9)), svg(spark, keys=twinkle(23, 962, 730, 0.9)),
        svg(spark, keys=twinkle(46, 970, 40, 0.8)), svg(spark, keys=twinkle(68, 52, 724, 0.8)),
    ])

    sym(F, "MenuMain", frames=50, stops=[50], layers=[
        svg(bg),
        child("Menu_Sun", keys=at(136, 126)),
        child("Menu_Cloud_Drift", keys=at(820, 130, sx=0.9, sy=0.9)),
        child("Menu_Cloud_Drift_Slow", keys=at(190, 300, sx=0.7, sy=0.7)),
        child("Menu_Cloud_Drift_Slow", keys=at(640, 44, sx=0.5, sy=0.5)),
        child("Menu_Butterfly_A", keys=at(420, 560)),
        child("Menu_Butterfly_B", keys=at(760, 560)),
        child("Menu_Cadre_Gold", name="cadre_Gold"),
        child("Menu_Title", name="Title", keys=[{"f": 1, "x": 512, "y": 158, "a": 0, "ease": "hold"}, {"f": 5, "a": 1}]),
        child("Zibou_Intro", name="Zibou", keys=at(262, 636)),
        child("Bt_Jouer", name="Bt_Start", keys=[{"f": 1, "x": 512, "y": 432, "sx": 0, "sy": 0, "ease": "hold"},
                                                 {"f": 15, "sx": 1, "sy": 1}]),
        child("Bt_Options", name="Bt_Options", keys=at(924, 98)),
        child("Bt_MenuSelection", name="Bt_MenuSelection", keys=at(918, 668)),
        child("Bt_Logo_Letter", name="Bt_Logo_Letter", keys=at(104, 668)),
    ])


def twinkle(f0, x, y, s):
    """A sparkle that pops, turns and vanishes over 16 frames from f0, then rests hidden."""
    keys = []
    if f0 > 1:
        keys.append({"f": 1, "x": x, "y": y, "sx": 0, "sy": 0, "ease": "hold"})
    keys += [{"f": f0, "x": x, "y": y, "sx": 0, "sy": 0, "r": 0, "ease": "out"},
             {"f": f0 + 7, "sx": s, "sy": s, "r": 45, "ease": "in"},
             {"f": f0 + 16, "sx": 0, "sy": 0, "r": 90}]
    return keys


spark = "menus/shared/sparkle.svg"


# ---- level selection -------------------------------------------------------------------------------

COLS = [512 + (c - 2) * 184 for c in range(5)]
ROWS = [196, 346, 496]
BONUS_AT = (512, 664)

# Where the round corner buttons (home, newsletter) stand: their rim and shadow stay a few pixels inside
# the frame's inner edge, and the panels below start under them.
CORNER_LEFT, CORNER_RIGHT = (66, 66), (956, 66)


def selection():
    F = "selection.json"
    # level pictures, one frame each
    pics = []
    for i, fn in enumerate(minis.LEVELS):
        pics.append(put("selection/decor_%02d_%s.svg" % (i + 1, minis.NAMES[i]), D.mini(fn)))
    all_frames = list(range(1, 16))
    sym(F, "Menu_Level_Decor", frames=15, stops=all_frames, layers=[svg(p, frm=i + 1, to=i + 1) for i, p in enumerate(pics)])
    fonds = [put("selection/number_fond_%02d.svg" % (i + 1), D.number_fond(i)) for i in range(15)]
    sym(F, "Menu_Level_Number_Fond", frames=15, stops=all_frames, layers=[svg(p, frm=i + 1, to=i + 1) for i, p in enumerate(fonds)])
    nums = [put("selection/number_%02d.svg" % (i + 1), D.number_digits(i + 1)) for i in range(15)]
    sym(F, "Menu_Level_Number", frames=15, stops=all_frames, layers=[svg(p, frm=i + 1, to=i + 1) for i, p in enumerate(nums)])

    # progress markers: frame 1 not found, frame 2 found
    zg = put("shared/zibou_face_grey.svg", zibou_face_from_intro(True) or ((-32, -32, 64, 64), P.zibou_face(grey=True), []))
    zc = put("shared/zibou_face.svg", zibou_face_from_intro(False) or ((-32, -32, 64, 64), P.zibou_face(), []))
    markers = {
        "Menu_Marker_Zibou": (zg, zc, 0.52),
        "Menu_Marker_Coeur": ("items/coeur_grey.svg", "items/coeur.svg", 0.56),
        "Menu_Marker_Trefle": ("items/trefle_grey.svg", "items/trefle.svg", 0.56),
        "Menu_Marker_Clef": ("items/clef_grey.svg", "items/clef.svg", 0.56),
        "Menu_Marker_Cochon": ("friends/cochon_icon_grey.svg", "friends/cochon_icon.svg", 0.56),
        "Menu_Marker_Ecureuil": ("friends/ecureuil_icon_grey.svg", "friends/ecureuil_icon.svg", 0.56),
        "Menu_Marker_Lapin": ("friends/lapin_icon_grey.svg", "friends/lapin_icon.svg", 0.56),
        "Menu_Marker_Renard": ("friends/renard_icon_grey.svg", "friends/renard_icon.svg", 0.56),
    }
    for name, (g, c, s) in markers.items():
        sym(F, name, frames=2, stops=[1, 2], layers=[svg(g, frm=1, to=1, keys=at(0, 0, sx=s, sy=s)),
                                                     svg(c, frm=2, to=2, keys=at(0, 0, sx=s, sy=s))])

    back = put("selection/card_back.svg", D.card_back(152, 104))
    ring = put("selection/card_ring.svg", D.level_ring(136, 88))
    rib = put("selection/ribbon.svg", D.ribbon(140))
    sym(F, "Bt_Level", hit={"rect": [-94, -80, 176, 152]}, layers=[
        svg(back, keys=at(0, -8)),
        child("Menu_Level_Decor", name="Decor", keys=at(0, -8)),
        svg(ring, keys=at(0, -8)),
        svg(rib, name="Ruban", keys=at(0, 40)),
        child("Menu_Marker_Zibou", name="Zibou", keys=at(-51, 51)),
        child("Menu_Marker_Coeur", name="BonusCoeur", keys=at(-17, 52)),
        child("Menu_Marker_Trefle", name="BonusTrefle", keys=at(17, 52)),
        child("Menu_Marker_Clef", name="BonusClef", keys=at(51, 52)),
        child("Menu_Level_Number_Fond", name="Number_fond", keys=at(-70, -56)),
        child("Menu_Level_Number", name="NumberLevel", keys=at(-70, -56)),
    ])

    # the bonus level: the sea, Zibou and his four friends
    BW, BH = 200, 96
    sea = put("selection/decor_16_mer.svg", D.mini(minis.mer, BW, BH))
    bback = put("selection/bonus_card_back.svg", D.card_back(BW + 16, BH + 16))
    bring = put("selection/bonus_card_ring.svg", D.level_ring(BW, BH))
    brib = put("selection/bonus_ribbon.svg", D.ribbon(200))
    star = put("selection/bonus_star.svg", D.star_badge())
    bub = put("shared/bubble.svg", D.bubble())
    sym(F, "Menu_Bubbles", frames=60, hit=NO_HIT, layers=[
        svg(bub, keys=[{"f": 1, "x": 0, "y": 20, "a": 0}, {"f": 8, "a": 1}, {"f": 40, "x": 6, "y": -30, "a": 0}, {"f": 60, "a": 0}]),
        svg(bub, keys=[{"f": 1, "x": 14, "y": 24, "sx": 0.6, "sy": 0.6, "a": 0, "ease": "hold"}, {"f": 20, "a": 0},
                       {"f": 26, "a": 1}, {"f": 58, "x": 8, "y": -24, "a": 0}]),
        svg(bub, keys=[{"f": 1, "x": -10, "y": 22, "sx": 0.8, "sy": 0.8, "a": 0, "ease": "hold"}, {"f": 34, "a": 0},
                       {"f": 40, "a": 1}, {"f": 60, "x": -14, "y": -6, "a": 0.3}]),
    ])
    sym(F, "Bt_Level16", cls="Bt_LevelBonus", hit={"rect": [-124, -92, 248, 168]}, layers=[
        svg(bback, keys=at(0, -10)),
        svg(sea, keys=at(0, -10)),
        child("Menu_Bubbles", keys=at(60, -20)),
        child("Menu_Bubbles", keys=at(-36, -30)),
        svg(bring, keys=at(0, -10)),
        svg(brib, keys=at(0, 44)),
        child("Menu_Marker_Zibou", name="Zibou", keys=at(-76, 55)),
        child("Menu_Marker_Cochon", name="Cochon", keys=at(-38, 55)),
        child("Menu_Marker_Ecureuil", name="Ecureuil", keys=at(0, 55)),
        child("Menu_Marker_Lapin", name="Lapin", keys=at(38, 55)),
        child("Menu_Marker_Renard", name="Renard", keys=at(76, 55)),
        svg(star, keys=at(-104, -62)),
    ])
    lock = put("selection/locked_overlay.svg", D.locked_overlay(BW, BH))
    sym(F, "Bt_Locked", hit={"rect": [-116, -74, 232, 136]}, layers=[
        svg(bback, keys=at(0, -10)), svg(sea, keys=at(0, -10)), svg(lock, keys=at(0, -10)), svg(bring, keys=at(0, -10)),
    ])

    # counters: Zibou and hearts on the left, clovers and keys on the right. The panels and icons are
    # one clip; the four texts stand on the screen itself, where the screen's code sets them.
    panel = put("selection/counter_panel.svg", D.counter_panel(250, 124))
    cnt = {"dynamic": "0/15", "size": 38, "color": "#2b2140", "bold": True}
    counter_layers = [svg(panel, keys=at(190, 664)), svg(panel, keys=at(834, 664))]
    counter_texts = []
    for (x, y), icon, s, name in (((112, 634), zc, 0.78, "ZibouCount"), ((112, 694), "items/coeur.svg", 0.8, "CoeurCount"),
                                  ((756, 634), "items/trefle.svg", 0.8, "TrefleCount"), ((756, 694), "items/clef.svg", 0.8, "ClefCount")):
        counter_layers.append(svg(icon, keys=at(x, y, sx=s, sy=s)))
        counter_texts.append(text(dict(cnt), name=name, keys=at(x + 36, y - 24)))
    sym(F, "Menu_Selection_Counter", hit=NO_HIT, layers=counter_layers)

    sym(F, "Menu_Selection_Titre_HL", frames=30, hit=NO_HIT, layers=[
        svg(spark, keys=twinkle(4, -236, -26, 0.9)),
        svg(spark, keys=twinkle(9, -10, -36, 0.8)),
        svg(spark, keys=twinkle(14, 230, -22, 1.0)),
    ])
    bg = put("selection/background.svg", D.selection_bg())
    banner = put("selection/title_banner.svg", D.title_banner())
    L = [
        svg(bg),
        child("Menu_Sun", keys=at(978, 26, sx=0.62, sy=0.62)),
        svg(banner, keys=at(512, 56)),
        text({"id": "IDS_LEVEL_SELECTION", "literal": "Select your level...", "size": 34, "color": "#ffffff", "bold": True, "outline": 3, "width": 540, "align": "center"},
             keys=at(512, 32)),
        child("Menu_Selection_Titre_HL", keys=at(512, 56)),
        child("Bt_BackToMenuMain", name="Bt_BackToMenuMain", keys=at(*CORNER_LEFT)),
    ]
    for n in range(1, 16):
        x, y = COLS[(n - 1) % 5], ROWS[(n - 1) // 5]
        L.append(child("Bt_Level", name="Bt_Level%d" % n, keys=pop(n, x, y, length=6)))
    L += [
        child("Bt_Locked", name="Bt_Locked", keys=at(*BONUS_AT)),
        # no keys but its place: the screen's code shows or hides it on its first frames, and from then
        # on the timeline leaves it alone, so a scale key here could leave it stuck at nothing
        child("Bt_Level16", name="Bt_Level_Bonus", keys=at(*BONUS_AT)),
        child("Menu_Selection_Counter", name="Counter"),
    ] + counter_texts
    sym(F, "MenuSelection", frames=21, stops=[21], layers=L)


# ---- options ---------------------------------------------------------------------------------------

LANG_BUTTONS = ["de", "en", "es", "fr", "hi", "it", "ja", "ko", "ms", "nl", "pt", "ru", "thai", "zh-CN"]


def lang_pos(code):
    i = LANG_BUTTONS.index(code)
    return 512 + (i % 7 - 3) * 130, 238 + (i // 7) * 124


def options():
    F = "options.json"
    card = put("options/lang_card.svg", D.lang_card())
    on = put("options/lang_cadre_on.svg", D.lang_cadre_on())
    sym(F, "Bt_Options_Lang_Cadre", frames=2, stops=[1, 2], hit=NO_HIT, layers=[svg(on, frm=2, to=2)])
    L = [svg(card)]
    labels = {}
    for f, code in enumerate(T.FRAME_CODES, start=1):
        labels[code] = f
        flag = put("options/flag_%s.svg" % code, ((-50, -36, 100, 76), P.flag_badge(code), []))
        L.append(svg(flag, frm=f, to=f, keys=at(0, -20)))
        name = T.OWN_NAME[code]
        L.append(text({"literal": name, "size": 17 if len(name) < 11 else 16, "color": "#2b2140", "bold": True, "width": 112,
                       "align": "center"}, frm=f, to=f, keys=at(0, 14)))
    L.append(child("Bt_Options_Lang_Cadre", name="Cadre"))
    n = len(T.FRAME_CODES)
    sym(F, "Bt_Options_Lang", frames=n, labels=labels, stops=list(range(1, n + 1)), hit={"rect": [-60, -62, 120, 124]}, layers=L)

    rays = put("options/lang_glow.svg", D.lang_glow())
    sym(F, "Menu_Lang_Glow", frames=60, hit=NO_HIT, layers=[svg(rays, keys=[
        {"f": 1, "sx": 1, "sy": 1, "ease": "inout"}, {"f": 30, "sx": 1.05, "sy": 1.05, "ease": "inout"}, {"f": 60, "sx": 1, "sy": 1}])])

    track = put("options/quality_track.svg", D.quality_track())
    handler = put("options/quality_handler.svg", D.quality_handler())
    sym(F, "Menu_Quality_Handler", hit=NO_HIT, layers=[svg(handler)])
    sym(F, "Bt_Options_Quality", frames=3, stops=[1, 2, 3], layers=[
        svg(track),
        child("Menu_Quality_Handler", name="Button_Handler",
              keys=[{"f": 1, "x": -110, "ease": "hold"}, {"f": 2, "x": 0, "ease": "hold"}, {"f": 3, "x": 110}]),
        child("Bt_Low", name="Bt_Low", keys=at(-110, 0)),
        child("Bt_Medium", name="Bt_Medium", keys=at(0, 0)),
        child("Bt_High", name="Bt_High", keys=at(110, 0)),
    ])

    bg = put("options/background.svg", D.options_bg())
    L = [svg(bg)]
    labels = {}
    dark = "#2b2140"
    for f, code in enumerate(T.FRAME_CODES, start=1):
        if code != "en":
            labels[code] = f
        lang, quality, expl, erase = T.OPTIONS[code]
        x, y = lang_pos(code)
        L += [
            child("Menu_Lang_Glow", frm=f, to=f, keys=at(x, y)),
            text({"literal": lang, "size": 30, "color": dark, "bold": True, "width": 700, "align": "center"}, frm=f, to=f, keys=at(512, 131)),
            text({"literal": quality, "size": 28, "color": dark, "bold": True, "width": 500, "align": "center"}, frm=f, to=f, keys=at(320, 464)),
            text({"literal": expl[0], "size": 19, "color": "#3d3a52", "width": 540, "align": "center"}, frm=f, to=f, keys=at(320, 640)),
            text({"literal": expl[1], "size": 19, "color": "#3d3a52", "width": 540, "align": "center"}, frm=f, to=f, keys=at(320, 668)),
            text({"literal": erase, "size": 26 if len(erase) < 22 else 22, "color": dark, "bold": True, "width": 330, "align": "center"},
                 frm=f, to=f, keys=at(804, 464 if len(erase) < 22 else 466)),
        ]
    for code in LANG_BUTTONS:
        x, y = lang_pos(code)
        L.append(child("Bt_Options_Lang", name="Bt_Lang_" + code.replace("-", "_"), keys=at(x, y)))
    L += [
        child("Bt_Options_Quality", name="Bt_Options_Quality", keys=at(320, 568)),
        child("Bt_Options_EraseDatas", name="Bt_Options_EraseDatas", keys=at(804, 606)),
        child("Bt_BackToMenuMain", name="Bt_BackToMenuMain", keys=at(*CORNER_LEFT)),
        # the grown-ups' corner, opposite the way home: the newsletter pop-up, and beside it the page
        # of the settings meant for parents
        child("Bt_Options_Newsletter", name="Bt_Options_Newsletter", keys=at(*CORNER_RIGHT)),
        child("Bt_Options_Parents", name="Bt_Options_Parents", keys=at(CORNER_RIGHT[0] - 104, CORNER_RIGHT[1])),
    ]
    n = len(T.FRAME_CODES)
    sym(F, "MenuOptions", frames=n, labels=labels, stops=list(range(1, n + 1)), layers=L)


# ---- the parents' page ----------------------------------------------------------------------------

PARENT_ROWS = [  # (instance name of the row, its icon, its label's string id, its control)
    ("Row_Hint", "hint", "IDS_PARENTS_HINT", "switch"),
    ("Row_Pan", "pan", "IDS_PARENTS_PAN", "switch"),
    ("Row_PlayTime", "moon", "IDS_PARENTS_PLAYTIME", "time"),
    ("Row_Lock", "lock", "IDS_PARENTS_LOCK", "switch"),
]
PLAY_TIMES = [0, 10, 20, 30]


def parents():
    """A second page of the options: four rows, each an icon, a label from the string tables and a
    control (an on/off switch, or the four play-time choices)."""
    F = "parents.json"
    off = put("parents/switch_off.svg", ((-64, -36, 128, 76), P.switch_track(False), []))
    on = put("parents/switch_on.svg", ((-64, -36, 128, 76), P.switch_track(True), []))
    sym(F, "Bt_Parents_Switch", frames=2, labels={"OFF": 1, "ON": 2}, stops=[1, 2], hit={"rect": [-62, -34, 124, 68]},
        layers=[svg(off, frm=1, to=1), svg(on, frm=2, to=2)])

    body = "#3aa7ff"
    back = put("buttons/parents_back.svg", ((-48, -48, 96, 104), P.round_body(40, body) + P.icon_arrow_left(1.2), []))
    sym(F, "Bt_Parents_Back", hit={"circle": [0, 0, 44]}, layers=[svg(back)])
    door = put("buttons/options_parents.svg", ((-48, -48, 96, 104), P.round_body(40, "#a066e0") + P.icon_grown_up(1.3, "#a066e0"), []))
    sym("buttons.json", "Bt_Options_Parents", hit={"circle": [0, 0, 44]}, layers=[svg(door)])

    handler = put("parents/time_handler.svg", ((-50, -50, 100, 100), [circle(0, 0, 44, fill="#ffd23a", stroke=OUTLINE, stroke_width=4.5),
                                                                     circle(0, 0, 37, fill="#ffe680")], []))
    sym(F, "Menu_PlayTime_Handler", hit=NO_HIT, layers=[svg(handler)])
    gap = 84
    xs = [(i - 1.5) * gap for i in range(len(PLAY_TIMES))]
    layers = [child("Menu_PlayTime_Handler", name="Button_Handler",
                    keys=[{"f": f, "x": x, "ease": "hold"} for f, x in enumerate(xs, start=1)])]
    for minutes, x in zip(PLAY_TIMES, xs):
        if minutes == 0:
            face = put("buttons/playtime_off.svg", ((-40, -40, 80, 88), P.round_body(33, "#ff9a2a") + P.icon_infinity(0.95), []))
            sym(F, "Bt_PlayTime_0", hit={"circle": [0, 0, 36]}, layers=[svg(face)])
        else:
            face = put("buttons/playtime_round.svg", ((-40, -40, 80, 88), P.round_body(33, "#ff9a2a"), []))
            sym(F, "Bt_PlayTime_%d" % minutes, hit={"circle": [0, 0, 36]}, layers=[
                svg(face),
                text({"literal": str(minutes), "size": 28, "color": "#ffffff", "bold": True, "outline": 3, "width": 60,
                      "align": "center"}, keys=at(0, -19))])
        layers.append(child("Bt_PlayTime_%d" % minutes, name="Bt_PlayTime_%d" % minutes, keys=at(x, 0)))
    sym(F, "Bt_Parents_PlayTime", frames=len(PLAY_TIMES), stops=list(range(1, len(PLAY_TIMES) + 1)), layers=layers)

    icons = {"hint": P.icon_giggle(1.05), "pan": P.icon_speaker_sides(1.25), "moon": P.icon_moon(1.15), "lock": P.padlock(1.0)}
    colours = {"hint": "#ffd6ec", "pan": "#cfeaff", "moon": "#3d4a8a", "lock": "#ffe3a6"}
    card = put("parents/row_card.svg", ((-450, -56, 900, 120), P.card_body(880, 100, 26, "#fff6e0", rim=4), []))
    for row, icon, sid, control in PARENT_ROWS:
        badge = put("parents/icon_%s.svg" % icon, ((-44, -44, 88, 96), [
            circle(0, 4, 38, fill=OUTLINE, opacity="0.2"), circle(0, 0, 38, fill=colours[icon], stroke=OUTLINE, stroke_width=4.5)]
            + icons[icon], []))
        width = 390 if control == "time" else 560
        L = [svg(card), svg(badge, keys=at(-372, 0)),
             text({"id": sid, "literal": "", "size": 23, "color": "#2b2140", "bold": True, "width": width, "align": "left"},
                  name="Label", keys=at(-318, -30))]
        if control == "time":
            L.append(child("Bt_Parents_PlayTime", name="Bt_Parents_PlayTime", keys=at(250, 0)))
        else:
            L.append(child("Bt_Parents_Switch", name="Switch", keys=at(352, 0)))
        sym(F, "Menu_Parents_" + row[4:], layers=L)

    sleep()

    bg = put("parents/background.svg", D.parents_bg())
    L = [svg(bg),
         text({"id": "IDS_PARENTS_TITLE", "literal": "For parents", "size": 30, "color": "#2b2140", "bold": True, "width": 700,
               "align": "center"}, keys=at(512, 131)),
         child("Bt_Parents_Back", name="Bt_Parents_Back", keys=at(*CORNER_LEFT))]
    for i, (row, _, _, _) in enumerate(PARENT_ROWS):
        L.append(child("Menu_Parents_" + row[4:], name=row, keys=at(512, 244 + i * 128)))
    sym(F, "MenuParents", layers=L)


def sleep():
    """Laid over the level selection when the play time is up: Zibou yawns and falls asleep on a
    pillow under a dimmed screen that takes every touch, and a grown-up's button wakes him."""
    F = "parents.json"
    veil = put("parents/sleep_veil.svg", ((0, 0, 1024, 768), [
        '<rect x="0" y="0" width="1024" height="768" fill="#1d1a3a" opacity="0.7"/>'], []))
    pillow = put("parents/sleep_pillow.svg", ((-150, -60, 300, 130), [
        '<ellipse cx="4" cy="14" rx="140" ry="46" fill="%s" opacity="0.25"/>' % OUTLINE,
        '<path d="M -136 10 Q -140 -40 -80 -42 L 80 -42 Q 140 -40 136 10 Q 140 52 80 50 L -80 50 Q -140 52 -136 10 Z" '
        'fill="#dfe8ff" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % OUTLINE], []))
    # Drawn at the size they are shown, so that they stay sharp.
    def big(elems):
        return ((-116, -116, 232, 232), ['<g transform="scale(3.2)">%s</g>' % "".join(elems)], [])
    awake = put("parents/sleep_zibou_awake.svg", big(P.zibou_face()))
    yawn = put("parents/sleep_zibou_yawn.svg", big(P.zibou_sleepy("yawn")))
    asleep = put("parents/sleep_zibou_asleep.svg", big(P.zibou_sleepy("asleep")))
    zs = put("parents/sleep_zzz.svg", ((-20, -60, 80, 76), P.zzz(1.0), []))
    moon = put("parents/sleep_moon.svg", ((-48, -48, 96, 104), [
        '<circle cx="0" cy="4" r="42" fill="%s" opacity="0.2"/>' % OUTLINE] + P.icon_moon(1.8), []))
    face = {"x": 512, "y": 360, "sx": 1, "sy": 1}
    sym(F, "Bt_Sleep_GrownUp", hit={"circle": [0, 0, 44]}, layers=[
        svg(put("buttons/options_parents.svg", ((-48, -48, 96, 104), P.round_body(40, "#a066e0") + P.icon_grown_up(1.3, "#a066e0"), [])))])
    sym(F, "Menu_Sleep", frames=90, labels={"Yawn": 21, "Asleep": 51}, hit={"rect": [0, 0, 1024, 768]}, layers=[
        svg(veil, keys=[{"f": 1, "a": 0}, {"f": 10, "a": 1}]),
        svg(moon, keys=at(160, 150)),
        svg(pillow, keys=at(512, 470)),
        svg(awake, frm=1, to=20, keys=[dict(face, f=1)]),
        svg(yawn, frm=21, to=50, keys=[dict(face, f=21), {"f": 30, "sx": 1.03, "sy": 1.09, "ease": "inout"}, {"f": 42, "sx": 1, "sy": 1}]),
        svg(asleep, frm=51, to=90, keys=[dict(face, f=51, y=380), {"f": 70, "sx": 1.02, "sy": 0.98, "ease": "inout"},
                                         {"f": 90, "sx": 1, "sy": 1}]),
        svg(zs, frm=55, to=90, keys=[{"f": 55, "x": 610, "y": 280, "a": 0, "ease": "out"}, {"f": 70, "x": 620, "y": 262, "a": 1},
                                     {"f": 90, "x": 630, "y": 246, "a": 0.6}]),
        child("Bt_Sleep_GrownUp", name="Bt_Sleep_GrownUp", keys=at(930, 672)),
    ])


# ---- level complete --------------------------------------------------------------------------------

def completed():
    F = "completed.json"
    veil = put("completed/veil.svg", D.veil())
    sym(F, "Menu_Veil", hit=NO_HIT, layers=[svg(veil)])
    burst = put("completed/sunburst.svg", D.sunburst())
    sym(F, "Menu_Sunburst", frames=120, hit=NO_HIT, layers=[svg(burst, keys=[{"f": 1, "r": 0, "a": 0.36}, {"f": 120, "r": 29.75}])])
    conf = [put("completed/confetti_%d.svg" % i, D.confetti(i)) for i in range(6)]
    L = []
    for i in range(18):
        x = 60 + (i * 367) % 920
        f0 = 1 + (i * 7) % 24
        drift = 40 if i % 2 else -40
        hold = [{"f": 1, "x": x, "y": -40, "r": 0, "ease": "hold"}] if f0 > 1 else []
        L.append(svg(conf[i % 6], keys=hold + [
            {"f": f0, "x": x, "y": -40, "r": 0, "ease": "in"},
            {"f": f0 + 50, "x": x + drift, "y": 820, "r": 360 if i % 2 else -300}]))
    sym(F, "Menu_Confetti_Fall", frames=80, stops=[80], hit=NO_HIT, layers=L)

    # the congratulation, one frame per language
    L = []
    labels = {}
    for f, code in enumerate(T.FRAME_CODES, start=1):
        if code != "en":
            labels[code] = f
        cheer, found = T.COMPLETE[code]
        L += [text({"literal": cheer, "size": 50, "color": "#ffffff", "bold": True, "outline": 4, "width": 520, "align": "center"},
                   frm=f, to=f, keys=at(0, -40)),
              text({"literal": found, "size": 30, "color": "#2b2140", "bold": True, "width": 560, "align": "center"},
                   frm=f, to=f, keys=at(0, 58))]
    n = len(T.FRAME_CODES)
    sym(F, "Level_Completed_Txt", frames=n, labels=labels, stops=list(range(1, n + 1)), hit=NO_HIT, layers=L)

    # big reveal icons, drawn from the heads-up display's own drawings
    star = put("shared/sparkle.svg", D.sparkle_svg())
    sym(F, "Menu_Reveal_Burst", frames=18, stops=[18], hit=NO_HIT, layers=[
        svg(star, to=17, keys=[{"f": 1, "x": 0, "y": 0, "sx": 0.1, "sy": 0.1, "ease": "out"},
                               {"f": 12, "x": 34 * cx, "y": 34 * cy, "sx": 0.3, "sy": 0.3, "r": 90, "ease": "in"},
                               {"f": 17, "x": 40 * cx, "y": 40 * cy, "sx": 0, "sy": 0, "r": 140}])
        for cx, cy in ((0, -1), (0.87, -0.5), (0.87, 0.5), (0, 1), (-0.87, 0.5), (-0.87, -0.5))])
    reveal = {
        "Level_Completed_Coeur": ("items/coeur", 0.26), "Level_Completed_Trefle": ("items/trefle", 0.26),
        "Level_Completed_Clef": ("items/clef", 0.26),
        "Level_Completed_Cochon": ("friends/cochon_icon", 0.24), "Level_Completed_Ecureuil": ("friends/ecureuil_icon", 0.24),
        "Level_Completed_Lapin": ("friends/lapin_icon", 0.24), "Level_Completed_Renard": ("friends/renard_icon", 0.24),
    }
    for name, (src, s) in reveal.items():
        base = src.split("/")[1]
        grey = derive_big(src + "_grey.svg", "completed/reveal_%s_grey.svg" % base)
        col = derive_big(src + ".svg", "completed/reveal_%s.svg" % base)
        sym(F, name, frames=2, stops=[1, 2], layers=[
            svg(grey, frm=1, to=1, keys=at(0, 0, sx=s, sy=s)),
            svg(col, frm=2, to=2, keys=at(0, 0, sx=s, sy=s)),
            child("Menu_Reveal_Burst", frm=2, to=2),
        ])

    ribbon = put("completed/ribbon.svg", D.complete_ribbon(520))
    for name, kind in (("Level_Completed", "items"), ("Level_Bonus_Completed", "friends")):
        w = 640 if kind == "items" else 780
        panel = put("completed/panel_%d.svg" % w, D.complete_panel(w, 470))
        r = 72 if kind == "items" else 60
        plate = put("completed/plate_%d.svg" % r, D.plate(r))
        L = [
            child("Menu_Veil", keys=[{"f": 1, "a": 0}, {"f": 8, "a": 1}]),
            child("Menu_Sunburst", keys=[{"f": 1, "x": 512, "y": 360, "sx": 0, "sy": 0, "ease": "out"}, {"f": 14, "sx": 1, "sy": 1}]),
            child("Menu_Confetti_Fall"),
            svg(panel, keys=[{"f": 1, "x": 512, "y": 396, "sx": 0.2, "sy": 0.2, "a": 0, "ease": "out"},
                             {"f": 8, "sx": 1.05, "sy": 1.05, "a": 1, "ease": "inout"}, {"f": 12, "sx": 1, "sy": 1}]),
            svg(ribbon, keys=pop(6, 512, 170, length=9)),
            child("Level_Completed_Txt", keys=pop(8, 512, 170, length=9)),
        ]
        if kind == "items":
            slots = [(352, "BonusCoeur", "Level_Completed_Coeur"), (512, "BonusTrefle", "Level_Completed_Trefle"),
                     (672, "BonusClef", "Level_Completed_Clef")]
        else:
            slots = [(302, "BonusCochon", "Level_Completed_Cochon"), (442, "BonusEcureuil", "Level_Completed_Ecureuil"),
                     (582, "BonusLapin", "Level_Completed_Lapin"), (722, "BonusRenard", "Level_Completed_Renard")]
        for i, (x, _, _) in enumerate(slots):
            L.append(svg(plate, keys=pop(12 + 2 * i, x, 376, length=8)))
        for i, (x, inst, symb) in enumerate(slots):
            L.append(child(symb, name=inst, keys=pop(15 + 2 * i, x, 376, s=3, length=8, over=1.1)))
        if kind == "items":
            # The next-level button has popped in before frame 21, where the screen's code may hide it.
            L += [child("Bt_ReloadCurrentLevel", keys=pop(10, 352, 550)),
                  child("Bt_ToMenuSelection2", keys=pop(11, 512, 550)),
                  child("Bt_NextLevel", name="BT_NextLevel", keys=pop(12, 672, 550))]
            labels = {"Bonus2": 36, "Bonus3": 41, "End": 46}
        else:
            L += [child("Bt_ReloadCurrentLevel", keys=pop(10, 432, 550)),
                  child("Bt_ToMenuSelection2", keys=pop(11, 592, 550))]
            labels = {"Bonus2": 36, "Bonus3": 41, "Bonus4": 46, "End": 51}
        sym(F, name, frames=52, labels=labels, stops=[52], layers=L)


# ---- developer overlay -----------------------------------------------------------------------------

def debug_overlay():
    """A dark strip at the top of the stage: the frame rate text (made by the code, on the left) and two
    small buttons that mark every Zibou, or every heart, clover and key, as found."""
    F = "debug.json"
    strip = put("debug/strip.svg", ((-4, -4, 272, 64), [
        P.path(D.rrect_d(0, 0, 264, 52, 16), fill=OUTLINE, opacity="0.72"),
        P.path(D.rrect_d(0, 0, 264, 52, 16), fill="none", stroke="#ffffff", stroke_width=2, opacity="0.5")], []))
    zibou = put("debug/all_zibous.svg", ((-26, -26, 52, 56), P.round_body(21, "#3aa7ff", rim=3.5) + [
        '<g transform="translate(0 2) scale(0.62)">%s</g>' % "".join(P.zibou_face())], []))
    star = put("debug/all_bonus.svg", ((-26, -26, 52, 56), P.round_body(21, "#f5c518", rim=3.5) + [
        P.path(P.rounded_star_d(0, 1, 13, 6), fill="#ffffff", stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")], []))
    sym(F, "Debug_Bt_AllZibous", hit={"circle": [0, 0, 23]}, layers=[svg(zibou)])
    sym(F, "Debug_Bt_AllBonus", hit={"circle": [0, 0, 23]}, layers=[svg(star)])
    sym(F, "Debug", hit=NO_HIT, layers=[
        svg(strip, keys=at(380, 4)),
        child("Debug_Bt_AllZibous", name="AllZibous", keys=at(560, 30)),
        child("Debug_Bt_AllBonus", name="AllBonus", keys=at(612, 30)),
    ])


def main():
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)
    buttons()
    main_menu()
    selection()
    options()
    parents()
    completed()
    debug_overlay()
    for fname, symbols in sorted(FILES.items()):
        with open(os.path.join(OUT, fname), "w", encoding="utf-8", newline="\n") as f:
            f.write(dump({"symbols": symbols}))


def dump(obj):
    """JSON with one layer or key list per line: readable and diff-friendly."""
    def enc(v, ind):
        pad = "  " * ind
        if isinstance(v, dict):
            if all(not isinstance(x, (dict, list)) for x in v.values()) or ind >= 4:
                return json.dumps(v, ensure_ascii=False)
            items = ['%s  %s: %s' % (pad, json.dumps(k, ensure_ascii=False), enc(x, ind + 1)) for k, x in v.items()]
            return "{\n" + ",\n".join(items) + "\n" + pad + "}"
        if isinstance(v, list):
            if all(not isinstance(x, (dict, list)) for x in v):
                return json.dumps(v, ensure_ascii=False)
            items = ['%s  %s' % (pad, enc(x, ind + 1)) for x in v]
            return "[\n" + ",\n".join(items) + "\n" + pad + "]"
        return json.dumps(v, ensure_ascii=False)
    return enc(obj, 0) + "\n"


if __name__ == "__main__":
    main()
