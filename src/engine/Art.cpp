/*
 * Turns JSON text into symbols made of layers and keyframes, and checks the SVG drawings those
 * layers name before they can be drawn. JSON passes a size and nesting check, then parseSymbol
 * builds each symbol through a Reader that files faults as Problem entries, and leaveOutCycles
 * prunes the finished map. loadFolder may instead take the whole map from a compiled file whose
 * recorded sources match the JSON on disk. Drawings load on demand through svg(), pass
 * parseViewBox, and stay cached in svgs_ whether accepted or refused. Call checkReferences last,
 * since it looks up names across everything loaded.
 */
#include "engine/Art.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <unordered_map>

#include "engine/ReadBounded.h"

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

// Finds the pair of keys around the frame and blends from the earlier to the later. With x 0 at
// frame 1 and x 100 at frame 11, frame 6 gives 5/10 = 0.5, so x is 50 if the ease returns its
// input unchanged. The result is a copy of the earlier key, so its frame field is that key's
// frame, not the one asked for.
Keyframe Layer::sample(int frame) const {
    if (keys.empty()) return {};
    // Frames before the first key hold its pose. From here on the frame lies past the first key,
    // so t below cannot be negative.
    if (frame <= keys.front().frame) return keys.front();
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const Keyframe& k0 = keys[i];
        const Keyframe& k1 = keys[i + 1];
        // A frame that falls exactly on a key belongs to the segment starting there, where t is 0,
        // so the key's own pose comes out exactly. On the last key no segment remains and the loop
        // ends.
        if (frame >= k1.frame) continue;
        // The ease of the earlier key shapes the segment that follows it. The divisor is above
        // zero only because frames strictly increase, which parseLayer enforces; layers built any
        // other way must keep to that too.
        const float t = k0.ease(static_cast<float>(frame - k0.frame) / static_cast<float>(k1.frame - k0.frame));
        Keyframe out = k0;
        out.x = k0.x + (k1.x - k0.x) * t;
        out.y = k0.y + (k1.y - k0.y) * t;
        out.sx = k0.sx + (k1.sx - k0.sx) * t;
        out.sy = k0.sy + (k1.sy - k0.sy) * t;
        out.r = k0.r + (k1.r - k0.r) * t;
        out.a = k0.a + (k1.a - k0.a) * t;
        // A flag cannot be blended, so it holds the earlier key's value until the next key is
        // reached.
        out.v = k0.v;
        return out;
    }
    // Reached at or after the last key, and also when there is a single key.
    return keys.back();
}

// For a circle, x and y are the centre and w is the radius; h is not read. Comparing squares
// avoids a square root, and a point right on the rim counts as inside.
bool HitShape::contains(float px, float py) const {
    if (kind == Circle) {
        const float dx = px - x, dy = py - y;
        return dx * dx + dy * dy <= w * w;
    }
    // The left and top edges are inside, the right and bottom ones are not. A shape with x 0 and w
    // 10 holds 0 but not 10, so two shapes placed edge to edge never both claim a point, and a
    // width of 0 holds nothing.
    return px >= x && py >= y && px < x + w && py < y + h;
}

// Returns 0 for an unknown label. That cannot be mistaken for a real answer, because frames count
// from 1.
int Symbol::frameOfLabel(std::string_view label) const {
    for (auto& [n, f] : labels)
        if (n == label) return f;
    return 0;
}

// Gives the label in force at a frame, not just one that starts there: with labels at frames 1 and
// 6, frame 8 answers with the second. The view points into this symbol's labels, so it lasts no
// longer than they do.
std::string_view Symbol::labelOf(int frame) const {
    if (frame < 1 || frame >= static_cast<int>(labelIndex.size())) return {};
    const int idx = labelIndex[static_cast<std::size_t>(frame)];
    // An index of -1 marks frames that come before the first label.
    return idx < 0 ? std::string_view{} : std::string_view{labels[static_cast<std::size_t>(idx)].first};
}

namespace {

// Returns false so that a caller can report and leave in one statement. The reason is dropped when
// the caller passed no place for it.
bool failWith(std::string* why, std::string msg) {
    if (why) *why = std::move(msg);
    return false;
}

// Parses one number of a viewBox list; from_chars ignores the locale, which may use a decimal comma.
bool nextNumber(const char*& p, const char* end, double& out) {
    while (p < end && (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
    // from_chars does not accept a leading plus, which SVG allows, so it is stepped over here.
    if (p < end && *p == '+') ++p;
    // from_chars also takes words such as "inf" and "nan" as numbers, which is why the callers
    // test isfinite themselves. A number too large for a double sets ec and is refused.
    auto [q, ec] = std::from_chars(p, end, out);
    // The rasteriser reads no more than 63 characters of a number.
    if (ec != std::errc{} || q == p || q - p > 32) return false;
    // Moving the caller's pointer past the number is what lets repeated calls walk along a list.
    // On failure neither it nor the text behind it counts as read.
    p = q;
    return true;
}

// Whether `text` starts with a positive, finite number (a size, a radius), read into `out`.
bool positiveNumber(std::string_view text, double& out) {
    // Only the start of the text is looked at, so a unit may follow: "100px" reads as 100.
    const char* p = text.data();
    return nextNumber(p, p + text.size(), out) && out > 0 && std::isfinite(out);
}

}  // namespace

namespace {

// One escaping serves both text and attribute values. The single quote can stay as it is because
// canonicalSvg puts every value between double quotes.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
}

// The document again, as the XML reader understood it: elements, attributes and text only, every
// value quoted and escaped the same way. The rasteriser's own reader is a simple one (a '>' inside a
// value ends its tag), so it gets this, and reads what was checked.
std::string canonicalSvg(const pugi::xml_node& root) {
    // Walks the tree in document order with a loop instead of recursion. An opening tag is written
    // on the way down and its closing tag on the way back up, so the two meet only if every climb
    // passes through the loop below.
    std::string out;
    for (pugi::xml_node n = root; n;) {
        bool down = false;
        if (n.type() == pugi::node_element) {
            out += '<';
            out += n.name();
            for (const pugi::xml_attribute& a : n.attributes()) {
                // A name given twice keeps its first value, the one the game reads; the rasteriser
                // would take the last.
                if (n.attribute(a.name()) != a) continue;
                out += ' ';
                out += a.name();
                out += "=\"";
                appendEscaped(out, a.value());
                out += '"';
            }
            // An element without children is closed on the spot. The climb below then writes no
            // closing tag for it, because it only closes parents.
            down = static_cast<bool>(n.first_child());
            out += down ? ">" : "/>";
        } else if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
            // A CDATA section comes out as ordinary escaped text, so the reader that gets the
            // result needs no notion of CDATA.
            appendEscaped(out, n.value());
        }
        if (down) {
            n = n.first_child();
            continue;
        }
        // Up past every last child, closing its element, then on to the next sibling.
        while (n != root && !n.next_sibling()) {
            n = n.parent();
            out += "</";
            out += n.name();
            out += '>';
        }
        // Back at the root the walk is over. Its own siblings, such as a trailing comment, are not
        // part of the drawing and are not followed.
        n = n == root ? pugi::xml_node() : n.next_sibling();
    }
    return out;
}

// The rasteriser's gradients go wrong (reading far outside its colour table) on a radius that is not
// positive and on the transforms and references a gradient can take; the art uses none of those.
std::string gradientFault(const pugi::xml_node& n) {
    // An empty result means there is no fault, and elements other than the two gradients pass at
    // once.
    const std::string_view name = n.name();
    if (name != "linearGradient" && name != "radialGradient") return {};
    // The mere presence of one of these attributes refuses the drawing, whatever its value.
    for (const char* a : {"gradientTransform", "href", "xlink:href", "fx", "fy", "fr"})
        if (n.attribute(a)) return std::string("drawing's gradient takes ") + a + ", which the game does not draw";
    if (name == "radialGradient") {
        double d = 0;
        // A radius that is left out passes; one that is written must read as a number above zero,
        // so "0" and "-3" are both refused.
        if (n.attribute("r") && !positiveNumber(n.attribute("r").value(), d))
            return "drawing's radial gradient has no positive radius";
    }
    return {};
}

}  // namespace

