#include <cstdio>

#include "engine/Services.h"

namespace eng {

std::string jsonEscape(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    for (char ch : s) {
        const unsigned char c = static_cast<unsigned char>(ch);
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
                    out += ch;
                }
        }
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

}  // namespace eng
