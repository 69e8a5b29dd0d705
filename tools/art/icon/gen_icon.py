"""Writes the game's icon: Zibou's round face on a rounded cream tile, for the desktop's menus.

    python3 tools/art/icon/gen_icon.py

Output: dist/zibou-icon.svg (the build rasterises it into the sizes desktops use).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from common.svgkit import OUTLINE, REPO, circle, ellipse, path, rect, svg_doc  # noqa: E402

PINK, PINK_SHADE, BELLY, CHEEK = "#e8308a", "#b81e68", "#ffd3ea", "#ff7fc0"


def icon():
    face = [
        rect(8, 8, 240, 240, rx=56, fill="#fff6dc", stroke=OUTLINE, stroke_width=8),
        rect(20, 20, 216, 216, rx=46, fill="none", stroke="#f3d38a", stroke_width=5),
        ellipse(128, 142, 92, 86, fill=PINK_SHADE),
        ellipse(118, 134, 84, 78, fill=PINK),
        ellipse(128, 204, 46, 22, fill=BELLY),
        ellipse(72, 168, 13, 9, fill=CHEEK),
        ellipse(184, 168, 13, 9, fill=CHEEK),
        ellipse(128, 142, 92, 86, fill="none", stroke=OUTLINE, stroke_width=9),
        ellipse(96, 120, 27, 32, fill="#ffffff", stroke=OUTLINE, stroke_width=7),
        ellipse(160, 120, 27, 32, fill="#ffffff", stroke=OUTLINE, stroke_width=7),
        circle(102, 126, 12, fill=OUTLINE),
        circle(154, 126, 12, fill=OUTLINE),
        circle(106, 120, 4.5, fill="#ffffff"),
        circle(158, 120, 4.5, fill="#ffffff"),
        path("M 100 172 Q 128 196 156 172", fill="none", stroke=OUTLINE, stroke_width=8, stroke_linecap="round"),
    ]
    return face


def main():
    out = os.path.join(REPO, "dist", "zibou-icon.svg")
    with open(out, "w", encoding="utf-8") as f:
        f.write(svg_doc((0, 0, 256, 256), icon()))


if __name__ == "__main__":
    main()