// Checks a drawing from the outside in: size, XML, root, proportions, then each element. Both out
// and canonical are written only after the last check, so on false the caller's values are
// unchanged and why holds the first fault met. The canonical text may be left out by passing null.
bool parseViewBox(const std::string& text, Rect& out, std::string* why, std::string* canonical) {
    namespace lim = artlimits;
    if (text.size() > lim::kMaxFileBytes) return failWith(why, "drawing is larger than " + std::to_string(lim::kMaxFileBytes) + " bytes");
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) return failWith(why, std::string("drawing is not a readable SVG document (") + parsed.description() + ")");
    // The rasteriser reads UTF-8 only and knows its root by the bare name; a document it cannot read
    // would be drawn as nothing (and cost it memory it never gives back).
    if (parsed.encoding != pugi::encoding_utf8) return failWith(why, "drawing is not written in UTF-8");
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "svg") return failWith(why, "drawing is not an SVG document");
    // Zero stands for a side that was not given. A side that is given must be positive, so the two
    // cases cannot be confused when the gaps are filled from the viewBox below.
    double sides[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const char* side = i ? "height" : "width";
        if (root.attribute(side) && !positiveNumber(root.attribute(side).value(), sides[i]))
            return failWith(why, std::string("drawing's ") + side + " is not a size");
    }
    const pugi::xml_attribute vb = root.attribute("viewBox");
    if (!vb) return failWith(why, "drawing has no usable viewBox");
    const std::string_view list = vb.value();
    const char* p = list.data();
    const char* end = p + list.size();
    double v[4];
    // Nothing before the first number: the rasteriser would read a separator there as a 0.
    if (list.empty() || !(std::isdigit(static_cast<unsigned char>(list[0])) || list[0] == '-' || list[0] == '.'))
        return failWith(why, "drawing has no usable viewBox");
    for (double& d : v)
        if (!nextNumber(p, end, d)) return failWith(why, "drawing has no usable viewBox");
    // The isfinite test has to be there beside the bound: a NaN compares false with everything and
    // would slip through the comparison alone.
    for (const double d : v)
        if (!std::isfinite(d) || std::abs(d) > lim::kMaxCoordinate) return failWith(why, "drawing's viewBox is out of bounds");
    if (v[2] <= 0 || v[3] <= 0) return failWith(why, "drawing has no usable viewBox");
    // The rasteriser sizes the picture by the width and height, the game by the viewBox.
    // A side left out is the viewBox's.
    if (!(sides[0] > 0)) sides[0] = v[2];
    if (!(sides[1] > 0)) sides[1] = v[3];
    // Allows the two ratios to differ by one percent. For a viewBox of 200 x 100 the ratio is 2
    // and the slack 0.02, so 400 x 200 passes, while 400 x 210 has a ratio of about 1.905 and is
    // refused. All four values are above zero by now, so neither division can fail.
    if (std::abs(sides[0] / sides[1] - v[2] / v[3]) > 0.01 * (v[2] / v[3])) {
        char msg[200];
        std::snprintf(msg, sizeof msg, "drawing's width and height (%g x %g) are not in the proportions of its viewBox (%g x %g)",
                      sides[0], sides[1], v[2], v[3]);
        return failWith(why, msg);
    }
    if (v[2] > lim::kMaxViewBox || v[3] > lim::kMaxViewBox) {
        char msg[160];
        std::snprintf(msg, sizeof msg, "drawing's viewBox is %g x %g; at most %g x %g", v[2], v[3], lim::kMaxViewBox,
                      lim::kMaxViewBox);
        return failWith(why, msg);
    }
    // Both counts gather over the whole document, so many small paths are held to the same limits
    // as one large path.
    std::size_t elements = 0, numbers = 0;
    for (pugi::xml_node n = root; n; ) {
        if (n.type() == pugi::node_element) {
            ++elements;
            if (std::string fault = gradientFault(n); !fault.empty()) return failWith(why, fault);
            // The rasteriser takes the size of the last svg element it meets for the drawing's.
            if (n != root && std::string_view(n.name()) == "svg")
                return failWith(why, "drawing holds an svg element inside itself, which the game does not draw");
            // An attribute that is absent reads as empty text and adds nothing, so every element
            // can be asked for both.
            numbers += countSvgNumbers(n.attribute("d").value()) + countSvgNumbers(n.attribute("points").value());
        }
        // Tested during the walk, so an oversized document is given up at the first element past
        // the limit.
        if (elements > lim::kMaxDrawingElements)
            return failWith(why, "drawing holds more than " + std::to_string(lim::kMaxDrawingElements) + " elements");
        // Depth first, without recursion: a document nested deep cannot exhaust the stack.
        if (n.first_child()) n = n.first_child();
        else {
            while (n && !n.next_sibling() && n != root) n = n.parent();
            // Having climbed to the root, the walk ends. Otherwise it goes on with the sibling the
            // climb stopped at.
            n = n == root ? pugi::xml_node() : n.next_sibling();
        }
    }
    // Two numbers are taken as one point. This measures drawing work and is not an exact count,
    // since the radii and flags of an arc are numbers too.
    if (numbers / 2 > lim::kMaxDrawingPoints)
        return failWith(why, "drawing holds " + std::to_string(numbers / 2) + " points, too many to draw in time; at most " +
                                 std::to_string(lim::kMaxDrawingPoints));
    out = {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]), static_cast<float>(v[3])};
    if (canonical) *canonical = canonicalSvg(root);
    return true;
}

