"""The timelines of every Zibou clip: his idle, his joy when found, peeks, swims and greetings.

Frame numbers follow the rules the game code keeps: an idle stretch that the code loops from
"Loop" (its end frame is never shown: the code jumps away on it, so its pose equals the pose on
"Loop"), a found stretch from "Found" with a loop from "Found_Loop" to the last frame, and the peek
and touch stretches of the peeking, swimming and greeting clips.
"""

import math

from parts import (ARM_REST, EAR_PIVOT, EAR_TILT, EYE_Y, FEET_Y, FOOT_AT, FOOT_TILT, MOUTH_Y, PARTS, SHOULDER)
from rig import Rig, Timeline, build_symbol, part

OPEN, CLOSED, HAPPY = 0, 1, 2                 # eyes
GRIN, SMILE, LAUGH, OH = 0, 1, 2, 3           # mouth

DEFAULTS = dict(X=0.0, Y=0.0, SX=1.0, SY=1.0, R=0.0, lookX=0.0, lookY=0.0, eyes=OPEN, mouth=GRIN,
                armL=float(ARM_REST), armR=float(ARM_REST), armLS=1.0, armRS=1.0, earL=0.0, earR=0.0, wob=0.0,
                footL=0.0, footR=0.0, inwater=1, fx=0, sp1=0.0, sp2=0.0, sp3=0.0, puff=0.0, puffing=0,
                coverS=1.0, drop=0.0, ring=0.0, glow=0.6, bulb=1.0, bub=0.0)
DISCRETE = ("eyes", "mouth", "inwater", "fx", "puffing")


def rnd(x):
    return int(round(x))


# ---- the layers ----------------------------------------------------------------------------------

def svg_of(name, big):
    return ("zibou/big/%s.svg" if big else "zibou/%s.svg") % name


def costume_layer(piece, big):
    """A costume piece at its own pivot; piece is a part name or (name, dict of channel hooks)."""
    name, hooks = (piece, {}) if isinstance(piece, str) else piece
    pivot = PARTS[name][1]
    return part(svg_of(name, big), at=pivot, **hooks)


def zibou_layers(look, big=False):
    """Every layer of one Zibou, bottom first. `look` holds his costume and which parts he shows."""
    S = lambda n: svg_of(n, big)
    L = []
    for piece in look.get("back", []):
        L.append(costume_layer(piece, big))
    if look.get("ears", True):
        ex, ey = EAR_PIVOT
        L.append(part(S("ear"), at=(-ex, ey), rot=-EAR_TILT, rot_ch=lambda v: -v["earL"]))
        L.append(part(S("ear"), at=(ex, ey), rot=-EAR_TILT, rot_ch=lambda v: -v["earR"], mirror=True))
    water = look.get("water", False)
    if look.get("feet", True):
        fx, fy = FOOT_AT
        fp = S(look.get("foot", "foot"))
        dry = (lambda v: not v["inwater"]) if water else None
        L.append(part(fp, at=(-fx, fy), rot=-FOOT_TILT, rot_ch=lambda v: -v["footL"], vis=dry))
        L.append(part(fp, at=(fx, fy), rot=-FOOT_TILT, rot_ch=lambda v: -v["footR"], mirror=True, vis=dry))
    body = S(look.get("body", "body"))
    if water:
        L.append(part(body, vis=lambda v: not v["inwater"]))
        L.append(part(S("body_half"), vis=lambda v: v["inwater"]))
    else:
        L.append(part(body))
    for piece in look.get("mid", []):
        L.append(costume_layer(piece, big))
    eye_at = (0, EYE_Y)
    L.append(part(S("eyes_white"), at=eye_at, vis=lambda v: v["eyes"] == OPEN))
    L.append(part(S("pupils"), at=eye_at, off_ch=lambda v: (v["lookX"], v["lookY"]), vis=lambda v: v["eyes"] == OPEN))
    L.append(part(S("eyes_closed"), at=eye_at, vis=lambda v: v["eyes"] == CLOSED))
    L.append(part(S("eyes_happy"), at=eye_at, vis=lambda v: v["eyes"] == HAPPY))
    for mouth, code in (("mouth_grin", GRIN), ("mouth_smile", SMILE), ("mouth_open", LAUGH), ("mouth_o", OH)):
        L.append(part(S(mouth), at=(0, MOUTH_Y), vis=lambda v, c=code: v["mouth"] == c))
    for piece in look.get("face", []):
        L.append(costume_layer(piece, big))
    for piece in look.get("hat", []):
        L.append(costume_layer(piece, big))
    if water:
        L.append(part(S("water_ripple"), at=PARTS["water_ripple"][1], attached=False))
    sx, sy = SHOULDER
    ap = S(look.get("arm", "arm"))
    L.append(part(ap, at=(-sx, sy), rot_ch="armL", scale_ch=lambda v: (1.0, v["armLS"])))
    L.append(part(ap, at=(sx, sy), rot_ch="armR", scale_ch=lambda v: (1.0, v["armRS"]), mirror=True))
    for piece in look.get("front", []):
        L.append(costume_layer(piece, big))
    return L


