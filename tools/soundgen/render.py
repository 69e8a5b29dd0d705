"""Turns one resolved job into an MP3 file with sox, espeak-ng and lame.

Each layer becomes one sox command (one effects chain per repetition), the
layers are mixed, ambiances are folded into a seamless loop, the mix is brought
to its kind's loudness and encoded. Every sox call runs with -R so that noise
and dither repeat exactly, and random choices (jitter, noise offsets) come from
generators seeded by the sound's name: a file depends on its recipe alone.
"""

import array
import itertools
import math
import os
import random
import re
import shutil
import subprocess
import zlib

from music import render_music_layers
from recipes import note_hz

RATE = 44100

# Loudness per kind (see loudness()) aimed at, and the peak that may not be passed,
# whichever gives the smaller gain. Ambiances sit well under the cues they carry.
TARGETS = {
    "cue": {"loudness": -14.0, "peak": -2.0, "bitrate": 96},
    "voice": {"loudness": -14.0, "peak": -2.0, "bitrate": 96},
    "music": {"loudness": -17.0, "peak": -2.0, "bitrate": 128},
    "ambiance": {"loudness": -31.0, "peak": -12.0, "bitrate": 96},
}

# A cue that plays on a tap must stay short; the decoded file gains a few tens
# of milliseconds of codec padding, hence the margin under three seconds.
MAX_CUE_SECONDS = 2.85

# Fade at each end of an ambiance loop, and silence after it.
LOOP_EDGE_FADE = 0.05
LOOP_EDGE_PAD = 0.02

# The highest peak allowed in the decoded MP3.
DECODED_PEAK_DB = -1.0

# Every layer starts this far under full scale, so filters and overdrive have room.
HEADROOM_DB = -18.0

NOISES = {"white": "whitenoise", "pink": "pinknoise", "brown": "brownnoise", "tpdf": "tpdfnoise"}
TONES = {"sine", "square", "triangle", "sawtooth", "trapezium", "exp", "pluck"}

ENV = dict(os.environ, LC_ALL="C")


class RenderError(Exception):
    pass


def fmt(x):
    """Numbers as sox wants them, with no exponent and no noise in the last digits."""
    if isinstance(x, bool):
        raise RenderError(f"boolean where a number was expected: {x}")
    if isinstance(x, int):
        return str(x)
    if isinstance(x, float):
        text = f"{x:.6f}".rstrip("0").rstrip(".")
        return text if text not in ("", "-0") else "0"
    return str(x)


def run(cmd, warnings):
    proc = subprocess.run(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, env=ENV)
    err = proc.stderr.decode("utf-8", "replace")
    if proc.returncode != 0:
        raise RenderError(f"{' '.join(cmd)}\n{err.strip()}")
    for line in err.splitlines():
        if "clipped" in line or "not applied" in line:
            warnings.append(line.strip())
    return proc.stdout.decode("utf-8", "replace") + err


def hz(value):
    if isinstance(value, str):
        f = note_hz(value)
        if f is None:
            raise RenderError(f"not a frequency: {value!r}")
        return f
    return float(value)


def db_to_lin(db):
    return 10.0 ** (db / 20.0)


def fx_args(fx_list):
    args = []
    for fx in fx_list or []:
        if fx is None:
            continue  # a variant switched this effect off
        if isinstance(fx, str):
            args.append(fx)
        else:
            # An inner list is one comma-joined argument, such as a bend's start,cents,end.
            args.extend(",".join(fmt(v) for v in a) if isinstance(a, list) else fmt(a) for a in fx)
    return args


def vibrato_bends(rate, cents, length, delay=0.0):
    """A triangle of pitch around the note, as consecutive bends (sox has no vibrato)."""
    half = 0.5 / rate
    out = []
    t = delay
    length -= 0.03  # sox will not bend into the last frames of its input
    if t + half / 2 > length:
        return out
    out.append((delay, cents, half / 2))
    t += half / 2
    sign = -1
    while t + half <= length:
        out.append((0.0, sign * 2 * cents, half))
        sign = -sign
        t += half
    return out