// Counts the numbers in path data or a point list without converting them. SVG lets numbers run
// together, so a new one may begin without any separator: "1.5.5-2" holds the three numbers 1.5,
// .5 and -2, while "1e-5" is one.
std::size_t countSvgNumbers(std::string_view list) {
    std::size_t n = 0;
    bool inNumber = false, dot = false, exponent = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const char c = list[i], prev = i ? list[i - 1] : ' ';
        if (c >= '0' && c <= '9') {
            // Only the first digit of a number counts. Later ones find inNumber set already.
            if (!inNumber) ++n, dot = exponent = false;
            inNumber = true;
        } else if (c == '.') {
            // A number has room for one dot, and none in its exponent. A second dot, or one after
            // an exponent, therefore begins the next number: "1e2.5" counts as 1e2 and .5.
            if (!inNumber || dot || exponent) ++n, exponent = false;
            inNumber = dot = true;
        } else if ((c == 'e' || c == 'E') && inNumber && !exponent) {
            // An e counts as an exponent only inside a number. Anywhere else it falls to the last
            // branch like any other letter.
            exponent = true;
        } else if (c == '-' || c == '+') {
            if (inNumber && (prev == 'e' || prev == 'E')) continue;  // the exponent's sign
            ++n;
            // The sign already opened the number, so the digits or the dot after it must not count
            // it again.
            inNumber = true, dot = exponent = false;
        } else {
            // Commas, spaces and command letters all end the number at hand.
            inNumber = false;
        }
    }
    return n;
}

namespace {

namespace lim = artlimits;

// Accepts exactly a hash and six hex digits: "#ff8000" gives 0xff8000. White comes back on
// failure, so callers must look at ok to tell a wrong text from a real "#ffffff".
std::uint32_t parseColor(const std::string& s, bool& ok) {
    ok = s.size() == 7 && s[0] == '#';
    if (!ok) return 0xffffff;
    std::uint32_t v = 0;
    auto [p, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), v, 16);
    // The parse must reach the end of the text, otherwise "#12345g" would pass with its last
    // character ignored.
    ok = ec == std::errc{} && p == s.data() + s.size();
    return ok ? v : 0xffffff;
}

// The deepest nesting of arrays and objects in a JSON text, counted outside strings. Checked before
// parsing, so that no later walk over the document can run out of stack.
int jsonDepth(const std::string& text) {
    // An object holding a list that holds another list gives 3. Brackets inside strings are
    // skipped, since a label or a text may contain any of them.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (inString) {
            // Skips the character after a backslash, so an escaped quote does not end the string
            // early and throw off the count for the rest of the text.
            if (ch == '\\') ++i;
            else if (ch == '"') inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (ch == ']' || ch == '}') {
            // Surplus closing brackets can take this below zero. Such text is not valid JSON, so
            // the parse that follows in loadDocument refuses it.
            --depth;
        }
    }
    return deepest;
}

// Reads the fields of one symbol. Each reader returns false after writing the first fault it meets;
// the symbol is then left out, so one fault is reported per symbol.
struct Reader {
    // These are references, so a Reader must not outlive the strings and the list it was made
    // from. loadDocument makes one for the length of a single parseSymbol call.
    const std::string& file;
    const std::string& symbol;
    std::vector<Problem>& problems;

    bool fail(std::string msg) const {
        problems.push_back({file, symbol, std::move(msg)});
        return false;
    }

