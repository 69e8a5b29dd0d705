"""Turns one resolved job into an MP3 file with sox, espeak-ng and lame.

Each layer becomes one sox command (one effects chain per repetition), the
layers are mixed, ambiances are folded into a seamless loop, the mix is brought
to its kind's integrated loudness (loudness.py, the meter the sound check uses),
its edges are faded where the waveform would jump, a limiter keeps its true
peak under the ceiling, and it is encoded; the decoded file is measured again
and the gain corrected until both the loudness and the peak hold. Every sox call runs with -R so that noise
and dither repeat exactly, and random choices (jitter, noise offsets) come from
generators seeded by the sound's name: a file depends on its recipe alone.
"""

import array
import collections
import math
import os
import random
import re
import shutil
import subprocess
import zlib

import loudness
from music import render_music_layers
from recipes import note_hz

RATE = loudness.RATE

# Integrated loudness (LUFS) per kind. Every cue sits at one level, so that a tap
# on a stone and one on a horn sound alike; the tunes lie under the cues they
# accompany and the beds well under both.
TARGETS = {
    "cue": {"loudness": -18.0, "bitrate": 96},
    "voice": {"loudness": -18.0, "bitrate": 96},
    "music": {"loudness": -22.5, "bitrate": 128},
    "ambiance": {"loudness": -29.0, "bitrate": 96},
}
# How close to its target a file must land, and how often it is encoded again to get there.
LOUDNESS_TOLERANCE_LU = 0.3
LEVELLING_ATTEMPTS = 8

# The highest true peak allowed in the decoded MP3, and the limiter's first
# ceiling under it (sample peaks; the codec and the reconstruction add a little).
TRUE_PEAK_DB = -1.0
LIMITER_CEILING_DB = -1.8
# The limiter reaches its gain over this before a peak and recovers over the release.
LIMITER_ATTACK = 0.0015
LIMITER_RELEASE = 0.02

# A cue whose loudness falls by more than this through a small speaker's high-pass
# gets a warning: it needs harmonics over 250 Hz.
SPEAKER_LOSS_WARNING_LU = 6.0

# Fades where a cue's waveform would jump out of or into silence.
EDGE_FADE_IN = 0.003
EDGE_FADE_OUT = 0.04

# A cue that plays on a tap must stay short; the decoded file gains a few tens
# of milliseconds of codec padding, hence the margin under three seconds.
MAX_CUE_SECONDS = 2.85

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
    loop = job.get("loop")
    if loop:
        # The game's decoder drops the encoder's delay and padding, so the loop
        # is written to join end to start with nothing in between: no fade, no pad.
        final_in = make_loop(mix, float(loop["len"]), float(loop["xfade"]), tmpdir, warnings)

    kind = job["kind"]
    target = TARGETS[kind]["loudness"] + float(job.get("level", 0.0))
    level = stats(final_in, warnings)
    if level.get("Pk lev dB", -999) < -90:
        raise RenderError("the mix is silent")
    if kind in ("cue", "voice") and level.get("Length s", 0) > MAX_CUE_SECONDS:
        raise RenderError(f"the cue lasts {level['Length s']:.2f} s, over {MAX_CUE_SECONDS} s")
    source = loudness.load(final_in)
    if len(source.chans) != 1:
        source = loudness.Sound([source.mono], source.rate)
    if kind in ("cue", "voice"):
        loss = loudness.integrated(source) - loudness.integrated(source, loudness.SPEAKER_HIGHPASS)
        if loss > SPEAKER_LOSS_WARNING_LU:
            warnings.append(f"a 250 Hz high-pass takes {loss:.1f} LU off it: give it harmonics")
    samples = source.chans[0]
    if not loop:
        samples = fade_edges(samples, RATE)
    gain = target - loudness.integrated(loudness.Sound([samples], RATE))
    ceiling = LIMITER_CEILING_DB

    raw = os.path.join(tmpdir, "final.f32")
    wav = os.path.join(tmpdir, "final.wav")
    tmp_mp3 = os.path.join(tmpdir, "final.mp3")
    for _attempt in range(LEVELLING_ATTEMPTS):
        out = limit(scaled(samples, db_to_lin(gain)), db_to_lin(ceiling), RATE, loop=bool(loop))
        with open(raw, "wb") as fh:
            fh.write(out.tobytes())
        run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "1", raw,
             "-b", "16", "-e", "signed-integer", wav], warnings)
        run(["lame", "--quiet", "-b", str(TARGETS[kind]["bitrate"]), "-m", "m", "--noreplaygain",
             wav, tmp_mp3], warnings)
        # What counts is what a player decodes: the codec moves peaks and levels a little.
        decoded = loudness.load(tmp_mp3)
        peak = loudness.true_peak(decoded)
        loud = loudness.integrated(decoded)
        peak_ok = peak <= TRUE_PEAK_DB
        loud_ok = abs(loud - target) <= LOUDNESS_TOLERANCE_LU
        if peak_ok and loud_ok:
            break
        if not peak_ok:
            ceiling -= peak - TRUE_PEAK_DB + 0.5
        if not loud_ok:
            gain += target - loud
    else:
        if not peak_ok:
            raise RenderError(f"its true peak stays at {peak:.1f} dBTP, over {TRUE_PEAK_DB}")
        # A hit so short that the limiter holds it down: kept, a little under the target.
        warnings.append(f"levelled at {loud:.1f} LUFS for {target:.1f}")
    # Copied next to the target first, so the target is replaced in one step.
    shutil.copyfile(tmp_mp3, out_path + ".part")
    os.replace(out_path + ".part", out_path)
    return warnings


