#!/usr/bin/env python3
"""Checks a generated sound set:  check_soundset.py DATA_DIR

DATA_DIR holds Sound/, Music/ and Ambiance/. The list of names the game plays is
written out here on purpose, apart from the recipes, so that a misspelt or missing
recipe shows up as a missing file. Every file must decode (sox reads it), be
audible (peak above -30 dBFS) and not clip (decoded peak below -0.1 dBFS, since
the decoder clamps a clipped sample to full scale). Every cue under Sound/ lasts
under 3 s. Ambiances are quieter than the cues, and loop cleanly (see check_loop).
Prints one line per problem and exits non-zero if there is any.
"""

import array
import concurrent.futures
import math
import os
import re
import statistics
import subprocess
import sys

MENU = ["Menu_Button_Click", "Menu_Button_Start", "Menu_Button_Option", "Menu_Button_Delete",
        "Menu_Button_Wrong", "WindMill_On", "WindMill_Off"]

# Stem and the numbers that exist for it.
FAMILIES = {
    "Accordeon_": [1, 2, 3, 4, 5], "Ball_Bounce_": [1, 2, 3], "Ball_Catch_": [1],
    "Balloon_Pop_": [1, 2, 3], "Bats_Flying_": [1, 2, 3], "Bip_": [1, 2, 4, 5, 6],
    "Blow_": [1, 2, 3], "Boing_": [1], "Bongos_": [1, 2, 3, 4, 5, 6], "Boum_": [4, 5],
    "Bus_Door_": [1], "Car_Brake_": [1, 2], "Car_Klaxon_": [1, 2, 3, 4], "Car_Start_": [1],
    "Car_Window_": [1, 2, 3], "Cat_Meow_": [1], "Chicken_": [1, 2, 3, 4], "Clac_": [1, 2, 3],
    "Cow_": [1, 2], "Ding_": [1, 3, 4, 5, 11, 12, 13, 14, 15], "Doing_": [1, 2, 3, 4, 5, 6, 7, 8],
    "Door_Close_": [1, 2, 3, 4, 5, 6], "Door_Open_": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10],
    "Door_Space_": [1, 2], "Elephant_Trumpet_": [1], "Explosion_": [1, 2, 3], "Fart_": [1, 2, 3],
    "Feather_": [1, 2], "Flag_": [1], "Ghost_": [1], "Grass_Hit_": [1, 2, 3, 4],
    "Grass_Impact_": [1, 2, 3, 4], "Gravel_": [1, 2, 3], "Horse_": [1, 2, 3], "Laugh_": [1],
    "Lion_Roar_": [1, 2, 3], "Mecanic_": [1, 2], "Metal_Chain_": [1], "Metal_Cling_": [1, 2, 3],
    "Metal_Close_": [1, 2, 3], "Metal_Explosion_": [1], "Metal_Hit_": [1, 2, 3, 4, 5],
    "Metal_Impact_": [1, 2, 3], "Mouse_": [1], "Owl_": [1, 2], "Parrot_": [1, 2, 3],
    "Piano_Scary_": [1, 2, 3, 4, 5], "Pok_": [1, 2, 3], "Pop_": [1, 2, 3, 4, 5, 6],
    "Pouet_": [1, 2, 3, 4], "Pshit_": [1, 2, 3], "Rock_Hit_": [1, 2, 3, 4],
    "Rock_Impact_": [1, 2, 3, 4], "Roster_": [1], "Sand_": [1, 2, 3], "Sheep_": [1, 2, 3, 4, 5],
    "Snake_": [1], "Snow_": [1, 2, 3, 4, 5], "Snow_Dry_": [1, 2, 3, 4, 5],
    "Snow_Ice_": [1, 2, 3, 4, 5], "Spider_": [1, 2], "Splash_": [1], "Thunder_": [1, 2, 3],
    "Train_": [1], "Truck_Klaxon_": [1], "Truck_Siren_": [1], "Trumpet_": [1, 2, 3, 4, 5],
    "Water_Splash_": [1, 2, 3], "Wolf_Hip_": [1], "Wolf_Run_": [1], "Wood_": [1, 3],
    "Wood_Barrel_Hit_": [1, 2, 3], "Wood_Creak_": [1, 2, 3], "Wood_Hit_": [1, 2, 3, 4, 5],
    "Wood_Impact_": [1, 2, 3], "Wood_Plank_Hit_": [1, 2, 3], "Woosh_": [1, 2, 3, 4],
    "Xylophone_": [1, 2, 3, 4, 5, 6, 7, 8], "Yawn_": [1, 2],
}