    // A JSON number as a finite value inside [lo, hi], whole when `whole`; absent keeps `out`.
    bool number(const json& obj, const char* key, double lo, double hi, bool whole, double& out,
                const std::string& where) const {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        return value(*it, key, lo, hi, whole, out, where);
    }
    // Shared check behind number(), integer() and real(), and called directly for list entries,
    // which have no key. The where text goes in front of the message to name the layer at fault.
    bool value(const json& v, const std::string& what, double lo, double hi, bool whole, double& out,
               const std::string& where) const {
        double d = 0;
        // The unsigned test must come first, because the library counts unsigned numbers as
        // integers too. Read as a signed value, a number above the int64 range would turn
        // negative.
        if (v.is_number_unsigned()) d = static_cast<double>(v.get<std::uint64_t>());
        else if (v.is_number_integer()) d = static_cast<double>(v.get<std::int64_t>());
        else if (v.is_number_float()) d = v.get<double>();
        else return fail(where + "'" + what + "' is not a number");
        // The range is checked while the value is still a double, so the later casts to int or
        // float only meet values within the caller's limits. Wholeness goes by value, not
        // spelling: 3.0 passes as a frame and 2.5 does not.
        if (!std::isfinite(d) || d < lo || d > hi || (whole && d != std::floor(d))) {
            char range[96];
            std::snprintf(range, sizeof range, "%s %g..%g", whole ? "a whole number in" : "a number in", lo, hi);
            return fail(where + "'" + what + "' is " + v.dump() + "; must be " + range);
        }
        out = d;
        return true;
    }
    bool integer(const json& obj, const char* key, int lo, int hi, int& out, const std::string& where) const {
        // Starts from the current value, so an absent key writes back what was there. An int fits
        // a double exactly, and nothing is lost on the way.
        double d = out;
        if (!number(obj, key, lo, hi, true, d, where)) return false;
        out = static_cast<int>(d);
        return true;
    }
    bool real(const json& obj, const char* key, double lo, double hi, float& out, const std::string& where) const {
        double d = out;
        if (!number(obj, key, lo, hi, false, d, where)) return false;
        out = static_cast<float>(d);
        return true;
    }
    bool text(const json& obj, const char* key, std::size_t maxBytes, std::string& out, const std::string& where) const {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_string()) return fail(where + "'" + key + "' is not a text");
        const auto& str = it->get_ref<const std::string&>();
        // The limit counts bytes, not characters, so text outside ASCII reaches it sooner.
        if (str.size() > maxBytes)
            return fail(where + "'" + key + "' is " + std::to_string(str.size()) + " bytes long; at most " +
                        std::to_string(maxBytes));
        out = str;
        return true;
    }
    bool boolean(const json& obj, const char* key, bool& out, const std::string& where) const {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_boolean()) return fail(where + "'" + key + "' is not true or false");
        out = it->get<bool>();
        return true;
    }
    bool list(const json& obj, const char* key, std::size_t maxItems, const json*& out, const std::string& where) const {
        // Null afterwards means the key was absent, which is no fault. Otherwise the pointer leads
        // into the JSON document and is good only while that document lives.
        out = nullptr;
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_array()) return fail(where + "'" + key + "' is not a list");
        if (it->size() > maxItems)
            return fail(where + "'" + key + "' holds " + std::to_string(it->size()) + " entries; at most " +
                        std::to_string(maxItems));
        out = &*it;
        return true;
    }
};

// Fills only what the object mentions; other fields keep the defaults of TextSpec, apart from the
// alignment, which is set to left.
bool parseText(const json& t, const Reader& rd, const std::string& where, TextSpec& out) {
    if (!rd.text(t, "literal", lim::kMaxText, out.literal, where)) return false;
    if (!rd.text(t, "id", lim::kMaxName, out.stringId, where)) return false;
    // The text under "dynamic" lands in the same field as "literal" and is read after it, so it
    // wins when both are given.
    if (t.contains("dynamic")) {
        out.dynamic = true;
        if (!rd.text(t, "dynamic", lim::kMaxText, out.literal, where)) return false;
    }
    if (!rd.integer(t, "size", 1, lim::kMaxTextSize, out.size, where) ||
        !rd.integer(t, "width", 0, lim::kMaxTextWidth, out.width, where) ||
        !rd.integer(t, "outline", 0, lim::kMaxOutline, out.outline, where) || !rd.boolean(t, "bold", out.bold, where))
        return false;
    std::string color;
    if (!rd.text(t, "color", lim::kMaxName, color, where)) return false;
    // Asks whether the key is there rather than whether the text is empty. An absent colour keeps
    // the default, but an empty one is a fault.
    if (t.contains("color")) {
        bool ok = false;
        out.color = parseColor(color, ok);
        if (!ok) return rd.fail(where + "text colour '" + color + "' is not #rrggbb");
    }
    std::string align;
    if (!rd.text(t, "align", lim::kMaxName, align, where)) return false;
    if (align == "center") out.align = TextAlign::Center;
    else if (align == "right") out.align = TextAlign::Right;
    else if (align == "left" || !t.contains("align")) out.align = TextAlign::Left;
    else return rd.fail(where + "text align '" + align + "' is not left, center or right");
    return true;
}

// Expects k to hold the previous key already: each field left out keeps that value, so a key needs
// to write only what changes. The frames argument is the symbol's length and bounds "f".
bool parseKey(const json& jk, const Reader& rd, const std::string& where, int frames, Keyframe& k) {
    if (!jk.is_object()) return rd.fail(where + "a keyframe is not an object");
    if (!rd.integer(jk, "f", 1, frames, k.frame, where) ||
        !rd.real(jk, "x", -lim::kMaxCoordinate, lim::kMaxCoordinate, k.x, where) ||
        !rd.real(jk, "y", -lim::kMaxCoordinate, lim::kMaxCoordinate, k.y, where) ||
        !rd.real(jk, "sx", -lim::kMaxScale, lim::kMaxScale, k.sx, where) ||
        !rd.real(jk, "sy", -lim::kMaxScale, lim::kMaxScale, k.sy, where) ||
        !rd.real(jk, "r", -lim::kMaxRotation, lim::kMaxRotation, k.r, where) || !rd.real(jk, "a", 0, 1, k.a, where) ||
        !rd.boolean(jk, "v", k.v, where))
        return false;
    // The ease is the one field not inherited. Without this reset, a key that names no ease would
    // go on using the one before it.
    k.ease = ease::linear;
    std::string name;
    if (!rd.text(jk, "ease", lim::kMaxName, name, where)) return false;
    if (jk.contains("ease")) {
        k.ease = easeByName(name);
        // A null ease must not get into a key, because Layer::sample calls it without a check.
        if (!k.ease) return rd.fail("unknown ease '" + name + "' in " + where);
    }
    return true;
}

