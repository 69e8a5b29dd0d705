"""Writes the art of the level scenes 9 to 16 and their themes:

    python3 tools/art/levels-b/gen_all.py

Each theme module writes its folder below assets/art/ and its scene in assets/art/levels/; the output
depends on nothing but these files, so running it again gives the same files. To look at a scene as
the game draws it: python3 tools/art/levels-b/preview.py LEVEL.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import car  # noqa: E402
import carnaval  # noqa: E402
import halloween  # noqa: E402
import mer  # noqa: E402
import robot  # noqa: E402
import rue  # noqa: E402
import sheep  # noqa: E402
import sky  # noqa: E402

if __name__ == "__main__":
    for module in (sky, car, halloween, sheep, carnaval, rue, robot, mer):
        module.main()
