"""The pop-up windows (quit, erase saved data, newsletter, parental gate) and their buttons.

A pop-up is drawn around its own origin (the game centres it on the stage). Beneath the window
lies `zone`, a dimmed backdrop wider than the stage, so that a tap outside the window closes the
pop-up and the elastic pop-in never shows an undimmed edge. Frame 1 holds the English texts;
frames 2 to 14 are labelled with the other language codes and hold the same texts in that
language. Every frame is a stop, and the named children span all frames."""

from svg import (CORAL, CORAL_DARK, CREAM, CREAM_DARK, LEAF, LEAF_DARK, ORANGE,
                 ORANGE_DARK, OUTLINE, SKY, SKY_DARK, SKY_LIGHT, SUN, SUN_DARK, SUN_LIGHT, WHITE,
                 circle, ellipse, group, key, line, outlined, path, rect, round_rect_path, star,
                 write_svg)
from common.textfit import LINE_SKIP, fit
import texts

FRAMES = len(texts.CODES)
LABELS = {code: i + 1 for i, code in enumerate(texts.CODES) if code != "en"}
BUTTON_R = 50
KEY = 80             # the gate's digit keys
OK_W, OK_H = 120, 170  # and the key that gives the answer


# ---------------------------------------------------------------- drawings

def window(rel, w, h, colour, shade, header=84, extra=()):
    """A cream panel with a coloured header band, a soft drop shadow and the dark outline."""
    x, y = -w / 2, -h / 2
    r = 38
    top = ("M %s %s V %s A %s %s 0 0 1 %s %s H %s A %s %s 0 0 1 %s %s V %s Z"
           % (x, y + header, y + r, r, r, x + r, y, x + w - r, r, r, x + w, y + r, y + header))
    elems = [path(round_rect_path(x + 6, y + 14, w, h, r), fill=OUTLINE, opacity=0.3),
             path(round_rect_path(x, y, w, h, r), fill=CREAM)]
    if header:
        elems += [path(top, fill=colour),
                  rect(x, y + header - 10, w, 10, fill=shade),
                  line("M %s %s H %s" % (x + 40, y + 16, x + w - 40), WHITE, 6, opacity=0.35)]
    # A faint inner rim and a warm lower band give the panel some depth.
    elems += [path(round_rect_path(x + 14, y + header + 12, w - 28, h - header - 26, 24), fill="none",
                   stroke=CREAM_DARK, stroke_width=3),
              path(round_rect_path(x, y, w, h, r), fill="none", stroke=OUTLINE, stroke_width=5)]
    if header:
        elems.append(line("M %s %s H %s" % (x + 2, y + header, x + w - 2), OUTLINE, 4))
    elems += list(extra)
    pad = 80   # room for the stickers that sit over the window's corners
    return write_svg(rel, (x - pad, y - pad, w + 2 * pad, h + 2 * pad + 14), elems)


def disc_button(rel, colour, shade, icon):
    """A round glossy button: a darker rim below, a highlight above, a white icon with an outline."""
    R = BUTTON_R
    elems = [circle(0, 4, R, fill=OUTLINE, opacity=0.25),
             circle(0, 0, R, fill=shade),
             circle(0, -4, R - 6, fill=colour),
             path("M -30 -22 A 36 36 0 0 1 -4 -38", fill="none", stroke=WHITE, stroke_width=7,
                  stroke_linecap="round", opacity=0.6)]
    elems += icon
    elems.append(circle(0, 0, R, fill="none", stroke=OUTLINE, stroke_width=5))
    e = R + 6
    return write_svg(rel, (-e, -e, 2 * e, 2 * e + 6), elems)


