#!/usr/bin/env python3
"""The hearts, clovers and keys that ride in the train's wagons, the mine carts, the road's cars, the
sky's aircraft and balloons, the objects drifting in space and the factory's robots, and the items
hidden in the street's houses and the haunted manor, are found by tapping them (while they move, for
the riders), and land in the record. Each run taps every candidate spot again and
again for about a minute of play (a hidden spot, or one whose vehicle is off the stage, misses the
tap), then checks the item slots of the level on disk.
Usage: moving_holders.py ZIBOU_BINARY"""
import json
import os
import subprocess
import sys
import tempfile

SPOTS = {
    2: {"heart": ["Coeur1", "Coeur2", "Coeur3"], "clover": ["Wagon_5/Trefle1", "Wagon_8/Trefle2", "Wagon_1/Trefle3"]},
    8: {"clover": ["Path_2/Charriot_C2/Trefle1", "Path_4/Charriot_E1/Trefle2", "Path_1/Charriot_A1/Trefle3"]},
    10: {"heart": ["Car_10/Coeur1", "Car_13/Coeur2", "Car_16/Coeur3"],
         "clover": ["Car_8/Trefle1", "Car_19/Trefle2", "Car_7/Trefle3"]},
    11: {"key": ["Moon/Anim/Clef1", "Manor/Clef2", "Manor/Clef3"]},
    14: {"key": ["Home_7/Clef1", "Home_2/Clef2", "Home_3/Clef3"], "heart": ["Home_2/Coeur1", "Home_5/Coeur2", "Home_11/Coeur3"],
         "clover": ["Home_9/Trefle1", "Home_1/Trefle2", "Home_5/Trefle3"]},
    15: {"heart": ["Robots/Robot_Bonus_1/Coeur", "Robots/Robot_Bonus_2/Coeur", "Robots/Robot_Bonus_3/Coeur"]},
}
SPOTS[6] = {"key": ["Planet_1/Clef", "Planet_2/Clef", "Planet_3/Clef"],
            "clover": ["Rocket_1/Trefle1", "Rocket_2/Trefle2", "Satellite/Trefle3"]}
SPOTS[9] = {"clover": ["Helico_1/Trefle1", "Plane_1/Trefle2", "Montgolfiere_1/Trefle3"],
            "heart": ["Balloon_%d/Move/Coeur" % i for i in range(1, 5)]}
SLOT = {"heart": 1, "clover": 2, "key": 3}


def run(binary, level, seed):
    spots = [p for kind in SPOTS[level].values() for p in kind]
    lines = ["wait 10"]
    for _ in range(30):
        for p in spots:
            lines += ["tap-object ContainerMain/Level%d/%s" % (level, p), "wait 2"]
        lines.append("wait 40")
    with tempfile.TemporaryDirectory() as d:
        script = os.path.join(d, "s.txt")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        data = os.path.join(d, "data")
        subprocess.run([binary, "--headless", "--level", str(level), "--seed", str(seed), "--script", script,
                        "--data-dir", data], check=True, timeout=300, stdout=subprocess.DEVNULL)
        with open(os.path.join(data, "PeekwoodMemory.json"), encoding="utf-8") as f:
            record = json.load(f)["SavedData"]
        return [kind for kind in SPOTS[level] if record[level][SLOT[kind]] is not True]


def main():
    binary = sys.argv[1]
    failed = 0
    for level in SPOTS:
        for seed in (1, 2, 3):
            missing = run(binary, level, seed)
            print("level %2d seed %d: %s" % (level, seed, "ok" if not missing else "FAILED: not found " + ", ".join(missing)))
            failed += bool(missing)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