def sparkle_layers(big=False, spots=((-44, -34), (44, -22), (30, -64))):
    """Three little stars that burst around him when he is found."""
    L = []
    for i, (x, y) in enumerate(spots):
        ch = "sp%d" % (i + 1)
        dx, dy = x / math.hypot(x, y), y / math.hypot(x, y)

        def pose_off(v, ch=ch, dx=dx, dy=dy):
            return (dx * 10 * v[ch], dy * 10 * v[ch])

        def scale(v, ch=ch):
            s = max(0.02, 4 * v[ch] * (1 - v[ch]))
            return (s, s)

        L.append(part(svg_of("sparkle", big), at=(x, y), attached=False, off_ch=pose_off, scale_ch=scale,
                      rot_ch=lambda v, ch=ch: 120 * v[ch], vis=lambda v: v["fx"] == 1))
    return L


def ring_layers():
    """Rings spreading on the water round him."""
    L = []
    for phase in (0.0, 0.5):
        def prog(v, phase=phase):
            return (v["ring"] + phase) % 1.0

        L.append(part("zibou/ripple_ring.svg", at=(0, 22), attached=False,
                      scale_ch=lambda v, p=prog: (0.6 + 0.6 * p(v), 0.6 + 0.6 * p(v)),
                      alpha_ch=lambda v, p=prog: max(0.0, 1 - p(v)) * min(1.0, 4 * p(v))))
    return L


def drop_layers():
    """Drops thrown up by his leap out of the water."""
    L = []
    for vx, vy in ((-30, -44), (-12, -58), (14, -54), (32, -40)):
        def off(v, vx=vx, vy=vy):
            t = v["drop"]
            return (vx * t, vy * t + 60 * t * t)

        L.append(part("zibou/water_drop.svg", at=(0, 18), attached=False, off_ch=off,
                      rot_ch=lambda v, vx=vx: vx * v["drop"], vis=lambda v: v["fx"] == 2))
    return L


def puff_layers(spots):
    """Puffs of snow (or leaves) thrown up when he pops out of his cover."""
    L = []
    for (x, y, vx, vy) in spots:
        def off(v, vx=vx, vy=vy):
            t = v["puff"]
            return (vx * t, vy * t + 20 * t * t)

        def scale(v):
            s = 0.5 + 0.8 * v["puff"]
            return (s, s)

        L.append(part("zibou/snow_puff.svg", at=(x, y), attached=False, off_ch=off, scale_ch=scale,
                      alpha_ch=lambda v: max(0.0, 1 - v["puff"]), vis=lambda v: v["puffing"]))
    return L


# ---- the motions ---------------------------------------------------------------------------------

def bob(tl, a, b, amp=1.8, period=34, arms=None, ears=True):
    """Breathing: a slow squash and stretch from frame a to frame b, rest pose at both ends."""
    n = max(1, rnd((b - a) / period))
    p = (b - a) / n
    for i in range(2 * n + 1):
        f = rnd(a + i * p / 2)
        up = i % 2 == 1
        tl.set(f, Y=-amp if up else 0.0, SX=0.985 if up else 1.02, SY=1.02 if up else 0.98)
        if ears:
            tl.set(f, earL=-3.0 if up else 4.0, earR=-3.0 if up else 4.0, wob=-2.0 if up else 2.0)
        if arms is not None:
            tl.set(f, armL=arms + (6 if up else 0), armR=arms + (6 if up else 0))


def blink(tl, f):
    tl.set(f, eyes=CLOSED)
    tl.set(f + 3, eyes=OPEN)


