/*
 * Parses an XLIFF document into a fresh map, moves it into the table only once it holds at least
 * one text, then pushes the new texts into the bound fields.
 */
#include "engine/Strings.h"

#include <pugixml.hpp>

#include "engine/DisplayObject.h"
#include "engine/ReadBounded.h"

namespace eng {

bool StringTable::loadXliff(const std::string& xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return false;
    pugi::xml_node root = doc.child("xliff");
    if (!root) return false;
    std::map<std::string, std::string, std::less<>> texts;
    for (pugi::xml_node file : root.children("file"))
        for (pugi::xml_node unit : file.child("body").children("trans-unit")) {
            const char* id = unit.attribute("resname").value();
            // pugixml gives an empty string, not null, for a missing resname, so the dereference
            // holds. When an id occurs twice, the later unit wins.
            if (!*id) continue;
            texts[id] = unit.child("source").text().get();
        }
    if (texts.empty()) return false;
    texts_ = std::move(texts);
    apply();
    return true;
}

bool StringTable::loadFile(const std::string& path) {
    // A table of a few hundred texts is tens of kilobytes; anything over the bound is not a table.
    std::string text;
    if (readBounded(path, kMaxTableBytes, text) != ReadBoundedStatus::Ok) return false;
    return loadXliff(text);
}

const std::string* StringTable::find(std::string_view id) const {
    auto it = texts_.find(id);
    return it == texts_.end() ? nullptr : &it->second;
}

void StringTable::bind(TextField* f) { bound_.insert(f); }
void StringTable::unbind(TextField* f) { bound_.erase(f); }

void StringTable::apply() {
    // A field whose id the new table lacks keeps the text it has. The set holds plain pointers, so
    // a field must be unbound before it is destroyed.
    for (TextField* f : bound_)
        if (const std::string* s = find(f->stringId())) f->setText(*s);
}

}  // namespace eng