def bend_args(layer, length):
    args = []
    bends = [tuple(b) for b in layer.get("bend", []) if float(b[1]) != 0]
    if bends:
        args += ["bend", "-f", "80"] + [",".join(fmt(float(v)) for v in b) for b in bends]
    vib = layer.get("vibrato")
    if vib and float(vib[1]) != 0:
        rate, cents = float(vib[0]), float(vib[1])
        delay = float(vib[2]) if len(vib) > 2 else 0.0
        segs = vibrato_bends(rate, cents, length, delay)
        if segs:
            args += ["bend", "-f", "80"] + [",".join(fmt(v) for v in s) for s in segs]
    return args


def envelope_args(layer, length):
    """Attack, exponential decay (time to -60 dB) and release, cut to the event's length."""
    args = []
    attack = float(layer.get("attack", 0.0))
    decay = layer.get("decay")
    release = float(layer.get("release", 0.0))
    if attack > 0:
        args += ["fade", "q", fmt(min(attack, length))]
    if decay is not None:
        # sox's logarithmic fade falls by 100 dB over its length.
        span = float(decay) / 0.6
        args += ["fade", "l", "0", fmt(span), fmt(span)]
        if span < length:
            args += ["pad", "0", fmt(length - span)]
        else:
            args += ["trim", "0", fmt(length)]
            release = max(release, 0.004)
    if release > 0:
        args += ["fade", "q", "0", fmt(length), fmt(min(release, length))]
    return args


def exp_sweep(wave):
    """sox's smooth exponential sweep ("/") only works for sine; the others get DC."""
    return "/" if wave == "sine" else "-"


def synth_length(layer, length):
    """Length that the oscillator must run so the decay fade has its full span."""
    decay = layer.get("decay")
    if decay is not None:
        return max(length, float(decay) / 0.6)
    return length


def event_length(layer):
    if "len" in layer:
        return float(layer["len"])
    if "decay" in layer:
        return 0.8 * float(layer["decay"]) / 0.6  # down to -80 dB
    raise RenderError("a layer needs len or decay")


def synth_args(layer, length, pitch, noise_skip):
    wave = layer.get("wave", "sine")
    partials = layer.get("partials") or [[1, 0]]
    extra = [fmt(v) for v in layer.get("synth", [])]
    run_len = synth_length(layer, length)
    if wave in NOISES:
        # Noise is the same sequence in every -R process; starting at a per-layer
        # offset keeps two noise layers (or two variants) from being copies.
        args = ["synth", fmt(run_len + noise_skip), NOISES[wave]] + extra
        if noise_skip > 0:
            args += ["trim", fmt(noise_skip)]
        return args
    if wave not in TONES:
        raise RenderError(f"unknown wave {wave!r}")
    f0 = hz(layer.get("f", 440)) * pitch
    f1 = hz(layer["to"]) * pitch if "to" in layer else None
    sweep = exp_sweep(wave) if layer.get("sweep", "exp") == "exp" else ":"
    args = ["synth", fmt(run_len)]
    for ratio, _gain in partials:
        freq = fmt(f0 * float(ratio))
        if f1 is not None:
            freq += sweep + fmt(f1 * float(ratio))
        args += [wave, freq] + extra
    if len(partials) > 1:
        # Weights sum to one, so the sum of full-scale partials cannot clip.
        weights = [db_to_lin(float(g)) for _r, g in partials]
        total = sum(weights)
        args += ["remix", "-m", ",".join(f"{n + 1}v{fmt(round(w / total, 6))}"
                                         for n, w in enumerate(weights))]
    return args


