#include "engine/Store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string& Value::asText() const {
    static const std::string none;
    return isText() ? std::get<std::string>(v) : none;
}

const Value::List& Value::asList() const {
    static const List none;
    return isList() ? std::get<List>(v) : none;
}

Value::List& Value::list() {
    if (!isList()) v = List{};
    return std::get<List>(v);
}

namespace {

json toJson(const Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isNumber()) {
        const double d = v.asNumber();
        if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9e15) return static_cast<long long>(d);
        return std::isfinite(d) ? json(d) : json(0);
    }
    if (v.isText()) return v.asText();
    if (v.isList()) {
        json a = json::array();
        for (const Value& e : v.asList()) a.push_back(toJson(e));
        return a;
    }
    return nullptr;
}

bool fromJson(const json& j, Value& out, int depth) {
    if (depth > 32) return false;
    if (j.is_boolean()) out = Value(j.get<bool>());
    else if (j.is_number()) out = Value(j.get<double>());
    else if (j.is_string()) out = Value(j.get<std::string>());
    else if (j.is_array()) {
        Value::List l;
        l.reserve(j.size());
        for (const json& e : j) {
            Value x;
            if (!fromJson(e, x, depth + 1)) return false;
            l.push_back(std::move(x));
        }
        out = Value(std::move(l));
    } else return false;
    return true;
}

// Writes all of `data` to fd; false on any short write.
bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string freeName(const std::string& base) {
    for (int i = 1; i < 10000; ++i) {
        std::string c = base + (i == 1 ? "" : "-" + std::to_string(i));
        std::error_code ec;
        if (!fs::exists(c, ec)) return c;
    }
    return base + "-last";
}

}  // namespace

std::string encodeValue(const Value& v) { return toJson(v).dump(); }

bool decodeValue(const std::string& text, Value& out) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) return false;
    return fromJson(j, out, 0);
}

LocalStore::LocalStore(std::string dir, std::string name) : dir_(std::move(dir)), name_(std::move(name)) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    const std::string path = filePath();
    if (!fs::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    json j = json::parse(ss.str(), nullptr, false);
    bool ok = in.good() || in.eof();
    if (ok && j.is_object()) {
        for (auto& [k, jv] : j.items()) {
            Value v;
            if (!fromJson(jv, v, 0)) {
                ok = false;
                break;
            }
            data_[k] = std::move(v);
        }
    } else {
        ok = false;
    }
    if (!ok) {
        // Unreadable: set it aside untouched, so nothing in it is lost, and start empty.
        data_.clear();
        setAside_ = freeName(path + ".damaged");
        fs::rename(path, setAside_, ec);
        if (ec) setAside_.clear();
    }
}

LocalStore::~LocalStore() {
    if (dirty_) flush();
}

std::string LocalStore::filePath() const { return (fs::path(dir_) / (name_ + ".json")).string(); }

const Value* LocalStore::get(const std::string& key) const {
    auto it = data_.find(key);
    return it == data_.end() ? nullptr : &it->second;
}

Value* LocalStore::getMutable(const std::string& key) {
    auto it = data_.find(key);
    if (it == data_.end()) return nullptr;
    dirty_ = true;
    return &it->second;
}

void LocalStore::set(const std::string& key, Value v) {
    data_[key] = std::move(v);
    dirty_ = true;
}

std::string LocalStore::keepCopy(const std::string& why) {
    const std::string path = filePath();
    const std::string dest = freeName(path + "." + why);
    std::error_code ec;
    fs::copy_file(path, dest, ec);
    return ec ? std::string() : dest;
}

bool LocalStore::flush() {
    json j = json::object();
    for (auto& [k, v] : data_) j[k] = toJson(v);
    const std::string text = j.dump() + "\n";
    const std::string path = filePath();
    const std::string tmp = path + ".tmp";
    std::error_code ec;
    fs::create_directories(dir_, ec);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = "cannot write " + tmp + ": " + std::strerror(errno);
        return false;
    }
    const bool wrote = writeAll(fd, text) && ::fsync(fd) == 0;
    const int savedErr = errno;
    ::close(fd);
    if (!wrote) {
        error_ = "cannot write " + tmp + ": " + std::strerror(savedErr);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        error_ = "cannot replace " + path + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself must reach the disk too, or a power cut could bring the old name back.
    const int dfd = ::open(dir_.empty() ? "." : dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    error_.clear();
    dirty_ = false;
    return true;
}

}  // namespace eng
