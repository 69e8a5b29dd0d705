"""Writes the art of the level scenes 1 to 8 and their theme folders.

    python3 tools/art/levels-a/gen_all.py
"""

import autumn
import chambre
import mine
import neige
import pirate
import space
import train
import zoo

if __name__ == "__main__":
    for level in (zoo, train, pirate, chambre, autumn, space, neige, mine):
        level.build().write()