def look_around(tl, f0, f1, first=-1, tilt=5.0):
    """Looks to one side, then the other, then back at us, between frames f0 and f1."""
    d = f1 - f0
    t = [rnd(f0 + d * x) for x in (0, 0.16, 0.42, 0.58, 0.84, 1.0)]
    tl.set(t[0], lookX=0.0, lookY=0.0, R=0.0)
    tl.set(t[1], lookX=3.2 * first, lookY=0.8, R=tilt * first)
    tl.set(t[2], lookX=3.2 * first, lookY=0.8, R=tilt * first)
    tl.set(t[3], lookX=-3.2 * first, lookY=-0.5, R=-tilt * first)
    tl.set(t[4], lookX=-3.2 * first, lookY=-0.5, R=-tilt * first)
    tl.set(t[5], lookX=0.0, lookY=0.0, R=0.0)


def wave(tl, f0, f1, side="R", rest=float(ARM_REST), tilt=3.0):
    """A little wave of one hand between frames f0 and f1."""
    arm, st = ("armR", "armRS") if side == "R" else ("armL", "armLS")
    tl.clear(f0, f1, arm, st)
    d = f1 - f0
    up = rnd(min(6, d * 0.25))
    tl.set(f0, **{arm: rest, st: 1.0}, R=0.0)
    tl.set(f0 + up, ease="out", **{arm: 150.0, st: 1.1}, R=tilt if side == "R" else -tilt)
    n = max(2, rnd((d - 2 * up) / 4))
    step = (d - 2 * up) / n
    for i in range(1, n):
        tl.set(rnd(f0 + up + i * step), **{arm: 125.0 if i % 2 else 158.0})
    tl.set(f1 - up, **{arm: 150.0})
    tl.set(f1, ease="in", **{arm: rest, st: 1.0}, R=0.0)


def stretch_yawn(tl, f0, f1):
    """A sleepy stretch: arms up, eyes shut, a big yawn."""
    d = f1 - f0
    t = [rnd(f0 + d * x) for x in (0, 0.2, 0.75, 1.0)]
    tl.clear(f0, f1, "armL", "armR", "armLS", "armRS")
    tl.set(t[0], armL=float(ARM_REST), armR=float(ARM_REST), armLS=1.0, armRS=1.0, mouth=GRIN, eyes=OPEN)
    tl.set(t[1], armL=150.0, armR=150.0, armLS=1.12, armRS=1.12, mouth=OH, eyes=CLOSED)
    tl.set(t[2], armL=160.0, armR=160.0)
    tl.set(t[3], armL=float(ARM_REST), armR=float(ARM_REST), armLS=1.0, armRS=1.0, mouth=GRIN, eyes=OPEN)


def idle(tl, a, b, o):
    """The idle stretch from frame a (its "Loop") to frame b (the frame that jumps back)."""
    rest = o.get("rest_arm", float(ARM_REST))
    bob(tl, a, b, arms=rest if o.get("paddle") else None)
    L = b - a
    if not o.get("paddle"):
        tl.set(a, armL=rest, armR=rest)
        tl.set(b, armL=rest, armR=rest)
    side = o.get("side", "R")
    first = -1 if side == "R" else 1
    look_around(tl, rnd(a + 0.18 * L), rnd(a + 0.46 * L), first)
    if o.get("yawn"):
        stretch_yawn(tl, rnd(a + 0.5 * L), rnd(a + 0.66 * L))
        wave(tl, rnd(a + 0.7 * L), rnd(a + 0.88 * L), side, rest)
        blinks = (0.08, 0.94)
    else:
        wave(tl, rnd(a + 0.6 * L), rnd(a + 0.84 * L), side, rest)
        blinks = (0.08, 0.52, 0.92)
    for x in blinks:
        f = rnd(a + x * L)
        if f + 3 < b:
            blink(tl, f)
    tl.set(a, eyes=OPEN, mouth=GRIN, lookX=0.0, lookY=0.0, R=0.0)
    tl.set(b, eyes=OPEN, mouth=GRIN, lookX=0.0, lookY=0.0, R=0.0)
    if "glow" in o:
        n = max(1, rnd(L / 20))
        for i in range(2 * n + 1):
            tl.set(rnd(a + i * L / (2 * n)), glow=0.45 if i % 2 else 0.75)
    if o.get("bulb"):
        n = max(1, rnd(L / 16))
        for i in range(2 * n + 1):
            tl.set(rnd(a + i * L / (2 * n)), bulb=1.25 if i % 2 else 1.0)
    if o.get("kick"):
        n = max(1, rnd(L / 24))
        for i in range(2 * n + 1):
            s = (0, 1, 0, -1)[i % 4]
            tl.set(rnd(a + i * L / (2 * n)), footL=12.0 * s, footR=-12.0 * s)


