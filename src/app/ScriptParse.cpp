/*
 * Turns the text of a script into a list of commands and stops at the first bad line with a
 * message that gives its number. parseScript cuts off one line at a time, splits it with `words`,
 * checks the number of words before reading any of them, and appends a command only when all of it
 * is good. The words are views into the caller's text, so what a command keeps is copied.
 * quoteShort prepares outside text for messages, here and for the command line, using utf8CharAt
 * so that a cut never splits a character.
 */
#include "app/ScriptParse.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The carriage return counts as a blank, so a file with Windows line ends reads the same. The
// newline is left out because parseScript has already cut the text there.
constexpr std::string_view kBlanks = " \t\r\v\f";

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(kBlanks, at)) != std::string_view::npos) {
        // For the last word find_first_of returns npos, the largest size_t, and min turns that
        // into the line's length: in "tap 10 20" the ends are 3, 6 and 9.
        const std::size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
        out.push_back(line.substr(at, end - at));
        at = end;
    }
    return out;
}

// from_chars, unlike stof, ignores the locale and accepts no leading blanks or signs.
bool toFloat(std::string_view s, float& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also reads "inf" and "nan"; isfinite keeps them from becoming coordinates.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
}

bool toCount(std::string_view s, long& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && v >= 0;
}

}  // namespace

namespace {
// The length of the valid UTF-8 character that starts at s[i], or 0 when none does there.
std::size_t utf8CharAt(std::string_view s, std::size_t i) {
    // Reads 0 past the end, which is no continuation byte, so a character cut short by the end of
    // the text is refused without reading beyond it.
    const auto b = [&](std::size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u; };
    const unsigned c = b(0);
    if (c < 0x80) return 1;
    const auto cont = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) { return b(k) >= lo && b(k) <= hi; };
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;  // no overlong form, no surrogate
        return cont(1, lo, hi) && cont(2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        // The second byte is limited so that F0 cannot start an overlong form and F4 cannot pass
        // U+10FFFF.
        const unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
        return cont(1, lo, hi) && cont(2) && cont(3) ? 4 : 0;
    }
    return 0;
}
}  // namespace

// Lengths are in bytes, after escaping. With max 8, "abcdefgh" comes back whole, while
// "abcdefghij" has room for 5 before the dots and becomes "abcde...". A max below 3 still yields
// all three dots when the text is cut.
std::string quoteShort(std::string_view s, std::size_t max) {
    const std::string_view dots = "...";
    const std::size_t room = max > dots.size() ? max - dots.size() : 0;
    std::string out;
    std::size_t fits = 0;  // the length of `out` up to the last piece that leaves room for the dots
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = utf8CharAt(s, i);
        const auto c = static_cast<unsigned char>(s[i]);
        // Only one byte is consumed here, so reading picks up again at the next byte after a
        // broken sequence. Byte 0x1B comes out as the four characters \x1b, which count towards
        // the length.
        if (n == 0 || c < 0x20 || c == 0x7F) {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
        if (out.size() <= room) fits = out.size();
        if (out.size() > max) break;  // it will be cut: the rest is not needed
    }
    if (out.size() <= max) return out;
    out.resize(fits);
    return out += dots;
}

bool parseScript(std::string_view text, std::vector<ScriptCommand>& out, std::string& err) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark some editors write
    int no = 0;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        // The last line may lack a newline and needs its own case: npos + 1 wraps to 0, so nothing
        // would be removed and the loop would not end.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        // Blank and comment lines count too, so the number in a message matches the one an editor
        // shows.
        ++no;
        const auto w = words(line);
        // A # marks a comment only at the start of the first word. After a command it counts as a
        // further word, and the line is refused.
        if (w.empty() || w[0][0] == '#') continue;
        ScriptCommand c;
        c.line = no;
        const std::string op(w[0]);
        auto bad = [&](const std::string& why) {
            const std::size_t from = line.find_first_not_of(kBlanks), to = line.find_last_not_of(kBlanks);
            err = "script line " + std::to_string(no) + ": " + why + ": " + quoteShort(line.substr(from, to + 1 - from));
            return false;
        };
        auto need = [&](std::size_t n) { return w.size() == n + 1; };
        if (op == "wait") {
            if (!need(1) || !toCount(w[1], c.n)) return bad("wait wants a tick count");
            c.kind = ScriptCommand::Wait;
        } else if (op == "tap") {
            // need() has to come first: it proves that w[1] and w[2] exist before they are read.
            if (!need(2) || !toFloat(w[1], c.x) || !toFloat(w[2], c.y)) return bad("tap wants X Y");
            c.kind = ScriptCommand::Tap;
        } else if (op == "down" || op == "move" || op == "up") {
            long id = 0;
            if (!need(3) || !toCount(w[1], id) || !toFloat(w[2], c.x) || !toFloat(w[3], c.y))
                return bad(op + " wants ID X Y");
            // The limit is checked while the id is still a long, before it is narrowed to int.
            if (id > kMaxScriptTouchId) return bad("a touch id goes from 0 to " + std::to_string(kMaxScriptTouchId));
            c.id = static_cast<int>(id);
            c.kind = op == "down" ? ScriptCommand::Down : op == "move" ? ScriptCommand::Move : ScriptCommand::Up;
        } else if (op == "tap-object" || op == "tap-class" || op == "screenshot" || op == "dump-tree") {
            if (!need(1)) return bad(op + " wants one argument");
            // An argument is a single word, so a path or file name with a blank in it cannot be
            // given.
            c.text = std::string(w[1]);
            c.kind = op == "tap-object"   ? ScriptCommand::TapObject
                     : op == "tap-class"  ? ScriptCommand::TapClass
                     : op == "screenshot" ? ScriptCommand::Screenshot
                                          : ScriptCommand::DumpTree;
        } else if (op == "wait-for") {
            if (!need(2) || !toCount(w[2], c.n)) return bad("wait-for wants NAME N");
            c.text = std::string(w[1]);
            c.kind = ScriptCommand::WaitFor;
        } else if (op == "key") {
            if (!need(1)) return bad("key wants back, menu, search or fullscreen");
            c.kind = ScriptCommand::KeyPress;
            if (w[1] == "back") c.key = eng::Key::Back;
            else if (w[1] == "menu") c.key = eng::Key::Menu;
            else if (w[1] == "search") c.key = eng::Key::Search;
            else if (w[1] == "fullscreen") c.key = eng::Key::FullScreen;
            else return bad("key wants back, menu, search or fullscreen");
        } else if (op == "deactivate" || op == "activate") {
            if (!need(0)) return bad(op + " takes no argument");
            c.kind = op == "activate" ? ScriptCommand::Activate : ScriptCommand::Deactivate;
        } else {
            return bad("unknown command '" + quoteShort(op, 24) + "'");
        }
        // Commands from good lines stay in `out` even when a later line fails, so the list is
        // complete only after a true.
        out.push_back(std::move(c));
    }
    return true;
}
