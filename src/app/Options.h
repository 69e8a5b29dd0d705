// The command line of the program.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Options {
    std::string dataDir;
    std::optional<unsigned long long> seed;
    int quality = 0;  // 1 low, 2 medium, 3 high for this run; 0: the saved quality holds
    bool fullscreen = false;
    bool kiosk = false;  // full screen, and the child lock on for the run
    bool headless = false;
    long frames = -1;
    std::string script;
    std::string trace;
    int level = 0;
    bool checkAssets = false;
    bool debugOverlay = false;
    bool fullRedraw = false;  // paint every frame in full
    bool help = false;
    bool version = false;
};

// False with a message naming the bad argument.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
const char* usageText();
// The usage line followed by one line of meaning for every option.
const char* helpText();