// Reads one layer against the symbol it belongs to. The symbol's frames must be known already, as
// they bound the span and the keys.
bool parseLayer(const json& jl, std::size_t index, const Symbol& s, const Reader& rd, Layer& L) {
    // Counts from 1 for the reader of the message. The position serves until the layer's name has
    // been read, and afterwards for layers without one.
    const std::string number = "layer " + std::to_string(index + 1);
    if (!jl.is_object()) return rd.fail(number + " is not an object");
    if (!rd.text(jl, "name", lim::kMaxName, L.name, number + ": ")) return false;
    const std::string where = (L.name.empty() ? number : "layer '" + L.name + "'") + ": ";
    // Each kind found overwrites L.kind, so the value means something only when the count ends at
    // exactly 1.
    int kinds = 0;
    if (jl.contains("svg")) {
        L.kind = LayerKind::Svg;
        if (!rd.text(jl, "svg", lim::kMaxName, L.svg, where)) return false;
        ++kinds;
    }
    if (jl.contains("symbol")) {
        L.kind = LayerKind::Symbol;
        if (!rd.text(jl, "symbol", lim::kMaxName, L.symbol, where)) return false;
        ++kinds;
    }
    if (auto it = jl.find("text"); it != jl.end()) {
        L.kind = LayerKind::Text;
        if (!it->is_object()) return rd.fail(where + "'text' is not an object");
        if (!parseText(*it, rd, where, L.text)) return false;
        ++kinds;
    }
    if (kinds != 1) return rd.fail(where + "a layer must hold exactly one of svg, symbol or text");
    // Set before reading because integer() leaves absent values alone: a layer without "from" and
    // "to" then spans the whole symbol.
    L.from = 1;
    L.to = s.frames;
    if (!rd.integer(jl, "from", 1, s.frames, L.from, where) || !rd.integer(jl, "to", 1, s.frames, L.to, where))
        return false;
    if (L.from > L.to)
        return rd.fail(where + "spans frames " + std::to_string(L.from) + ".." + std::to_string(L.to) +
                       ", which end before they start");
    // Carries the pose from key to key. If the first key sets x to 10 and the second only y to 3,
    // the second ends up with x 10 and y 3. A first key without "f" sits at the start of the
    // layer's span.
    Keyframe prev;
    prev.frame = L.from;
    const json* keys = nullptr;
    if (!rd.list(jl, "keys", lim::kMaxKeys, keys, where)) return false;
    if (keys) {
        L.keys.reserve(keys->size());
        for (const json& jk : *keys) {
            Keyframe k = prev;
            if (!parseKey(jk, rd, where, s.frames, k)) return false;
            // Equal frames are refused as well, since Layer::sample divides by the distance
            // between neighbours. A later key that leaves out "f" inherits the previous frame and
            // is caught here too.
            if (!L.keys.empty() && k.frame <= L.keys.back().frame)
                return rd.fail(where + "keyframes are not in increasing frame order");
            L.keys.push_back(k);
            prev = k;
        }
    }
    // Every layer that passes has at least one key, here a default pose at the start of its span.
    if (L.keys.empty()) L.keys.push_back(prev);
    return true;
}

// A rect of four numbers is looked for first and wins if a circle is given as well. A list of the
// wrong length is treated as if it were not there, which leads to the message about the expected
// form.
bool parseHit(const json& jh, const Reader& rd, HitShape& h) {
    const char* shape = nullptr;
    const json* nums = nullptr;
    if (jh.is_object()) {
        if (auto r = jh.find("rect"); r != jh.end() && r->is_array() && r->size() == 4) shape = "rect", nums = &*r;
        else if (auto c = jh.find("circle"); c != jh.end() && c->is_array() && c->size() == 3) shape = "circle", nums = &*c;
    }
    if (!nums) return rd.fail("hit must be {\"rect\": [x, y, w, h]} or {\"circle\": [cx, cy, r]}");
    h.kind = nums->size() == 4 ? HitShape::Rect : HitShape::Circle;
    // The numbers are stored in the order they are listed, so a circle's radius lands in w, where
    // HitShape::contains looks for it, and h keeps its default.
    float* fields[4] = {&h.x, &h.y, &h.w, &h.h};
    for (std::size_t i = 0; i < nums->size(); ++i) {
        // Sizes and the radius are never negative; the origin may lie anywhere within the bounds.
        const double lo = i < 2 ? -lim::kMaxCoordinate : 0;
        double d = 0;
        if (!rd.value((*nums)[i], std::string("hit ") + shape + " [" + std::to_string(i) + "]", lo, lim::kMaxCoordinate,
                      false, d, ""))
            return false;
        *fields[i] = static_cast<float>(d);
    }
    return true;
}

