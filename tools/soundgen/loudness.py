"""How loud a sound file is, measured the way a broadcast loudness meter does.

One module for the generator, which levels every file with it, and for the sound
check, which verifies the levels: if the two measured differently, the check
would pass files the generator got wrong, or fail files it got right.

- integrated(): programme loudness in LUFS. The signal goes through the
  K-weighting (a high shelf of about +4 dB over 1.5 kHz, then a 38 Hz high-pass),
  is cut into 400 ms blocks that overlap by 75 %, and the mean square of the
  blocks above -70 LUFS, then of those no more than 10 LU under their mean, is
  the loudness. A file shorter than one block is one block.
- true_peak(): the highest peak of the signal oversampled four times, in dBTP,
  which is what a decoder's reconstruction can reach between the samples.

sox decodes and filters (biquad with the coefficients below, computed for the
rate); Python only sums squares, so a whole sound set is measured in seconds.
Everything is measured at RATE: a file at another rate is resampled first.
"""

import array
import ctypes
import math
import operator
import os
import re
import subprocess

RATE = 44100

# A small speaker (a phone, a tablet) gives almost nothing under this.
SPEAKER_HIGHPASS = ["highpass", "250"]

ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0
BLOCK_SECONDS = 0.4
HOP_SECONDS = 0.1
OVERSAMPLING = 4

# Filtering runs in sox's fixed-point chain, which clips at full scale; the
# signal is lowered first (and the results raised back) so that the shelf, the
# oversampled peaks and a decoder's overshoot past full scale have room.
_PRESCALE = 0.25
_PRESCALE_DB = 20.0 * math.log10(_PRESCALE)

_ENV = dict(os.environ, LC_ALL="C")


class MeasureError(Exception):
    pass


