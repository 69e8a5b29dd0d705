"""Note-by-note tunes: a small score notation turned into sox effects chains.

A track is a string of tokens "NOTE:BEATS" ("C5:1", "r:0.5" for a rest, "C4+E4+G4:2"
for a chord, "x:0.5" for an unpitched hit, a trailing "?" for a soft note), "|" as a
bar line for the reader, and "@phrase" or "@phrase*N" to reuse a named phrase.
Every voice of a track is one sox command whose chains are its notes in turn;
note starts are placed on whole samples from the beat grid, so tracks never drift.
"""

from fractions import Fraction

from recipes import note_hz


class ScoreError(Exception):
    pass


def expand_phrases(text, phrases, depth=0):
    if depth > 8:
        raise ScoreError("phrases nest too deep (a phrase that uses itself?)")
    out = []
    for token in text.split():
        if token == "|":
            continue
        if token.startswith("@"):
            name, _, times = token[1:].partition("*")
            if name not in phrases:
                raise ScoreError(f"unknown phrase @{name}")
            body = expand_phrases(phrases[name], phrases, depth + 1)
            out.extend(body * (int(times) if times else 1))
        else:
            out.append(token)
    return out


def parse_token(token):
    soft = token.endswith("?")
    if soft:
        token = token[:-1]
    pitch, sep, beats = token.partition(":")
    if not sep:
        raise ScoreError(f"note {token!r} has no length (write NOTE:BEATS)")
    try:
        length = Fraction(beats)
    except (ValueError, ZeroDivisionError) as exc:
        raise ScoreError(f"bad length in {token!r}") from exc
    if length <= 0:
        raise ScoreError(f"length must be positive in {token!r}")
    if pitch == "r":
        notes = []
    else:
        notes = pitch.split("+")
        for n in notes:
            if n != "x" and note_hz(n) is None:
                raise ScoreError(f"bad note {n!r} in {token!r}")
    return notes, length, soft


def _samples(samples):
    """A length in samples, as sox writes it."""
    return f"{samples}s" if samples > 0 else "0"


def note_chain(inst, note, samples, rate, soft, ratio, transpose):
    """Effects for one note of one voice, lasting exactly `samples` samples."""
    # Imported here: render imports this module for render_music_layers.
    from render import HEADROOM_DB, NOISES, bend_args, exp_sweep, fmt

    if note is None:
        return ["synth", _samples(samples), "sine", "440", "vol", "0"]
    sounding = max(1, int(round(samples * float(inst.get("legato", 1.0)))))
    length = sounding / rate
    wave = inst.get("wave", "sine")
    # The decay fade falls 100 dB over its span and ends the sound there.
    span = int(round(float(inst["decay"]) / 0.6 * rate)) if "decay" in inst else 0
    run_len = max(sounding, span)
    chain = ["synth", _samples(run_len)]
    if wave in NOISES:
        chain += [NOISES[wave]]
    else:
        base = float(inst.get("f", 440)) if note == "x" else note_hz(note) * 2.0 ** (transpose / 12.0)
        f0 = base * ratio
        freq = fmt(f0)
        if "sweep" in inst:
            freq += exp_sweep(wave) + fmt(f0 * float(inst["sweep"]))
        chain += [wave, freq]
    chain += [fmt(v) for v in inst.get("synth", [])]
    chain += ["gain", fmt(HEADROOM_DB)]
    chain += bend_args(inst, length)
    attack = float(inst.get("attack", 0.0))
    if attack > 0:
        chain += ["fade", "q", fmt(min(attack, length))]
    if span:
        chain += ["fade", "l", "0", _samples(span), _samples(span)]
        if span > sounding:
            chain += ["trim", "0", _samples(sounding)]
        elif span < sounding:
            chain += ["pad", "0", _samples(sounding - span)]
    release = min(max(float(inst.get("release", 0.01)), 0.003), length)
    chain += ["fade", "q", "0", _samples(sounding), fmt(release)]
    for fx in inst.get("fx", []):
        chain += [fmt(a) for a in fx]
    chain += ["gain", fmt(float(inst.get("gain", 0.0)) + (-6.0 if soft else 0.0))]
    if samples > sounding:
        chain += ["pad", "0", _samples(samples - sounding)]
    return chain


def render_music_layers(music, rate):
    """Layers (ready sox chains and mix levels) for every voice of every track."""
    bpm = float(music["bpm"])
    spb = Fraction(60) / Fraction(bpm).limit_denominator(1000)
    instruments = music.get("instruments", {})
    phrases = music.get("phrases", {})
    layers = []
    longest = 0
    for t_index, track in enumerate(music["tracks"]):
        inst = instruments.get(track["instrument"])
        if inst is None:
            raise ScoreError(f"track {t_index}: unknown instrument {track['instrument']!r}")
        events = [parse_token(tok) for tok in expand_phrases(track["notes"], phrases)]
        voices = max((len(n) for n, _l, _s in events), default=0)
        # Note starts on the sample grid; each note lasts until the next one starts.
        starts, beat = [], Fraction(0)
        for _n, length, _s in events:
            starts.append(int(round(beat * spb * rate)))
            beat += length
        end = int(round(beat * spb * rate))
        longest = max(longest, end)
        bounds = starts[1:] + [end]
        partials = inst.get("partials") or [[1, 0]]
        transpose = float(track.get("transpose", 0))
        for v in range(voices):
            for ratio, pgain in partials:
                chains = []
                for (notes, _length, soft), s0, s1 in zip(events, starts, bounds):
                    note = notes[v] if v < len(notes) else None
                    if chains:
                        chains.append(":")
                    chains += note_chain(inst, note, s1 - s0, rate, soft, float(ratio), transpose)
                gain = float(track.get("gain", 0.0)) + float(pgain)
                layers.append({"cmd_chains": chains, "mix": 10.0 ** (gain / 20.0)})
    if not layers:
        raise ScoreError("a tune without notes")
    tail = float(music.get("tail", 0.5))
    if tail > 0:
        # A silent layer that outlasts the tracks leaves room for the reverb tail.
        total = longest + int(round(tail * rate))
        layers.append({"cmd_chains": ["synth", f"{total}s", "sine", "440", "vol", "0"], "mix": 0.0})
    return layers