// Fills s step by step and stops at the first fault, which can leave it half filled; loadDocument
// keeps it only on true. The frame count has to come first, because labels, stops and layers are
// all checked against it.
bool parseSymbol(const json& js, const Reader& rd, Symbol& s) {
    s.name = rd.symbol;
    s.file = rd.file;
    if (!js.is_object()) return rd.fail("symbol is not an object");
    if (rd.symbol.empty() || rd.symbol.size() > lim::kMaxName)
        return rd.fail("a symbol's name must be 1 to " + std::to_string(lim::kMaxName) + " bytes long");
    if (!rd.integer(js, "frames", 1, lim::kMaxFrames, s.frames, "") ||
        !rd.text(js, "class", lim::kMaxName, s.baseClass, ""))
        return false;
    // Both tables are indexed by the frame itself, which counts from 1, so they get one extra
    // entry and slot 0 goes unused.
    s.stopAt.assign(static_cast<std::size_t>(s.frames) + 1, 0);
    s.labelIndex.assign(static_cast<std::size_t>(s.frames) + 1, -1);
    if (auto it = js.find("labels"); it != js.end()) {
        if (!it->is_object()) return rd.fail("labels is not an object");
        if (it->size() > lim::kMaxLabels)
            return rd.fail("holds " + std::to_string(it->size()) + " labels; at most " + std::to_string(lim::kMaxLabels));
        for (auto& [ln, lf] : it->items()) {
            if (ln.size() > lim::kMaxName) return rd.fail("a label name is longer than " + std::to_string(lim::kMaxName) + " bytes");
            double f = 0;
            if (!lf.is_number() || !rd.value(lf, "label '" + ln + "'", 1, s.frames, true, f, ""))
                return rd.fail("label '" + ln + "' is not a frame of 1.." + std::to_string(s.frames));
            s.labels.emplace_back(ln, static_cast<int>(f));
        }
    }
    // labelIndex refers to positions in this list, so the list must not be reordered once the
    // table below is filled.
    std::sort(s.labels.begin(), s.labels.end(), [](auto& a, auto& b) { return a.second < b.second; });
    // Each label claims every frame from its own to the end, and later ones overwrite the tail.
    // With 10 frames and labels at 1 and 6, frames 1..5 get index 0 and 6..10 get index 1. The
    // index is stored in 16 signed bits, which kMaxLabels must not outgrow.
    for (std::size_t i = 0; i < s.labels.size(); ++i)
        for (int f = s.labels[i].second; f <= s.frames; ++f) s.labelIndex[static_cast<std::size_t>(f)] = static_cast<std::int16_t>(i);
    const json* stops = nullptr;
    if (!rd.list(js, "stops", static_cast<std::size_t>(lim::kMaxFrames), stops, "")) return false;
    if (stops)
        for (const json& f : *stops) {
            double d = 0;
            if (!f.is_number() || !rd.value(f, "stop frame", 1, s.frames, true, d, ""))
                return rd.fail("a stop frame is not a frame of 1.." + std::to_string(s.frames));
            // Setting a flag makes the order of the stops irrelevant and a repeated stop harmless.
            s.stopAt[static_cast<std::size_t>(d)] = 1;
        }
    if (auto it = js.find("hit"); it != js.end()) {
        HitShape h;
        if (!parseHit(*it, rd, h)) return false;
        // Assigned only once the shape has been read in full, so a symbol without "hit" keeps its
        // default.
        s.hit = h;
    }
    const json* layers = nullptr;
    if (!rd.list(js, "layers", lim::kMaxLayers, layers, "")) return false;
    if (layers) {
        s.layers.reserve(layers->size());
        for (const json& jl : *layers) {
            Layer L;
            // The number of layers stored so far is the index of this one, as a faulty layer ends
            // the whole symbol.
            if (!parseLayer(jl, s.layers.size(), s, rd, L)) return false;
            s.layers.push_back(std::move(L));
        }
    }
    return true;
}

}  // namespace

// The walk for cycles covers the whole map, not just the new symbols, because a text loaded now
// may close a loop with symbols from an earlier one.
void ArtLibrary::loadText(const std::string& text, const std::string& file, std::vector<Problem>& problems) {
    loadDocument(text, file, problems);
    leaveOutCycles(symbols_, problems);
}

// Adds one document's symbols to those already loaded. A fault in the document as a whole ends it,
// while a fault inside a symbol costs only that symbol. Cycles are left to the caller, which may
// have more documents to add first.
void ArtLibrary::loadDocument(const std::string& text, const std::string& file, std::vector<Problem>& problems) {
    if (text.size() > lim::kMaxFileBytes) {
        problems.push_back({file, "", "file is larger than " + std::to_string(lim::kMaxFileBytes) + " bytes"});
        return;
    }
    if (jsonDepth(text) > lim::kMaxJsonDepth) {
        problems.push_back({file, "", "lists and objects nest deeper than " + std::to_string(lim::kMaxJsonDepth)});
        return;
    }
    // With exceptions switched off, a syntax error comes back as a discarded value, tested next.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        problems.push_back({file, "", "not valid JSON"});
        return;
    }
    // A document that is not an object is given end() here, so the one test below covers both a
    // wrong top level and a missing key.
    auto it = doc.is_object() ? doc.find("symbols") : doc.end();
    if (it == doc.end() || !it->is_object()) {
        problems.push_back({file, "", "missing the \"symbols\" object"});
        return;
    }
    for (auto& [name, js] : it->items()) {
        if (symbols_.size() >= lim::kMaxSymbols) {
            problems.push_back({file, name, "the art set already holds " + std::to_string(lim::kMaxSymbols) +
                                                " symbols; this one and the rest of the file are left out"});
            return;
        }
        // The first definition stays. Only symbols that parsed are in the map, so a second
        // definition does get used when the first one was refused.
        if (auto prev = symbols_.find(name); prev != symbols_.end()) {
            problems.push_back({file, name, "defined again (first in " + prev->second->file + ")"});
            continue;
        }
        auto s = std::make_unique<Symbol>();
        if (parseSymbol(js, Reader{file, name, problems}, *s)) symbols_.emplace(name, std::move(s));
    }
}

