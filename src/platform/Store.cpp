#include "platform/Store.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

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
    bool number_integer(json::number_integer_t i) { return putNumber(static_cast<double>(i)); }
    bool number_unsigned(json::number_unsigned_t u) { return putNumber(static_cast<double>(u)); }
    bool number_float(json::number_float_t d, const json::string_t&) { return putNumber(d); }
    bool string(json::string_t& s) { return put(Value(std::move(s))); }
    bool binary(json::binary_t&) { return put(Value()); }
    bool start_object(std::size_t) {
        lastNumber_ = false;
        if (members_ && !topSeen_) {
            topSeen_ = topOpen_ = true;
            return true;
        }
        return startSkipped();
    }
    bool key(json::string_t& k) {
        lastNumber_ = false;
        if (skipping_ == 0 && open_.empty()) key_ = std::move(k);
        return true;
    }
    bool end_object() {
        lastNumber_ = false;
        if (skipping_ > 0) --skipping_;
        else topOpen_ = false;
        return true;
    }
    bool start_array(std::size_t) {
        lastNumber_ = false;
        if (members_ && !topSeen_) return false;
        if (skipping_ > 0 || open_.size() >= kMaxDepth) return startSkipped();
        open_.emplace_back();
        return true;
    }
    bool end_array() {
        lastNumber_ = false;
        if (skipping_ > 0) {
            --skipping_;
            return true;
        }
        Value::List l = std::move(open_.back());
        open_.pop_back();
        return put(Value(std::move(l)));
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        errorAt_ = position;
        return false;
    }

    // After `text` stopped being a store's, keeps what was complete before that point: every key
    // read whole, and of the key being read, when it is a list, its complete elements. A number the
    // damage met before its comma may have lost digits, and a part that was being skipped is not
    // whole, so neither is kept. Returns the key that was cut ("" when none was).
    std::string salvage(std::string_view text) {
        if (!members_ || !topOpen_) return {};
        const bool lastCut = (lastNumber_ && !commaSince(text)) || skipping_ > 0;
        if (open_.empty()) {
            if (lastCut) members_->erase(key_);
            return {};
        }
        if (open_.size() == 1 && lastCut && !open_[0].empty()) open_[0].pop_back();
        (*members_)[key_] = Value(std::move(open_[0]));
        open_.clear();
        return key_;
    }

private:
    static constexpr std::size_t kMaxDepth = 32;

    // Whether, back from where the parse failed, a comma comes before any digit: a number always
    // ends in a digit, so the last number read was followed by its comma.
    bool commaSince(std::string_view text) const {
        for (std::size_t i = std::min(errorAt_, text.size()); i-- > 0;) {
            if (text[i] == ',') return true;
            if (text[i] >= '0' && text[i] <= '9') return false;
        }
        return false;
    }

    bool putNumber(double d) {
        const bool ok = put(Value(d));
        lastNumber_ = true;
        return ok;
    }
    bool put(Value v) {
        lastNumber_ = false;
        if (skipping_ > 0) return true;
        if (!open_.empty()) open_.back().push_back(std::move(v));
        else if (topOpen_) (*members_)[key_] = std::move(v);
        else if (members_) return false;  // a bare value where the store's object should be
        else result = std::move(v);
        return true;
    }
    bool startSkipped() {
        if (skipping_ == 0 && !put(Value())) return false;
        ++skipping_;
        return true;
    }

    std::map<std::string, Value>* members_;
    std::vector<Value::List> open_;
    std::string key_;
    int skipping_ = 0;  // nesting inside a part that stands as one null
    bool topSeen_ = false, topOpen_ = false;
    bool lastNumber_ = false;  // the last event was a number
    std::size_t errorAt_ = 0;  // how many bytes the parser had read when it failed
};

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

StoreSalvage salvageStore(std::string_view text) {
    StoreSalvage out;
    Builder b(&out.members);
    out.whole = json::sax_parse(text, &b);
    if (!out.whole) out.cutKey = b.salvage(text);
    return out;
}

std::map<std::string, Value> mergeSalvage(StoreSalvage salvaged, std::map<std::string, Value> backup) {
    for (auto& [key, v] : salvaged.members) {
        auto it = backup.find(key);
        if (key == salvaged.cutKey && v.isList() && it != backup.end() && it->second.isList()) {
            // The cut list's elements past the damage come from the generation before.
            Value::List& l = v.list();
            const Value::List& older = it->second.asList();
            for (std::size_t i = l.size(); i < older.size(); ++i) l.push_back(older[i]);
        }
        backup[key] = std::move(v);
    }
    return backup;
}

LocalStore::LocalStore(std::string dir, std::string name) : dir_(std::move(dir)), name_(std::move(name)) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    const std::string path = filePath();
    std::string text;
    const ReadStatus st = readRegularFile(path, kMaxFileBytes, text);
    if (st == ReadStatus::Missing) return;
    if (st == ReadStatus::Ok && decodeStore(text, data_)) {
        diskGood_ = true;
        lastGood_ = std::move(text);
        return;
    }
    // Unreadable: set it aside untouched, so nothing in it is lost, and take back what can be trusted:
    // the complete values before the damage, and for the rest the generation kept before the last write.
    data_.clear();
    setAside_ = freeName(path + ".damaged");
    fs::rename(path, setAside_, ec);
    if (ec) setAside_.clear();
    StoreSalvage salvaged;
    if (st == ReadStatus::Ok || st == ReadStatus::TooBig) {
        if (text.size() > kMaxFileBytes) text.resize(kMaxFileBytes);
        salvaged = salvageStore(text);
    }
    std::map<std::string, Value> older;
    std::string olderText;
    if (readRegularFile(backupPath(), kMaxFileBytes, olderText) == ReadStatus::Ok && decodeStore(olderText, older))
        restoredBackup_ = true;
    for (const auto& [key, v] : salvaged.members) salvagedSome_ |= key != salvaged.cutKey || !v.asList().empty();
    data_ = mergeSalvage(std::move(salvaged), std::move(older));
    // What was taken back becomes the record on disk at once, so that the next start needs no repair.
    if (!data_.empty()) {
        dirty_ = true;
        flush();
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

std::string LocalStore::backupPath() const { return filePath() + ".bak"; }

bool LocalStore::flush() {
    json j = json::object();
    for (auto& [k, v] : data_) j[k] = toJson(v);
    std::string text = j.dump() + "\n";
    const std::string path = filePath();
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (diskGood_ && text != lastGood_) {
        // The file about to be replaced was read or written whole: it becomes the backup. A link is
        // free and leaves the record in place throughout; where links are not to be had, a copy.
        // Either goes in under a name of its own first, so that the older backup stays until the new
        // one is whole (a full disk takes the copy, and must not take the backup with it).
        const std::string bak = backupPath(), linked = bak + ".tmp";
        ::unlink(linked.c_str());
        const bool moved = io_.link(path.c_str(), linked.c_str()) == 0 && io_.rename(linked.c_str(), bak.c_str()) == 0;
        if (!moved) {
            ::unlink(linked.c_str());
            writeFileAtomically(bak, lastGood_, io_);
        }
    }
    const WriteResult r = writeFileAtomically(path, text, io_);
    if (!r.ok) {
        error_ = r.what;
        problem_ = r.problem();
        return false;
    }
    error_.clear();
    problem_ = WriteProblem::None;
    dirty_ = false;
    diskGood_ = true;
    lastGood_ = std::move(text);
    return true;
}

}  // namespace eng
