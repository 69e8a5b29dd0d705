// The figures that need a process of their own: a real start of the game, timed to its first
// finished frame, and a run whose peak resident memory the system counts apart from the benchmark's.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct StartFigure {
    double ms = -1;  // from starting the program to its first frame shown and finished; -1 when unknown
    std::vector<std::string> mapped;  // the files the program had mapped at that moment (its libraries)
    std::string error;
};

// Starts `command` (argv[0] the program) in a window, the probe library loaded into it, and ends it
// (as a stop signal does) once the probe has told the time of the first frame.
StartFigure timeFirstFrame(const std::vector<std::string>& command, const std::string& probe);

// Drops the files (and every file under the folders) from the page cache, so that the next start reads
// them from the disk as after a reboot. Pages another running process holds mapped stay, as they would.
void evictFromPageCache(const std::vector<std::string>& paths);
// The whole page cache of the machine dropped (root only): false when that is not permitted.
bool dropPageCache();

struct ChildFigure {
    long peakKiB = -1;  // the child's peak resident memory
    std::string out;    // what it wrote on its standard output
    std::string error;
};

// Runs `argv` (argv[0] the program) to its end.
ChildFigure runChild(const std::vector<std::string>& argv);

// True when a desktop display is there to open a window on; else windows go to SDL's offscreen driver.
bool haveDisplay();

// A virtual X display of the benchmark's own, for a machine without one: SDL's offscreen driver has
// no real window, so nothing makes a frame shown there be drawn, and waiting on it for an event polls.
// While it runs, DISPLAY names it for this process and its children.
class PrivateDisplay {
public:
    PrivateDisplay() = default;
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    // False when no X server could be started (none installed).
    bool start();

private:
    long pid_ = -1;
};

}  // namespace bench