// If A places B, B places C and C places B, the walk finds B still open while looking at C, and
// marks C and B. A is on the stack below B and stays, though it now names a symbol that is gone.
// Nothing is erased until the walk is over, since the marks and the stack hold plain pointers into
// the map.
void leaveOutCycles(SymbolMap& symbols, std::vector<Problem>& problems) {
    const auto find = [&](std::string_view name) -> const Symbol* {
        auto it = symbols.find(name);
        return it == symbols.end() ? nullptr : it->second.get();
    };
    // A depth-first walk over "places" edges, kept on an explicit stack because a damaged set may
    // chain thousands of symbols. A symbol reached again while still open closes a cycle: it and
    // every symbol above it on the stack are left out, which breaks every cycle of the set.
    enum class State : std::uint8_t { Unseen, Open, Done };
    struct Mark {
        State state = State::Unseen;
        bool cyclic = false;
        int depth = 0;  // symbols nested inside each other, counting itself; cyclic children not counted
    };
    struct Step {
        const Symbol* symbol;
        // The next layer to look at, so that a symbol resumes after the child it was left for.
        std::size_t layer;
    };
    std::unordered_map<const Symbol*, Mark> marks;
    marks.reserve(symbols.size());
    for (auto& [name, s] : symbols) marks[s.get()];
    std::vector<Step> stack;
    for (auto& [name, root] : symbols) {
        if (marks[root.get()].state != State::Unseen) continue;
        marks[root.get()].state = State::Open;
        stack.push_back({root.get(), 0});
        while (!stack.empty()) {
            const Symbol* top = stack.back().symbol;
            if (stack.back().layer < top->layers.size()) {
                // The step is advanced before the child is pushed, because push_back may move the
                // stack's entries. L stays good, as it belongs to the symbol and not to the stack.
                const Layer& L = top->layers[stack.back().layer++];
                const Symbol* child = L.kind == LayerKind::Symbol ? find(L.symbol) : nullptr;
                // A name that matches no symbol ends the branch here without a report;
                // checkReferences deals with those.
                if (!child) continue;
                Mark& m = marks[child];
                if (m.state == State::Unseen) {
                    m.state = State::Open;
                    stack.push_back({child, 0});
                } else if (m.state == State::Open) {
                    // Marks from the top of the stack down to the child, both included. A symbol
                    // that places itself is its own child, so just that one entry is marked.
                    for (auto up = stack.rbegin(); up != stack.rend(); ++up) {
                        marks[up->symbol].cyclic = true;
                        if (up->symbol == child) break;
                    }
                }
                continue;
            }
            // All layers have been followed, so every child is either done, with its depth final,
            // or marked cyclic. A symbol that places no others gets depth 1, and one that places
            // it gets 2.
            int deepest = 0;
            for (const Layer& L : top->layers)
                if (const Symbol* child = L.kind == LayerKind::Symbol ? find(L.symbol) : nullptr)
                    if (const Mark& m = marks[child]; !m.cyclic) deepest = std::max(deepest, m.depth);
            Mark& m = marks[top];
            m.depth = deepest + 1;
            m.state = State::Done;
            stack.pop_back();
        }
    }
    for (auto it = symbols.begin(); it != symbols.end();) {
        const Mark& m = marks[it->second.get()];
        const Symbol& s = *it->second;
        // Chooses only the wording of the report. Whether a symbol is removed depends on its mark
        // and depth alone.
        const bool direct = std::any_of(s.layers.begin(), s.layers.end(),
                                        [&](const Layer& L) { return L.kind == LayerKind::Symbol && L.symbol == s.name; });
        if (m.cyclic)
            problems.push_back({s.file, s.name, direct ? "places itself" : "places itself through the symbols it places"});
        else if (m.depth > lim::kMaxNesting)
            problems.push_back({s.file, s.name,
                                "places symbols " + std::to_string(m.depth) + " deep; at most " + std::to_string(lim::kMaxNesting)});
        // The report has to be made before this line, because erasing frees the symbol that s
        // refers to. Depths are not worked out again, so in a chain that is too long just the
        // symbols above the limit go, and the inner ones stay.
        it = m.cyclic || m.depth > lim::kMaxNesting ? symbols.erase(it) : std::next(it);
    }
}

// Adds to the symbols already loaded instead of replacing them, but starts the list of sources
// afresh. With a compiled path given, that set is tried first, and the JSON files are parsed if it
// is turned down.
void ArtLibrary::loadFolder(const std::string& root, std::vector<Problem>& problems, const std::string& compiled) {
    // Kept for svg(), which finds drawings relative to this folder.
    root_ = root;
    sources_.clear();
    loadedCompiled_ = false;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        problems.push_back({root, "", "art folder not found"});
        return;
    }
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
        // Stops at one file past the limit, not at it; the extra entry is what tells the test
        // below that there were more.
        if (files.size() > lim::kMaxJsonFiles) break;
    }
    if (files.size() > lim::kMaxJsonFiles) {
        problems.push_back({root, "", "holds more than " + std::to_string(lim::kMaxJsonFiles) + " JSON files; the rest are left out"});
        files.resize(lim::kMaxJsonFiles);
    }
    std::sort(files.begin(), files.end());  // a stable order makes "defined again" reports repeatable
    // Every file is read and hashed even when the compiled set is used: that is what tells whether
    // the compiled set was made from these very files, and it costs far less than parsing them.
    std::vector<std::string> texts(files.size());
    std::vector<bool> readable(files.size());
    sources_.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        // The name is relative and uses forward slashes, so the same art gives the same list
        // wherever the folder lies.
        const std::string name = fs::relative(files[i], root, ec).generic_string();
        readable[i] = readBounded(files[i].string(), lim::kMaxFileBytes, texts[i]) == ReadBoundedStatus::Ok;
        // An unreadable file gets a size no readable one has, so a compiled set never stands in for it.
        sources_.push_back({name, readable[i] ? texts[i].size() : UINT64_MAX, readable[i] ? contentHash(texts[i]) : 0});
    }
    // loadCompiledFile replaces the whole map, so it is tried only while no symbols are loaded.
    if (!compiled.empty() && symbols_.empty() && loadCompiledFile(compiled, problems)) return;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!readable[i]) {
            problems.push_back({sources_[i].file, "", "cannot be read, or is larger than " + std::to_string(lim::kMaxFileBytes) + " bytes"});
            continue;
        }
        loadDocument(texts[i], sources_[i].file, problems);
    }
    // Runs once, after the last file, because a symbol may place another that is defined in any of
    // them.
    leaveOutCycles(symbols_, problems);
}

// Returns true only when the set was taken. Each refusal adds one problem and leaves symbols_ as
// it was, so loadFolder can go on with the JSON files. It compares against sources_, which must be
// filled beforehand.
bool ArtLibrary::loadCompiledFile(const std::string& path, std::vector<Problem>& problems) {
    const std::string fallback = "; the JSON files are read instead";
    std::string bytes;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        problems.push_back({path, "", "compiled art not found" + fallback});
        return false;
    }
    if (readBounded(path, lim::kMaxCompiledBytes, bytes) != ReadBoundedStatus::Ok) {
        problems.push_back({path, "", "compiled art cannot be read, or is larger than " + std::to_string(lim::kMaxCompiledBytes) +
                                          " bytes" + fallback});
        return false;
    }
    CompiledArt art;
    std::string why;
    if (!readCompiledArt(bytes, art, why)) {
        problems.push_back({path, "", "compiled art is damaged: " + why + fallback});
        return false;
    }
    // A folder holding no JSON file at all is a packaged copy that ships the compiled set alone (the
    // browser build does, to keep its download small): there is nothing it could be stale against.
    if (!sources_.empty() && art.sources != sources_) {
        // Name the first file that differs, which is what a developer who edited the art wants to see.
        const auto named = [](const std::vector<ArtSource>& list, const std::string& file) {
            return std::find_if(list.begin(), list.end(), [&](const ArtSource& s) { return s.file == file; });
        };
        std::string differs;
        for (const ArtSource& now : sources_) {
            const auto then = named(art.sources, now.file);
            if (then == art.sources.end()) differs = now.file + " is new";
            else if (!(*then == now)) differs = now.file + " differs";
            if (!differs.empty()) break;
        }
        // Looked at only if no present file is new or changed, so a removed file is named when it
        // is the sole kind of difference.
        for (const ArtSource& then : art.sources)
            if (differs.empty() && named(sources_, then.file) == sources_.end()) differs = then.file + " is gone";
        // Every entry has its match in the other list, yet the lists compared unequal, which
        // leaves their arrangement.
        if (differs.empty()) differs = "the files are listed in another order";
        problems.push_back({path, "", "compiled art was made from other JSON files (" + differs + ")" + fallback});
        return false;
    }
    symbols_ = std::move(art.symbols);
    // The problems stored with the compiled set are passed on, so taking this route does not hide
    // them from the caller.
    problems.insert(problems.end(), art.problems.begin(), art.problems.end());
    loadedCompiled_ = true;
    return true;
}

