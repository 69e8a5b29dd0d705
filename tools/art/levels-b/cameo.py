"""The friends' greeting clips of levels 9 to 14, in each level's costume, built on the friends' own
idle and hello clips (assets/art/friends): the idle clip runs through the idle stretch, and the hello
clip is created anew each time the playhead enters the touch stretch, so it waves from its start.

Frame numbers follow each kind's frame actions: the idle stretch ends with the jump back to "Loop"
on `idle_end`, "Touch" is the next frame, and the touch stretch ends on `touch_end` (a jump back to
"Loop") or runs into the wrap to frame 1. `last` makes a touch stretch longer than the greeting,
for a kind whose frame actions reach further.
"""

from kit import Sym, write_symbols

FRIENDS = ("Cochon", "Ecureuil", "Lapin", "Renard")
HELLO_FRAMES = 34


def cameo(name, friend, costume, idle_end, touch_end=None, last=None, scale=0.8, mirror=False):
    assert friend in FRIENDS, friend
    touch = idle_end + 1
    end = touch_end or max(touch + HELLO_FRAMES + 4, last or 0)
    s = Sym(name, end, labels={"Loop": 1, "Touch": touch}, hit={"circle": [0, 0, round(40 * scale, 1)]})
    clip = "Friend_%s_%s" % (friend, costume)
    sx = -scale if mirror else scale
    s.sym(clip, to=idle_end, sx=sx, sy=scale)
    s.sym(clip + "_Hello", frm=touch, sx=sx, sy=scale)
    return s


class Friend:
    """One cameo of a level: its kind, its frames, and where the scene places it (its origin is the
    middle of the body; the feet stand 37 x scale below). `costume` dresses it otherwise than the
    rest of its level."""

    def __init__(self, name, friend, idle_end, touch_end=None, at=(0, 0), last=None, scale=0.75, mirror=False,
                 costume=None):
        self.name, self.friend, self.idle_end, self.touch_end = name, friend, idle_end, touch_end
        self.at, self.last, self.scale, self.mirror, self.costume = at, last, scale, mirror, costume


def write(folder, costume, friends, extra=()):
    """The level's cameo symbols in `folder`friends.json; `extra` are symbols of their own (carriers)."""
    syms = [cameo(f.name, f.friend, f.costume or costume, f.idle_end, f.touch_end, f.last, f.scale, f.mirror)
            for f in friends]
    write_symbols(folder + "friends.json", syms + list(extra))


def place(scene, friends):
    for f in friends:
        scene.sym(f.name, f.name, x=f.at[0], y=f.at[1])