def scaled(samples, factor):
    return array.array("f", [v * factor for v in samples])


def fade_edges(samples, rate):
    """Short half-cosine fades at a cue's start and end where the waveform would
    otherwise jump out of or into silence; edges that are already quiet are left
    as they are, so a recipe's own attack keeps its shape."""
    out = array.array("f", samples)
    peak = max(map(abs, out), default=0.0)
    if peak <= 0:
        return out
    n_in = min(len(out), int(EDGE_FADE_IN * rate))
    if max(map(abs, out[:max(1, rate // 2000)])) > 0.01 * peak:
        for i in range(n_in):
            out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_in)
    n_out = min(len(out), int(EDGE_FADE_OUT * rate))
    if max(map(abs, out[-max(1, rate // 200):])) > 0.001 * peak:
        for i in range(n_out):
            out[len(out) - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_out)
    return out


def limit(samples, ceiling, rate, loop=False):
    """A look-ahead peak limiter: the gain needed under every sample over the
    ceiling is spread over the attack before it (a sliding minimum, then a
    sliding mean of the same width, which never lifts it over the need at the
    peak) and recovers exponentially over the release. A loop is treated as a
    circle, so the gain at its end meets the gain at its start."""
    n = len(samples)
    if n == 0 or max(map(abs, samples)) <= ceiling:
        return samples
    need = [ceiling / abs(v) if abs(v) > ceiling else 1.0 for v in samples]
    half = max(1, int(LIMITER_ATTACK * rate))
    pad = 2 * half
    if loop:
        ext = need[-pad:] + need + need[:pad]
    else:
        ext = [1.0] * pad + need + [1.0] * pad
    # Sliding minimum over 2*half+1 samples (a deque of candidates).
    width = 2 * half + 1
    lows = []
    window = collections.deque()
    for i, v in enumerate(ext):
        while window and ext[window[-1]] >= v:
            window.pop()
        window.append(i)
        if window[0] <= i - width:
            window.popleft()
        lows.append(ext[window[0]])
    # lows[i] is the minimum of ext[i-width+1 .. i]; centre it, then average it.
    centred = lows[half:] + [lows[-1]] * half
    total = [0.0]
    for v in centred:
        total.append(total[-1] + v)
    smooth = [(total[min(len(centred), i + half + 1)] - total[max(0, i - half)])
              / (min(len(centred), i + half + 1) - max(0, i - half)) for i in range(len(centred))]
    gain = smooth[pad:pad + n]
    coef = 1.0 - math.exp(-1.0 / (LIMITER_RELEASE * rate))
    level = gain[-1] if loop else 1.0
    for _pass in range(2 if loop else 1):
        for i in range(n):
            level = min(gain[i], level + (1.0 - level) * coef)
            gain[i] = level
    return array.array("f", [v * g for v, g in zip(samples, gain)])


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
