"""Zibou's rig: animation channels, the layers they drive, and keyframes fitted to them.

A clip is animated pose to pose on a handful of channels (his position, squash and tilt, where he
looks, each arm, his eyes and mouth ...). Every layer's true pose on every frame follows from those
channels, the parts being attached to his body and squashed about his soles. The keyframes written
for a layer are the channels' own key frames; between two of them the writer picks the easing that
follows the true motion best, and adds a key in the middle where none follows it closely enough.
So the art stays a few keys per motion, and parts never slide off his body.
"""

import math

EASES = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: -t * (t - 2),
    "inout": lambda t: 0.5 * (2 * t) ** 2 if t < 0.5 else -0.5 * ((2 * t - 1) * (2 * t - 3) - 1),
}


class Chan:
    """One animated value: keys (frame, value, ease) interpolated as the engine does."""

    def __init__(self, default, discrete=False):
        self.default = default
        self.discrete = discrete
        self.keys = []

    def key(self, f, v, ease="inout"):
        self.keys = [k for k in self.keys if k[0] != f]
        self.keys.append((f, v, "hold" if self.discrete else ease))
        self.keys.sort(key=lambda k: k[0])

    def clear(self, f0, f1):
        """Drops the keys strictly between two frames, for a motion that takes this channel over."""
        self.keys = [k for k in self.keys if not f0 < k[0] < f1]

    def at(self, f):
        ks = self.keys
        if not ks or f < ks[0][0]:
            return self.default      # a channel keeps its rest value until its first key
        if f == ks[0][0]:
            return ks[0][1]
        for (f0, v0, e), (f1, v1, _) in zip(ks, ks[1:]):
            if f < f1:
                if e == "hold":
                    return v0
                t = EASES[e]((f - f0) / (f1 - f0))
                return v0 + (v1 - v0) * t
        return ks[-1][1]

    def frames(self):
        return [k[0] for k in self.keys]


class Timeline:
    """The channels of one clip."""

    def __init__(self, frames, defaults, discrete=()):
        self.frames = frames
        self.ch = {n: Chan(v, n in discrete) for n, v in defaults.items()}

    def set(self, f, ease="inout", **vals):
        if f < 1 or f > self.frames:
            raise ValueError("key at frame %d outside 1..%d" % (f, self.frames))
        for n, v in vals.items():
            self.ch[n].key(f, v, ease)

    def clear(self, f0, f1, *names):
        for n in names:
            self.ch[n].clear(f0, f1)

    def values(self, f):
        return {n: c.at(f) for n, c in self.ch.items()}

    def key_frames(self):
        fs = {1, self.frames}
        for c in self.ch.values():
            fs.update(c.frames())
        return sorted(x for x in fs if 1 <= x <= self.frames)


class Layer:
    """One drawing of the clip and how the channels move it.

    pose(values) gives (x, y, r, sx, sy, alpha, visible) in character coordinates before the body's
    own motion; attached layers then follow the body.
    """

    def __init__(self, svg, pose, attached=True, name=None):
        self.svg = svg
        self.pose = pose
        self.attached = attached
        self.name = name


def part(svg, at=(0, 0), rot=0.0, mirror=False, vis=None, rot_ch=None, off_ch=None, scale_ch=None, alpha_ch=None,
         attached=True, name=None):
    """A layer placed at `at`; rot_ch/off_ch/scale_ch/alpha_ch name channels (or functions of the
    channel values) that add to its rotation, offset its position, scale it and fade it."""
    def val(piece, v, default):
        if piece is None:
            return default
        return piece(v) if callable(piece) else v[piece]

    def pose(v):
        r = rot + val(rot_ch, v, 0.0)
        dx, dy = val(off_ch, v, (0.0, 0.0))
        s = val(scale_ch, v, (1.0, 1.0))
        if not isinstance(s, tuple):
            s = (s, s)
        sx, sy = s
        if mirror:
            r, sx = -r, -sx
        a = val(alpha_ch, v, 1.0)
        visible = True if vis is None else bool(vis(v))
        return (at[0] + dx, at[1] + dy, r, sx, sy, a, visible)

    return Layer(svg, pose, attached, name)


class Rig:
    """How the body moves the attached layers: position X, Y, squash SX, SY about the soles and tilt R."""

    def __init__(self, anchor_y, k=1.0, compact=1.0, origin=(0.0, 0.0)):
        self.ay = anchor_y
        self.k = k              # drawings are k times the design size
        self.c = compact        # a whole-clip scale, for the smaller Zibous
        self.origin = origin    # where the design's (0, 0) lands in the clip

    def world(self, layer, v):
        x, y, r, sx, sy, a, vis = layer.pose(v)
        if layer.attached:
            R = math.radians(v["R"])
            px, py = v["SX"] * x, v["SY"] * (y - self.ay)
            x = v["X"] + px * math.cos(R) - py * math.sin(R)
            y = v["Y"] + self.ay + px * math.sin(R) + py * math.cos(R)
            r += v["R"]
            sx *= v["SX"]
            sy *= v["SY"]
        s = self.c * self.k
        return (self.origin[0] + x * s, self.origin[1] + y * s, r, sx * self.c, sy * self.c, a, vis)