def repeat_plan(layer, seed):
    """Start time, gain and pitch of each repetition of a layer."""
    rep = layer.get("repeat")
    if not rep:
        return [(0.0, 0.0, 1.0)]
    rng = random.Random(seed)
    n = int(rep.get("n", 1))
    every = rep.get("every", 0.1)
    times = every if isinstance(every, list) else None
    plan = []
    t = 0.0
    for i in range(n):
        jitter = float(rep.get("jitter", 0.0))
        vary = float(rep.get("vary", 0.0))
        start = t + (rng.uniform(-jitter, jitter) if i > 0 else 0.0)
        gain = float(rep.get("gain", 0.0)) * i
        if "gains" in rep:
            gain = float(rep["gains"][i % len(rep["gains"])])
        spread = float(rep.get("gjitter", 0.0))
        gain += rng.uniform(-spread, spread) if spread else 0.0
        pitch = float(rep.get("pitch", 1.0)) ** i * (1.0 + rng.uniform(-vary, vary))
        if "pitches" in rep:
            pitch *= float(rep["pitches"][i % len(rep["pitches"])])
        plan.append((max(start, 0.0), gain, pitch))
        step = float(times[i % len(times)]) if times else float(every)
        t += step * float(rep.get("accel", 1.0)) ** i
    return plan


def layer_command(layer, out, seed):
    """One sox command for one synthesised layer, one effects chain per repetition."""
    length = event_length(layer)
    plan = repeat_plan(layer, seed)
    gain = float(layer.get("gain", 0.0))
    at = float(layer.get("at", 0.0))
    partials = layer.get("partials") or [[1, 0]]
    channels = len(partials) if layer.get("wave", "sine") not in NOISES else 1
    cmd = ["sox", "-R", "-r", str(RATE), "-c", str(channels), "-n",
           "-e", "floating-point", "-b", "32", out]
    skip_rng = random.Random(seed ^ 0x5EED)
    for i, (start, rgain, pitch) in enumerate(plan):
        if i > 0:
            cmd.append(":")
        skip = round(skip_rng.uniform(0.01, 0.6), 4)
        cmd += synth_args(layer, length, pitch, skip)
        cmd += ["gain", fmt(HEADROOM_DB)]
        cmd += bend_args(layer, length)
        cmd += envelope_args(layer, length)
        cmd += fx_args(layer.get("fx"))
        # Each layer is brought to a known peak, so that a layer's gain is its level
        # against the other layers whatever its filters took away.
        cmd += ["gain", "-n", fmt(HEADROOM_DB + gain + rgain)]
        lead = at + start if i == 0 else 0.0
        if lead > 0:
            cmd += ["pad", fmt(lead)]
        if i + 1 < len(plan):
            # This chain lasts until the next repetition starts; a repetition that
            # would ring on is cut there, with a short fade so the cut does not click.
            seg = plan[i + 1][0] - start + lead
            if seg <= 0:
                raise RenderError("repetitions must move forward in time")
            if lead + length < seg:
                cmd += ["pad", "0", fmt(seg - lead - length)]
            else:
                cmd += ["fade", "q", "0", fmt(seg), "0.004"]
            cmd += ["trim", "0", fmt(seg)]
    return cmd


def render_speech(layer, tmpdir, index, out, warnings):
    """A spoken layer. Its bends are fractions of the spoken length, which is only
    known once espeak-ng has spoken, so that "rise on the last syllable" holds for
    any text and speed."""
    raw = os.path.join(tmpdir, f"speech{index}.wav")
    trimmed = os.path.join(tmpdir, f"speech{index}t.wav")
    espeak = ["espeak-ng", "-b", "1", "-v", str(layer.get("voice", "fr")),
              "-p", fmt(int(layer.get("pitch", 50))), "-s", fmt(int(layer.get("speed", 170))),
              "-a", "120", "-g", fmt(int(layer.get("gap", 0))), "-w", raw]
    if layer.get("ssml"):
        espeak.append("-m")
    espeak.append(str(layer["speak"]))
    run(espeak, warnings)
    # espeak pads the phrase with silence; the cue should start on the voice.
    run(["sox", "-R", raw, "-e", "floating-point", "-b", "32", trimmed,
         "silence", "1", "0.005", "-50d", "reverse", "silence", "1", "0.005", "-50d", "reverse"],
        warnings)
    spoken = stats(trimmed, warnings).get("Length s", 0.0)
    if spoken <= 0.05:
        raise RenderError(f"espeak-ng said nothing for {layer['speak']!r}")
    scaled = dict(layer)
    scaled["bend"] = [[float(a) * spoken, c, float(b) * spoken] for a, c, b in layer.get("bend", [])]
    sox = ["sox", "-R", trimmed, "-e", "floating-point", "-b", "32", out, "gain", fmt(HEADROOM_DB)]
    sox += bend_args(scaled, spoken)
    sox += fx_args(layer.get("fx"))
    length = float(layer.get("len", 0))
    if length > 0:
        sox += ["trim", "0", fmt(length)]
        sox += ["fade", "q", "0", fmt(length), "0.02"]
    sox += ["rate", "-v", str(RATE), "gain", "-n", fmt(HEADROOM_DB + float(layer.get("gain", 0.0)))]
    if float(layer.get("at", 0.0)) > 0:
        sox += ["pad", fmt(float(layer["at"]))]
    run(sox, warnings)


