#include "level/Level.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "level/BigThings.h"

Level::Level(eng::Engine& e, const eng::Symbol* s, int number) : Clip(e, s), number_(number) {
    addClassName("Level");
}

void Level::SetUp() {
    for (const CandidateList& list : LevelTableOf(number_).draws) Draw(Resolve(list.paths));
    answers_.Start(*this, number_);
    SetUpLevel();
    // After the level's own set-up, which gives some objects their answers.
    GiveBigThingsAnAnswer(*this, number_);
}

std::vector<eng::DisplayObject*> Level::Resolve(const std::vector<std::string>& paths) {
    std::vector<eng::DisplayObject*> out;
    out.reserve(paths.size());
    for (const std::string& p : paths) {
        if (eng::DisplayObject* o = findPath(p)) out.push_back(o);
        else engine().log("Level" + std::to_string(number_) + ": pas d'objet " + p);
    }
    return out;
}

void Level::Draw(const std::vector<eng::DisplayObject*>& list) {
    if (list.empty()) return;
    for (eng::DisplayObject* o : list) o->setVisible(false);
    const double r = engine().random().next();
    std::size_t k = static_cast<std::size_t>(r * static_cast<double>(list.size()));
    if (k >= list.size()) k = list.size() - 1;
    list[k]->setVisible(true);
}

eng::Clip* Level::ClipNamed(eng::DisplayObject& parent, const std::string& name) {
    eng::DisplayObject* o = parent.childByName(name);
    return o ? o->asClip() : nullptr;
}

int Level::RandomFrame(int n) { return std::max(1, static_cast<int>(std::ceil(engine().random().next() * n))); }

void Level::RandomStart(eng::DisplayObject& parent, const std::string& name, int n) {
    if (eng::Clip* c = ClipNamed(parent, name)) c->gotoAndPlay(RandomFrame(n));
}

void Level::RandomStill(eng::DisplayObject& parent, const std::string& name, int n) {
    if (eng::Clip* c = ClipNamed(parent, name)) c->gotoAndStop(RandomFrame(n));
}
