"""The frame mask laid over every screen: a dark rounded border with a warm inner line, so that the
stage's edges look finished whatever the screen beneath draws there."""

from svg import OUTLINE, SUN_LIGHT, circle, path, round_rect_path, write_svg

W, H = 1024, 768
BORDER = 16     # thickness of the dark band
RADIUS = 30     # of the inner corners


def build():
    inner = round_rect_path(BORDER, BORDER, W - 2 * BORDER, H - 2 * BORDER, RADIUS)
    band = "M 0 0 H %d V %d H 0 Z %s" % (W, H, inner)
    elems = [
        path(band, fill=OUTLINE, fill_rule="evenodd"),
        # A thin light line just inside the band, like the rim of a picture frame.
        path(round_rect_path(BORDER + 1.5, BORDER + 1.5, W - 2 * BORDER - 3, H - 2 * BORDER - 3, RADIUS - 1.5),
             fill="none", stroke=SUN_LIGHT, stroke_width=3, opacity=0.9),
    ]
    # Small studs in the band's corners.
    for cx, cy in ((BORDER / 2, BORDER / 2), (W - BORDER / 2, BORDER / 2),
                   (BORDER / 2, H - BORDER / 2), (W - BORDER / 2, H - BORDER / 2)):
        elems.append(circle(cx, cy, 4, fill=SUN_LIGHT, opacity=0.9))
    svg = write_svg("shell/cadre_mask.svg", (0, 0, W, H), elems)
    return {
        "Cadre_Mask": {
            "hit": {"rect": [0, 0, 0, 0]},
            "layers": [{"svg": svg}],
        }
    }
