#!/usr/bin/env python3
"""The loudness meter and the sound check's measures, on small sounds made here.

Each fault the sound check looks for gets a fixture that has it and one that
does not; the meter gets the reference tones whose readings are known. The
fixtures are made with sox (and lame, so that they go through the same decoder
as the game's files) in a temporary folder.
"""

import math
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "soundgen"))
sys.path.insert(0, HERE)

import check_soundset as check  # noqa: E402
import loudness  # noqa: E402


class Fixtures:
    def __init__(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="soundcheck-")
        self.count = 0

    def make(self, synth, effects=(), mp3=True, rate=44100, channels=1):
        """A sound made by sox's synth arguments and effects, as MP3 (or WAV)."""
        self.count += 1
        wav = os.path.join(self.tmp.name, f"f{self.count}.wav")
        subprocess.run(["sox", "-R", "-V1", "-n", "-r", str(rate), "-c", str(channels), "-b", "16", wav,
                        "synth"] + [str(a) for a in synth] + [str(e) for e in effects], check=True)
        if not mp3:
            return wav
        out = wav[:-4] + ".mp3"
        subprocess.run(["lame", "--quiet", "-b", "128", wav, out], check=True)
        return out

    def joined(self, *parts):
        """The given files one after the other, as MP3."""
        self.count += 1
        wav = os.path.join(self.tmp.name, f"f{self.count}.wav")
        subprocess.run(["sox", "-R", "-V1"] + list(parts) + [wav], check=True)
        out = wav[:-4] + ".mp3"
        subprocess.run(["lame", "--quiet", "-b", "128", wav, out], check=True)
        return out


F = None


def setUpModule():
    global F
    F = Fixtures()


def tearDownModule():
    F.tmp.cleanup()


class LoudnessMeter(unittest.TestCase):
    def test_reference_tones(self):
        # A 997 Hz tone at -20 dBFS in one channel reads -23 LUFS, in two -20 (each
        # channel counts); a file shorter than a block is measured as one block,
        # and silence around a tone is gated away.
        cases = [
            ("long mono", F.make([5, "sine", 997], ["vol", 0.1], mp3=False), -23.0, 0.1),
            ("stereo", F.make([5, "sine", 997], ["vol", 0.1], mp3=False, channels=2), -20.0, 0.1),
            ("48 kHz", F.make([3, "sine", 997], ["vol", 0.1], mp3=False, rate=48000), -23.0, 0.1),
            ("short", F.make([0.2, "sine", 997], ["vol", 0.1], mp3=False), -23.0, 0.1),
            # Ungated, 9 s of silence would pull it down to -30.4; only the blocks
            # that straddle the tone's edges are left to lower it a little.
            ("gated", F.make([2, "sine", 997], ["vol", 0.1, "pad", 3, 6], mp3=False), -23.0, 0.7),
        ]
        for name, path, want, delta in cases:
            with self.subTest(name):
                self.assertAlmostEqual(loudness.integrated(path), want, delta=delta)

    def test_k_weighting_at_48k_is_the_published_filter(self):
        shelf, highpass = loudness.k_weighting(48000)
        for got, want in zip(shelf, (1.53512485958697, -2.69169618940638, 1.19839281085285,
                                     1.0, -1.69065929318241, 0.73248077421585)):
            self.assertAlmostEqual(got, want, places=9)
        self.assertAlmostEqual(highpass[4], -1.99004745483398, places=9)
        self.assertAlmostEqual(highpass[5], 0.99007225036621, places=9)

    def test_true_peak_sees_between_the_samples(self):
        # A quarter of the rate, 45 degrees off: every sample sits at 0.707 of the
        # wave's crest, so the sample peak reads 3 dB under the true one.
        path = F.make([1, "sine", 11025, 0, 12.5], ["vol", 0.5], mp3=False)
        self.assertAlmostEqual(loudness.true_peak(path), -6.02, delta=0.25)
        sound = loudness.load(path)
        sample_peak = 20 * math.log10(max(map(abs, sound.mono)))
        self.assertLess(sample_peak, -8.5)

    def test_silence(self):
        path = F.make([1, "sine", 440], ["vol", 0], mp3=False)
        self.assertEqual(loudness.integrated(path), -math.inf)


