#include "level/StreetRobotsSheepLevels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "scenery/Interpreter.h"

namespace {

eng::Clip* clipNamed(eng::DisplayObject& parent, const std::string& name) {
    eng::DisplayObject* o = parent.childByName(name);
    return o ? o->asClip() : nullptr;
}

// Frame ceil(r * n), one of 1 to n (an r of exactly 0 gives frame 1).
int randomFrame(eng::Engine& e, int n) { return std::max(1, static_cast<int>(std::ceil(e.random().next() * n))); }

void randomStart(eng::DisplayObject& parent, const std::string& name, int n) {
    if (eng::Clip* c = clipNamed(parent, name)) c->gotoAndPlay(randomFrame(parent.engine(), n));
}

}  // namespace

void Level11::SetUpLevel() {
    randomStart(*this, "Moon", 600);
    for (const char* n : {"Souris_1", "Souris_2"}) randomStart(*this, n, 200);
    if (eng::Clip* lamp = clipNamed(*this, "Halloween_Lampadaire_01")) lamp->gotoAndStop(std::string_view("OFF"));
    for (int i = 1; i <= 4; ++i) randomStart(*this, "Citrouille_" + std::to_string(i), 100);
}

void Level12::SetUpLevel() {
    PeekLevel::SetUpLevel();
    for (int i = 1; i <= 5; ++i)
        if (eng::Clip* wolf = clipNamed(*this, "Wolf_" + std::to_string(i))) wolf->gotoAndStop(std::string_view("Waiting"));
    PickRandomLoup();
    SortItems();
}

void Level12::PickRandomLoup() {
    RandomNumberLoup = static_cast<int>(engine().random().next() * 5 + 1);
    engine().log("Loup " + std::to_string(RandomNumberLoup));
    if (eng::Clip* wolf = clipNamed(*this, "Wolf_" + std::to_string(RandomNumberLoup))) wolf->gotoAndPlay(1);
}

void Level14::SetUpLevel() {
    for (int i = 1; i <= 5; ++i)
        if (eng::Clip* mat = clipNamed(*this, "Paillasson_" + std::to_string(i))) mat->gotoAndStop(randomFrame(engine(), 6));
}

void Level15::SetUpLevel() {
    eng::DisplayObject* robots = childByName("Robots");
    if (!robots) return;
    auto shell = [robots](const std::string& name) {
        if (auto* r = dynamic_cast<Meca_Robot_Object*>(robots->childByName(name))) r->SetIsZibou(true);
    };
    for (int i = 1; i <= 5; ++i) shell("Robot_Zibou_" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) shell("Robot_Bonus_" + std::to_string(i));
    for (int i = 1; i <= 3; ++i)
        if (eng::Clip* lamp = clipNamed(*robots, "Lamp_" + std::to_string(i))) {
            lamp->gotoAndPlay(std::string_view("ON_Loop"));
            if (auto* s = dynamic_cast<scenery::Scripted*>(lamp)) s->setVar("Etat", 1);
        }
    for (int i = 1; i <= 3; ++i) randomStart(*robots, "Panneau_" + std::to_string(i), 40);
}
