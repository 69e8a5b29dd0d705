"""Screenshots of a level scene as the game draws it, for judging the art while it is made.

    python3 tools/art/levels-b/preview.py LEVEL [--wait N] [--out FILE] [--seed N] [--standins]
                                         [--script-extra "tap X Y"]...

Runs `build/zibou --headless --level LEVEL` on a copy of the art folder. With --standins, symbols that the art set does not hold yet (the hidden characters,
say) get a plain round stand-in there, so their spots can be judged before their art exists;
nothing is written into the repository. To look at one symbol without the game, use
tools/art/preview.py.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import kit  # noqa: E402

STANDIN_CANDIDATES = ["Zibou_Sky", "Zibou_Car", "Zibou_Halloween", "Zibou_Sheep", "Zibou_Carnaval_A",
                      "Zibou_Carnaval_B", "Zibou_Carnaval_C", "Zibou_Rue", "Zibou_Robot", "Mer_Zibou_A",
                      "Mer_Zibou_B"]


def standin_svg():
    e = [kit.circle(0, 0, 36, "#e8308a", kit.OUTLINE, 4), kit.ellipse(0, 12, 20, 16, "#ffd3ea")]
    e += kit.eye(-12, -8, 9) + kit.eye(12, -8, 9)
    return kit.svg_text((-40, -40, 80, 80), e)


def build_tree(tmp, standins):
    # a copy, not links: the game's folder walk does not follow linked folders
    art = os.path.join(tmp, "assets", "art")
    shutil.copytree(kit.ART, art)
    sound = os.path.join(kit.REPO, "assets", "sound")
    if os.path.isdir(sound):
        os.symlink(sound, os.path.join(tmp, "assets", "sound"))
    if standins:
        have = set()
        for root, _, files in os.walk(kit.ART):
            for f in files:
                if f.endswith(".json"):
                    try:
                        have |= set(json.load(open(os.path.join(root, f), encoding="utf-8"))["symbols"])
                    except (ValueError, KeyError):
                        pass
        os.makedirs(os.path.join(art, "zz_standins"))
        open(os.path.join(art, "zz_standins", "standin.svg"), "w").write(standin_svg())
        syms = {n: {"frames": 200, "labels": {"Loop": 1, "Found": 190, "Found_Loop": 195, "ON": 1, "OFF": 1,
                                               "Touch": 190},
                    "layers": [{"svg": "zz_standins/standin.svg"}]}
                for n in STANDIN_CANDIDATES if n not in have}
        json.dump({"symbols": syms}, open(os.path.join(art, "zz_standins", "standins.json"), "w"))
    return os.path.join(tmp, "assets")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("level", type=int)
    ap.add_argument("--wait", type=int, default=5)
    ap.add_argument("--out", default=None)
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--standins", action="store_true")
    ap.add_argument("--script-extra", action="append", default=[])
    a = ap.parse_args()
    out = os.path.abspath(a.out or os.path.join(tempfile.gettempdir(), "level%d.png" % a.level))
    tmp = tempfile.mkdtemp(prefix="zibou-prev-")
    try:
        assets = build_tree(tmp, a.standins)
        script = os.path.join(tmp, "script.txt")
        with open(script, "w") as f:
            f.write("wait %d\n" % a.wait)
            for s in a.script_extra:
                f.write(s + "\n")
            f.write("screenshot %s\n" % out)
        env = dict(os.environ, ZIBOU_ASSETS=assets, ZIBOU_CACHE=os.path.join(tempfile.gettempdir(), "zibou-prev-cache"))
        cmd = [os.path.join(kit.REPO, "build", "zibou"), "--headless", "--level", str(a.level), "--frames",
               str(a.wait + 10 + 40 * len(a.script_extra)), "--script", script, "--data-dir", tmp]
        if a.seed is not None:
            cmd += ["--seed", str(a.seed)]
        r = subprocess.run(cmd, env=env, capture_output=True, text=True)
        if r.returncode != 0:
            sys.stderr.write(r.stdout + r.stderr)
        print(out)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
