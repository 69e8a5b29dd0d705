// Local store: a named key-value store holding nested lists of booleans, numbers and texts, kept as a
// JSON file "<name>.json" in the data folder. flush() replaces the file atomically (write a temporary
// file, sync it, rename it over the old one, sync the folder), so a kill at any moment leaves either
// the old or the new content, never a mix, and keeps the generation it replaces as "<name>.json.bak".
// A file that cannot be read is set aside, never overwritten, and the store takes back from it every
// value complete before the damage, and the rest from the backup: at most the last write is lost.
// A value inside a readable file that is no value of the store (a null, an object, lists nested too
// deep) is read as a null in its place, so the owner of the key can mend that one value and keep the rest.
// A failed flush keeps the changes in memory, says why, and the next flush (or the close) writes them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/SafeFile.h"

namespace eng {

struct Value {
    using List = std::vector<Value>;
    std::variant<std::monostate, bool, double, std::string, List> v;

    Value() = default;
    Value(bool b) : v(b) {}
    Value(double d) : v(d) {}
    Value(int i) : v(static_cast<double>(i)) {}
    Value(const char* s) : v(std::string(s)) {}
    Value(std::string s) : v(std::move(s)) {}
    Value(List l) : v(std::move(l)) {}

    bool isNull() const { return v.index() == 0; }
    bool isBool() const { return v.index() == 1; }
    bool isNumber() const { return v.index() == 2; }
    bool isText() const { return v.index() == 3; }
    bool isList() const { return v.index() == 4; }
    bool asBool() const { return isBool() && std::get<bool>(v); }
    double asNumber() const { return isNumber() ? std::get<double>(v) : 0.0; }
    const std::string& asText() const;
    const List& asList() const;
    List& list();  // makes it a list when it is not one
    bool operator==(const Value& o) const { return v == o.v; }
};

std::string encodeValue(const Value& v);
// False when the text is not JSON. Nulls, objects and lists nested past 32 levels come out as nulls.
bool decodeValue(std::string_view text, Value& out);
// The text of a store file: one object whose members are the keys, read as the store reads its file.
// False (`out` unchanged) when the text is not such an object.
bool decodeStore(std::string_view text, std::map<std::string, Value>& out);

// What a damaged store file still holds: every key read whole before the damage, and of the key it
// cut, when that is a list, its complete elements. A text that is whole gives what decodeStore gives.
struct StoreSalvage {
    std::map<std::string, Value> members;
    std::string cutKey;  // the key the damage cut, "" when none
    bool whole = false;  // the text was a store's, without damage
};
StoreSalvage salvageStore(std::string_view text);
// The salvaged keys over an older generation; the cut list is completed from the older one's elements.
std::map<std::string, Value> mergeSalvage(StoreSalvage salvaged, std::map<std::string, Value> older);

class LocalStore {
public:
    // A bigger file is not read but set aside: the game's record takes well under a kilobyte.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    // Opens (or starts) the store `name` in folder `dir`, creating the folder when needed.
    LocalStore(std::string dir, std::string name);
    ~LocalStore();  // writes pending changes, as the host does when the app closes

    bool has(const std::string& key) const { return data_.count(key) > 0; }
    const Value* get(const std::string& key) const;
    Value* getMutable(const std::string& key);
    void set(const std::string& key, Value v);

    // Writes everything now. False (with error() and problem()) when the write failed; memory keeps
    // the changes and stays dirty, so the next flush or the close tries again.
    bool flush();
    const std::string& error() const { return error_; }
    // Why the last flush failed; None once one succeeds.
    WriteProblem problem() const { return problem_; }
    // The calls flushes make, for tests that make them fail.
    void setFileLayer(FileLayer io) { io_ = std::move(io); }
    // When the file on disk could not be read at open, where it was set aside ("" otherwise).
    const std::string& setAside() const { return setAside_; }
    // Whether that unreadable file gave back values of its own, and whether the backup filled the rest.
    bool salvaged() const { return salvagedSome_; }
    bool restoredBackup() const { return restoredBackup_; }
    // Copies the current file beside itself under a new name, before a repair overwrites it.
    std::string keepCopy(const std::string& why);
    std::string filePath() const;
    std::string backupPath() const;
    bool dirty() const { return dirty_; }

private:
    std::string dir_, name_;
    std::map<std::string, Value> data_;
    std::string error_, setAside_;
    WriteProblem problem_ = WriteProblem::None;
    FileLayer io_ = FileLayer::system();
    bool dirty_ = false;
    bool salvagedSome_ = false, restoredBackup_ = false;
    // The file on disk was read or written whole, and held lastGood_: it may become the backup.
    bool diskGood_ = false;
    std::string lastGood_;
};

}  // namespace eng
