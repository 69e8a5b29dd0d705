"""Writes the shell art (frame mask, studio logo, effects, transitions, pop-ups) into assets/art/shell/.

    python3 tools/art/shell/gen_shell.py

Deterministic: the same sources give the same files byte for byte."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import answers  # noqa: E402
import cadre  # noqa: E402
import effects  # noqa: E402
import logo  # noqa: E402
import popups  # noqa: E402
import transitions  # noqa: E402
from svg import write_json  # noqa: E402

PARTS = [("shell/cadre.json", cadre), ("shell/logo.json", logo), ("shell/effects.json", effects),
         ("shell/transitions.json", transitions),
         ("shell/popups.json", popups), ("shell/answers.json", answers)]


def main():
    for rel, part in PARTS:
        write_json(rel, part.build())
        print("wrote", rel)


if __name__ == "__main__":
    main()