def k_weighting(rate=RATE):
    """The two biquads of the K-weighting, as (b0, b1, b2, a0, a1, a2), for any rate."""
    # The shelf: its corner, gain and shape, from which the 48 kHz coefficients of
    # the standard follow exactly.
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10.0 ** (gain_db / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1.0 + k / q + k * k
    shelf = ((vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0)
    # The high-pass.
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1.0 + k / q + k * k
    highpass = (1.0, -2.0, 1.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0)
    return shelf, highpass


def _biquad_args(coefs):
    return ["biquad"] + [f"{c:.15f}" for c in coefs]


def _sox(args, data=None):
    proc = subprocess.run(["sox", "-R"] + args, input=data if data is not None else b"",
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=_ENV)
    if proc.returncode != 0:
        text = proc.stderr.decode("utf-8", "replace").strip()
        raise MeasureError(text.splitlines()[-1] if text else f"sox failed on {args[0]}")
    return proc


class Sound:
    """Decoded samples: one float array per channel, at `rate`."""

    def __init__(self, chans, rate):
        self.chans = chans
        self.rate = rate

    @property
    def mono(self):
        if len(self.chans) == 1:
            return self.chans[0]
        n = len(self.chans)
        return array.array("f", (sum(frame) / n for frame in zip(*self.chans)))

    @property
    def seconds(self):
        return len(self.chans[0]) / self.rate if self.chans else 0.0

    def raw(self):
        if len(self.chans) == 1:
            return self.chans[0].tobytes()
        inter = array.array("f", bytes(4 * len(self.chans) * len(self.chans[0])))
        for c, data in enumerate(self.chans):
            inter[c::len(self.chans)] = data
        return inter.tobytes()


def _mpg123():
    """libmpg123, the decoder the game's mixer plays MP3 files with, or None."""
    global _MPG123
    if _MPG123 is None:
        try:
            lib = ctypes.CDLL("libmpg123.so.0")
            lib.mpg123_new.restype = ctypes.c_void_p
            lib.mpg123_new.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
            for fn in ("mpg123_open", "mpg123_close", "mpg123_delete", "mpg123_format_none",
                       "mpg123_getformat", "mpg123_read", "mpg123_format", "mpg123_scan"):
                getattr(lib, fn).argtypes = None
            lib.mpg123_init()
            _MPG123 = lib
        except (OSError, AttributeError):
            _MPG123 = False
    return _MPG123 or None


_MPG123 = None
_MPG123_DONE = -12
_MPG123_NEW_FORMAT = -11
_MPG123_ENC_FLOAT_32 = 0x200


def _decode_mpg123(lib, path):
    err = ctypes.c_int(0)
    handle = ctypes.c_void_p(lib.mpg123_new(None, ctypes.byref(err)))
    if not handle:
        raise MeasureError("libmpg123 would not start")
    try:
        lib.mpg123_format_none(handle)
        for rate in (8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000):
            lib.mpg123_format(handle, ctypes.c_long(rate), 3, _MPG123_ENC_FLOAT_32)
        if lib.mpg123_open(handle, os.fsencode(path)) != 0:
            raise MeasureError(f"cannot open {path}")
        out = bytearray()
        buf = ctypes.create_string_buffer(1 << 16)
        done = ctypes.c_size_t(0)
        rate, chans, enc = ctypes.c_long(0), ctypes.c_int(0), ctypes.c_int(0)
        while True:
            code = lib.mpg123_read(handle, buf, ctypes.c_size_t(len(buf)), ctypes.byref(done))
            out += buf.raw[:done.value]
            if code == _MPG123_DONE:
                break
            if code not in (0, _MPG123_NEW_FORMAT):
                raise MeasureError(f"{path} does not decode (libmpg123 error {code})")
        lib.mpg123_getformat(handle, ctypes.byref(rate), ctypes.byref(chans), ctypes.byref(enc))
        lib.mpg123_close(handle)
    finally:
        lib.mpg123_delete(handle)
    n = max(1, chans.value)
    data = array.array("f")
    data.frombytes(bytes(out[: len(out) // (4 * n) * 4 * n]))
    return Sound([data[c::n] for c in range(n)] if n > 1 else [data], rate.value)


def load(path):
    """A file decoded as the game decodes it: MP3 by libmpg123, which drops the
    encoder's delay and padding (so a loop's end meets its start), anything else
    (or MP3 where that library is missing) by sox."""
    lib = _mpg123() if path.lower().endswith(".mp3") else None
    if lib is not None:
        sound = _decode_mpg123(lib, path)
    else:
        proc = _sox([path, "-t", "f32", "-"])
        n = channels(path)
        data = array.array("f")
        data.frombytes(proc.stdout[: len(proc.stdout) // (4 * n) * 4 * n])
        sound = Sound([data[c::n] for c in range(n)] if n > 1 else [data], rate_of(path))
    if sound.rate != RATE:
        sound = filtered(sound, [])
    return sound


def _soxi(flag, path):
    proc = subprocess.run(["soxi", flag, path], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, env=_ENV)
    try:
        return int(float(proc.stdout.decode().strip()))
    except ValueError as exc:
        raise MeasureError(f"cannot read {path}") from exc


def channels(path):
    return max(1, _soxi("-c", path))


def rate_of(path):
    return _soxi("-r", path)


def filtered(sound, effects, rate=RATE):
    """The sound through sox effects (and brought to `rate`)."""
    n = len(sound.chans)
    proc = _sox(["-t", "f32", "-r", str(sound.rate), "-c", str(n), "-",
                 "-t", "f32", "-r", str(rate), "-c", str(n), "-"] + list(effects), sound.raw())
    data = array.array("f")
    data.frombytes(proc.stdout[: len(proc.stdout) // (4 * n) * 4 * n])
    return Sound([data[c::n] for c in range(n)] if n > 1 else [data], rate)


def _block_energies(chans, rate):
    """Mean square of every gating block, summed over the channels."""
    hop = int(round(HOP_SECONDS * rate))
    per_block = int(round(BLOCK_SECONDS / HOP_SECONDS))
    length = len(chans[0]) if chans else 0
    if length == 0:
        return []
    if length < per_block * hop:
        return [sum(sum(map(operator.mul, c, c)) for c in chans) / length]
    steps = (length - per_block * hop) // hop + 1
    segments = [sum(sum(map(operator.mul, c[j * hop:(j + 1) * hop], c[j * hop:(j + 1) * hop]))
                    for c in chans)
                for j in range(steps + per_block - 1)]
    width = per_block * hop
    return [sum(segments[i:i + per_block]) / width for i in range(steps)]


def _lufs(mean_square):
    return -0.691 + 10.0 * math.log10(mean_square) if mean_square > 0 else -math.inf


def gated_loudness(energies):
    """Integrated loudness of a list of block energies (gated as the standard says)."""
    loud = [z for z in energies if _lufs(z) > ABSOLUTE_GATE]
    if not loud:
        return -math.inf
    threshold = _lufs(sum(loud) / len(loud)) + RELATIVE_GATE
    kept = [z for z in loud if _lufs(z) > threshold]
    return _lufs(sum(kept) / len(kept))


def _scaled(sound, factor):
    return Sound([array.array("f", [x * factor for x in c]) for c in sound.chans], sound.rate)


def _sound(what):
    return what if isinstance(what, Sound) else load(what)


def integrated(what, effects=()):
    """Integrated loudness in LUFS (-inf for silence) of a Sound or a file; `effects`
    are sox effects applied before the weighting, such as SPEAKER_HIGHPASS."""
    sound = _sound(what)
    if not sound.chans or not len(sound.chans[0]):
        return -math.inf
    shelf, highpass = k_weighting(sound.rate)
    weighted = filtered(_scaled(sound, _PRESCALE),
                        list(effects) + _biquad_args(shelf) + _biquad_args(highpass), sound.rate)
    energies = _block_energies(weighted.chans, sound.rate)
    return gated_loudness([z / (_PRESCALE * _PRESCALE) for z in energies])


def true_peak(what):
    """Highest oversampled peak in dBTP (-inf for silence) of a Sound or a file."""
    sound = _sound(what)
    if not sound.chans or not len(sound.chans[0]):
        return -math.inf
    up = filtered(_scaled(sound, _PRESCALE), ["rate", "-v"], sound.rate * OVERSAMPLING)
    peak = max(max(map(abs, c), default=0.0) for c in up.chans)
    return 20.0 * math.log10(peak) - _PRESCALE_DB if peak > 0 else -math.inf