VOICES = {
    "Zibou": ["Cri_reussite", "Etonnement", "Rire_court", "Rire_guillis", "Salut", "Salut2",
              "Salut3", "Surpris_joyeux"],
    "Cochon": ["Attire", "Cri_reussite", "Degout", "Etonnement_content", "Grognement",
               "Pleur_court", "Rire_guillis", "Rire_malveillant", "Salut", "Salut2", "Souleve",
               "Soupir", "Surpris_joyeux"],
    "Ecureuil": ["Admiration", "Attire", "Colere", "Cri_reussite", "Etonnement", "Interrogatif",
                 "Rire_malveillant", "Rire_moqueur", "Salut", "Salut2"],
    "Lapin": ["Attire", "Colere", "Cri_reussite", "Etonnement_content", "Fache", "Grognement",
              "Guillis", "Hesitant", "Rire_malveillant", "Salut", "Salut2", "Salut3",
              "Soulagement_danger", "Souleve"],
    "Renard": ["Admiration", "Cri_reussite", "Etonnement_content", "Fache", "Grognement",
               "Rire_guillis", "Rire_long", "Rire_moqueur", "Rire_moqueur2", "Salut", "Salut2",
               "Soulagement_danger", "Surpris_joyeux"],
}

MUSIC = ["Logo", "Theme_Main", "Theme_Select_Level", "Jingle_Level_Start",
         "Jingle_Zibou_Found", "Jingle_Bonus_Found"]

AMBIANCES = range(1, 18)

SILENT_DB = -30.0
CLIP_DB = -0.1
MAX_CUE_SECONDS = 3.0
# An ambiance plays under everything: its level must sit this far below the typical cue.
AMBIANCE_BELOW_CUES_DB = 6.0

# Loop check, on the first and last EDGE_MS of the decoded sound, past the
# decoder's leading and trailing silence. A decoder that honours the encoder's
# delay and padding joins the two directly; one that does not plays a little
# silence between them. Either way the join is clean only if the two edges are
# near the same level (the step: their RMS differs by at most LOOP_STEP of the
# whole file's RMS) and both fade towards zero (each at most LOOP_EDGE of it).
# The codec smears about one frame (13 ms) of each edge, so a faded edge still
# measures 0.1 to 0.4 of the RMS; a bed that is cut off measures about 1.
EDGE_MS = 10
LOOP_STEP = 0.3
LOOP_EDGE = 0.45
# Samples under this fraction of the file's RMS count as the decoder's silence.
SILENCE_FRACTION = 0.05


def expected_paths():
    paths = [f"Sound/{n}.mp3" for n in MENU]
    paths += [f"Sound/{stem}{k}.mp3" for stem, nums in FAMILIES.items() for k in nums]
    paths += [f"Sound/Voix/{who}/{u}.mp3" for who, said in VOICES.items() for u in said]
    paths += [f"Music/{n}.mp3" for n in MUSIC]
    paths += [f"Ambiance/Amb_{n}.mp3" for n in AMBIANCES]
    return paths


def found_paths(root):
    found = set()
    for top in ("Sound", "Music", "Ambiance"):
        for folder, _dirs, files in os.walk(os.path.join(root, top)):
            for f in files:
                if f.endswith(".mp3"):
                    found.add(os.path.relpath(os.path.join(folder, f), root).replace(os.sep, "/"))
    return found


