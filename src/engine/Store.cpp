/*
 * Turns nested values into JSON text and back, and keeps a map of them in memory between one read
 * at opening and whole-file writes. Reading runs on the parser's events: scalars and finished
 * lists go through put(), which files each under the innermost open list, the current key or the
 * lone result. Writing goes the other way, through toJson() into one dumped object. set() and
 * getMutable() mark the map dirty, and flush() clears that mark only once the new file is in
 * place, so after a failed write the destructor tries again.
 */
#include "engine/Store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

// For another kind this returns one static empty string, so the reference stays valid after the
// call.
const std::string& Value::asText() const {
    static const std::string none;
    return isText() ? std::get<std::string>(v) : none;
}

const Value::List& Value::asList() const {
    static const List none;
    return isList() ? std::get<List>(v) : none;
}

// A value of another kind is discarded for an empty list, so the caller can append at once.
Value::List& Value::list() {
    if (!isList()) v = List{};
    return std::get<List>(v);
}

namespace {

json toJson(const Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isNumber()) {
        const double d = v.asNumber();
        // Whole numbers are written without a fraction, 3.0 as 3. The bound lies just under 2^53
        // (about 9.007e15), so the cast is exact and cannot overflow.
        if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9e15) return static_cast<long long>(d);
        // JSON has no infinity or NaN, and the library would dump them as null; 0 keeps the value
        // a number when it is read back.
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

// Builds Values straight from the parser's events, so no intermediate tree is made and nothing
// recurses on the input. A null, an object or a list nested deeper than kMaxDepth stands as one null
// in its place: the damage costs that value only, and the caller sees where it was.
class Builder {
public:
    // With `members`, the text must be one object whose members are the store's keys.
    explicit Builder(std::map<std::string, Value>* members) : members_(members) {}

    Value result;

    bool null() { return put(Value()); }
    bool boolean(bool b) { return put(Value(b)); }
    // The cast selects the double constructor, as a 64-bit integer would be ambiguous between
    // bool, double and int. Beyond 2^53 it may round.
    bool number_integer(json::number_integer_t i) { return put(Value(static_cast<double>(i))); }
    bool number_unsigned(json::number_unsigned_t u) { return put(Value(static_cast<double>(u))); }
    bool number_float(json::number_float_t d, const json::string_t&) { return put(Value(d)); }
    bool string(json::string_t& s) { return put(Value(std::move(s))); }
    bool binary(json::binary_t&) { return put(Value()); }
    bool start_object(std::size_t) {
        if (members_ && !topSeen_) {
            topSeen_ = topOpen_ = true;
            return true;
        }
        return startSkipped();
    }
    bool key(json::string_t& k) {
        if (skipping_ == 0 && open_.empty()) key_ = std::move(k);
        return true;
    }
    bool end_object() {
        if (skipping_ > 0) --skipping_;
        else topOpen_ = false;
        return true;
    }
    bool start_array(std::size_t) {
        if (members_ && !topSeen_) return false;
        // With 32 lists open, a 33rd becomes a null inside the 32nd, and lists within it only
        // raise skipping_.
        if (skipping_ > 0 || open_.size() >= kMaxDepth) return startSkipped();
        open_.emplace_back();
        return true;
    }
    bool end_array() {
        if (skipping_ > 0) {
            --skipping_;
            return true;
        }
        Value::List l = std::move(open_.back());
        // The finished list must leave open_ before put(), which would otherwise append it to its
        // own emptied slot instead of its parent.
        open_.pop_back();
        return put(Value(std::move(l)));
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    static constexpr std::size_t kMaxDepth = 32;

    bool put(Value v) {
        if (skipping_ > 0) return true;
        // An open list comes before the key: in {"a":[1,2]} both numbers go to the list, and "a"
        // receives it when it closes. A key that occurs twice keeps its last value.
        if (!open_.empty()) open_.back().push_back(std::move(v));
        else if (topOpen_) (*members_)[key_] = std::move(v);
        else if (members_) return false;  // a bare value where the store's object should be
        else result = std::move(v);
        return true;
    }
    bool startSkipped() {
        // Only the outermost skipped part leaves a null; deeper ones just count, so the matching
        // end events bring skipping_ back to 0.
        if (skipping_ == 0 && !put(Value())) return false;
        ++skipping_;
        return true;
    }

    std::map<std::string, Value>* members_;
    std::vector<Value::List> open_;
    std::string key_;
    int skipping_ = 0;  // nesting inside a part that stands as one null
    bool topSeen_ = false, topOpen_ = false;
};

// Writes all of `data` to fd; false on any short write.
bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        // An interrupted call is repeated, and a partial one goes on with the rest: 60 of 100
        // bytes written leaves 40. A result of 0 counts as failure, or the loop might never end.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Tries base, then base-2, base-3 and so on, so earlier copies keep their names.
std::string freeName(const std::string& base) {
    for (int i = 1; i < 10000; ++i) {
        // Appended piece by piece: GCC's optimiser mistakes `"-" + std::to_string(i)` for an overlapping copy.
        std::string c = base;
        if (i > 1) {
            c += '-';
            c += std::to_string(i);
        }
        std::error_code ec;
        if (!fs::exists(c, ec)) return c;
    }
    return base + "-last";
}

}  // namespace

std::string encodeValue(const Value& v) { return toJson(v).dump(); }

bool decodeValue(std::string_view text, Value& out) {
    Builder b(nullptr);
    // `out` is assigned only after the whole text has parsed, so a failure leaves it as it was.
    if (!json::sax_parse(text, &b)) return false;
    out = std::move(b.result);
    return true;
}

bool decodeStore(std::string_view text, std::map<std::string, Value>& out) {
    std::map<std::string, Value> members;
    Builder b(&members);
    if (!json::sax_parse(text, &b)) return false;
    out = std::move(members);
    return true;
}

LocalStore::LocalStore(std::string dir, std::string name) : dir_(std::move(dir)), name_(std::move(name)) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    const std::string path = filePath();
    if (!fs::exists(path, ec)) return;
    std::string text;
    bool ok = false;
    if (std::ifstream in{path, std::ios::binary}) {
        // One byte more than allowed is requested, so an oversized file shows itself without being
        // read whole.
        text.resize(kMaxFileBytes + 1);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
        // A shorter file ends in eof and fail, which is normal here; only bad() tells of a real
        // read error.
        ok = !in.bad() && text.size() <= kMaxFileBytes;
    }
    if (ok) ok = decodeStore(text, data_);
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

// The caller may change the value unseen, so asking for it already counts as a change. After a
// flush, ask again before changing more, or the store won't know it is dirty.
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

// Copies what is on disk, without changes still in memory. Returns the new path, or an empty
// string when the copy failed.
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
    // The data must be on disk before the rename, or a power cut could leave the final name on an
    // incomplete file.
    const bool wrote = writeAll(fd, text) && ::fsync(fd) == 0;
    // close() and unlink() may overwrite errno, so the cause is saved for the message.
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
    // By now the new file is in place, so a folder that cannot be opened or synced does not make
    // the flush fail.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    error_.clear();
    dirty_ = false;
    return true;
}

}  // namespace eng
