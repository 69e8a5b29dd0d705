#include <cstdio>

#include "engine/Services.h"

namespace eng {

namespace {

// The length of the well-formed UTF-8 character at s[i], or 0 with `skip` set to the bytes that one
// replacement character stands for (the longest start of a character that went wrong).
std::size_t wellFormed(std::string_view s, std::size_t i, std::size_t& skip) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xbf;  // the range of the second byte
    if (c >= 0xc2 && c <= 0xdf) n = 2;
    else if (c >= 0xe0 && c <= 0xef) n = 3, lo = c == 0xe0 ? 0xa0 : 0x80, hi = c == 0xed ? 0x9f : 0xbf;
    else if (c >= 0xf0 && c <= 0xf4) n = 4, lo = c == 0xf0 ? 0x90 : 0x80, hi = c == 0xf4 ? 0x8f : 0xbf;
    if (n == 0) {
        skip = 1;
        return 0;
    }
    std::size_t k = 1;
    for (; k < n && i + k < s.size(); ++k) {
        const unsigned char d = static_cast<unsigned char>(s[i + k]);
        if (d < (k == 1 ? lo : 0x80) || d > (k == 1 ? hi : 0xbf)) break;
    }
    if (k == n) return n;
    skip = k;
    return 0;
}

}  // namespace

// Trace lines quote file names and log lines that may come from damaged files; bytes that are not
// UTF-8 become U+FFFD so that every line stays JSON a reader can parse.
std::string jsonEscape(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            std::size_t skip = 1;
            if (const std::size_t n = wellFormed(s, i, skip)) {
                out.append(s.substr(i, n));
                i += n;
            } else {
                out += "\\ufffd";
                i += skip;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    return out;
}

Trace::~Trace() {
    if (file_) std::fclose(file_);
}

bool Trace::open(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void Trace::event(std::string_view type, std::string_view key, std::string_view value) {
    if (!file_) return;
    std::string line = "{\"frame\":" + std::to_string(frame_) + ",\"type\":\"" + jsonEscape(type) + "\",\"" +
                       jsonEscape(key) + "\":\"" + jsonEscape(value) + "\"}\n";
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);  // a crash must not lose the lines that explain it
}

void Trace::event(std::string_view type, std::string_view key, std::string_view value, std::string_view numKey,
                  double number) {
    if (!file_) return;
    char num[32];
    std::snprintf(num, sizeof num, "%.3g", number == 0 ? 0.0 : number);  // no "-0"
    std::string line = "{\"frame\":" + std::to_string(frame_) + ",\"type\":\"" + jsonEscape(type) + "\",\"" +
                       jsonEscape(key) + "\":\"" + jsonEscape(value) + "\",\"" + jsonEscape(numKey) + "\":" + num + "}\n";
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
}

}  // namespace eng