TOL = (0.3, 0.3, 0.6, 0.006, 0.006, 0.02)   # x, y (px), r (degrees), sx, sy, alpha


def _fit(states, a, b, tol=TOL):
    """The best easing from key a to key b, and the frame where it strays most if it strays too far."""
    best = None
    s0, s1 = states[a], states[b]
    for f in range(a + 1, b):
        if states[f][6] != s0[6]:
            # visibility holds from one key to the next, so a change needs a key of its own
            return ("linear", float("inf"), f)
    for name, fn in EASES.items():
        worst, worst_f = 0.0, None
        for f in range(a + 1, b):
            t = fn((f - a) / (b - a))
            st = states[f]
            if not s0[6]:
                break
            err = 0.0
            for i in range(6):
                e = abs(s0[i] + (s1[i] - s0[i]) * t - st[i]) / tol[i]
                err = max(err, e)
            if err > worst:
                worst, worst_f = err, f
        if best is None or worst < best[1]:
            best = (name, worst, worst_f)
    return best


def fit_keys(states, key_frames, tol=TOL):
    """Keys for one layer: states[f] is its true pose on frame f. Of the channels' key frames, those
    the layer can do without (it follows an easing through them anyway) are dropped."""
    cand = list(key_frames)
    kept = [cand[0]]
    for i in range(1, len(cand) - 1):
        if _fit(states, kept[-1], cand[i + 1], tol)[1] > 1.0:
            kept.append(cand[i])
    kept.append(cand[-1])
    out = []

    def segment(a, b):
        name, err, f = _fit(states, a, b, tol)
        if err > 1.0 and b - a > 1:
            m = f if f and a < f < b else (a + b) // 2
            segment(a, m)
            segment(m, b)
        else:
            out.append((a, name))

    for a, b in zip(kept, kept[1:]):
        segment(a, b)
    out.append((kept[-1], "linear"))
    keys = [(f, e, states[f]) for f, e in out]
    # drop keys in the middle of a hold: the same pose before and after
    result = []
    for i, k in enumerate(keys):
        if 0 < i < len(keys) - 1 and _same(k[2], result[-1][2]) and _same(k[2], keys[i + 1][2]):
            continue
        result.append(k)
    return result


def _same(s0, s1):
    return all(abs(s0[i] - s1[i]) < 1e-6 for i in range(6)) and s0[6] == s1[6]


def _r(v, n):
    v = round(v, n)
    if v == 0:
        v = 0.0
    return int(v) if v == int(v) else v


def keys_json(keys):
    out = []
    prev = (0.0, 0.0, 0.0, 1.0, 1.0, 1.0, True)
    for i, (f, ease, st) in enumerate(keys):
        st = (_r(st[0], 1), _r(st[1], 1), _r(st[2], 1), _r(st[3], 3), _r(st[4], 3), _r(st[5], 2), st[6])
        k = {"f": f}
        for name, idx in (("x", 0), ("y", 1), ("sx", 3), ("sy", 4), ("r", 2), ("a", 5)):
            if st[idx] != prev[idx]:
                k[name] = st[idx]
        if st[6] != prev[6]:
            k["v"] = st[6]
        if ease != "linear" and i < len(keys) - 1 and not _same(st, keys[i + 1][2]):
            k["ease"] = ease
        out.append(k)
        prev = st
    return out


def build_symbol(tl, rig, layers, labels, extra=None):
    """The symbol's JSON object: every layer with its fitted keys; layers never shown are left out."""
    kf = tl.key_frames()
    vals = [None] + [tl.values(f) for f in range(1, tl.frames + 1)]
    out_layers = []
    for L in layers:
        states = [None] + [rig.world(L, vals[f]) for f in range(1, tl.frames + 1)]
        if not any(s[6] for s in states[1:]):
            continue
        # big drawings may stray a little further: half a pixel at three times the size is not seen
        grow = max(1.0, rig.k * rig.c / 2)
        keys = fit_keys(states, kf, (TOL[0] * grow, TOL[1] * grow, TOL[2] * grow) + TOL[3:])
        entry = {"svg": L.svg}
        if L.name:
            entry["name"] = L.name
        kj = keys_json(keys)
        if not (len(kj) == 1 and kj[0] == {"f": 1}):
            entry["keys"] = kj
        out_layers.append(entry)
    sym = {"frames": tl.frames, "labels": dict(sorted(labels.items(), key=lambda kv: kv[1]))}
    if extra:
        sym.update(extra)
    sym["layers"] = out_layers
    return sym