# A rough ear weighting: the high-pass and high shelf of the broadcast loudness meters.
WEIGHTING = ["highpass", "38", "treble", "4", "1500"]


def loudness(path, short, warnings):
    """Loudness in dB: the weighted mean square over the whole file for long beds and
    tunes, or over the loudest 100 ms for a short cue, whose length is mostly tail."""
    if not short:
        # sox measures the long ones itself; a Python loop over a minute of samples
        # would cost more than the whole render.
        text = run(["sox", path, "-n"] + WEIGHTING + ["stats"], warnings)
        m = re.search(r"^RMS lev dB\s+(\S+)", text, re.M)
        return float(m.group(1)) if m and m.group(1) != "-inf" else -999.0
    proc = subprocess.run(["sox", path, "-t", "f32", "-c", "1", "-"] + WEIGHTING,
                          stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, env=ENV)
    if proc.returncode != 0:
        raise RenderError(proc.stderr.decode("utf-8", "replace").strip())
    samples = array.array("f")
    samples.frombytes(proc.stdout[: len(proc.stdout) // 4 * 4])
    if not samples:
        return -999.0
    energy = list(itertools.accumulate(x * x for x in samples))
    energy.insert(0, 0.0)
    win = int(0.1 * RATE)
    if len(samples) <= win:
        mean = energy[-1] / win
    else:
        hop = win // 4
        mean = max(energy[i + win] - energy[i] for i in range(0, len(samples) - win + 1, hop)) / win
    return 10.0 * math.log10(mean) if mean > 0 else -999.0


def stats(path, warnings):
    text = run(["sox", path, "-n", "stats"], warnings)
    values = {}
    for line in text.splitlines():
        m = re.match(r"^(Pk lev dB|RMS lev dB|Length s)\s+(\S+)", line)
        if m:
            values[m.group(1)] = float(m.group(2)) if m.group(2) not in ("-inf", "inf") else -999.0
    return values


def render_job(job, out_path, tmpdir):
    """Renders one job to out_path (replaced in one step); returns sox's warnings
    (clipping, effects that could not apply), which point at a recipe to fix."""
    warnings = []
    name = job["name"]
    seed = zlib.crc32(name.encode("utf-8"))
    # A null layer is one that a variant switched off.
    layers = [layer for layer in job.get("layers", []) if layer is not None]
    if "music" in job:
        layers = render_music_layers(job["music"], RATE) + layers
    if not layers:
        raise RenderError("nothing to render")

    parts = []
    for index, layer in enumerate(layers):
        part = os.path.join(tmpdir, f"layer{index}.wav")
        if "cmd_chains" in layer:
            cmd = ["sox", "-R", "-r", str(RATE), "-c", "1", "-n",
                   "-e", "floating-point", "-b", "32", part] + layer["cmd_chains"]
            run(cmd, warnings)
        elif "speak" in layer:
            render_speech(layer, tmpdir, index, part, warnings)
        else:
            run(layer_command(layer, part, (seed + 7919 * index) & 0x7FFFFFFF), warnings)
        parts.append((part, float(layer.get("mix", 1.0))))

    mix = os.path.join(tmpdir, "mix.wav")
    # Half of an even share each: room for the family's reverb or overdrive after the mix.
    scale = 0.5 / len(parts)
    cmd = ["sox", "-R"] + (["-m"] if len(parts) > 1 else [])
    for part, vol in parts:
        cmd += ["-v", fmt(round(vol * scale, 6)), part]
    # The high-pass takes out the DC of narrow pulse waves, which would click at the ends.
    cmd += ["-e", "floating-point", "-b", "32", mix, "highpass", "20"] + fx_args(job.get("fx"))
    run(cmd, warnings)

    final_in = mix
    edge = []
    loop = job.get("loop")
    if loop:
        final_in = make_loop(mix, float(loop["len"]), float(loop["xfade"]), tmpdir, warnings)
        # A decoder that ignores the encoder's delay and padding puts some silence
        # between the end and the restart, and some drop part of the last frame:
        # short fades at both edges and a little trailing silence keep either from
        # clicking, at the price of a dip too short to notice in a bed.
        edge = ["fade", "h", fmt(LOOP_EDGE_FADE), "-0", fmt(LOOP_EDGE_FADE), "pad", "0", fmt(LOOP_EDGE_PAD)]

    kind = job["kind"]
    target = TARGETS[kind]
    level = stats(final_in, warnings)
    if level.get("Pk lev dB", -999) < -90:
        raise RenderError("the mix is silent")
    if kind in ("cue", "voice") and level.get("Length s", 0) > MAX_CUE_SECONDS:
        raise RenderError(f"the cue lasts {level['Length s']:.2f} s, over {MAX_CUE_SECONDS} s")
    loud = loudness(final_in, kind in ("cue", "voice"), warnings)
    gain = min(target["loudness"] + float(job.get("level", 0.0)) - loud,
               target["peak"] - level["Pk lev dB"])

    wav = os.path.join(tmpdir, "final.wav")
    tmp_mp3 = os.path.join(tmpdir, "final.mp3")
    for _attempt in range(4):
        run(["sox", "-R", final_in, "-b", "16", "-e", "signed-integer", wav,
             "gain", fmt(round(gain, 3))] + edge, warnings)
        run(["lame", "--quiet", "-b", str(target["bitrate"]), "-m", "m", "--noreplaygain",
             wav, tmp_mp3], warnings)
        # The encoder can overshoot sharp transients by a decibel or two; what counts
        # is the peak that a player decodes.
        decoded = stats(tmp_mp3, warnings).get("Pk lev dB", 0.0)
        if decoded <= DECODED_PEAK_DB:
            break
        gain -= decoded - DECODED_PEAK_DB + 0.5
    else:
        raise RenderError("the encoded file keeps peaking too high")
    # Copied next to the target first, so the target is replaced in one step.
    shutil.copyfile(tmp_mp3, out_path + ".part")
    os.replace(out_path + ".part", out_path)
    return warnings


def make_loop(mix, length, xfade, tmpdir, warnings):
    """Folds the tail past `length` back over the head, so the end runs into the start.

    The mix must last length + xfade. With half-sine fades the two copies sum to
    unity gain, and the last sample is followed in the source by the first one.
    """
    have = stats(mix, warnings).get("Length s", 0.0)
    if have + 1e-3 < length + xfade:
        raise RenderError(f"a loop of {length} s with {xfade} s crossfade needs "
                          f"{length + xfade} s of material, the layers give {have:.2f} s")
    head = os.path.join(tmpdir, "head.wav")
    tail = os.path.join(tmpdir, "tail.wav")
    out = os.path.join(tmpdir, "loop.wav")
    f32 = ["-e", "floating-point", "-b", "32"]
    run(["sox", "-R", mix] + f32 + [head, "trim", "0", fmt(length), "fade", "h", fmt(xfade)], warnings)
    run(["sox", "-R", mix] + f32 + [tail, "trim", fmt(length), fmt(xfade),
                                    "fade", "h", "0", fmt(xfade), fmt(xfade)], warnings)
    run(["sox", "-R", "-m", "-v", "1", head, "-v", "1", tail] + f32 + [out], warnings)
    return out
