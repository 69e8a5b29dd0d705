/*
 * Reads the command line into an Options record and holds the usage and help texts. parseOptions
 * walks the arguments once, left to right, and writes straight into the caller's record, so an
 * option given twice keeps its last value and a failure leaves the earlier ones already stored.
 * Numbers go through one helper that refuses anything but a complete number. The two texts are
 * kept by hand apart from the parser, so a new option needs a branch in the parser and a mention
 * in both.
 */
#include "app/Options.h"

#include <charconv>

#include "app/ScriptParse.h"

namespace {
// from_chars stops at the first character it cannot use, so the end must be checked too: "12abc"
// stops after 12 and is refused. Empty and overflowing text fail through `ec`. A minus is read
// only for signed types, so "-1" fails as a seed but parses as a frame count.
template <class T>
bool number(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

const char* usageText() {
    return "usage: zibou [--data-dir DIR] [--seed N] [--quality low|medium|high] [--fullscreen]\n"
           "             [--kiosk] [--headless] [--frames N] [--script FILE] [--trace FILE] [--level N] [--check-assets]\n"
           "             [--debug-overlay] [--full-redraw] [--version] [--help]\n";
}

const char* helpText() {
    return "Zibou, a hide-and-seek game for children of two to six.\n\n"
           "usage: zibou [OPTION]...\n\n"
           "  --data-dir DIR     keep the saved progress in DIR (default: the user's data folder)\n"
           "  --seed N           seed the random draws, so that a run repeats exactly\n"
           "  --quality Q        draw at low, medium or high quality for this run (default: the saved one)\n"
           "  --fullscreen       start in full screen (F11 or Alt+Enter switches while playing)\n"
           "  --kiosk            full screen with the child lock on for this run: quitting and leaving\n"
           "                     full screen ask for the parental gate\n"
           "  --headless         run without a window or sound, on a virtual clock\n"
           "  --frames N         headless: stop after N ticks (30 a second)\n"
           "  --script FILE      headless: play the commands of FILE (see the README)\n"
           "  --trace FILE       write one JSON line per sound, screen, record write and log line\n"
           "  --level N          start in level N (1 to 16) instead of the logo\n"
           "  --check-assets     check the art, the sounds and the string tables, and say every problem\n"
           "  --debug-overlay    show the frame rate and the developer's buttons\n"
           "  --full-redraw      paint every frame in full instead of only what changed since the last\n"
           "                     (to compare their cost; ZIBOU_FULL_REDRAW=1 does the same)\n"
           "  --version          print the version and stop\n"
           "  --help             print this help and stop\n";
}

// The list must not include the program's name, because args[0] is already read as an option.
// Parsing stops at the first bad argument, and --help only sets a flag, so an unknown option after
// it still fails the whole line.
bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& err) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An argument may be anything, of any length: a message quotes it cut and escaped.
        const std::string shown = quoteShort(a);
        // Takes the next argument whatever it looks like and moves `i` past it, so the loop does
        // not read it again as an option: "--trace --kiosk" names a trace file "--kiosk".
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                err = "option " + shown + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
            // An empty name would quietly mean the default folder, the one the parent meant to avoid.
            if (o.dataDir.empty()) return err = "--data-dir wants a folder, not an empty name", false;
        } else if (a == "--seed") {
            unsigned long long s = 0;
            if (!value(v)) return false;
            // The assignment binds tighter than the comma, so this stores the message and then
            // returns false. The other branches use the same form.
            if (!number(v, s)) return err = "--seed wants a whole number, not '" + quoteShort(v) + "'", false;
            o.seed = s;
        } else if (a == "--quality") {
            if (!value(v)) return false;
            // The record's numbers for the three qualities.
            if (v == "low") o.quality = 1;
            else if (v == "medium") o.quality = 2;
            else if (v == "high") o.quality = 3;
            else return err = "--quality wants low, medium or high, not '" + quoteShort(v) + "'", false;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--kiosk") {
            o.kiosk = true;
            o.fullscreen = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            if (!number(v, o.frames) || o.frames < 0) return err = "--frames wants a count, not '" + quoteShort(v) + "'", false;
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--trace") {
            if (!value(o.trace)) return false;
        } else if (a == "--level") {
            if (!value(v)) return false;
            // The value is stored before the range is tested: 17 parses, lands in o.level and is
            // then refused, so the record is not to be used after a false. A typed 0 is refused as
            // well, because 0 is the field's value when no level was asked for.
            if (!number(v, o.level) || o.level < 1 || o.level > 16)
                return err = "--level wants a level from 1 to 16, not '" + quoteShort(v) + "'", false;
        } else if (a == "--check-assets") {
            o.checkAssets = true;
        } else if (a == "--debug-overlay") {
            o.debugOverlay = true;
        } else if (a == "--full-redraw") {
            o.fullRedraw = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else {
            err = "unknown option '" + shown + "'";
            return false;
        }
    }
    return true;
}