def joy(tl, F, E, base_y=0.0, jump=30.0, hop=10.0, arms_up=145.0, water=None, label_loop=None):
    """Found: a big jump of joy with his arms up, then happy hops from the found loop to E.
    Returns the frame of the found loop."""
    total = E - F
    c = 1.0 if total >= 26 else max(0.6, (total - 8) / 16.0)
    t = lambda x: F + max(1, rnd(x * c)) if x else F
    tl.set(F, ease="out", eyes=HAPPY, mouth=LAUGH, SX=1.12, SY=0.88, Y=base_y, R=0.0, lookX=0.0, lookY=0.0,
           armL=70.0, armR=70.0, armLS=1.0, armRS=1.0, earL=6.0, earR=6.0, wob=4.0, footL=0.0, footR=0.0)
    tl.set(t(2), ease="out", SX=0.9, SY=1.14, Y=base_y - jump * 0.25, armL=arms_up + 10, armR=arms_up + 10, armLS=1.12,
           armRS=1.12, earL=-8.0, earR=-8.0, wob=-6.0)
    tl.set(t(7), ease="in", SX=0.98, SY=1.03, Y=base_y - jump, earL=6.0, earR=6.0, wob=5.0, footL=-10.0, footR=-10.0)
    tl.set(t(11), ease="out", SX=0.95, SY=1.07, Y=base_y, footL=0.0, footR=0.0)
    tl.set(t(12), SX=1.12, SY=0.88, earL=8.0, earR=8.0, wob=-3.0)
    fl = t(15)
    ground = dict(Y=base_y, SX=1.03, SY=0.97, armL=arms_up, armR=arms_up, armLS=1.1, armRS=1.1, earL=3.0, earR=3.0,
                  wob=0.0, R=0.0)
    tl.set(fl, **ground)
    # sparkles burst around him while he flies
    tl.set(F, fx=1, sp1=0.0, sp2=0.0, sp3=0.0)
    tl.set(t(2), ease="linear", sp1=0.0)
    tl.set(t(3), ease="linear", sp2=0.0)
    tl.set(t(4), ease="linear", sp3=0.0)
    tl.set(t(10), ease="linear", sp1=0.999)
    tl.set(t(11), ease="linear", sp2=0.999)
    tl.set(t(12), ease="linear", sp3=0.999)
    tl.set(t(13), fx=0 if water is None else 2)
    if water is not None:
        water(tl, F, t)
    n = max(1, rnd((E - fl) / 12.0))
    p = (E - fl) / n
    for i in range(n):
        f0 = fl + i * p
        swing = 14.0 if i % 2 == 0 else -14.0
        tl.set(rnd(f0), ease="out", **ground)
        tl.set(rnd(f0 + 0.45 * p), ease="in", Y=base_y - hop, SX=0.97, SY=1.04, armL=arms_up + swing,
               armR=arms_up - swing, earL=-4.0, earR=-4.0, wob=-3.0, R=swing * 0.25)
    tl.set(E, **ground)
    return fl


# ---- the clips -----------------------------------------------------------------------------------

LOOKS = {
    "plain": {},
    "water": {"water": True},
    "train": {"hat": ["train_cap"]},
    "pirate": {"hat": ["pirate_bandana", ("pirate_knot", {"rot_ch": lambda v: 3 * v["wob"]})]},
    "chambre": {"ears": False, "hat": ["night_cap", ("night_cap_tip", {"rot_ch": lambda v: 2.5 * v["wob"]})]},
    "automn": {"mid": ["autumn_scarf", ("autumn_scarf_tail", {"rot_ch": lambda v: -2 * v["wob"]})],
               "hat": [("autumn_leaf", {"rot_ch": lambda v: 2 * v["wob"]})]},
    "space": {"body": "body_nobelly", "arm": "space_arm", "foot": "space_boot", "mid": ["space_suit", "space_collar"],
              "front": ["space_bubble"]},
    "neige": {"hat": ["beanie"]},
    "mine": {"hat": ["miner_helmet", ("miner_glow", {"alpha_ch": "glow"})]},
    "sky": {"ears": False, "mid": ["harness"], "hat": ["aviator_cap"]},
    "car": {"feet": False},
    "halloween": {"ears": False, "hat": ["witch_hat"]},
    "sheep": {},
    "carnaval_a": {"mid": ["clown_ruff"], "face": [("clown_nose", {})]},
    "carnaval_b": {"hat": [("party_hat", {"rot_ch": lambda v: 1.5 * v["wob"]})]},
    "carnaval_c": {"mid": ["carnival_mask", ("mask_feather", {"rot_ch": lambda v: 3 * v["wob"]})]},
    "rue": {"ears": False, "hat": ["street_cap"]},
    "robot": {"ears": False, "mid": ["robot_shell"], "hat": ["robot_helmet", ("robot_bulb", {"scale_ch": "bulb"})]},
    "sailor": {"ears": False, "feet": False, "hat": ["sailor_hat"]},
    "snorkel": {"mid": ["snorkel_mask"], "hat": [("snorkel", {"rot_ch": lambda v: v["wob"]})]},
    "clown": {"mid": ["clown_ruff"], "face": [("clown_nose", {})],
              "hat": [("party_hat", {"rot_ch": lambda v: 1.5 * v["wob"]})]},
    "cowboy": {"ears": False, "mid": ["neckerchief"], "hat": ["cowboy_hat"]},
    "noel": {"ears": False, "mid": ["green_scarf"], "hat": ["santa_hat"]},
    "tricorne": {"ears": False, "hat": ["tricorne"]},
}
# the clown nose sits between his eyes and his smile
NOSE_AT = (0, 6.5)


