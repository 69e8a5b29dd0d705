/*
 * Puts the objects of four levels in their opening state, finding each by instance name and
 * skipping those that are absent. Animations are started out of step, and in the meadow all five
 * wolves wait while one drawn at random plays. The wolf draw is a separate method so that it can
 * be repeated after the set-up.
 */
#include "level/StreetRobotsSheepLevels.h"

#include <string>

#include "engine/Engine.h"
#include "scenery/Interpreter.h"

void Level11::SetUpLevel() {
    RandomStart(*this, "Moon", 600);
    for (const char* n : {"Souris_1", "Souris_2"}) RandomStart(*this, n, 200);
    if (eng::Clip* lamp = ClipNamed(*this, "Halloween_Lampadaire_01")) lamp->gotoAndStop(std::string_view("OFF"));
    for (int i = 1; i <= 4; ++i) RandomStart(*this, "Citrouille_" + std::to_string(i), 100);
}

// The wolves are parked before the draw; parking them afterwards would stop the chosen one as
// well.
void Level12::SetUpLevel() {
    PeekLevel::SetUpLevel();
    for (int i = 1; i <= 5; ++i)
        if (eng::Clip* wolf = ClipNamed(*this, "Wolf_" + std::to_string(i))) wolf->gotoAndStop(std::string_view("Waiting"));
    PickRandomLoup();
    SortItems();
}

// A draw of 0.5 gives 3.5, truncated to wolf 3. Earlier picks are not excluded, so the same wolf
// can come out twice running.
void Level12::PickRandomLoup() {
    RandomNumberLoup = static_cast<int>(engine().random().next() * 5 + 1);
    engine().log("Loup " + std::to_string(RandomNumberLoup));
    if (eng::Clip* wolf = ClipNamed(*this, "Wolf_" + std::to_string(RandomNumberLoup))) wolf->gotoAndPlay(1);
}

void Level14::SetUpLevel() {
    for (int i = 1; i <= 5; ++i) RandomStill(*this, "Paillasson_" + std::to_string(i), 6);
}

// The shells, lamps and panels are children of the Robots container and not of the level, so
// without it there is nothing to set.
void Level15::SetUpLevel() {
    eng::DisplayObject* robots = childByName("Robots");
    if (!robots) return;
    auto shell = [robots](const std::string& name) {
        if (auto* r = dynamic_cast<Meca_Robot_Object*>(robots->childByName(name))) r->SetIsZibou(true);
    };
    for (int i = 1; i <= 5; ++i) shell("Robot_Zibou_" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) shell("Robot_Bonus_" + std::to_string(i));
    for (int i = 1; i <= 3; ++i)
        if (eng::Clip* lamp = ClipNamed(*robots, "Lamp_" + std::to_string(i))) {
            lamp->gotoAndPlay(std::string_view("ON_Loop"));
            if (auto* s = dynamic_cast<scenery::Scripted*>(lamp)) s->setVar("Etat", 1);
        }
    for (int i = 1; i <= 3; ++i) RandomStart(*robots, "Panneau_" + std::to_string(i), 40);
}
