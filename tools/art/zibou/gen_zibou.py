"""Writes Zibou's art: the drawings under assets/art/zibou/ (and zibou/big/ for the greeting clips
of the main menu, drawn at three times the size with thinner strokes) and the symbol files
levels.json, sea.json and intro.json beside them.

    python3 tools/art/zibou/gen_zibou.py

The output depends on nothing but this folder, so running it again gives the same files.
"""

import glob
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from clips import BIG, all_clips  # noqa: E402
from draw import write_svg  # noqa: E402
from parts import PARTS  # noqa: E402

ART = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "art"))
OUT = os.path.join(ART, "zibou")
BIG_STROKE = 0.6    # the big drawings' outlines: about 6 px instead of 10


def used_drawings(files):
    used = set()
    for _, symbols in files:
        for sym in symbols.values():
            for layer in sym["layers"]:
                if "svg" in layer:
                    used.add(layer["svg"])
    return used


def dump(symbols):
    """One symbol per block, one layer per line and one keyframe per line: short diffs when the art
    changes."""
    j = lambda v: json.dumps(v, separators=(", ", ": "))
    lines = ["{", '  "symbols": {']
    names = list(symbols)
    for i, name in enumerate(names):
        sym = symbols[name]
        lines.append("    %s: {" % json.dumps(name))
        for k, v in sym.items():
            if k != "layers":
                lines.append("      %s: %s," % (json.dumps(k), j(v)))
        lines.append('      "layers": [')
        for n, layer in enumerate(sym["layers"]):
            end_layer = "," if n < len(sym["layers"]) - 1 else ""
            head = {k: v for k, v in layer.items() if k != "keys"}
            keys = layer.get("keys")
            if not keys:
                lines.append("        %s%s" % (j(head), end_layer))
                continue
            lines.append("        %s, \"keys\": [" % j(head)[:-1])
            for m, key in enumerate(keys):
                lines.append("          %s%s" % (j(key), "," if m < len(keys) - 1 else ""))
            lines.append("        ]}" + end_layer)
        lines.append("      ]")
        lines.append("    }" + ("," if i < len(names) - 1 else ""))
    lines += ["  }", "}"]
    return "\n".join(lines) + "\n"


def main():
    files = all_clips()
    used = used_drawings(files)
    for old in glob.glob(os.path.join(OUT, "*.svg")) + glob.glob(os.path.join(OUT, "big", "*.svg")):
        os.remove(old)
    for ref in sorted(used):
        big = ref.startswith("zibou/big/")
        name = os.path.splitext(os.path.basename(ref))[0]
        draw, pivot = PARTS[name]
        sf = BIG_STROKE if big else 1.0
        write_svg(os.path.join(ART, ref), draw(sf), pivot, BIG if big else 1.0)
    for fname, symbols in files:
        with open(os.path.join(OUT, fname), "w", encoding="utf-8") as f:
            f.write(dump(symbols))
    print("%d symbols, %d drawings" % (sum(len(s) for _, s in files), len(used)))


if __name__ == "__main__":
    main()