def measure(path):
    """(peak dB, RMS dB, seconds) of the decoded file, or an error text."""
    proc = subprocess.run(["sox", path, "-n", "stats"], stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    text = proc.stderr.decode("utf-8", "replace")
    if proc.returncode != 0:
        return text.strip().splitlines()[-1] if text.strip() else "sox cannot read it"
    values = {}
    for line in text.splitlines():
        m = re.match(r"^(Pk lev dB|RMS lev dB|Length s)\s+(\S+)", line)
        if m:
            values[m.group(1)] = -math.inf if m.group(2) == "-inf" else float(m.group(2))
    if len(values) < 3 or values["Length s"] <= 0:
        return "decodes to nothing"
    return values["Pk lev dB"], values["RMS lev dB"], values["Length s"]


def decode(path):
    proc = subprocess.run(["sox", path, "-t", "f32", "-c", "1", "-r", "44100", "-"], stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True)
    samples = array.array("f")
    samples.frombytes(proc.stdout[: len(proc.stdout) // 4 * 4])
    return samples


def rms(block):
    return math.sqrt(sum(x * x for x in block) / len(block)) if len(block) else 0.0


def check_loop(path, rate=44100):
    """Problems with the join where an ambiance runs from its end into its start."""
    x = decode(path)
    body = rms(x)
    if body == 0:
        return ["decodes to silence"]
    quiet = SILENCE_FRACTION * body
    start = next(i for i, v in enumerate(x) if abs(v) > quiet)
    end = next(i for i in range(len(x) - 1, -1, -1) if abs(x[i]) > quiet) + 1
    n = rate * EDGE_MS // 1000
    head, tail = rms(x[start:start + n]) / body, rms(x[end - n:end]) / body
    problems = []
    if abs(tail - head) > LOOP_STEP:
        problems.append(f"loop step: the last {EDGE_MS} ms are at {tail:.2f} of the RMS, "
                        f"the first at {head:.2f} (allowed difference {LOOP_STEP})")
    for where, level in (("start", head), ("end", tail)):
        if level > LOOP_EDGE:
            problems.append(f"loop edge: the {where} is at {level:.2f} of the RMS, over {LOOP_EDGE}; "
                            f"it does not fade into the join")
    return problems


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        return 2
    root = argv[1]
    expected = expected_paths()
    found = found_paths(root)
    problems = [f"{p}: missing" for p in expected if p not in found]
    problems += [f"{p}: not a sound the game plays" for p in sorted(found - set(expected))]

    present = [p for p in expected if p in found]
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        levels = dict(zip(present, pool.map(lambda p: measure(os.path.join(root, p)), present)))
        loops = {p: pool.submit(check_loop, os.path.join(root, p))
                 for p in present if p.startswith("Ambiance/") and not isinstance(levels[p], str)}

        cue_rms = []
        for path in present:
            value = levels[path]
            if isinstance(value, str):
                problems.append(f"{path}: does not decode: {value}")
                continue
            peak, level, seconds = value
            if peak <= SILENT_DB:
                problems.append(f"{path}: silent (peak {peak:.1f} dBFS)")
            if peak >= CLIP_DB:
                problems.append(f"{path}: clips (peak {peak:.2f} dBFS)")
            if path.startswith("Sound/"):
                cue_rms.append(level)
                if seconds >= MAX_CUE_SECONDS:
                    problems.append(f"{path}: lasts {seconds:.2f} s, a cue must stay under {MAX_CUE_SECONDS} s")

        if cue_rms:
            typical = statistics.median(cue_rms)
            for path in present:
                if path.startswith("Ambiance/") and not isinstance(levels[path], str):
                    level = levels[path][1]
                    if level > typical - AMBIANCE_BELOW_CUES_DB:
                        problems.append(f"{path}: at {level:.1f} dBFS RMS, not {AMBIANCE_BELOW_CUES_DB} dB "
                                        f"under the typical cue ({typical:.1f} dBFS)")
        for path, fut in loops.items():
            problems += [f"{path}: {p}" for p in fut.result()]

    for p in problems:
        print(p)
    print(f"{len(expected)} sounds expected, {len(present)} found, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
