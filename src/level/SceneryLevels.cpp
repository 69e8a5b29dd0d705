#include "level/SceneryLevels.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "mechanics/TouchBehaviours.h"

namespace {
// The frame where the fallen coconut's own action stops it, after its fall and knocks.
constexpr int kCoconutAtRest = 100;
}  // namespace

void Level3::onChildBuilt(eng::Clip& child) {
    if (child.name() == "Coco_Test") child.gotoAndPlay(kCoconutAtRest);
}

void Level3::SetUpLevel() {
    for (const char* n : {"Crab_1", "Crab_2"}) RandomStart(*this, n, 150);
    // Already at rest since it was built; the jump is repeated for an art that swapped it in later.
    if (eng::Clip* coco = ClipNamed(*this, "Coco_Test"); coco && coco->currentFrame() != kCoconutAtRest)
        coco->gotoAndPlay(kCoconutAtRest);
}

void Level4::SetUpLevel() { RandomStill(*this, "Clock", 40); }

void Level5::SetUpLevel() {
    SetFeuilleVent.clear();
    for (int i = 1; i <= 6; ++i)
        if (eng::DisplayObject* leaf = childByName("Feuille_Vent_" + std::to_string(i))) SetFeuilleVent.push_back(leaf);
    for (eng::DisplayObject* leaf : SetFeuilleVent)
        if (eng::Clip* c = leaf->asClip()) c->gotoAndPlay(RandomFrame(150));
    for (const char* n : {"Herisson_1", "Herisson_2"}) RandomStart(*this, n, 200);

    // The rabbit sits in one of the three B trees, each with the chance 1/3: a rounded draw of 1 or
    // 4 both land in the first tree.
    eng::DisplayObject* rabbits[3];
    for (int i = 0; i < 3; ++i) {
        rabbits[i] = findPath("Arbre_B" + std::to_string(i + 1) + ".Anim.Lapin");
        if (rabbits[i]) rabbits[i]->setVisible(false);
    }
    const int pick = static_cast<int>(std::floor(engine().random().next() * 3 + 1 + 0.5));
    eng::DisplayObject* shown = pick == 2 ? rabbits[1] : pick == 3 ? rabbits[2] : rabbits[0];
    if (shown) shown->setVisible(true);
}

void Level7::SetUpLevel() {
    for (const char* n : {"Luge_1", "Luge_2"}) RandomStart(*this, n, 200);
    PeekLevel::SetUpLevel();
}

void Level13::SetUpLevel() {
    // Each of Zibou's balloons bursts on the fifth touch of a cycle instead of the third.
    for (const char* n : {"Zibou_Balloon_1", "Zibou_Balloon_2"})
        if (auto* b = dynamic_cast<Meca_Touch_Count*>(childByName(n))) b->SetCountMax(5);
}
