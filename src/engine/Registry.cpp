#include "engine/Registry.h"

#include "engine/Clip.h"
#include "engine/Engine.h"

namespace eng {

void Registry::add(const std::string& className, ClipFactory factory, std::string symbol) {
    classes_[className] = Entry{std::move(factory), symbol.empty() ? className : std::move(symbol)};
}

std::vector<std::string> Registry::classNames() const {
    std::vector<std::string> out;
    for (auto& [n, _] : classes_) out.push_back(n);
    return out;
}

std::string Registry::symbolOf(std::string_view className) const {
    auto it = classes_.find(className);
    return it == classes_.end() ? std::string(className) : it->second.symbol;
}

std::shared_ptr<Clip> Registry::instantiate(Engine& e, std::string_view className, std::string_view instanceName) const {
    std::shared_ptr<Clip> clip;
    const Symbol* sym = nullptr;
    auto it = classes_.find(className);
    if (it != classes_.end()) {
        sym = e.art().find(it->second.symbol);
        // The class still comes to life without its drawing, so the game goes on with the gap logged.
        if (!sym && !it->second.base) e.log("symbole absent: " + it->second.symbol);
        clip = it->second.factory(e, sym);
    } else if ((sym = e.art().find(className))) {
        // A drawing with no class of its own: the class its art names, or a plain clip.
        auto base = sym->baseClass.empty() ? classes_.end() : classes_.find(sym->baseClass);
        clip = base != classes_.end() ? base->second.factory(e, sym) : std::make_shared<Clip>(e, sym);
        if (base != classes_.end()) clip->addClassName(sym->baseClass);
    } else {
        e.log("classe inconnue: " + std::string(className));
        return nullptr;
    }
    if (!clip) return nullptr;
    // The created name comes first so className() reports it; base names follow.
    clip->setCreatedClass(std::string(className));
    clip->setName(std::string(instanceName));
    clip->buildTimeline();
    return clip;
}

std::shared_ptr<Clip> Registry::create(Engine& e, std::string_view className, std::string_view instanceName) const {
    auto clip = instantiate(e, className, instanceName);
    if (clip) clip->enterFirstFrame();
    return clip;
}

}  // namespace eng
