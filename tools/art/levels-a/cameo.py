"""The friends' greeting clips of levels 1 to 8, in each level's costume, built on the friends' own
idle and hello clips (assets/art/friends): the idle clip runs through the idle stretch, and the hello
clip is created anew each time the playhead enters the touch stretch, so it waves from its start.

Frame numbers follow each kind's frame actions: the idle stretch ends with the jump back to "Loop"
on `idle_end`, "Touch" is the next frame, and the touch stretch ends on `touch_end` (a jump back to
"Loop") or runs into the wrap to frame 1.
"""

from kit import Sym, k

FRIEND = {"Cochon": "Friend_Cochon", "Ecureuil": "Friend_Ecureuil", "Lapin": "Friend_Lapin",
          "Renard": "Friend_Renard"}
HELLO_FRAMES = 34
# What the friends wear in each theme folder (assets/art/friends draws the costumes): a safari helmet
# at the zoo, a conductor's cap on the train, a bandana on the pirate beach, a scarf in the autumn
# wood, a woolly hat in the snow and a hard hat with a lamp in the mine.
COSTUME = {"zoo": "Zoo", "train": "Train", "pirate": "Pirate", "autumn": "Autumn", "neige": "Neige", "mine": "Mine"}


def cameo(theme, name, friend, idle_end, touch_end=None, loop=1, scale=1.0, mirror=False, hidden_until=None,
          hide_from=None, cls=None, front=None):
    """hidden_until: the friend is out of sight up to this frame, behind the drawing `front` (say a
    snow heap, drawn over it, its foot at the origin), and pops up after it; hide_from: it ducks
    away again from this frame to idle_end. The touch stretch always shows it up."""
    touch = idle_end + 1
    end = touch_end or touch + HELLO_FRAMES + 4
    s = Sym(name, end, labels={"Loop": loop, "Touch": touch}, hit={"circle": [0, 0, 40 * scale]}, cls=cls)
    sx = -scale if mirror else scale
    clip = "%s_%s" % (FRIEND[friend], COSTUME[theme.folder])
    if hidden_until:
        # it grows up from its feet behind the heap and sinks back, so nothing of it shows below
        feet = 37 * scale
        hf = hide_from or idle_end - 8
        keys = [k(1, y=feet, sx=sx, sy=0.01), k(hidden_until, y=feet, sy=0.01),
                k(hidden_until + 8, y=0, sy=scale, ease="out"), k(hf, y=0, sy=scale),
                k(idle_end, y=feet, sy=0.01, ease="in")]
        s.sym(clip, None, keys=keys, to=idle_end)
    else:
        s.sym(clip, None, sx=sx, sy=scale, keys=None, to=idle_end)
    s.sym(clip + "_Hello", None, sx=sx, sy=scale, keys=None, frm=touch)
    if front:
        s.svg(front, x=0, y=37 * scale)
    theme.add(s, "%s/friends.json" % theme.folder)
    return name