def tile(w, h, colour, shade):
    """A rounded key with a darker lower edge and a highlight, centred on the origin."""
    x, y, r = -w / 2, -h / 2, min(w, h) / 4
    return [path(round_rect_path(x, y + 6, w, h, r), fill=OUTLINE, opacity=0.25),
            path(round_rect_path(x, y, w, h, r), fill=shade),
            path(round_rect_path(x + 4, y, w - 8, h - 10, r - 2), fill=colour),
            line("M %s %s H %s" % (x + 20, y + 14, x + w / 2), WHITE, 7, opacity=0.6),
            path(round_rect_path(x, y, w, h, r), fill="none", stroke=OUTLINE, stroke_width=5)]


def icon_stroke(d, width=11):
    """A white line icon with the dark outline round it."""
    return [line(d, OUTLINE, width + 8), line(d, WHITE, width)]


def bin_icon():
    body = "M -17 -8 L 17 -8 L 13 25 Q 12 28 9 28 L -9 28 Q -12 28 -13 25 Z"
    return [outlined(body, WHITE, 4),
            line("M -6 -1 L -5 21", SKY_DARK, 3.5), line("M 0 -1 V 21", SKY_DARK, 3.5),
            line("M 6 -1 L 5 21", SKY_DARK, 3.5),
            outlined(round_rect_path(-23, -19, 46, 9, 4), WHITE, 4),
            outlined("M -7 -19 V -24 Q -7 -27 -4 -27 H 4 Q 7 -27 7 -24 V -19", "none", 4)]


def moon():
    """A sleepy crescent moon with a little star: time to say goodbye."""
    d = "M 18 -38 A 42 42 0 1 0 40 22 A 34 34 0 1 1 18 -38 Z"
    return [outlined(d, SUN, 5),
            path("M 6 28 A 34 34 0 0 0 36 26 A 42 42 0 0 1 -14 34 Z", fill=SUN_DARK),
            line("M -16 -2 Q -10 4 -4 -2", OUTLINE, 4),
            ellipse(-14, 12, 6, 4, fill=ORANGE, opacity=0.6),
            group([star(14, 6.5, WHITE, 3)], "translate(44 -36)"),
            group([star(9, 4.2, SUN_LIGHT, 2.5)], "translate(58 -6)")]


def eraser():
    """A chunky rubber eraser with a few crumbs."""
    body = round_rect_path(-36, -20, 72, 40, 10)
    return [group([outlined(body, SKY_LIGHT, 5),
                   path("M -8 -20 H 26 Q 36 -20 36 -10 V 10 Q 36 20 26 20 H -8 Z", fill=SKY),
                   outlined(body, "none", 5), line("M -8 -18 V 18", OUTLINE, 4)], "rotate(-24)"),
            circle(-30, 36, 5, fill=SKY_LIGHT, stroke=OUTLINE, stroke_width=3),
            circle(-14, 42, 4, fill=SKY_LIGHT, stroke=OUTLINE, stroke_width=3)]


def envelope(w=200, h=130):
    x, y = -w / 2, -h / 2
    body = round_rect_path(x, y, w, h, 14)
    return [path(round_rect_path(x + 6, y + 10, w, h, 14), fill=OUTLINE, opacity=0.25),
            outlined(body, WHITE, 5),
            outlined("M %s %s L 0 %s L %s %s" % (x + 8, y + h - 6, y + 26, x + w - 8, y + h - 6),
                     "none", 4),
            outlined("M %s %s L 0 %s L %s %s Z" % (x + 3, y + 6, y + h * 0.62, x + w - 3, y + 6),
                     SKY_LIGHT, 5),
            # A sunny star seal on the flap.
            group([star(24, 11, SUN, 4)], "translate(0 %s)" % (y + h * 0.56))]


def padlock():
    shackle = "M -22 -6 V -24 A 22 22 0 0 1 22 -24 V -6"
    return [line(shackle, OUTLINE, 16), line(shackle, SKY_LIGHT, 8),
            outlined(round_rect_path(-32, -10, 64, 52, 12), ORANGE, 5),
            path("M -27 28 H 27 V 32 Q 27 37 22 37 H -22 Q -27 37 -27 32 Z", fill=ORANGE_DARK),
            outlined(round_rect_path(-32, -10, 64, 52, 12), "none", 5),
            circle(0, 10, 7, fill=OUTLINE), rect(-3, 12, 6, 14, rx=3, fill=OUTLINE)]


