#include "level/SkyLevel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "mechanics/SkySpace.h"

namespace {
template <class T>
T* named(Level& l, const char* name) {
    return dynamic_cast<T*>(l.childByName(name));
}

// The scene under a full night sky: dimmer, and bluer than it is dim, as the night hills are drawn.
constexpr eng::Tint kNight{0.45f, 0.5f, 0.78f};

// The sky and its lights keep their own colours: the background draws its own night, and the moon
// and stars shine in it.
bool skyItself(const eng::DisplayObject& o) {
    const std::string& n = o.name();
    return n == "fond" || n == "Lune" || n.starts_with("Star_");
}

// What a child looks for keeps its colours at night too, so that it is found as in the day.
bool sought(const eng::DisplayObject& o) { return o.isA("Meca_Zibou") || o.isA("Bonus"); }

bool holdsSought(const eng::DisplayObject& o) {
    if (sought(o)) return true;
    for (const auto& c : o.children())
        if (holdsSought(*c)) return true;
    return false;
}

// Gives `o` the tint `t` when nothing sought is inside it, and otherwise its parts around the sought
// one; everything under a tinted object is left white, so that no tint is counted twice, even after
// an item has gone from inside a tinted object.
void tintAround(eng::DisplayObject& o, const eng::Tint& t, bool covered) {
    const bool whole = !covered && !sought(o) && !holdsSought(o);
    o.setTint(whole ? t : eng::Tint{});
    for (const auto& c : o.children()) tintAround(*c, t, covered || whole || sought(o));
}
}  // namespace

void Level9::SetUpLevel() {
    eng::Random& r = engine().random();
    auto randomStart = [&](eng::DisplayObject* o, int n) {
        if (eng::Clip* c = o ? o->asClip() : nullptr) c->gotoAndPlay(static_cast<int>(std::ceil(r.next() * n)));
    };
    for (int i = 1; i <= 4; ++i) randomStart(childByName("Balloon_" + std::to_string(i)), 300);
    if (auto* p = named<Meca_Sky_Plane>(*this, "Plane_1")) p->SetSide(true);
    if (auto* b = named<Meca_Sky_Bird>(*this, "Bird_2")) b->SetSide(true);
    for (const char* m : {"Montgolfiere_1", "Montgolfiere_2"})
        if (auto* g = named<Meca_Sky_Montgolfiere>(*this, m)) g->SetDirection(true);
    for (const char* m : {"Montgolfiere_1", "Montgolfiere_2"}) randomStart(childByName(m), 100);
    engine().scheduler().everyTick(shared_from_this(), [this] { NightTick(); });
}

void Level9::NightTick() {
    const eng::DisplayObject* fond = childByName("fond");
    const eng::DisplayObject* layer = fond ? fond->childByName("Nuit") : nullptr;
    const float night = layer && layer->visible() ? std::clamp(layer->alpha(), 0.0f, 1.0f) : 0.0f;
    // By day nothing is walked: the tints were set white when the day last came back, and an object
    // added since is white already.
    if (night == 0 && night_ == 0) return;
    night_ = night;
    const eng::Tint t{1 + (kNight.r - 1) * night, 1 + (kNight.g - 1) * night, 1 + (kNight.b - 1) * night};
    for (const auto& c : children())
        if (!skyItself(*c)) tintAround(*c, t, false);
}
