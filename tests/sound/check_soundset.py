#!/usr/bin/env python3
"""Checks a generated sound set:  check_soundset.py DATA_DIR [--report FILE]

DATA_DIR holds Sound/, Music/ and Ambiance/. The list of names the game plays is
written out here on purpose, apart from the recipes, so that a misspelt or missing
recipe shows up as a missing file. Every file is decoded as the game decodes it
and measured with the loudness meter that the generator levels with
(tools/soundgen/loudness.py):

- it decodes, is audible and stays at or under -1 dBTP;
- the cues (everything under Sound/ but the answers) lie within 2 LU of their median
  loudness, the answers to a tap on nothing 6 to 10 LU under that median, the musics
  3 to 6 LU under it, the ambiances 10 to 12 LU under it;
- a cue keeps its loudness on a small speaker: a 250 Hz high-pass costs it at
  most 6 LU; it lasts under 3 s;
- nothing starts or ends with a click (a jump out of or into silence);
- an ambiance's end runs into its start with no hole and no step;
- the variants of a family differ (their spectrograms do not match), and the five
  characters' voices lie apart in pitch and in timbre.

Prints one line per problem and exits non-zero if there is any; --report writes
every measure, one line a file, for a person to read.
"""

import concurrent.futures
import math
import operator
import os
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "soundgen"))

import loudness  # noqa: E402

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
    "Answer_Bubble_": [1, 2], "Answer_Pat_": [1, 2], "Answer_Petal_": [1, 2], "Answer_Puff_": [1, 2],
    "Answer_Spark_": [1, 2], "Answer_Twinkle_": [1, 2],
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

SILENT_LUFS = -50.0
MAX_TRUE_PEAK = -1.0
MAX_CUE_SECONDS = 3.0
CUE_SPREAD_LU = 2.0
# The answers to a tap on nothing stay well under the scenery's cues.
ANSWERS = "Sound/Answer_"
ANSWERS_UNDER_CUES = (6.0, 10.0)
MUSIC_UNDER_CUES = (3.0, 6.0)
AMBIANCE_UNDER_CUES = (10.0, 12.0)
MAX_SPEAKER_LOSS_LU = 6.0

# A click is a jump out of silence at the start, or into it at the end: the
# outermost 0.5 ms is about as loud as the 5 ms beside it, or louder (a spike).
# A sound that fades in or out over a few milliseconds stays well under that,
# even with the codec's smear; a jump does not. Only a jump that is not lost
# under the rest of the sound counts.
EDGE_MS = 0.5
NEXT_MS = 5.0
CLICK_WITHIN_DB = 3.0
CLICK_AUDIBLE_DB = -40.0
# A sound still sounding when it stops: its last 5 ms are this close to its loudest 10 ms.
END_SOUNDING_DB = -30.0

# The loop join: the file's last and first 50 ms played one after the other, in
# 5 ms windows. A hole is a window far under the bed's own quiet moments (its
# 10th percentile); a step is a jump between the 20 ms on each side, larger than
# the bed's own jumps between neighbouring 20 ms.
JOIN_MS = 50
JOIN_WINDOW_MS = 5
JOIN_HOLE_DB = 6.0
JOIN_STEP_DB = 6.0

# Variants: the correlation of two log spectrograms aligned at their onsets, over
# the longer of the two (a copy with another length, pitch or timbre scores lower).
SPECTRUM_RATE = 16000
FRAME = 512
HOP = 256
SPECTRUM_RANGE_DB = 60.0
MAX_VARIANT_CORRELATION = 0.945
# Characters: median pitch of their voiced frames, and the correlation of their
# average spectra.
MIN_VOICE_SEMITONES = 3.0
MAX_VOICE_TIMBRE_CORRELATION = 0.97
VOICED = 0.5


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


def groups():
    """The sets of files that must differ from one another: each numbered family,
    and the characters' voices (checked as characters, not here)."""
    out = {stem: [f"Sound/{stem}{k}.mp3" for k in nums] for stem, nums in FAMILIES.items()
           if len(nums) > 1}
    return out