def look_of(name):
    look = dict(LOOKS[name])
    if "face" in look:
        look["face"] = [("clown_nose", {"off_ch": lambda v: NOSE_AT})]
    return look


# name, look, idle end, found label frame, last frame, options
VARIANTS = [
    ("Zibou_Zoo_A", "plain", 149, 150, 177, {}),
    ("Zibou_Zoo_B", "water", 149, 150, 177, {"rest_arm": 72.0, "paddle": True}),
    ("Zibou_Train", "train", 119, 120, 149, {"side": "L"}),
    ("Zibou_Pirate", "pirate", 181, 182, 211, {}),
    ("Zibou_Chambre", "chambre", 119, 120, 143, {"yawn": True}),
    ("Zibou_Automn", "automn", 119, 120, 143, {"side": "L"}),
    ("Zibou_Space", "space", 104, 105, 138, {"kick": True}),
    ("Zibou_Mine", "mine", 101, 102, 126, {"glow": True, "loop": 2}),
    ("Zibou_Sky", "sky", 93, 94, 145, {"kick": True, "rest_arm": 120.0, "side": "L"}),
    ("Zibou_Car", "car", 119, 120, 149, {"compact": 0.85}),
    ("Zibou_Halloween", "halloween", 60, 61, 86, {}),
    ("Zibou_Carnaval_A", "carnaval_a", 75, 76, 101, {"side": "L"}),
    ("Zibou_Carnaval_B", "carnaval_b", 101, 102, 135, {}),
    ("Zibou_Carnaval_C", "carnaval_c", 101, 102, 135, {"side": "L"}),
    ("Zibou_Rue", "rue", 122, 123, 146, {}),
    ("Zibou_Robot", "robot", 115, 116, 136, {"bulb": True, "side": "L"}),
]

PEEKERS = [
    # name, look, cover, last peek frame, last frame
    ("Zibou_Neige", "neige", "snow_mound", 53, 87),
    ("Zibou_Sheep", "sheep", "bush", 47, 76),
]


def water_joy(tl, F, t):
    """Zoo: out of the water for the leap, back in with a splash."""
    tl.set(F, inwater=1, drop=0.0)
    tl.set(t(2), ease="out", Y=-14.0)
    tl.set(t(3), inwater=0)
    tl.set(t(11), inwater=1)
    tl.set(t(2), ease="linear", drop=0.0)
    tl.set(t(13), drop=0.0)
    tl.set(t(13), ease="linear", drop=0.0)
    tl.set(t(22), drop=1.0)
    tl.set(t(23), fx=0)