def header_stars(x, y):
    """Two little stars twinkling at a header's end."""
    return [group([star(13, 6, WHITE, 3)], "translate(%s %s) rotate(12)" % (x, y)),
            group([star(8, 3.8, SUN_LIGHT, 2.5)], "translate(%s %s)" % (x - 26, y + 18))]


# ---------------------------------------------------------------- layers

def text_layers(table, box, colour, bold=False, outline=0, max_size=32, max_lines=3, name=None):
    """One text layer per language frame, each sized to fit its box and centred in it."""
    cx, cy, width = box
    out = []
    for frame, code in enumerate(texts.CODES, start=1):
        size, lines = fit(table[code], max_size, width, max_lines, bold)
        y0 = cy - (0.71 * size + (len(lines) - 1) * LINE_SKIP * size / 2)
        t = {"literal": table[code], "size": size, "color": colour, "width": width, "align": "center"}
        if bold:
            t["bold"] = True
        if outline:
            t["outline"] = outline
        out.append({"text": t, "from": frame, "to": frame, "keys": [key(frame, x=cx, y=round(y0))]})
    return out


def popup(name, window_svg, layers):
    return {name: {"frames": FRAMES, "labels": LABELS, "stops": list(range(1, FRAMES + 1)),
                   "layers": [{"symbol": "PopUp_Zone", "name": "zone"}, {"svg": window_svg}] + layers}}


def child(symbol, x, y, name=None):
    return {"symbol": symbol, "name": name or symbol, "keys": [key(1, x=x, y=y)]}


# ---------------------------------------------------------------- symbols

def buttons():
    hit = {"circle": [0, 0, BUTTON_R + 4]}
    tick = "M -20 2 L -6 16 L 21 -15"
    cross = "M -15 -15 L 15 15 M 15 -15 L -15 15"
    zone = write_svg("shell/popup_zone.svg", (-560, -420, 1120, 840),
                     [rect(-560, -420, 1120, 840, fill=OUTLINE, opacity=0.55)])
    return {
        "PopUp_Zone": {"hit": {"rect": [-560, -420, 1120, 840]}, "layers": [{"svg": zone}]},
        "Bt_Quit_YES": {"stops": [1], "hit": hit, "layers": [
            {"svg": disc_button("shell/bt_quit_yes.svg", LEAF, LEAF_DARK, icon_stroke(tick))}]},
        "Bt_YES_NewsLetter": {"stops": [1], "hit": hit, "layers": [
            {"svg": disc_button("shell/bt_yes_newsletter.svg", LEAF, LEAF_DARK, icon_stroke(tick))}]},
        "Bt_Close_PopUp": {"stops": [1], "hit": hit, "layers": [
            {"svg": disc_button("shell/bt_close_popup.svg", CORAL, CORAL_DARK, icon_stroke(cross))}]},
        "Bt_Quit_SupprDatas": {"stops": [1], "hit": hit, "layers": [
            {"svg": disc_button("shell/bt_quit_supprdatas.svg", ORANGE, ORANGE_DARK, bin_icon())}]},
        # The parental gate's keypad: a sunny key per digit, whose number is set by the gate, and a
        # large green key, held to give the typed answer.
        "Bt_ParentalControl_Key": {"stops": [1], "hit": {"rect": [-KEY / 2, -KEY / 2, KEY, KEY]}, "layers": [
            {"svg": write_svg("shell/bt_parental_key.svg", (-KEY / 2 - 6, -KEY / 2 - 6, KEY + 12, KEY + 18),
                              tile(KEY, KEY, SUN, SUN_DARK))},
            {"text": {"dynamic": "0", "size": 46, "color": OUTLINE, "width": KEY - 8, "align": "center", "bold": True},
             "name": "Txt", "keys": [key(1, x=0, y=-34)]}]},
        "Bt_ParentalControl_OK": {"stops": [1], "hit": {"rect": [-OK_W / 2, -OK_H / 2, OK_W, OK_H]}, "layers": [
            {"svg": write_svg("shell/bt_parental_ok.svg", (-OK_W / 2 - 6, -OK_H / 2 - 6, OK_W + 12, OK_H + 18),
                              tile(OK_W, OK_H, LEAF, LEAF_DARK) + icon_stroke(tick))}]},
    }


