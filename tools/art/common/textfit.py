"""An estimate of how wide a line of text is drawn, good enough to lay out the pop-up texts (pick a
size that fits, centre a block of lines) and to preview them. The game wraps with the real font
metrics; this only has to be close."""

import re

LINE_SKIP = 1.36   # line height of the game's sans-serif fonts, in font sizes


def char_width(ch, size, bold):
    o = ord(ch)
    if 0x2E80 <= o <= 0xFFEF:                 # CJK, kana, hangul, full-width forms
        return size
    if 0x0E31 <= o <= 0x0E4E and o not in (0x0E32, 0x0E33, 0x0E40, 0x0E41, 0x0E42, 0x0E43, 0x0E44, 0x0E45):
        return 0.0                            # Thai marks sit on their letter
    if 0x0941 <= o <= 0x094D or o in (0x0901, 0x0902, 0x093C):
        return 0.0                            # Devanagari marks under or over the letter
    if 0x0E00 <= o <= 0x0E7F:
        return size * 0.6
    if 0x0900 <= o <= 0x097F:
        return size * 0.62
    if 0x0400 <= o <= 0x04FF:                 # Cyrillic runs a little wider than Latin
        return size * (0.66 if ch.isupper() else (0.63 if bold else 0.58))
    if ch in "il.,:;!'’ ":
        return size * 0.3
    if ch in "mwMW":
        return size * 0.85
    if ch.isupper():
        return size * 0.66
    return size * (0.58 if bold else 0.54)


def text_width(s, size, bold=False):
    return sum(char_width(c, size, bold) for c in s)


def wrap(s, size, width, bold=False, margin=1.0):
    """Lines as the game would break them: at spaces, at explicit newlines, and between CJK
    characters when a line runs out of room."""
    lines = []
    for para in s.split("\n"):
        if width <= 0:
            lines.append(para)
            continue
        tokens = re.findall(r"[\u2e80-\uffef][\u3001\u3002\uff01\uff1f\uff0c]?|[^\s\u2e80-\uffef]+\s*|\s+", para) or [""]
        cur = ""
        for t in tokens:
            if cur and text_width((cur + t).rstrip(), size, bold) > width * margin:
                lines.append(cur.rstrip())
                cur = t.lstrip()
            else:
                cur += t
        lines.append(cur.rstrip())
    return lines


def fit(s, size, width, max_lines, bold=False, smallest=18):
    """The largest size up to `size` at which the text wraps into at most `max_lines` lines and
    no single word overflows, with those lines."""
    while size > smallest:
        lines = wrap(s, size, width, bold, 0.94)
        # Keep a margin: the game's fonts may draw a little wider than this estimate.
        if len(lines) <= max_lines and all(text_width(ln, size, bold) <= width * 0.94 for ln in lines):
            return size, lines
        size -= 1
    return size, wrap(s, size, width, bold)