def hidden_level_clip(name, look_name, idle_end, found, last, o):
    tl = Timeline(last, DEFAULTS, DISCRETE)
    loop = o.get("loop", 1)
    if loop > 1:
        tl.set(1, eyes=OPEN, mouth=GRIN)
    idle(tl, loop, idle_end, o)
    labels = {"Loop": loop, "Found": found}
    water = water_joy if look_name == "water" else None
    fl = joy(tl, found, last, water=water, hop=5.0 if water else 10.0)
    if water:
        tl.set(1, ring=0.0)
        n = max(1, rnd(last / 40))
        for i in range(n):
            tl.set(rnd(1 + i * (last - 1) / n), ease="linear", ring=0.0)
            tl.set(rnd(1 + (i + 1) * (last - 1) / n) - 1, ease="hold", ring=0.999)
        tl.set(last, ring=0.0)
    if o.get("glow"):
        tl.set(found, glow=1.0)
        tl.set(last, glow=1.0)
    if o.get("bulb"):
        for i, f in enumerate(range(found, last + 1, 4)):
            tl.set(f, bulb=1.35 if i % 2 else 1.0)
    labels["FoundLoop" if name == "Zibou_Space" else "Found_Loop"] = fl
    look = look_of(look_name)
    layers = (ring_layers() if water else []) + zibou_layers(look) + (drop_layers() if water else [])
    layers += sparkle_layers()
    rig = Rig(FEET_Y, compact=o.get("compact", 1.0))
    return build_symbol(tl, rig, layers, labels)


def peek_clip(name, look_name, cover, peek_end, last):
    """Hidden and still until the level sets him peeking from "ON": he pops up from behind his cover,
    looks round, waves and ducks back by the frame peek_end, which sends him to rest on "OFF" with
    only the tips of his ears showing. "Found" follows the peek."""
    tl = Timeline(last, DEFAULTS, DISCRETE)
    # Resting, he crouches small behind the cover (it is shorter than he is), the tips of his ears
    # (and the snow hat's pom-pom) showing over it.
    duck, small, peek, stand = 6.0, 0.72, -8.0, -34.0
    off, on = 2, 3
    rest = dict(Y=duck, SX=small, SY=small, R=0.0, lookX=0.0, lookY=0.0, armL=float(ARM_REST), armR=float(ARM_REST),
                armLS=1.0, armRS=1.0, eyes=OPEN, mouth=GRIN, earL=0.0, earR=0.0, wob=0.0, coverS=1.0)
    tl.set(1, **rest)
    tl.set(off, **rest)
    tl.set(on, **rest)
    s = (peek_end - on) / 50.0
    t = lambda x: on + rnd(x * s)
    tl.set(t(1), ease="out", coverS=0.94, puffing=1, puff=0.0, mouth=OH)
    tl.set(t(5), ease="out", Y=peek - 6, SX=0.94, SY=1.08, earL=-8.0, earR=-8.0, coverS=1.05)
    tl.set(t(8), Y=peek, SX=1.03, SY=0.97, earL=5.0, earR=5.0, coverS=1.0, mouth=GRIN)
    tl.set(t(10), Y=peek, SX=1.0, SY=1.0, earL=0.0, earR=0.0)
    tl.set(t(1), ease="linear", puff=0.0)
    tl.set(t(13), puff=1.0, puffing=0)
    look_around(tl, t(11), t(27), -1, tilt=6.0)
    blink(tl, t(18))
    wave(tl, t(28), t(42), "R")
    tl.set(t(43), Y=peek, SX=1.0, SY=1.0)
    tl.set(t(45), ease="in", Y=peek - 3, SX=0.97, SY=1.03, earL=-4.0, earR=-4.0)
    tl.set(t(49), ease="out", Y=duck, SX=small * 1.06, SY=small * 0.94, coverS=0.96, earL=6.0, earR=6.0)
    tl.set(peek_end, **rest)
    found = peek_end + 1
    tl.set(found, puffing=1, puff=0.0, coverS=0.92)
    tl.set(found + 1, ease="linear", puff=0.0, coverS=1.05)
    tl.set(found + 4, coverS=1.0)
    tl.set(found + 12, puff=1.0, puffing=0)
    fl = joy(tl, found, last, base_y=stand, jump=30.0, hop=8.0)
    tl.set(found, Y=peek)
    tl.set(found + max(1, rnd(2 * min(1.0, (last - found - 8) / 16.0))), Y=peek - 12)
    labels = {"OFF": off, "ON": on, "Found": found, "Found_Loop": fl}
    cover_layer = part("zibou/%s.svg" % cover, at=(0, 0), attached=False, scale_ch=lambda v: (1.0, v["coverS"]),
                       off_ch=lambda v: (0.0, 52 * (1 - v["coverS"])))
    puffs = puff_layers([(-30, 12, -14, -26), (0, 2, 2, -34), (28, 10, 16, -24)]) if cover == "snow_mound" else []
    layers = zibou_layers(look_of(look_name)) + [cover_layer] + puffs + sparkle_layers(
        spots=((-46, -40), (46, -30), (28, -74)))
    # drawn about the middle of the drift and of Zibou peeking over it
    rig = Rig(FEET_Y, origin=(0.0, -14.0))
    return build_symbol(tl, rig, layers, labels)