def db(x):
    return 20.0 * math.log10(x) if x > 0 else -math.inf


def rms(block):
    return math.sqrt(sum(map(operator.mul, block, block)) / len(block)) if len(block) else 0.0


def windows(x, n):
    return [rms(x[i:i + n]) for i in range(0, len(x) - n + 1, n)]


def edge_clicks(x, rate):
    """(start, end) problems: a jump at either edge, or a sound cut while sounding."""
    e, nxt = max(1, int(EDGE_MS * rate / 1000)), int(NEXT_MS * rate / 1000)
    if len(x) < 2 * (e + nxt):
        return []
    loudest = max(windows(x, int(0.01 * rate)) or [rms(x)])
    problems = []
    for where, edge, beside in (("starts", x[:e], x[e:e + nxt]), ("ends", x[-e:], x[-e - nxt:-e])):
        a, b = db(rms(edge)), db(rms(beside))
        if a > db(loudest) + CLICK_AUDIBLE_DB and a > b - CLICK_WITHIN_DB:
            problems.append(f"{where} with a click (its outer {EDGE_MS} ms at {a - b:+.1f} dB "
                            f"against the {NEXT_MS:g} ms beside it)")
    tail = db(rms(x[-int(0.005 * rate):])) - db(loudest)
    if tail > END_SOUNDING_DB:
        problems.append(f"stops while still sounding (its last 5 ms at {tail:.1f} dB under its loudest)")
    return problems


