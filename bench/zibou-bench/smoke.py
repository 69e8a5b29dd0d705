#!/usr/bin/env python3
"""Runs zibou-bench for a short while on two levels and checks that its JSON holds every figure."""
import json
import math
import subprocess
import sys

LEVEL_FIELDS = ["level", "objects", "tick_us", "draw_ms", "floor_ms", "ratio", "replay_ms", "replay_ratio", "allocs_per_tick",
                "load_cold_ms", "load_warm_ms"]
FIELDS = ["first_frame_ms", "first_frame_cold_ms", "first_frame_new_data_ms", "floor_first_frame_ms",
          "floor_first_frame_cold_ms", "start_ratio", "start_ratio_cold", "menu_ms", "peak_rss_mb", "idle_frames_per_s",
          "texture_mb", "soak_peak_rss_mb", "soak_tick_p99_us"]
SCREEN_FIELDS = ["frames_per_s", "cpu_pct", "frame_wall_ms", "frame_cpu_ms", "frame_thread_cpu_ms", "present_ms", "tick_us",
                 "tick_p99_us"]
# Every screen a player can leave alone, each measured in the window.
SCREENS = ["main menu", "level selection", "options", "level 1", "level 16"]


def number(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool) and math.isfinite(v) and v >= 0


def main():
    bench, out = sys.argv[1], sys.argv[2]
    run = subprocess.run([bench, "--quick", "--levels", "1,16", "--json", out], capture_output=True, text=True,
                         timeout=280)
    if run.returncode != 0:
        sys.exit(f"zibou-bench failed ({run.returncode}):\n{run.stdout}\n{run.stderr}")
    with open(out, encoding="utf-8") as f:
        figures = json.load(f)
    problems = []
    levels = figures.get("levels")
    if not isinstance(levels, list) or [l.get("level") for l in levels] != [1, 16]:
        problems.append(f"levels should be 1 and 16: {levels!r}")
    for l in levels or []:
        problems += [f"level {l.get('level')}: {k} = {l.get(k)!r}" for k in LEVEL_FIELDS if not number(l.get(k))]
        if number(l.get("objects")) and l["objects"] < 10:
            problems.append(f"level {l['level']}: only {l['objects']} objects in the tree")
        if number(l.get("draw_ms")) and l["draw_ms"] <= 0:
            problems.append(f"level {l['level']}: no time drawing")
    problems += [f"{k} = {figures.get(k)!r}" for k in FIELDS if not number(figures.get(k))]
    screens = figures.get("screens") or []
    if [sc.get("screen") for sc in screens] != SCREENS:
        problems.append(f"screens should be {SCREENS}: {[sc.get('screen') for sc in screens]!r}")
    for sc in screens:
        problems += [f"{sc.get('screen')}: {k} = {sc.get(k)!r}" for k in SCREEN_FIELDS if not number(sc.get(k))]
    if figures.get("soak_audio_driver") in (None, "none", "dummy"):
        problems.append(f"the soak played through no mixing audio driver: {figures.get('soak_audio_driver')!r}")
    if problems:
        sys.exit("zibou-bench wrote figures that are missing or wrong:\n  " + "\n  ".join(problems))
    print(run.stdout)


if __name__ == "__main__":
    main()
