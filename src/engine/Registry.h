// Registry: creates display objects by class name, the one way screens, levels, scenery kinds and
// effects come to life. A class of the game registers a factory and the symbol it draws with; a symbol
// of the art with no class of its own becomes a plain clip, or an instance of the class its art names.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Clip;
class Engine;
struct Symbol;

using ClipFactory = std::function<std::shared_ptr<Clip>(Engine&, const Symbol*)>;

class Registry {
public:
    // `symbol` empty: the class draws with the symbol of its own name (when the art has one).
    void add(const std::string& className, ClipFactory factory, std::string symbol = {});
    bool has(std::string_view className) const { return classes_.count(std::string(className)) > 0; }
    std::vector<std::string> classNames() const;
    // The symbol a class draws with ("" when none).
    std::string symbolOf(std::string_view className) const;

    // Creates, builds the timeline and runs frame 1. nullptr when neither a class nor a symbol exists.
    std::shared_ptr<Clip> create(Engine& e, std::string_view className, std::string_view instanceName = {}) const;
    // Creates and builds the timeline but leaves frame 1 to the caller (who attaches it first).
    std::shared_ptr<Clip> instantiate(Engine& e, std::string_view className, std::string_view instanceName) const;

    template <class T>
    void add(const std::string& className, std::string symbol = {}) {
        add(className, [](Engine& e, const Symbol* s) { return std::make_shared<T>(e, s); }, std::move(symbol));
    }
    // A behaviour that drawings take on through their art's "class" field: it has no symbol of its own,
    // so the asset checker does not look for one.
    template <class T>
    void addBase(const std::string& className) {
        add<T>(className);
        classes_[className].base = true;
    }
    bool isBase(std::string_view className) const {
        auto it = classes_.find(className);
        return it != classes_.end() && it->second.base;
    }

private:
    struct Entry {
        ClipFactory factory;
        std::string symbol;
        bool base = false;
    };
    std::map<std::string, Entry, std::less<>> classes_;
};

}  // namespace eng
