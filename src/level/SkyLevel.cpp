/*
 * Looks movers up by instance name and gives them their opening direction or a random starting
 * frame; a child that is absent or of another class is passed over.
 */
#include "level/SkyLevel.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "mechanics/SkySpace.h"

namespace {
template <class T>
T* named(Level& l, const char* name) {
    return dynamic_cast<T*>(l.childByName(name));
}
}  // namespace

void Level9::SetUpLevel() {
    eng::Random& r = engine().random();
    // The draw is scaled by n and rounded up, so 0.5 with n = 300 starts at frame 150. A null
    // object or one that is no clip is left alone.
    auto randomStart = [&](eng::DisplayObject* o, int n) {
        if (eng::Clip* c = o ? o->asClip() : nullptr) c->gotoAndPlay(static_cast<int>(std::ceil(r.next() * n)));
    };
    for (int i = 1; i <= 4; ++i) randomStart(childByName("Balloon_" + std::to_string(i)), 300);
    if (auto* p = named<Meca_Sky_Plane>(*this, "Plane_1")) p->SetSide(true);
    if (auto* b = named<Meca_Sky_Bird>(*this, "Bird_2")) b->SetSide(true);
    for (const char* m : {"Montgolfiere_1", "Montgolfiere_2"})
        if (auto* g = named<Meca_Sky_Montgolfiere>(*this, m)) g->SetDirection(true);
    for (const char* m : {"Montgolfiere_1", "Montgolfiere_2"}) randomStart(childByName(m), 100);
}