const Symbol* ArtLibrary::find(std::string_view name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.get();
}

// Last step for every drawing: files the entry in the cache and returns it, or null if it has a
// fault. A new fault goes to the caller's list, or to the log when there is no list. Refused
// drawings are cached as well, so they are not read from disk again.
const SvgInfo* ArtLibrary::store(std::unique_ptr<SvgInfo> info, const std::string& fault, std::vector<Problem>* problems) const {
    if (!fault.empty()) {
        if (problems) problems->push_back({info->path, "", fault});
        else if (log_) log_("art: " + info->path + ": " + fault);
        info->viewBox = {};
        info->fault = fault;
    }
    // Taken before the move below empties info. The object itself stays where it is, so the
    // pointer remains good until its entry is replaced or removed.
    const SvgInfo* out = info->fault.empty() ? info.get() : nullptr;
    svgs_[info->path] = std::move(info);
    return out;
}

// Takes a drawing from memory through the same checks as one from disk. It replaces any entry
// under that path, which ends pointers handed out for it earlier, and svg() will then answer from
// the cache without looking for a file.
const SvgInfo* ArtLibrary::addSvg(const std::string& path, const std::string& text, std::vector<Problem>* problems) {
    auto info = std::make_unique<SvgInfo>();
    info->path = path;
    std::string why;
    if (!parseViewBox(text, info->viewBox, &why, &info->text)) info->text.clear();
    return store(std::move(info), why, problems);
}

const SvgInfo* ArtLibrary::svg(const std::string& path, std::vector<Problem>* problems) const {
    // The first answer for a path is kept, so a later change on disk goes unseen. A cached refusal
    // is reported again to each caller that passes a list, but not logged again.
    if (auto it = svgs_.find(path); it != svgs_.end()) {
        if (it->second->fault.empty()) return it->second.get();
        if (problems) problems->push_back({path, "", it->second->fault});
        return nullptr;
    }
    auto info = std::make_unique<SvgInfo>();
    info->path = path;
    // Drawings are named relative to the art folder; ".." would let a file reach outside it.
    if (path.find("..") != std::string::npos || path.empty() || path[0] == '/')
        return store(std::move(info), "drawing path leaves the art folder", problems);
    const fs::path file = fs::path(root_) / path;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return store(std::move(info), "drawing not found", problems);
    if (readBounded(file.string(), lim::kMaxFileBytes, info->text) != ReadBoundedStatus::Ok)
        return store(std::move(info), "drawing cannot be read, or is larger than " + std::to_string(lim::kMaxFileBytes) + " bytes",
                     problems);
    std::string why;
    // A refused drawing keeps no text, so nothing can hand it to the rasteriser by mistake.
    std::string read = std::move(info->text);
    // On success info->text holds the canonical form, not the bytes of the file.
    if (!parseViewBox(read, info->viewBox, &why, &info->text)) info->text.clear();
    return store(std::move(info), why, problems);
}

// Only reports; no symbol is changed or removed. It should run after all art is loaded, or a
// symbol still to come would be called unknown. Asking for each drawing also loads it, so this
// fills the cache.
void ArtLibrary::checkReferences(const std::vector<std::string>& knownClasses, std::vector<Problem>& problems) const {
    std::set<std::string, std::less<>> classes(knownClasses.begin(), knownClasses.end());
    // A faulty drawing shared by many symbols is reported once, under the first symbol met that
    // uses it.
    std::set<std::string> reportedSvg;
    for (auto& [name, s] : symbols_) {
        if (!s->baseClass.empty() && !classes.count(s->baseClass))
            problems.push_back({s->file, name, "class '" + s->baseClass + "' is not a class of the game"});
        for (const Layer& L : s->layers) {
            if (L.kind == LayerKind::Svg) {
                // svg() files its problem under the drawing's path. Collecting it here lets it be
                // filed again under the symbol that uses the drawing, with the path added to the
                // message.
                std::vector<Problem> p;
                if (!svg(L.svg, &p) && reportedSvg.insert(L.svg).second)
                    for (auto& q : p) problems.push_back({s->file, name, q.message + ": " + L.svg});
            } else if (L.kind == LayerKind::Symbol) {
                // A layer may name a class of the game instead of a symbol of the art, so it is
                // unknown only if both lookups fail.
                if (!find(L.symbol) && !classes.count(L.symbol))
                    problems.push_back({s->file, name, "layer '" + L.name + "' places unknown symbol '" + L.symbol + "'"});
            }
            // Such a key is legal for parseLayer, which bounds it by the symbol's frames and not
            // by the layer's span, so it is pointed out here.
            for (const Keyframe& k : L.keys)
                if (k.frame < L.from || k.frame > L.to)
                    problems.push_back({s->file, name,
                                        "layer '" + L.name + "' has a keyframe at frame " + std::to_string(k.frame) +
                                            " outside its span " + std::to_string(L.from) + ".." + std::to_string(L.to)});
        }
    }
}

}  // namespace eng
