// String tables: XLIFF 1.0 files that map string ids to texts. Loading a table replaces at once the
// text of every live text field bound to one of its ids; fields created later take the current table.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace eng {

class TextField;

class StringTable {
public:
    // Parses XLIFF text; false (table unchanged) when it is not a readable XLIFF document.
    bool loadXliff(const std::string& xml);
    // Loads a file; a missing, unreadable or oversized file changes nothing and returns false.
    bool loadFile(const std::string& path);
    static constexpr std::size_t kMaxTableBytes = 4u << 20;
    const std::string* find(std::string_view id) const;
    std::size_t size() const { return texts_.size(); }
    const std::map<std::string, std::string, std::less<>>& texts() const { return texts_; }

    void bind(TextField* f);
    void unbind(TextField* f);

private:
    void apply();
    std::map<std::string, std::string, std::less<>> texts_;
    std::set<TextField*> bound_;
};

}  // namespace eng