class Faults(unittest.TestCase):
    def test_levels(self):
        good = {"Sound/A.mp3": -18.0, "Sound/B.mp3": -19.5, "Sound/C.mp3": -17.0,
                "Music/M.mp3": -22.5, "Ambiance/Amb_1.mp3": -29.0}
        self.assertEqual(check.level_problems(good), [])
        faults = {
            "a cue far from the others": ("Sound/D.mp3", -23.0, "from the median cue"),
            "a music as loud as the cues": ("Music/M.mp3", -18.5, "a music lies"),
            "a music far under the cues": ("Music/M.mp3", -26.0, "a music lies"),
            "an ambiance too loud": ("Ambiance/Amb_1.mp3", -24.0, "an ambiance lies"),
        }
        for name, (path, lufs, words) in faults.items():
            with self.subTest(name):
                problems = check.level_problems(dict(good, **{path: lufs}))
                self.assertTrue(any(path in p and words in p for p in problems), problems)

    def test_speaker_loss(self):
        sub = loudness.load(F.make([0.6, "sine", 60], ["fade", "h", 0.01, 0.6, 0.1, "vol", 0.5]))
        rich = loudness.load(F.make([0.6, "sine", 60, "sine", 120, "sine", 240, "sine", 480, "sine", 960],
                                    ["remix", "-", "fade", "h", 0.01, 0.6, 0.1, "vol", 0.5]))
        loss = [loudness.integrated(s) - loudness.integrated(s, loudness.SPEAKER_HIGHPASS)
                for s in (sub, rich)]
        self.assertGreater(loss[0], check.MAX_SPEAKER_LOSS_LU)
        self.assertLess(loss[1], check.MAX_SPEAKER_LOSS_LU)

    def test_edges(self):
        cases = {
            "faded": ([0.4, "sine", 440], ["fade", "h", 0.003, 0.4, 0.04], []),
            "jumps in": ([0.4, "sine", 440, 0, 25], ["fade", "h", 0, 0.4, 0.04], ["starts with a click"]),
            "cut off": ([0.4, "square", 300], ["fade", "h", 0.003, 0.4, 0], ["stops while still sounding"]),
        }
        for name, (synth, effects, want) in cases.items():
            with self.subTest(name):
                sound = loudness.load(F.make(synth, effects))
                got = [p.split(" (")[0] for p in check.edge_clicks(sound.mono, sound.rate)]
                for w in want:
                    self.assertIn(w, got)
                if not want:
                    self.assertEqual(got, [])
        # A spike: a 1 ms full-scale burst before a soft tone.
        burst = F.make([0.001, "square", 3000], ["vol", 0.9], mp3=False)
        soft = F.make([0.4, "sine", 440], ["fade", "h", 0.003, 0.4, 0.04, "vol", 0.1], mp3=False)
        sound = loudness.load(F.joined(burst, soft))
        self.assertIn("starts with a click", " ".join(check.edge_clicks(sound.mono, sound.rate)))

    def test_loop_join(self):
        bed = F.make([3, "pinknoise"], ["vol", 0.3])
        sound = loudness.load(bed)
        self.assertEqual(check.loop_join(sound.mono, sound.rate), [])
        # The same bed with faded edges and a pad: the hole a player hears at each pass.
        holed = loudness.load(F.make([3, "pinknoise"], ["vol", 0.3, "fade", "h", 0.03, 3, 0.03, "pad", 0, 0.02]))
        self.assertTrue(any("hole" in p for p in check.loop_join(holed.mono, holed.rate)))
        # Loud at its end, soft at its start: a step.
        step = loudness.load(F.make([3, "pinknoise"], ["vol", 0.3, "fade", "t", 3, 3, 0]))
        self.assertTrue(any("step" in p for p in check.loop_join(step.mono, step.rate)))

    def spectrogram(self, synth, effects=()):
        sound = loudness.load(F.make(synth, list(effects) + ["fade", "h", 0.003, synth[0], 0.05]))
        return check.spectrogram(loudness.filtered(sound, [], check.SPECTRUM_RATE).mono)

    def test_variants(self):
        base = self.spectrogram([0.3, "triangle", 430], ["fade", "l", 0, 0.3, 0.25])
        cases = {
            "five hertz apart": ([0.3, "triangle", 435], ["fade", "l", 0, 0.3, 0.25], True),
            "a third apart": ([0.3, "triangle", 545], ["fade", "l", 0, 0.3, 0.25], False),
            "twice as long": ([0.6, "triangle", 430], ["fade", "l", 0, 0.6, 0.5], False),
            "another timbre": ([0.3, "square", 430], ["fade", "l", 0, 0.3, 0.25], False),
        }
        for name, (synth, effects, same) in cases.items():
            with self.subTest(name):
                r = check.spectrogram_correlation(base, self.spectrogram(synth, effects))
                self.assertEqual(r > check.MAX_VARIANT_CORRELATION, same, r)

    def test_voice_pitch(self):
        for f in (110, 220, 330, 600):
            with self.subTest(f):
                sound = loudness.load(F.make([0.5, "sawtooth", f], ["vol", 0.3]))
                pitches, _spectrum = check.voice_features(
                    loudness.filtered(sound, [], check.SPECTRUM_RATE).mono)
                median = sorted(pitches)[len(pitches) // 2]
                self.assertLess(check.semitones(median, f), 0.5)


if __name__ == "__main__":
    unittest.main()