def quit_popup():
    w, h = 600, 400
    win = window("shell/popup_quit.svg", w, h, SKY, SKY_DARK, extra=[
        group(moon(), "translate(-262 -196) scale(1.15)")] + header_stars(262, -176))
    layers = text_layers(texts.QUIT_TITLE, (0, -158, 440), WHITE, bold=True, outline=3, max_size=42, max_lines=1)
    layers += text_layers(texts.QUIT_QUESTION, (0, 18, 500), OUTLINE, max_size=34, max_lines=3)
    layers += [child("Bt_Quit_YES", -95, 200), child("Bt_Close_PopUp", 95, 200)]
    return popup("PopUpQuit", win, layers)


def reset_popup():
    w, h = 620, 420
    win = window("shell/popup_resetdatas.svg", w, h, ORANGE, ORANGE_DARK, extra=[
        group(eraser(), "translate(-268 -200) scale(1.1)")] + header_stars(272, -186))
    layers = text_layers(texts.RESET_TITLE, (0, -168, 440), WHITE, bold=True, outline=3, max_size=40, max_lines=1)
    layers += text_layers(texts.RESET_QUESTION, (0, 20, 540), OUTLINE, max_size=32, max_lines=4)
    layers += [child("Bt_Quit_SupprDatas", -95, 210), child("Bt_Close_PopUp", 95, 210)]
    return popup("PopUpResetDatas", win, layers)


def newsletter_popup():
    w, h = 580, 380
    win = window("shell/popup_newsletter.svg", w, h, LEAF, LEAF_DARK, header=70, extra=[
        group(envelope(), "translate(0 -168) rotate(-5)")] + header_stars(250, -166) + header_stars(-230, -170))
    layers = text_layers(texts.NEWSLETTER, (0, 40, 500), OUTLINE, max_size=36, max_lines=2)
    layers += [child("Bt_YES_NewsLetter", -95, 190), child("Bt_Close_PopUp", 95, 190)]
    return popup("PopUpNewsletter", win, layers)


def parental_popup():
    """The question, the typed answer in place of its "?", two rows of digit keys and the held key."""
    w, h = 660, 470
    win = window("shell/popup_parental.svg", w, h, SKY, SKY_DARK, extra=[
        group(padlock(), "translate(-300 -226) rotate(-10)")])
    layers = text_layers(texts.PARENTAL_TITLE, (0, -193, 480), WHITE, bold=True, outline=3, max_size=40, max_lines=1)
    layers += text_layers(texts.PARENTAL_EXPL, (0, -112, 520), OUTLINE, max_size=26, max_lines=2)
    layers.append({"text": {"dynamic": "?", "size": 56, "color": OUTLINE, "width": 600, "align": "center", "bold": True},
                   "name": "QuestionTxt", "keys": [key(1, x=0, y=-74)]})
    for i, digit in enumerate((1, 2, 3, 4, 5, 6, 7, 8, 9, 0)):
        layers.append(child("Bt_ParentalControl_Key", -250 + 90 * (i % 5), 52 + 100 * (i // 5), "Key%d" % digit))
    layers.append(child("Bt_ParentalControl_OK", 230, 102, "KeyOK"))
    return popup("ParentalControl", win, layers)


def build():
    out = buttons()
    for part in (quit_popup, reset_popup, newsletter_popup, parental_popup):
        out.update(part())
    return out