def sea_boat_clip():
    """Mer_Zibou_A: Zibou in his sailor hat, looking out of the rowing boat or the submarine's hatch;
    the first touch plays "Touch", whose found loop runs from "Found_Loop" to the last frame."""
    last, idle_end, touch = 177, 149, 150
    tl = Timeline(last, DEFAULTS, DISCRETE)
    idle(tl, 1, idle_end, {"side": "L"})
    fl = joy(tl, touch, last)
    layers = zibou_layers(look_of("sailor")) + sparkle_layers()
    rig = Rig(FEET_Y, compact=0.9)
    return build_symbol(tl, rig, layers, {"Loop": 1, "Touch": touch, "Found_Loop": fl})


def sea_swim_clip():
    """Mer_Zibou_B: swimming with mask and snorkel; every touch restarts "Touch", a happy twirl that
    settles into a joyful paddle from "Touch_Loop"."""
    last, idle_end, touch, tloop = 73, 39, 40, 57
    tl = Timeline(last, DEFAULTS, DISCRETE)
    # paddling: arms and feet in turn, twice per idle loop
    a, b = 1, idle_end
    n = 3
    for i in range(2 * n + 1):
        f = rnd(a + i * (b - a) / (2 * n))
        s = 1 if i % 2 == 0 else -1
        tl.set(f, armL=70.0 + 35 * s, armR=70.0 - 35 * s, footL=18.0 * s, footR=-18.0 * s, Y=0.0 if s > 0 else -2.5,
               SX=1.02 if s > 0 else 0.98, SY=0.98 if s > 0 else 1.02, earL=3.0 * s, earR=-3.0 * s, wob=2.0 * s)
    blink(tl, 24)
    tl.set(1, eyes=OPEN, mouth=SMILE, R=0.0, bub=0.0)
    tl.set(idle_end, ease="hold", bub=0.999)
    tl.set(1, ease="linear", bub=0.0)
    # touched: a twirl with both arms up, eyes shut with joy
    tl.set(touch, ease="out", eyes=HAPPY, mouth=LAUGH, R=0.0, SX=1.15, SY=0.87, armL=90.0, armR=90.0, footL=0.0,
           footR=0.0, Y=0.0)
    tl.set(touch + 3, ease="inout", SX=0.92, SY=1.1, armL=155.0, armR=155.0, armLS=1.1, armRS=1.1)
    tl.set(touch + 13, R=360.0, SX=1.0, SY=1.0)
    tl.set(tloop - 1, R=360.0)
    tl.set(touch, ease="linear", bub=0.0)
    tl.set(tloop - 1, ease="hold", bub=0.999)
    tl.set(tloop, R=0.0)
    tl.set(tloop, ease="linear", bub=0.0)
    for i in range(5):
        f = rnd(tloop + i * (last - tloop) / 4)
        s = 1 if i % 2 == 0 else -1
        tl.set(f, armL=145.0 + 15 * s, armR=145.0 - 15 * s, armLS=1.1, armRS=1.1, footL=18.0 * s, footR=-18.0 * s,
               Y=0.0 if s > 0 else -3.0, SX=1.0, SY=1.0)
    tl.set(last, ease="hold", bub=0.999)
    tl.set(tloop, fx=1, sp1=0.0, sp2=0.0, sp3=0.0)
    tl.set(touch, fx=1, sp1=0.0, sp2=0.0, sp3=0.0)
    tl.set(touch + 2, ease="linear", sp1=0.0)
    tl.set(touch + 4, ease="linear", sp2=0.0)
    tl.set(touch + 6, ease="linear", sp3=0.0)
    tl.set(touch + 12, sp1=0.999)
    tl.set(touch + 14, sp2=0.999)
    tl.set(touch + 16, sp3=0.999, fx=0)
    bubbles = []
    for i, phase in enumerate((0.0, 0.33, 0.66)):
        def prog(v, phase=phase):
            return (v["bub"] * 3 + phase) % 1.0

        def off(v, p=prog, i=i):
            q = p(v)
            return (3 * math.sin(q * 6.28 + i), -40 * q)

        bubbles.append(part("zibou/bubble.svg", at=(33, -48), off_ch=off,
                            scale_ch=lambda v, p=prog: (0.6 + 0.6 * p(v), 0.6 + 0.6 * p(v)),
                            alpha_ch=lambda v, p=prog: min(1.0, 5 * (1 - p(v)))))
    layers = zibou_layers(look_of("snorkel")) + bubbles + sparkle_layers()
    rig = Rig(0.0, compact=1.0)
    return build_symbol(tl, rig, layers, {"Loop": 1, "Touch": touch, "Touch_Loop": tloop})