def loop_join(x, rate):
    """Problems where an ambiance runs from its end into its start."""
    n = int(JOIN_MS * rate / 1000)
    w = int(JOIN_WINDOW_MS * rate / 1000)
    if len(x) < 4 * n:
        return ["too short to loop"]
    levels = sorted(v for v in windows(x, w) if v > 0)
    if not levels:
        return ["decodes to silence"]
    quiet = db(levels[len(levels) // 10])
    join = x[-n:] + x[:n]
    low = min(db(v) for v in windows(join, w))
    problems = []
    if low < quiet - JOIN_HOLE_DB:
        problems.append(f"a hole at the loop join ({low:.1f} dBFS against the bed's quiet "
                        f"{quiet:.1f} dBFS)")
    side = int(0.02 * rate)
    step = abs(db(rms(x[-side:])) - db(rms(x[:side])))
    # A bed with beats jumps at each beat; the join may jump as much as the bed does.
    own = sorted(abs(db(a) - db(b)) for a, b in zip(windows(x, side), windows(x[side:], side))
                 if a > 0 and b > 0)
    allowed = max(JOIN_STEP_DB, own[int(0.99 * (len(own) - 1))] if own else 0.0)
    if step > allowed:
        problems.append(f"a step of {step:.1f} dB at the loop join (the bed itself steps by "
                        f"at most {allowed:.1f} dB)")
    return problems


def fft(re_, im):
    """In-place radix-2 FFT of lists whose length is a power of two."""
    n = len(re_)
    j = 0
    for i in range(1, n):
        bit = n >> 1
        while j & bit:
            j ^= bit
            bit >>= 1
        j |= bit
        if i < j:
            re_[i], re_[j] = re_[j], re_[i]
            im[i], im[j] = im[j], im[i]
    size = 2
    while size <= n:
        half = size // 2
        step = -2.0 * math.pi / size
        tw = [(math.cos(step * k), math.sin(step * k)) for k in range(half)]
        for start in range(0, n, size):
            for k in range(half):
                c, s = tw[k]
                a, b = start + k, start + k + half
                tr = re_[b] * c - im[b] * s
                ti = re_[b] * s + im[b] * c
                re_[b], im[b] = re_[a] - tr, im[a] - ti
                re_[a] += tr
                im[a] += ti
        size *= 2


_HANN = [0.5 - 0.5 * math.cos(2 * math.pi * i / FRAME) for i in range(FRAME)]


def power_frames(x):
    """Power spectrum (bins up to Nyquist) of each frame."""
    out = []
    for start in range(0, max(1, len(x) - FRAME + 1), HOP):
        frame = list(x[start:start + FRAME])
        frame += [0.0] * (FRAME - len(frame))
        re_ = [a * b for a, b in zip(frame, _HANN)]
        im = [0.0] * FRAME
        fft(re_, im)
        out.append([re_[k] * re_[k] + im[k] * im[k] for k in range(FRAME // 2)])
    return out


def _band_edges():
    """Bins of the bands a spectrogram is summed into: a sixth of an octave wide
    (and at least one bin), so that the noise of single bins averages out."""
    edges, f = [], 62.5
    while f < SPECTRUM_RATE / 2:
        edges.append(f)
        f *= 2.0 ** (1.0 / 6.0)
    bins = []
    width = SPECTRUM_RATE / FRAME
    lo = int(edges[0] / width)
    for top in edges[1:] + [SPECTRUM_RATE / 2]:
        hi = max(lo + 1, int(top / width))
        if hi > FRAME // 2:
            break
        bins.append((lo, hi))
        lo = hi
    return bins


BANDS = _band_edges()


def spectrogram(x):
    """Log band spectrogram from the onset on (dB per band and frame)."""
    frames = [[10.0 * math.log10(sum(f[lo:hi]) + 1e-20) for lo, hi in BANDS] for f in power_frames(x)]
    energy = [max(f) for f in frames]
    top = max(energy)
    first = next(i for i, v in enumerate(energy) if v > top - 40.0)
    return frames[first:]


def correlation(a, b):
    n = len(a)
    ma, mb = sum(a) / n, sum(b) / n
    da = [v - ma for v in a]
    dbb = [v - mb for v in b]
    num = sum(map(operator.mul, da, dbb))
    den = math.sqrt(sum(map(operator.mul, da, da)) * sum(map(operator.mul, dbb, dbb)))
    return num / den if den > 0 else 1.0


def spectrogram_correlation(sa, sb):
    top = max(max(max(f) for f in sa), max(max(f) for f in sb))
    floor = top - SPECTRUM_RANGE_DB
    frames = max(len(sa), len(sb))
    silent = [floor] * len(BANDS)

    def flat(s):
        out = []
        for i in range(frames):
            out += [max(v, floor) for v in (s[i] if i < len(s) else silent)]
        return out

    return correlation(flat(sa), flat(sb))


def _window_lags():
    re_ = _HANN + [0.0] * FRAME
    im = [0.0] * (2 * FRAME)
    fft(re_, im)
    power = [a * a + b * b for a, b in zip(re_, im)]
    im = [0.0] * (2 * FRAME)
    fft(power, im)
    return [v / power[0] for v in power[:FRAME]]


_WINDOW_LAGS = _window_lags()


def frame_pitch(frame):
    """Pitch of one frame in Hz, or None if it is not voiced: the first lag between
    1000 and 80 Hz whose autocorrelation (corrected for the window) comes near the
    highest, so that a period's multiples do not pass for it."""
    re_ = [a * b for a, b in zip(frame, _HANN)] + [0.0] * FRAME
    im = [0.0] * (2 * FRAME)
    fft(re_, im)
    power = [a * a + b * b for a, b in zip(re_, im)]
    im = [0.0] * (2 * FRAME)
    fft(power, im)
    if power[0] <= 0:
        return None
    lo, hi = SPECTRUM_RATE // 1000, SPECTRUM_RATE // 80
    r = [power[k] / power[0] / _WINDOW_LAGS[k] for k in range(hi + 1)]
    best = max(r[lo:hi])
    if best < VOICED:
        return None
    lag = next((k for k in range(lo, hi) if r[k] >= 0.9 * best and r[k] >= r[k - 1] and r[k] >= r[k + 1]),
               max(range(lo, hi), key=lambda k: r[k]))
    return SPECTRUM_RATE / lag


def voice_features(x):
    """(pitches of the voiced frames in Hz, average band spectrum)."""
    frames = power_frames(x)
    total = [sum(sum(f[lo:hi]) for f in frames) / len(frames) for lo, hi in BANDS]
    energy = [sum(f) for f in frames]
    top = max(energy)
    pitches = []
    for i, e in enumerate(energy):
        if e >= top * 0.01:
            p = frame_pitch(list(x[i * HOP:i * HOP + FRAME]) + [0.0] * max(0, FRAME - len(x) + i * HOP))
            if p:
                pitches.append(p)
    return pitches, total


def measure(path):
    """Every measure of one file, or an error text."""
    try:
        sound = loudness.load(path)
    except loudness.MeasureError as exc:
        return str(exc)
    if sound.seconds <= 0:
        return "decodes to nothing"
    m = {"seconds": sound.seconds, "lufs": loudness.integrated(sound),
         "true_peak": loudness.true_peak(sound)}
    x = sound.mono
    rel = path.replace(os.sep, "/")
    if "/Sound/" in rel or rel.startswith("Sound/"):
        m["speaker_loss"] = m["lufs"] - loudness.integrated(sound, loudness.SPEAKER_HIGHPASS)
        m["edges"] = edge_clicks(x, sound.rate)
        low = loudness.filtered(sound, [], SPECTRUM_RATE).mono
        m["spectrogram"] = spectrogram(low)
        if "/Voix/" in rel:
            m["voice"] = voice_features(low)
    elif "/Ambiance/" in rel or rel.startswith("Ambiance/"):
        m["join"] = loop_join(x, sound.rate)
    else:
        m["edges"] = edge_clicks(x, sound.rate)
    return m


def semitones(a, b):
    return abs(12.0 * math.log2(a / b))


def level_problems(levels):
    """Problems with the loudness of files against one another (path: LUFS)."""
    problems = []
    cues = [v for p, v in levels.items() if p.startswith("Sound/") and not p.startswith(ANSWERS)]
    if not cues:
        return problems
    median = statistics.median(cues)
    for path, lufs in levels.items():
        under = median - lufs
        if path.startswith(ANSWERS):
            if not ANSWERS_UNDER_CUES[0] <= under <= ANSWERS_UNDER_CUES[1]:
                problems.append(f"{path}: {lufs:.1f} LUFS, {under:.1f} LU under the median cue "
                                f"({median:.1f}); an answer lies {ANSWERS_UNDER_CUES[0]:g} to "
                                f"{ANSWERS_UNDER_CUES[1]:g} LU under")
        elif path.startswith("Sound/") and abs(under) > CUE_SPREAD_LU:
            problems.append(f"{path}: {lufs:.1f} LUFS, {-under:+.1f} LU from the median cue "
                            f"({median:.1f}); at most {CUE_SPREAD_LU}")
        for top, (lo, hi), what in (("Music/", MUSIC_UNDER_CUES, "a music"),
                                    ("Ambiance/", AMBIANCE_UNDER_CUES, "an ambiance")):
            if path.startswith(top) and not lo <= under <= hi:
                problems.append(f"{path}: {lufs:.1f} LUFS, {under:.1f} LU under the median "
                                f"cue ({median:.1f}); {what} lies {lo:g} to {hi:g} LU under")
    return problems


def check(root, report=None):
    expected = expected_paths()
    found = found_paths(root)
    problems = [f"{p}: missing" for p in expected if p not in found]
    problems += [f"{p}: not a sound the game plays" for p in sorted(found - set(expected))]
    present = [p for p in expected if p in found]
    with concurrent.futures.ProcessPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        got = dict(zip(present, pool.map(measure, [os.path.join(root, p) for p in present],
                                         chunksize=4)))

    ok = {}
    for path in present:
        m = got[path]
        if isinstance(m, str):
            problems.append(f"{path}: does not decode: {m}")
            continue
        ok[path] = m
        if m["lufs"] < SILENT_LUFS:
            problems.append(f"{path}: nearly silent ({m['lufs']:.1f} LUFS)")
        if m["true_peak"] > MAX_TRUE_PEAK:
            problems.append(f"{path}: true peak {m['true_peak']:.2f} dBTP, over {MAX_TRUE_PEAK} dBTP")
        problems += [f"{path}: {p}" for p in m.get("edges", []) + m.get("join", [])]
        if path.startswith("Sound/"):
            if m["seconds"] >= MAX_CUE_SECONDS:
                problems.append(f"{path}: lasts {m['seconds']:.2f} s, a cue must stay under "
                                f"{MAX_CUE_SECONDS} s")
            if m["speaker_loss"] > MAX_SPEAKER_LOSS_LU:
                problems.append(f"{path}: a 250 Hz high-pass takes {m['speaker_loss']:.1f} LU off it "
                                f"(at most {MAX_SPEAKER_LOSS_LU}); it vanishes on a small speaker")

    problems += level_problems({p: m["lufs"] for p, m in ok.items()})

    similar = {}
    for stem, paths in groups().items():
        have = [p for p in paths if p in ok]
        for i, a in enumerate(have):
            for b in have[i + 1:]:
                r = spectrogram_correlation(ok[a]["spectrogram"], ok[b]["spectrogram"])
                similar[(a, b)] = r
                if r > MAX_VARIANT_CORRELATION:
                    problems.append(f"{a} and {b} sound the same (spectrogram correlation {r:.3f}, "
                                    f"at most {MAX_VARIANT_CORRELATION})")

    characters = {}
    for who, said in VOICES.items():
        feats = [ok[f"Sound/Voix/{who}/{u}.mp3"]["voice"] for u in said
                 if f"Sound/Voix/{who}/{u}.mp3" in ok]
        pitches = [p for f, _s in feats for p in f]
        if not pitches:
            problems.append(f"Sound/Voix/{who}/: no voiced frame found")
            continue
        spectrum = [sum(col) / len(feats) for col in zip(*[s for _f, s in feats])]
        characters[who] = (statistics.median(pitches), [10.0 * math.log10(v + 1e-20) for v in spectrum])
    names = sorted(characters)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            (pa, sa), (pb, sb) = characters[a], characters[b]
            gap = semitones(pa, pb)
            timbre = correlation(sa, sb)
            if gap < MIN_VOICE_SEMITONES:
                problems.append(f"Sound/Voix/{a}/ and Sound/Voix/{b}/: voices {gap:.1f} semitones apart "
                                f"({pa:.0f} and {pb:.0f} Hz); at least {MIN_VOICE_SEMITONES}")
            if timbre > MAX_VOICE_TIMBRE_CORRELATION:
                problems.append(f"Sound/Voix/{a}/ and Sound/Voix/{b}/: nearly the same timbre "
                                f"(average spectra correlate {timbre:.3f}); at most "
                                f"{MAX_VOICE_TIMBRE_CORRELATION}")

    if report:
        write_report(report, ok, similar, characters)
    return len(expected), len(present), problems


def write_report(path, ok, similar, characters):
    closest = {}
    for (a, b), r in similar.items():
        for p in (a, b):
            closest[p] = max(closest.get(p, -1.0), r)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write("file\tseconds\tLUFS\tdBTP\tspeaker_loss_LU\tclosest_variant\tedges\n")
        for p, m in ok.items():
            loss = m.get("speaker_loss")
            fh.write(f"{p}\t{m['seconds']:.3f}\t{m['lufs']:.2f}\t{m['true_peak']:.2f}\t"
                     f"{'' if loss is None else f'{loss:.2f}'}\t"
                     f"{'' if p not in closest else f'{closest[p]:.3f}'}\t"
                     f"{'; '.join(m.get('edges', []) + m.get('join', []))}\n")
        for who, (pitch, _s) in sorted(characters.items()):
            fh.write(f"voice\t{who}\t{pitch:.1f} Hz\n")


def main(argv):
    args = argv[1:]
    report = None
    if "--report" in args:
        i = args.index("--report")
        report = args[i + 1] if i + 1 < len(args) else None
        del args[i:i + 2]
    if len(args) != 1 or (report is None and "--report" in argv):
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        return 2
    expected, present, problems = check(args[0], report)
    for p in problems:
        print(p)
    print(f"{expected} sounds expected, {present} found, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
