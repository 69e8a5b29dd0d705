// SIGINT and SIGTERM ask the game to stop. The play loop sees stopAsked() at its next frame and closes
// as it does normally, the store writing what it holds. A program busy past the grace time (loading a
// level, rasterising its drawings) never gets to that frame: a watcher thread then ends it where it
// is. That loses nothing, as the store writes each change when it is made, through a temporary file.
// A second signal ends the program at once.
#pragma once

namespace eng {

// Before SDL starts: it then leaves these signals to us.
void catchStopSignals(int graceMs);
// True once a signal came; from then on the watcher leaves the program to close by itself.
bool stopAsked();

}  // namespace eng