INTROS = [
    ("Zibou_Intro", "plain", "R"),
    ("Zibou_Intro_Anim_Clown", "clown", "L"),
    ("Zibou_Intro_Astro", "space", "R"),
    ("Zibou_Intro_Cowboy", "cowboy", "L"),
    ("Zibou_Intro_Halloween", "halloween", "R"),
    ("Zibou_Intro_Noel", "noel", "L"),
    ("Zibou_Intro_Pirate", "tricorne", "R"),
]
BIG = 3.0


def intro_clip(look_name, side):
    """The big greeting Zibou of the main menu, standing with his soles on the clip's origin: an idle
    looped from "Loop" (frame 160 jumps back), and from "Touch" (161) a jump and a wave that ends on
    his rest pose, so that wrapping to frame 1 goes on smoothly."""
    last, idle_end, touch = 195, 160, 161
    tl = Timeline(last, DEFAULTS, DISCRETE)
    idle(tl, 1, idle_end, {"side": side})
    first = -1 if side == "R" else 1
    look_around(tl, 137, 157, -first, tilt=4.0)
    blink(tl, 112)
    # touched: up he jumps, then waves at us
    tl.set(touch, ease="out", eyes=HAPPY, mouth=LAUGH, SX=1.12, SY=0.88, Y=0.0, R=0.0, lookX=0.0, lookY=0.0,
           armL=70.0, armR=70.0, armLS=1.0, armRS=1.0, earL=6.0, earR=6.0, wob=4.0)
    tl.set(touch + 3, ease="out", SX=0.9, SY=1.14, Y=-6.0, armL=155.0, armR=155.0, armLS=1.12, armRS=1.12, earL=-8.0,
           earR=-8.0, wob=-5.0)
    tl.set(touch + 8, ease="in", SX=0.98, SY=1.03, Y=-24.0, earL=6.0, earR=6.0, wob=4.0, footL=-10.0, footR=-10.0)
    tl.set(touch + 12, ease="out", SX=0.95, SY=1.07, Y=0.0, footL=0.0, footR=0.0, armL=150.0, armR=150.0)
    tl.set(touch + 13, SX=1.12, SY=0.88, earL=8.0, earR=8.0, wob=-3.0)
    tl.set(touch + 16, SX=1.0, SY=1.0, earL=0.0, earR=0.0, wob=0.0, eyes=OPEN, mouth=LAUGH, armL=float(ARM_REST),
           armR=float(ARM_REST), armLS=1.0, armRS=1.0)
    wave(tl, touch + 16, last - 3, side)
    tl.set(last - 3, mouth=GRIN)
    tl.set(last, SX=1.02, SY=0.98, Y=0.0, R=0.0, mouth=GRIN, eyes=OPEN)
    tl.set(touch, fx=1, sp1=0.0, sp2=0.0, sp3=0.0)
    tl.set(touch + 2, ease="linear", sp1=0.0)
    tl.set(touch + 3, ease="linear", sp2=0.0)
    tl.set(touch + 4, ease="linear", sp3=0.0)
    tl.set(touch + 11, sp1=0.999)
    tl.set(touch + 12, sp2=0.999)
    tl.set(touch + 13, sp3=0.999, fx=0)
    layers = zibou_layers(look_of(look_name), big=True) + sparkle_layers(big=True)
    rig = Rig(FEET_Y, k=BIG, origin=(0.0, -FEET_Y * BIG))
    return build_symbol(tl, rig, layers, {"Loop": 1, "Touch": touch})


def all_clips():
    """(json file name, {symbol: definition}) for every clip."""
    levels = {}
    for name, look, idle_end, found, last, o in VARIANTS:
        levels[name] = hidden_level_clip(name, look, idle_end, found, last, o)
    for name, look, cover, peek_end, last in PEEKERS:
        levels[name] = peek_clip(name, look, cover, peek_end, last)
    levels = dict(sorted(levels.items()))
    sea = {"Mer_Zibou_A": sea_boat_clip(), "Mer_Zibou_B": sea_swim_clip()}
    intros = {name: intro_clip(look, side) for name, look, side in INTROS}
    return [("levels.json", levels), ("sea.json", sea), ("intro.json", intros)]
